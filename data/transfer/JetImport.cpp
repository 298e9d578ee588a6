#include "data/transfer/JetImport.h"

#include "data/collection/CollectionCheck.h"
#include "data/collection/Columns.h"
#include "data/collection/Formats.h"
#include "data/collection/Schema.h"
#include "data/engine/FaultPoint.h"
#include "data/engine/Sqlite.h"
#include "data/files/KeptFiles.h"
#include "data/files/PartFiles.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// glib's headers hold C++ templates and must come before mdbtools opens its extern "C".
#include <glib.h>
#include <mdbtools.h>

#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace pulpora {

namespace {
// The messages of this file, translatable like the windows'.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(JetImport)
};
} // namespace

JetImportError::JetImportError(const QString& message, Kind kind) : Failure(message), kind_(kind) {}

namespace {

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

[[noreturn]] void damaged(const QString& path, const QString& what) {
    throw JetImportError(Tr::tr("The file \"%1\" is damaged: %2.").arg(native(path), what));
}

struct HandleCloser {
    void operator()(MdbHandle* mdb) const { mdb_close(mdb); }
};
using Handle = std::unique_ptr<MdbHandle, HandleCloser>;

struct TableFree {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};
using Table = std::unique_ptr<MdbTableDef, TableFree>;

QString takeText(char* text) {
    QString s = QString::fromUtf8(text);
    g_free(text);
    return s;
}

template <typename T> QString shortestText(T value) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return QString::fromLatin1(buffer, end - buffer);
}

std::span<MdbColumn*> columnsOf(MdbTableDef* table) {
    return {reinterpret_cast<MdbColumn**>(table->columns->pdata), table->num_cols};
}

QString nameOf(const MdbColumn* column) {
    return QString::fromUtf8(column->name);
}

MdbColumn* findColumn(MdbTableDef* table, const QString& name) {
    for (MdbColumn* column : columnsOf(table))
        if (nameOf(column).compare(name, Qt::CaseInsensitive) == 0)
            return column;
    return nullptr;
}

bool isReadable(const MdbColumn* column) {
    switch (column->col_type) {
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_MONEY:
    case MDB_NUMERIC:
    case MDB_DATETIME:
    case MDB_TEXT:
    case MDB_MEMO:
        return true;
    default:
        return false;
    }
}

// A value of the current row as the older file holds it. Numbers are written out in
// full, currency and decimals from the engine's own digits, so no rounding creeps in.
struct Cell {
    enum class Type { Empty, Text, Number, Date } type = Type::Empty;
    QString text;
    QDate date;
};

Cell textCell(const QString& text) {
    return text.isEmpty() ? Cell{} : Cell{Cell::Type::Text, text, {}};
}

Cell numberCell(const QString& digits) {
    return {Cell::Type::Number, digits, {}};
}

// More than any memo Access writes: a longer one is a damaged length.
constexpr quint32 MaxMemoBytes = 256u << 20;

// nullopt when the value's bytes are damaged.
std::optional<Cell> readCell(MdbHandle* mdb, const MdbColumn* column) {
    const int start = column->cur_value_start;
    const int length = column->cur_value_len;
    if (length == 0)
        return Cell{};
    void* page = mdb->pg_buf;
    switch (column->col_type) {
    case MDB_BYTE:
        return numberCell(QString::number(mdb_get_byte(page, start)));
    case MDB_INT:
        return numberCell(QString::number(static_cast<qint16>(mdb_get_int16(page, start))));
    case MDB_LONGINT:
        return numberCell(QString::number(static_cast<qint32>(mdb_get_int32(page, start))));
    case MDB_FLOAT:
        return numberCell(shortestText(mdb_get_single(page, start)));
    case MDB_DOUBLE:
        return numberCell(shortestText(mdb_get_double(page, start)));
    case MDB_MONEY:
        return numberCell(takeText(mdb_money_to_string(mdb, start)));
    case MDB_NUMERIC:
        return numberCell(
            takeText(mdb_numeric_to_string(mdb, start, column->col_scale, column->col_prec)));
    case MDB_DATETIME: {
        // Days since 30 December 1899; the fraction is the time of day, whatever the sign.
        const double days = mdb_get_double(page, start);
        if (!std::isfinite(days) || days <= -657435.0 || days >= 2958466.0)
            return std::nullopt;
        return Cell{Cell::Type::Date,
                    {},
                    QDate(1899, 12, 30).addDays(static_cast<qint64>(std::trunc(days)))};
    }
    case MDB_TEXT:
        return textCell(takeText(mdb_col_to_string(mdb, page, start, MDB_TEXT, length)));
    case MDB_MEMO: {
        if (length < MDB_MEMO_OVERHEAD)
            return Cell{};
        const quint32 bytes = static_cast<quint32>(mdb_get_int32(page, start)) & 0x3fffffffu;
        if (bytes == 0)
            return Cell{};
        if (bytes > MaxMemoBytes)
            return std::nullopt;
        // The library cuts a memo at its bind size; UTF-8 needs at most twice the bytes.
        mdb_set_bind_size(mdb, 2 * bytes + 16);
        const QString text = takeText(mdb_col_to_string(mdb, page, start, MDB_MEMO, length));
        mdb_set_bind_size(mdb, MDB_BIND_SIZE);
        // The library answers an unreadable memo page with empty text.
        if (text.isEmpty())
            return std::nullopt;
        return textCell(text);
    }
    default:
        return std::nullopt;
    }
}

