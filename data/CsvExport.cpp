#include "data/CsvExport.h"

#include "data/Columns.h"
#include "data/Formats.h"
#include "data/Sqlite.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

namespace pulpora {

namespace {
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(CsvExport)
};

[[noreturn]] void cannotWrite(const QString& path, const QString& reason) {
    throw CsvError(
        Tr::tr("The file %1 cannot be written: %2").arg(QDir::toNativeSeparators(path), reason));
}

// Text gathered in memory a block at a time and written to a file that replaces the
// named one only when all of it is there.
class CsvWriter {
public:
    explicit CsvWriter(const QString& path) : file_(path) {
        if (!file_.open(QIODevice::WriteOnly))
            cannotWrite(path, file_.errorString());
    }
    void write(const QStringList& fields) {
        block_ += csvRecord(fields);
        if (block_.size() >= 1 << 16)
            flush();
    }
    void commit() {
        flush();
        if (!file_.commit())
            cannotWrite(file_.fileName(), file_.errorString());
    }

private:
    void flush() {
        const QByteArray bytes = block_.toUtf8();
        if (file_.write(bytes) != bytes.size())
            cannotWrite(file_.fileName(), file_.errorString());
        block_.clear();
    }
    QSaveFile file_;
    QString block_;
};

QString sourceSql(const QString& source) {
    QString text = source.trimmed();
    if (!text.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
        return quoteIdentifier(source);
    while (text.endsWith(QLatin1Char(';')))
        text = text.chopped(1).trimmed();
    return QLatin1Char('(') + text + QLatin1Char(')');
}

} // namespace

QStringList exportColumns() {
    QStringList names;
    for (const ColumnInfo& c : comicColumns())
        names << QLatin1String(c.name);
    return names << QLatin1String(PurchasePriceColumn);
}

QString exportValue(const QVariant& stored, bool amount) {
    if (!stored.isValid() || stored.isNull())
        return {};
    switch (stored.typeId()) {
    case QMetaType::LongLong:
        return QString::number(stored.toLongLong());
    case QMetaType::Double: {
        const double d = stored.toDouble();
        if (!amount)
            return QString::number(d, 'g', QLocale::FloatingPointShortest);
        const qint64 units = amountUnits(d);
        const qint64 magnitude = units < 0 ? -units : units;
        QString text = QString::number(magnitude / AmountScale);
        QString frac = QStringLiteral("%1").arg(magnitude % AmountScale, 4, 10, QLatin1Char('0'));
        while (frac.endsWith(QLatin1Char('0')))
            frac.chop(1);
        if (!frac.isEmpty())
            text += QLatin1Char('.') + frac;
        return units < 0 ? QLatin1Char('-') + text : text;
    }
    default:
        return stored.toString();
    }
}

qint64 exportComics(const Database& db, const QString& source, const QVariantList& params,
                    const QString& path, const ExportProgress& progress) {
    const QStringList columns = exportColumns();
    QStringList quoted;
    QList<bool> amount;
    for (const QString& c : columns) {
        quoted << quoteIdentifier(c);
        amount << (columnKind(c) == ColumnKind::Money);
    }
    Statement select = db.prepare(QStringLiteral("SELECT %1 FROM %2")
                                      .arg(quoted.join(QLatin1Char(',')), sourceSql(source))
                                      .toStdString());
    select.bindAll(params);
    CsvWriter writer(path);
    writer.write(columns);
    qint64 written = 0;
    QStringList fields(columns.size());
    while (select.step()) {
        for (int i = 0; i < columns.size(); ++i)
            fields[i] = exportValue(select.value(i), amount[i]);
        writer.write(fields);
        if (++written % 1000 == 0 && progress && !progress(written))
            return -1;
    }
    writer.commit();
    return written;
}

qint64 exportAliases(const Database& db, const QString& path) {
    Statement select = db.prepare("SELECT Character, AKA FROM \"AliasQ\"");
    CsvWriter writer(path);
    writer.write({QStringLiteral("Character"), QStringLiteral("AKA")});
    qint64 written = 0;
    while (select.step()) {
        writer.write({select.value(0).toString(), select.value(1).toString()});
        ++written;
    }
    writer.commit();
    return written;
}

AliasImportSummary importAliases(const Database& db, const QString& path) {
    const CsvFormat format = detectCsvFormat(path);
    CsvReader reader(path, format);
    QStringList record;
    int character = 0;
    int aka = 1;
    bool first = true;
    AliasImportSummary summary;
    Transaction transaction(db);
    Statement exists = db.prepare("SELECT 1 FROM Aliases WHERE Character = ? AND AKA IS ?");
    Statement insert = db.prepare("INSERT INTO Aliases (Character, AKA) VALUES (?, ?)");
    while (reader.next(record)) {
        if (first) {
            first = false;
            const auto at = [&](const char* name) {
                for (int i = 0; i < record.size(); ++i)
                    if (record[i].trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                        return i;
                return -1;
            };
            if (at("Character") >= 0) {
                character = at("Character");
                aka = at("AKA");
                continue;
            }
        }
        const QString who = record.value(character).trimmed();
        const QVariant alias = aka >= 0 && !record.value(aka).trimmed().isEmpty()
                                   ? QVariant(record.value(aka).trimmed())
                                   : QVariant();
        exists.reset();
        exists.bind(1, who);
        exists.bind(2, alias);
        if (who.isEmpty() || exists.step()) {
            ++summary.skipped;
            continue;
        }
        insert.reset();
        insert.bind(1, who);
        insert.bind(2, alias);
        insert.step();
        ++summary.added;
    }
    transaction.commit();
    return summary;
}

} // namespace pulpora
