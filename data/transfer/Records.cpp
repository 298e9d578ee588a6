#include "data/transfer/Records.h"

#include "data/transfer/TellicoReader.h"

namespace pulpora {

std::unique_ptr<RecordReader> openRecords(const QString& path, const CsvFormat& format) {
    if (isTellicoFile(path))
        return std::make_unique<TellicoReader>(path);
    return std::make_unique<CsvReader>(path, format);
}

qint64 countRecords(const QString& path, const CsvFormat& format) {
    if (isTellicoFile(path))
        return countTellicoRecords(path);
    return countCsvRecords(path, format);
}

QList<QStringList> readRecords(const QString& path, const CsvFormat& format, int limit,
                               QString* fault) {
    return readUpTo(*openRecords(path, format), limit, fault);
}

CsvFormat detectFormat(const QString& path) {
    if (isTellicoFile(path))
        return {};
    return detectCsvFormat(path);
}

} // namespace pulpora
