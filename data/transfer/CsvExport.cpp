#include "data/transfer/CsvExport.h"

#include "data/collection/Covers.h"
#include "data/transfer/ExportSheet.h"

#include "data/collection/Columns.h"
#include "data/collection/Formats.h"
#include "data/engine/FaultPoint.h"
#include "data/engine/Sqlite.h"
#include "data/files/PartFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>

namespace pulpora {

namespace {
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(CsvExport)
};

// Why a write failed: a full disk in the collector's words, which a write cut short leaves
// unsaid until the rest is tried again.
QString writeAll(QFile& file, const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 wrote = file.write(bytes.constData() + done, bytes.size() - done);
        if (wrote <= 0)
            return file.error() == QFileDevice::ResourceError ? Tr::tr("the disk is full")
                                                              : file.errorString();
        done += wrote;
    }
    return {};
}

// Bytes gathered in memory a block at a time and written to a file that replaces the
// named one only when all of it is there.
class CsvWriter {
public:
    explicit CsvWriter(const QString& path) : path_(path), part_(path) {
        if (!part_.open())
            cannotWrite(path, part_.errorString());
        block_.reserve(BlockBytes + 4096);
    }
    QByteArray& block() { return block_; }
    void endRecord() {
        block_ += "\r\n";
        if (block_.size() >= BlockBytes)
            flush();
    }
    void commit(PartFolder* covers = nullptr) {
        flush();
        placeExport(part_, path_, covers);
    }

private:
    static constexpr qsizetype BlockBytes = 1 << 16;
    void flush() {
        if (const QString why = writeAll(part_.file(), block_); !why.isEmpty())
            cannotWrite(path_, why);
        block_.clear();
    }
    QString path_;
    PartFile part_;
    QByteArray block_;
};

// RFC 4180: a field is quoted when it holds a separator, a quote or a line break.
void appendText(QByteArray& out, const char* text, qsizetype size) {
    const bool quote = std::any_of(
        text, text + size, [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; });
    if (!quote) {
        out.append(text, size);
        return;
    }
    out += '"';
    for (qsizetype i = 0; i < size; ++i) {
        if (text[i] == '"')
            out += '"';
        out += text[i];
    }
    out += '"';
}

template <typename T> void appendNumber(QByteArray& out, T value) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end - digits);
}

// An amount as a plain decimal with up to four places: 1234.5, 0.0001, -3.25.
void appendAmount(QByteArray& out, double value) {
    const std::optional<qint64> exact = amountUnits(QVariant(value));
    if (!exact) { // beyond the amounts the program keeps: the number as the engine has it
        appendNumber(out, value);
        return;
    }
    const qint64 units = *exact;
    const qint64 magnitude = units < 0 ? -units : units;
    if (units < 0)
        out += '-';
    appendNumber(out, magnitude / AmountScale);
    qint64 frac = magnitude % AmountScale;
    if (frac == 0)
        return;
    char places[5] = {'.', '0', '0', '0', '0'};
    for (int i = 4; i > 0; --i, frac /= 10)
        places[i] = static_cast<char>('0' + frac % 10);
    int used = 5;
    while (places[used - 1] == '0')
        --used;
    out.append(places, used);
}

// A stored value as the export writes it: dates are ISO text already, numbers as the
// engine keeps them, amounts rounded to their four places.
void appendValue(QByteArray& out, sqlite3_stmt* stmt, int column, bool amount) {
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL:
        return;
    case SQLITE_INTEGER:
        appendNumber(out, static_cast<qint64>(sqlite3_column_int64(stmt, column)));
        return;
    case SQLITE_FLOAT:
        if (amount)
            appendAmount(out, sqlite3_column_double(stmt, column));
        else
            appendNumber(out, sqlite3_column_double(stmt, column));
        return;
    default:
        appendText(out, reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
                   sqlite3_column_bytes(stmt, column));
    }
}

void appendHeader(CsvWriter& writer, const QStringList& names) {
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i > 0)
            writer.block() += ',';
        const QByteArray name = names[i].toUtf8();
        appendText(writer.block(), name.constData(), name.size());
    }
    writer.endRecord();
}

void appendCells(CsvWriter& writer, const Statement& select, const QList<bool>& amount) {
    for (int i = 0; i < amount.size(); ++i) {
        if (i > 0)
            writer.block() += ',';
        appendValue(writer.block(), select.handle(), i, amount[i]);
    }
}

void appendRow(CsvWriter& writer, const Statement& select, const QList<bool>& amount) {
    appendCells(writer, select, amount);
    writer.endRecord();
}

