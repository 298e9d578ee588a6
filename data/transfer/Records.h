#pragma once

#include "data/transfer/Csv.h"
#include "data/transfer/RecordReader.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace pulpora {

// The kinds of file whose records are read: a CSV (or other delimited text) file, an .xlsx or
// .ods workbook, or a Tellico collection; known by their content.
enum class RecordFile { Csv, Workbook, Tellico };
RecordFile recordFileKind(const QString& path);

// A reader of the file, of its kind (a workbook's, WorkbookReader.h, or CSV), laid out as `format`
// says.
std::unique_ptr<RecordReader> openRecords(const QString& path, const CsvFormat& format);

// The records of the file, for a progress bar; a fault of the file is thrown, as the reader
// throws it, before anything is imported.
qint64 countRecords(const QString& path, const CsvFormat& format);

// What readSoFar reaches at the end of the file: a CSV file's size, which its reader gives
// as bytes, so that it is read once; the records of a workbook or a Tellico file.
qint64 readTotal(const QString& path, const CsvFormat& format);

// The file's records, header included, up to `limit` of them (for a preview). A fault of the
// file is thrown; with `fault` given, it is said there instead, after the records before it.
QList<QStringList> readRecords(const QString& path, const CsvFormat& format, int limit,
                               QString* fault = nullptr);

// The layout found in the file: for a CSV file, its separator and encoding; for a workbook,
// its first sheet.
CsvFormat detectFormat(const QString& path);

} // namespace pulpora
