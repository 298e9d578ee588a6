#include "data/transfer/RecordReader.h"

#include "data/transfer/Csv.h"

namespace pulpora {

QList<QStringList> readUpTo(RecordReader& reader, int limit, QString* fault) {
    QList<QStringList> records;
    QStringList fields;
    try {
        while (records.size() < limit && reader.next(fields))
            records.append(fields);
    } catch (const CsvError& e) {
        if (fault == nullptr)
            throw;
        *fault = e.message();
    }
    return records;
}

} // namespace pulpora