QVariant numberValue(const QString& text) {
    bool ok = false;
    if (const qint64 whole = text.toLongLong(&ok); ok)
        return whole;
    if (const double number = text.toDouble(&ok); ok && std::isfinite(number))
        return number;
    return {};
}

// The value as the new collection stores a column of `kind`; what does not fit the kind
// is kept as the text it was.
QVariant storedValue(const Cell& cell, ColumnKind kind) {
    switch (cell.type) {
    case Cell::Type::Empty:
        return {};
    case Cell::Type::Date:
        return cell.date.toString(Qt::ISODate);
    case Cell::Type::Number:
    case Cell::Type::Text:
        break;
    }
    if (kind == ColumnKind::Money) {
        // Read exactly: a currency column near its limit holds more digits than a double.
        if (const std::optional<qint64> units = amountUnits(cell.text.trimmed()))
            return amountFromUnits(keepableUnits(*units));
    }
    if (kind == ColumnKind::Id || kind == ColumnKind::Number || kind == ColumnKind::Money) {
        const QVariant number = numberValue(cell.text.trimmed());
        if (number.isValid())
            return number;
    }
    return cell.text;
}

// A column of the new collection and where its values come from in the older table.
struct Field {
    QString name;
    ColumnKind kind;
    MdbColumn* source; // nullptr: the older table has none, the value is empty
};

Table readTable(MdbCatalogEntry* entry) {
    Table table(mdb_read_table(entry));
    if (table && mdb_read_columns(table.get()) == nullptr)
        table.reset();
    return table;
}

// The catalog is read as far as its pages go: a table missing from it must be absent
// from the file, not lost with a page.
void checkCatalog(const QString& path, MdbHandle* mdb) {
    for (guint i = 0; i < mdb->catalog->len; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (QString::fromUtf8(entry->object_name) != QLatin1String("MSysObjects"))
            continue;
        Table objects = readTable(entry);
        unsigned rows = 0;
        if (objects) {
            mdb_rewind_table(objects.get());
            while (mdb_fetch_row(objects.get()))
                ++rows;
        }
        if (!objects || rows != objects->num_rows)
            break;
        return;
    }
    damaged(path, Tr::tr("its list of tables cannot be read"));
}

// The tables the collector made, without the engine's own.
std::vector<MdbCatalogEntry*> userTables(MdbHandle* mdb) {
    std::vector<MdbCatalogEntry*> tables;
    for (guint i = 0; i < mdb->catalog->len; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (entry->object_type == MDB_TABLE && mdb_is_user_table(entry))
            tables.push_back(entry);
    }
    return tables;
}

void checkReadable(const QString& path, const QString& tableName,
                   const std::vector<Field>& fields) {
    for (const Field& field : fields)
        if (field.source != nullptr && !isReadable(field.source))
            throw JetImportError(Tr::tr("The column \"%1\" of the table %2 in \"%3\" "
                                        "holds neither text, numbers nor dates, so it "
                                        "cannot be converted.")
                                     .arg(nameOf(field.source), tableName, native(path)));
}

