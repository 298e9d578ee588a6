#include "data/transfer/Records.h"

#include "data/files/RegularFile.h"
#include "data/transfer/TellicoReader.h"
#include "data/transfer/WorkbookReader.h"

#include <QFileInfo>

namespace pulpora {

RecordFile recordFileKind(const QString& path) {
    // A Tellico file is a zip too, so it is told apart first.
    if (isTellicoFile(path))
        return RecordFile::Tellico;
    // Any other zip is taken for an .xlsx or .ods workbook: which of the two it is, and
    // whether it is one at all, is told by its entries when it is read.
    return isZipArchive(path) ? RecordFile::Workbook : RecordFile::Csv;
}

std::unique_ptr<RecordReader> openRecords(const QString& path, const CsvFormat& format) {
    switch (recordFileKind(path)) {
    case RecordFile::Tellico:
        return std::make_unique<TellicoReader>(path);
    case RecordFile::Workbook:
        return std::make_unique<WorkbookReader>(path, format);
    case RecordFile::Csv:
        break;
    }
    return std::make_unique<CsvReader>(path, format);
}

qint64 countRecords(const QString& path, const CsvFormat& format) {
    switch (recordFileKind(path)) {
    case RecordFile::Tellico:
        return countTellicoRecords(path);
    case RecordFile::Workbook:
        return countWorkbookRecords(path, format);
    case RecordFile::Csv:
        break;
    }
    return countCsvRecords(path, format);
}

qint64 readTotal(const QString& path, const CsvFormat& format) {
    if (recordFileKind(path) == RecordFile::Csv)
        return QFileInfo(path).size();
    return countRecords(path, format);
}

QList<QStringList> readRecords(const QString& path, const CsvFormat& format, int limit,
                               QString* fault) {
    return readUpTo(*openRecords(path, format), limit, fault);
}

CsvFormat detectFormat(const QString& path) {
    if (recordFileKind(path) != RecordFile::Csv)
        return {};
    return detectCsvFormat(path);
}

} // namespace pulpora
