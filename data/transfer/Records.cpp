#include "data/transfer/Records.h"

#include "data/transfer/WorkbookReader.h"

namespace pulpora {

std::unique_ptr<RecordReader> openRecords(const QString& path, const CsvFormat& format) {
    if (looksLikeWorkbook(path))
        return std::make_unique<WorkbookReader>(path, format);
    return std::make_unique<CsvReader>(path, format);
}

qint64 countRecords(const QString& path, const CsvFormat& format) {
    if (looksLikeWorkbook(path))
        return countWorkbookRecords(path, format);
    return countCsvRecords(path, format);
}

QList<QStringList> readRecords(const QString& path, const CsvFormat& format, int limit,
                               QString* fault) {
    return readUpTo(*openRecords(path, format), limit, fault);
}

CsvFormat detectFormat(const QString& path) {
    if (looksLikeWorkbook(path))
        return {};
    return detectCsvFormat(path);
}

} // namespace pulpora
