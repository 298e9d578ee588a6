#pragma once

#include "data/transfer/Csv.h"
#include "data/transfer/RecordReader.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace pulpora {

// A reader of the file, of its kind, laid out as `format` says.
std::unique_ptr<RecordReader> openRecords(const QString& path, const CsvFormat& format);

// The records of the file, for a progress bar; a fault of the file is thrown, as the reader
// throws it, before anything is imported.
qint64 countRecords(const QString& path, const CsvFormat& format);

// The file's records, header included, up to `limit` of them (for a preview). A fault of the
// file is thrown; with `fault` given, it is said there instead, after the records before it.
QList<QStringList> readRecords(const QString& path, const CsvFormat& format, int limit,
                               QString* fault = nullptr);

// The layout found in the file: for a CSV file, its separator and encoding.
CsvFormat detectFormat(const QString& path);

} // namespace pulpora