QString insertSql(const char* table, const std::vector<Field>& fields) {
    QStringList names;
    QStringList marks;
    for (const Field& field : fields) {
        names << quoteIdentifier(field.name);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(quoteIdentifier(QLatin1String(table)), names.join(QLatin1Char(',')),
             marks.join(QLatin1Char(',')));
}

// Copies every row of `table` and returns how many; every row the table counts must be read.
int copyRows(const QString& path, MdbHandle* mdb, MdbTableDef* table,
             const std::vector<Field>& fields, const Database& db, const char* target) {
    Statement insert = db.prepare(insertSql(target, fields).toStdString());
    const QString tableName = QString::fromUtf8(table->name);
    mdb_rewind_table(table);
    int rows = 0;
    while (mdb_fetch_row(table)) {
        ++rows;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const Field& field = fields[i];
            std::optional<Cell> cell = Cell{};
            if (field.source != nullptr)
                cell = readCell(mdb, field.source);
            if (!cell)
                damaged(path, Tr::tr("the value of \"%1\" in row %2 of the table %3 "
                                     "cannot be read")
                                  .arg(nameOf(field.source))
                                  .arg(rows)
                                  .arg(tableName));
            insert.bind(static_cast<int>(i) + 1, storedValue(*cell, field.kind));
        }
        insert.step();
        insert.reset();
    }
    if (rows != static_cast<int>(table->num_rows))
        damaged(path, Tr::tr("its table %1 holds %2 rows, but only %3 can be read")
                          .arg(tableName)
                          .arg(table->num_rows)
                          .arg(rows));
    return rows;
}

// An older collection opened for reading: its tables of comics and aliases, and where each
// column of the new collection comes from.
struct Source {
    Handle mdb;
    Table comics;
    Table aliases;
    std::vector<Field> comicFields;
    std::vector<Field> aliasFields;
    JetConversion notes; // what stays behind; the counts come with the conversion
};

Source openSource(const QString& path) {
    Source source;
    source.mdb.reset(mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS));
    MdbHandle* mdb = source.mdb.get();
    if (!mdb)
        damaged(path, Tr::tr("it cannot be read as an Access database"));
    // An Access file is whole pages; the library reads a missing one as the end of a table.
    if (QFileInfo(path).size() % mdb->fmt->pg_size != 0)
        damaged(path, Tr::tr("it is cut short"));
    if (mdb_read_catalog(mdb, MDB_ANY) == nullptr)
        damaged(path, Tr::tr("it cannot be read as an Access database"));
    checkCatalog(path, mdb);

    JetConversion& notes = source.notes;
    QStringList tables;
    for (MdbCatalogEntry* entry : userTables(mdb)) {
        const QString name = QString::fromUtf8(entry->object_name);
        tables << name;
        const bool isComics = name.compare(QLatin1String(ComicsTable), Qt::CaseInsensitive) == 0;
        Table table = readTable(entry);
        if (!table)
            damaged(path, Tr::tr("its table %1 cannot be read").arg(name));
        if (isComics)
            source.comics = std::move(table);
        else if (!source.aliases &&
                 findColumn(table.get(), QStringLiteral("Character")) != nullptr &&
                 findColumn(table.get(), QStringLiteral("AKA")) != nullptr)
            source.aliases = std::move(table);
        else
            notes.otherTables << name;
    }
    if (!source.comics)
        throw JetImportError(noComicsTable(path, DatabaseKind::Access, tables),
                             JetImportError::Kind::NotACollection);

    MdbTableDef* comics = source.comics.get();
    QStringList columns;
    for (MdbColumn* column : columnsOf(comics)) {
        columns << nameOf(column);
        if (findComicColumn(nameOf(column)) == nullptr)
            notes.otherColumns << nameOf(column);
    }
    if (const QStringList missing = missingComicColumns(columns); !missing.isEmpty())
        throw JetImportError(missingColumns(path, missing), JetImportError::Kind::NotACollection);
    for (const ColumnInfo& column : comicColumns()) {
        MdbColumn* found = findColumn(comics, QLatin1String(column.name));
        if (column.required || found != nullptr)
            source.comicFields.push_back({QLatin1String(column.name), column.kind, found});
    }
    checkReadable(path, QLatin1String(ComicsTable), source.comicFields);

    if (MdbTableDef* aliases = source.aliases.get()) {
        notes.aliasTable = QString::fromUtf8(aliases->name);
        for (const char* name : {"ID", "Character", "AKA"})
            source.aliasFields.push_back(
                {QLatin1String(name), ColumnKind::Text, findColumn(aliases, name)});
        source.aliasFields.front().kind = ColumnKind::Id;
        checkReadable(path, notes.aliasTable, source.aliasFields);
    }
    return source;
}