// The folder the covers of an export go to, beside it: "Comics covers" for "Comics.csv".
QString coverFolderFor(const QString& csv) {
    return QFileInfo(csv).completeBaseName() + Tr::tr(" covers");
}

// The comics as CSV: amounts as plain decimals, the covers' paths in a last column.
class CsvSheet final : public ExportSheet {
public:
    CsvSheet(const QString& path, const QStringList& header, const QList<ColumnKind>& kinds)
        : writer_(path), coverColumn_(header.size() > kinds.size()) {
        for (const ColumnKind kind : kinds)
            amount_ << (kind == ColumnKind::Money);
        appendHeader(writer_, header);
    }
    void row(const Statement& select, QByteArrayView cover) override {
        appendCells(writer_, select, amount_);
        if (coverColumn_) {
            writer_.block() += ',';
            appendText(writer_.block(), cover.data(), cover.size());
        }
        writer_.endRecord();
    }
    void commit(PartFolder* covers) override { writer_.commit(covers); }

private:
    CsvWriter writer_;
    QList<bool> amount_;
    bool coverColumn_;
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
    return names;
}

qint64 exportComicsAs(const Database& db, const QString& source, const QVariantList& params,
                      const QString& path, const ExportProgress& progress, const OpenSheet& open) {
    const QStringList columns = exportColumns();
    // Covers go to a folder beside the file, each named by its comic's ID, with its path
    // in a last column; a collection without covers gets neither. They are written to a
    // work folder that takes the folder's place with the file, so that a stopped or failed
    // export leaves the covers that were there, all of them.
    const bool covers = hasCovers(db);
    const QString folder = coverFolderFor(path);
    const QDir beside = QFileInfo(path).absoluteDir();
    std::optional<PartFolder> coverPart;
    if (covers) {
        const QFileInfo target(beside.filePath(folder));
        if (target.exists() && !target.isDir())
            throw CsvError(
                Tr::tr("The covers cannot be written to the folder %1: a file has that name.")
                    .arg(QDir::toNativeSeparators(target.filePath())));
        coverPart.emplace(target.filePath());
        if (!coverPart->open())
            throw CsvError(
                Tr::tr("The folder %1 for the covers could not be made (%2).")
                    .arg(QDir::toNativeSeparators(target.filePath()), coverPart->errorString()));
    }
    QStringList quoted;
    QList<ColumnKind> kinds;
    for (const QString& c : columns) {
        quoted << quoteIdentifier(c);
        kinds << columnKind(c);
    }
    Statement select = db.prepare(QStringLiteral("SELECT %1 FROM %2")
                                      .arg(quoted.join(QLatin1Char(',')), sourceSql(source))
                                      .toStdString());
    select.bindAll(params);
    const std::unique_ptr<ExportSheet> sheet = open(
        path, covers ? columns + QStringList{QLatin1String(CoverColumnHeader)} : columns, kinds);
    qint64 written = 0;
    while (select.step()) {
        QByteArray cell;
        if (covers) {
            const qint64 id = select.int64(0);
            if (const std::optional<Cover> cover = coverOf(db, id)) {
                const QString name = QStringLiteral("%1.%2").arg(id).arg(coverSuffix(cover->type));
                QFile file(QDir(coverPart->path()).filePath(name));
                const QString why = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
                                        ? writeAll(file, cover->image)
                                        : file.errorString();
                // Named where it was going: the work folder goes with the failure.
                if (!why.isEmpty())
                    throw CsvError(
                        Tr::tr("The cover %1 could not be written (%2).")
                            .arg(QDir::toNativeSeparators(beside.filePath(folder + u'/' + name)),
                                 why));
                faultPoint("export.cover.written");
                cell = (folder + u'/' + name).toUtf8();
            }
        }
        sheet->row(select, cell);
        if (++written % 1000 == 0 && progress && !progress(written))
            return -1;
    }
    sheet->commit(coverPart ? &*coverPart : nullptr);
    return written;
}

void placeExport(PartFile& part, const QString& path, PartFolder* covers) {
    if (const QString why = part.sync(); !why.isEmpty())
        cannotWrite(path, why);
    faultPoint("export.written");
    // The two take their names one after the other, and the folder gives its name back
    // when the file cannot take its own.
    if (covers) {
        if (const QString why = covers->place(); !why.isEmpty())
            throw CsvError(Tr::tr("The covers could not be put in the folder %1 (%2).")
                               .arg(QDir::toNativeSeparators(covers->target()), why));
        faultPoint("export.covers.placed");
    }
    if (const QString why = part.commit(); !why.isEmpty()) {
        if (covers)
            covers->takeBack();
        cannotWrite(path, why);
    }
}

