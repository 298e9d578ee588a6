// CSV files as collectors' spreadsheets write them, or any bytes at all: the format is found,
// every record before any fault of the text read and converted for import without fault,
// and the records written again read back the same.
#include "data/transfer/ComicImport.h"
#include "data/transfer/Csv.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace pulpora;
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input.csv"));
    write(path, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));

    ImportSettings settings = defaultImportSettings(path);
    QString fault; // a quote never closed or a field too large ends the records
    const QList<QStringList> records = readCsvRecords(path, settings.format, 1000, &fault);
    if (records.isEmpty())
        return 0;
    const QStringList headers = columnHeaders(records.first(), settings.format.hasHeader);
    settings.mapping = automaticMapping(headers);
    for (qsizetype i = 0; i < records.size(); ++i) {
        const ConvertedRow row = convertRow(headers, records[i], settings, i + 1);
        QStringList set;
        for (const ColumnValue& v : row.values) {
            if (set.contains(v.column) || findComicColumn(v.column) == nullptr)
                __builtin_trap();
            set << v.column;
        }
    }

    // A record of one empty field is a blank line once written, and a mark of the byte order
    // at the start of a field is taken for the file's own: both are left out of the check.
    QList<QStringList> kept;
    QByteArray text;
    for (const QStringList& r : records) {
        if (r == QStringList{QString()})
            continue;
        kept << r;
        text += csvRecord(r, settings.format.separator).toUtf8();
    }
    if (kept.isEmpty() || kept.first().first().startsWith(QChar(0xFEFF)))
        return 0;
    write(path, text);
    CsvFormat utf8 = settings.format;
    utf8.encoding = CsvEncoding::Utf8;
    if (readCsvRecords(path, utf8, 1000) != kept)
        __builtin_trap();
    return 0;
}
