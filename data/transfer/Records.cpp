#include "data/transfer/Records.h"

namespace pulpora {

std::unique_ptr<RecordReader> openRecords(const QString& path, const CsvFormat& format) {
    return std::make_unique<CsvReader>(path, format);
}

qint64 countRecords(const QString& path, const CsvFormat& format) {
    return countCsvRecords(path, format);
}

QList<QStringList> readRecords(const QString& path, const CsvFormat& format, int limit,
                               QString* fault) {
    return readUpTo(*openRecords(path, format), limit, fault);
}

CsvFormat detectFormat(const QString& path) {
    return detectCsvFormat(path);
}

} // namespace pulpora