void cannotWrite(const QString& path, const QString& reason) {
    throw CsvError(
        Tr::tr("The file %1 cannot be written: %2").arg(QDir::toNativeSeparators(path), reason));
}

qint64 exportComics(const Database& db, const QString& source, const QVariantList& params,
                    const QString& path, const ExportProgress& progress) {
    return exportComicsAs(db, source, params, path, progress, openSheet<CsvSheet>);
}

qint64 exportRows(const Database& db, const QString& view, const QStringList& columns,
                  const QString& path) {
    QStringList quoted;
    for (const QString& column : columns)
        quoted << quoteIdentifier(column);
    Statement select = db.prepare(QStringLiteral("SELECT %1 FROM %2")
                                      .arg(quoted.join(QLatin1String(", ")), quoteIdentifier(view))
                                      .toStdString());
    CsvWriter writer(path);
    appendHeader(writer, columns);
    const QList<bool> amount(columns.size(), false);
    qint64 written = 0;
    while (select.step()) {
        appendRow(writer, select, amount);
        ++written;
    }
    writer.commit();
    return written;
}

qint64 exportAliases(const Database& db, const QString& path) {
    return exportRows(db, QLatin1String(AliasQ),
                      {QStringLiteral("Character"), QStringLiteral("AKA")}, path);
}

RowImportSummary importAliases(const Database& db, const QString& path) {
    return importRows(db, path, QLatin1String(AliasTable),
                      {QStringLiteral("Character"), QStringLiteral("AKA")});
}

RowImportSummary importRows(const Database& db, const QString& path, const QString& table,
                            const QStringList& columns) {
    const CsvFormat format = detectCsvFormat(path);
    CsvReader reader(path, format);
    QStringList record;
    // Each column's field in a record, or -1 for one the file does not give.
    QList<int> fieldOf;
    for (int i = 0; i < columns.size(); ++i)
        fieldOf << i;
    bool first = true;
    RowImportSummary summary;
    Transaction transaction(db);
    const QString quotedTable = quoteIdentifier(table);
    const qint64 lastBefore =
        db.scalar(
              QStringLiteral("SELECT IFNULL(MAX(ID), 0) FROM %1").arg(quotedTable).toStdString())
            .toLongLong();
    std::optional<Statement> exists;
    std::optional<Statement> insert;
    const auto prepare = [&] {
        QStringList conditions;
        QStringList quoted;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            // A column the file leaves out is empty in the row it would add, but takes its
            // default when added.
            conditions << quoteIdentifier(columns[i]) + QStringLiteral(" IS ?");
            if (fieldOf[i] >= 0)
                quoted << quoteIdentifier(columns[i]);
        }
        exists = db.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE %2")
                                .arg(quotedTable, conditions.join(QLatin1String(" AND ")))
                                .toStdString());
        insert = db.prepare(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(quotedTable, quoted.join(QLatin1String(", ")),
                     QStringList(quoted.size(), QStringLiteral("?")).join(QLatin1String(", ")))
                .toStdString());
    };
    while (reader.next(record)) {
        if (first) {
            first = false;
            const auto at = [&](const QString& name) {
                for (int i = 0; i < record.size(); ++i)
                    if (record[i].trimmed().compare(name, Qt::CaseInsensitive) == 0)
                        return i;
                return -1;
            };
            const bool header = at(columns.first()) >= 0;
            if (header)
                for (qsizetype i = 0; i < columns.size(); ++i)
                    fieldOf[i] = at(columns[i]);
            prepare();
            if (header)
                continue;
        }
        QVariantList values;
        QVariantList given;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const QString value = fieldOf[i] >= 0 ? record.value(fieldOf[i]).trimmed() : QString();
            values << (value.isEmpty() ? QVariant() : QVariant(value));
            if (fieldOf[i] >= 0)
                given << values.last();
        }
        exists->reset();
        exists->bindAll(values);
        if (values.first().isNull() || exists->step()) {
            ++summary.skipped;
            continue;
        }
        insert->reset();
        insert->bindAll(given);
        insert->step();
        ++summary.added;
    }
    if (summary.added > 0)
        summary.undoStep = History::importStep(db, table, lastBefore, {});
    transaction.commit();
    return summary;
}

} // namespace pulpora