// Reads the older collection at `path` into the new, empty collection file `target`.
JetConversion writeCollection(const QString& path, const QString& target) {
    Source source = openSource(path);
    JetConversion result = source.notes;
    MdbHandle* mdb = source.mdb.get();

    Database db(target, Database::Mode::Create);
    Transaction transaction(db); // one commit to disk for the whole file
    applySchema(db);
    result.comics = copyRows(path, mdb, source.comics.get(), source.comicFields, db, ComicsTable);
    if (source.aliases)
        result.aliases =
            copyRows(path, mdb, source.aliases.get(), source.aliasFields, db, AliasTable);
    transaction.commit();

    const QString integrity = db.scalar("PRAGMA integrity_check").toString();
    const qint64 comicRows = db.scalar("SELECT COUNT(*) FROM COMICS").toLongLong();
    const qint64 aliasRows = db.scalar("SELECT COUNT(*) FROM Aliases").toLongLong();
    if (integrity != QLatin1String("ok") || comicRows != result.comics ||
        aliasRows != result.aliases)
        throw JetImportError(Tr::tr("The converted collection failed its check (%1; "
                                    "%2 of %3 comics, %4 of %5 aliases).")
                                 .arg(integrity)
                                 .arg(comicRows)
                                 .arg(result.comics)
                                 .arg(aliasRows)
                                 .arg(result.aliases));
    db.close();
    return result;
}

// Gives the original its kept name as a second link, so it stays on disk under one name
// or the other at every instant. False when a conversion stopped before its end had kept it.
bool keepOriginal(const QString& path, const QString& keptPath) {
    if (keepsSameFile(path, keptPath))
        return false;
    if (QFileInfo::exists(keptPath))
        throw JetImportError(
            Tr::tr("The file \"%1\" is in the way of keeping the original.").arg(native(keptPath)));
    if (const QString why = keepUnderSecondName(path, keptPath); !why.isEmpty())
        throw JetImportError(
            Tr::tr("The original could not be kept as \"%1\" (%2).").arg(native(keptPath), why));
    return true;
}

} // namespace

AccessFormat accessFormat(const QString& path) {
    // The version byte that follows tells Jet 3 from Jet 4, and one ACE release from another.
    static const QByteArray jet("\x00\x01\x00\x00Standard Jet DB\x00", 20);
    static const QByteArray ace("\x00\x01\x00\x00Standard ACE DB\x00", 20);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return AccessFormat::None;
    const QByteArray header = file.read(jet.size());
    return header == jet   ? AccessFormat::Jet
           : header == ace ? AccessFormat::Ace
                           : AccessFormat::None;
}

QString keptOriginalName(const QString& path, AccessFormat format) {
    return keptNameAgain(path, format == AccessFormat::Ace ? Tr::tr("Access 2007 format")
                                                           : Tr::tr("Jet format"));
}

void checkJetCollection(const QString& path) {
    openSource(path);
}

JetConversion convertJetCollection(const QString& path, const QString& keptPath) {
    PartFile part(path);
    if (!part.open())
        throw JetImportError(Tr::tr("The converted collection cannot be written in the "
                                    "folder \"%1\" (%2).")
                                 .arg(native(QFileInfo(path).absolutePath()), part.errorString()));
    JetConversion result;
    try {
        result = writeCollection(path, part.fileName());
    } catch (const DbError& error) {
        throw JetImportError(Tr::tr("The comics of \"%1\" could not be written into the "
                                    "converted collection (%2).")
                                 .arg(native(path), error.message()));
    }
    faultPoint("convert.written");
    const bool madeKept = keepOriginal(path, keptPath);
    faultPoint("convert.kept");
    if (const QString why = part.commit(); !why.isEmpty()) {
        if (madeKept)
            QFile::remove(keptPath);
        throw JetImportError(Tr::tr("The converted collection could not take the name "
                                    "\"%1\" (%2).")
                                 .arg(native(path), why));
    }
    return result;
}

} // namespace pulpora
