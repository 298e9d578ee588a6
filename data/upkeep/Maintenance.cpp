#include "data/upkeep/Maintenance.h"

#include "data/collection/Schema.h"
#include "data/engine/PageScan.h"
#include "data/engine/Sqlite.h"
#include "data/files/KeptFiles.h"
#include "data/files/WriteAccess.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <map>
#include <optional>
#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace pulpora {

namespace {
// The messages of this file, translatable like the windows'.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Maintenance)
};
} // namespace

namespace {

using Reason = MaintenanceError::Reason;

constexpr qint64 Lowest = std::numeric_limits<qint64>::min();
constexpr qint64 Highest = std::numeric_limits<qint64>::max();

enum class Operation { Compact, Repair };

std::function<void(MaintenanceStage)>& stageHook() {
    static std::function<void(MaintenanceStage)> hook;
    return hook;
}

void reached(MaintenanceStage stage) {
    if (stageHook())
        stageHook()(stage);
}

QString notChanged(const QString& path) {
    return Tr::tr("The collection %1 was not changed.").arg(quotedPath(path));
}

MaintenanceError failure(Reason reason, const QString& path, const QString& what,
                         const QString& detail = {}) {
    QString text = what + QLatin1Char(' ') + notChanged(path);
    if (!detail.isEmpty())
        text += QStringLiteral("\n\n(%1)").arg(detail);
    return MaintenanceError(reason, text);
}

// An engine failure, in words for the user.
MaintenanceError explain(const DbError& error, const QString& path, Operation operation) {
    const QString file = quotedPath(path);
    const bool compact = operation == Operation::Compact;
    if (error.isReadOnly())
        return failure(Reason::ReadOnly, path, readOnlyMessage(path), error.message());
    if (error.isBusy())
        return failure(Reason::Locked, path,
                       Tr::tr("The collection file %1 is locked by another program. "
                              "Close that program and try again.")
                           .arg(file),
                       error.message());
    if (error.isFull())
        return failure(Reason::DiskFull, path,
                       Tr::tr("There is not enough room on the disk for the work file "
                              "beside %1. Free some space and try again.")
                           .arg(file),
                       error.message());
    if (error.isNotADatabase())
        return failure(Reason::NotADatabase, path,
                       (compact ? Tr::tr("The file %1 is not a collection database, so it "
                                         "cannot be compacted.")
                                : Tr::tr("The file %1 is not a collection database, so it "
                                         "cannot be repaired."))
                           .arg(file),
                       error.message());
    if (error.isCorrupt())
        return failure(Reason::Damaged, path,
                       compact
                           ? Tr::tr("The collection file %1 is damaged, so it cannot be compacted. "
                                    "Repair it with File > Repair Database first.")
                                 .arg(file)
                           : Tr::tr("The collection file %1 is damaged beyond repair: its list of "
                                    "tables cannot be read. Restore it from a backup.")
                                 .arg(file),
                       error.message());
    return failure(Reason::Failed, path,
                   (compact ? Tr::tr("The collection file %1 could not be compacted.")
                            : Tr::tr("The collection file %1 could not be repaired."))
                       .arg(file),
                   error.message());
}

// Claims the work file by creating it empty, so that no file of someone else's is ever
// written over or removed: one already there may be the only copy of a collection.
void claimWorkFile(const QString& work, const QString& path) {
    QFile file(work);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return;
    if (file.exists())
        throw failure(Reason::WorkFileInTheWay, path,
                      Tr::tr("A file %1 is already there and could not be moved aside. "
                             "It may hold a copy of the collection, so it was left alone: "
                             "move or delete it, then try again.")
                          .arg(quotedPath(work)));
    throw failure(Reason::Failed, path,
                  Tr::tr("The work file %1 could not be created.").arg(quotedPath(work)),
                  file.errorString());
}

// Refuses a collection that Save would refuse too, before anything is written beside it.
void requireWritable(const QString& path) {
    if (writeAccess(path) != WriteAccess::Writable)
        throw failure(Reason::ReadOnly, path, readOnlyMessage(path));
}

// Holds `collection` against other writers for the whole work; an engine that may only
// read it (a file opened read-only by the system) takes no write lock and says so here.
void holdForWriting(const Database& collection, const QString& path) {
    collection.exec("BEGIN IMMEDIATE");
    if (sqlite3_db_readonly(collection.handle(), "main") == 1)
        throw failure(Reason::ReadOnly, path, readOnlyMessage(path));
}

QStringList tableNames(const Database& db) {
    Statement stmt =
        db.prepare("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY rowid");
    QStringList names;
    while (stmt.step())
        names << stmt.value(0).toString();
    return names;
}

bool sameValue(sqlite3_value* a, sqlite3_value* b) {
    const int type = sqlite3_value_type(a);
    if (type != sqlite3_value_type(b))
        return false;
    switch (type) {
    case SQLITE_NULL:
        return true;
    case SQLITE_INTEGER:
        return sqlite3_value_int64(a) == sqlite3_value_int64(b);
    case SQLITE_FLOAT:
        return std::bit_cast<quint64>(sqlite3_value_double(a)) ==
               std::bit_cast<quint64>(sqlite3_value_double(b));
    default: {
        const void* bytesA = sqlite3_value_blob(a);
        const void* bytesB = sqlite3_value_blob(b);
        const int size = sqlite3_value_bytes(a);
        return size == sqlite3_value_bytes(b) &&
               (size == 0 || std::memcmp(bytesA, bytesB, size) == 0);
    }
    }
}

// The same tables holding the same rows, value for value.
bool sameContent(const Database& a, const Database& b) {
    const QStringList tables = tableNames(a);
    if (tables != tableNames(b))
        return false;
    for (const QString& table : tables) {
        const std::string sql = QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid")
                                    .arg(quoteIdentifier(table))
                                    .toStdString();
        Statement rowsA = a.prepare(sql);
        Statement rowsB = b.prepare(sql);
        if (rowsA.columnCount() != rowsB.columnCount())
            return false;
        for (;;) {
            const bool moreA = rowsA.step();
            if (moreA != rowsB.step())
                return false;
            if (!moreA)
                break;
            for (int i = 0; i < rowsA.columnCount(); ++i)
                if (!sameValue(sqlite3_column_value(rowsA.handle(), i),
                               sqlite3_column_value(rowsB.handle(), i)))
                    return false;
        }
    }
    return true;
}

QString journalOf(const QString& file) {
    return file + QStringLiteral("-journal");
}

// A journal the engine would roll back: the file it belongs to was being written.
bool hasHotJournal(const QString& file) {
    QFile journal(journalOf(file));
    static const QByteArray magic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    return journal.open(QIODevice::ReadOnly) && journal.read(8) == magic;
}

// Whether a work file left behind holds anything the collection does not: a file cut
// short (a hot journal, no comics table, fewer comics) or a copy of the same content is
// of no use; anything else, a file that is no database included, may be someone's.
bool worthKeeping(const QString& work, const Database& collection, qint64 comics) {
    if (hasHotJournal(work))
        return false;
    try {
        Database left(work, Database::Mode::ReadOnly);
        if (!tableNames(left).contains(QLatin1String("COMICS")))
            return false;
        if (rowCount(left, QStringLiteral("COMICS")) < comics)
            return false;
        return !sameContent(left, collection);
    } catch (const DbError&) {
        // Unreadable, no database, or compared with a damaged collection: keep it.
        return true;
    }
}

// Clears the way for the work file: a leftover of an earlier compaction or repair is
// removed with its journal, or kept under a dated name when it may be of use. Returns
// what the collector must be told.
QString clearLeftover(const QString& work, const Database& collection, qint64 comics) {
    if (!QFileInfo::exists(work)) {
        QFile::remove(journalOf(work)); // a journal is of no use without its file
        return {};
    }
    QString note;
    if (worthKeeping(work, collection, comics)) {
        const QString kept = keptNameBeside(work, QStringLiteral("kept ") +
                                                      QDate::currentDate().toString(Qt::ISODate));
        if (!keepUnderSecondName(work, kept).isEmpty())
            return {}; // left where it is; claiming the name then says so
        note = Tr::tr("A work file %1 was left by a compaction or repair that did not finish. "
                      "It is not the same as the collection and may hold something you need, "
                      "so it was kept as %2.")
                   .arg(quotedPath(work), quotedPath(kept));
    }
    if (QFile::remove(work))
        QFile::remove(journalOf(work));
    return note;
}

// A failure after a leftover was kept still says where it went.
MaintenanceError withNote(const MaintenanceError& error, const QString& note) {
    if (note.isEmpty())
        return error;
    return MaintenanceError(error.reason(), error.message() + QStringLiteral("\n\n") + note);
}

// Removes the work file we claimed when the work stops half-way.
class WorkFile {
public:
    WorkFile(const QString& work, const QString& path) : path_(work) { claimWorkFile(work, path); }
    WorkFile(const WorkFile&) = delete;
    WorkFile& operator=(const WorkFile&) = delete;
    ~WorkFile() {
        if (!kept_) {
            QFile::remove(path_);
            // A journal the engine could not roll back is of no use without its file.
            QFile::remove(journalOf(path_));
        }
    }
    void keep() { kept_ = true; }

private:
    QString path_;
    bool kept_ = false;
};

// The full check compares every index entry with its row; the quick one checks the
// structure of every page only.
enum class Check { Full, Quick };

QStringList integrityProblems(const Database& db, Check check = Check::Full) {
    Statement stmt =
        db.prepare(check == Check::Full ? "PRAGMA integrity_check" : "PRAGMA quick_check");
    QStringList problems;
    try {
        while (stmt.step())
            problems << stmt.value(0).toString();
    } catch (const DbError& error) {
        // The check itself can stumble on a damaged page; that is one more finding.
        if (!error.isCorrupt())
            throw;
        problems << error.message();
    }
    if (problems == QStringList{QStringLiteral("ok")})
        problems.clear();
    return problems;
}

// The new file must hold exactly what the old one did, table by table.
void checkCopy(const QString& copyPath, const QList<QPair<QString, qint64>>& expected,
               const QString& path) {
    const auto discarded = [&](const QString& finding) {
        return failure(Reason::CopyMismatch, path,
                       Tr::tr("The new copy of %1 failed its integrity check, so it was "
                              "discarded.")
                           .arg(quotedPath(path)),
                       finding);
    };
    try {
        Database copy(copyPath, Database::Mode::ReadOnly);
        // The full check looks every row up in every index and would cost many times the
        // work itself; a fault in writing the copy shows in the structure of its pages and
        // in the counts of rows.
        const QStringList problems = integrityProblems(copy, Check::Quick);
        if (!problems.isEmpty())
            throw discarded(problems.first());
        for (const auto& [table, rows] : expected) {
            const qint64 copied = rowCount(copy, table);
            if (copied != rows)
                throw failure(Reason::CopyMismatch, path,
                              Tr::tr("The new copy of %1 held %2 rows of %3 instead of %4, so "
                                     "it was discarded.")
                                  .arg(quotedPath(path))
                                  .arg(copied)
                                  .arg(table)
                                  .arg(rows));
        }
    } catch (const DbError& error) {
        // The copy, not the collection, is what cannot be read.
        if (!error.isCorrupt() && !error.isNotADatabase())
            throw;
        throw discarded(error.message());
    }
}

void flush(const QString& path, int flags) {
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    const bool done = fd >= 0 && ::fsync(fd) == 0;
    const int error = errno;
    if (fd >= 0)
        ::close(fd);
    if (!done)
        throw DbError(SQLITE_IOERR_FSYNC, QString::fromLocal8Bit(std::strerror(error)), path);
}

// Puts the finished work file in the collection's place: on disk first, then one rename,
// which replaces the name at once.
void replaceWith(const QString& work, const QString& path) {
    QFile::setPermissions(work, QFile::permissions(path));
    flush(work, O_RDONLY);
    reached(MaintenanceStage::Checked);
    if (std::rename(QFile::encodeName(work).constData(), QFile::encodeName(path).constData()) != 0)
        throw DbError(SQLITE_IOERR, QString::fromLocal8Bit(std::strerror(errno)), path);
    // The rename stands even if the directory cannot be flushed; there is nothing to undo.
    try {
        flush(QFileInfo(path).absolutePath(), O_RDONLY | O_DIRECTORY);
    } catch (const DbError&) {
    }
    reached(MaintenanceStage::Replaced);
}

// The AUTOINCREMENT counters, so that no ID of a deleted comic is handed out again.
void carryCounters(const Database& source, const Database& target) {
    try {
        Statement read = source.prepare("SELECT name, seq FROM sqlite_sequence");
        Statement write =
            target.prepare("UPDATE sqlite_sequence SET seq = max(seq, ?2) WHERE name = ?1");
        while (read.step()) {
            write.bindAll({read.value(0), read.value(1)});
            write.step();
            write.reset();
        }
    } catch (const DbError& error) {
        // A counter that cannot be read is made again from the highest ID kept.
        if (!error.isCorrupt())
            throw;
    }
}

// What a repair rebuilds: the objects of the schema, read through the engine, and for
// each table its rows, read from the pages of the file.
struct Plan {
    QList<SchemaObject> objects;
    QList<TableShape> tables;
    QList<bool> withoutRowid; // such a table's rows are copied through the engine
    QList<int> indexRoots;
    QList<TableSalvage> salvage;

    qint64 rows(const QString& table) const {
        for (qsizetype t = 0; t < tables.size(); ++t)
            if (tables[t].name == table)
                return salvage[t].rows;
        return 0;
    }
};

Plan planRepair(const Database& source, const PageFile& file) {
    Plan plan;
    plan.objects = storedSchemaObjects(source);
    Statement trees =
        source.prepare("SELECT s.type, s.name, s.rootpage, coalesce(l.wr, 0) FROM sqlite_schema s "
                       "LEFT JOIN pragma_table_list l ON l.schema = 'main' AND l.name = s.name "
                       "WHERE s.rootpage > 0 ORDER BY s.rowid");
    Statement columns = source.prepare("SELECT type, pk FROM pragma_table_info(?)");
    while (trees.step()) {
        if (trees.value(0).toString() != QLatin1String("table")) {
            plan.indexRoots << trees.value(2).toInt();
            continue;
        }
        TableShape table;
        table.name = trees.value(1).toString();
        table.rootPage = trees.value(2).toInt();
        table.user = !table.name.startsWith(QLatin1String("sqlite_"));
        columns.reset();
        columns.bind(1, table.name);
        int keys = 0;
        int integerKey = -1;
        while (columns.step()) {
            if (columns.int64(1) > 0) {
                ++keys;
                if (columns.value(0).toString().compare(QLatin1String("INTEGER"),
                                                        Qt::CaseInsensitive) == 0)
                    integerKey = table.columns;
            }
            ++table.columns;
        }
        const bool withoutRowid = trees.int64(3) != 0;
        table.rowidColumn = keys == 1 && !withoutRowid ? integerKey : -1;
        plan.tables << table;
        plan.withoutRowid << withoutRowid;
    }
    if (std::any_of(plan.tables.begin(), plan.tables.end(),
                    [](const TableShape& t) { return t.name == QLatin1String("sqlite_sequence"); }))
        try {
            Statement counters = source.prepare("SELECT name, seq FROM sqlite_sequence");
            while (counters.step())
                for (TableShape& table : plan.tables)
                    if (table.name == counters.value(0).toString())
                        table.counter = counters.int64(1);
        } catch (const DbError& error) {
            // Counters that cannot be read bound no loss: it is named without bounds.
            if (!error.isCorrupt())
                throw;
        }
    plan.salvage = planSalvage(file, plan.tables, plan.indexRoots);
    return plan;
}

void bindField(const Statement& insert, int index, const Field& field, int encoding,
               const QString& target) {
    sqlite3_stmt* stmt = insert.handle();
    int rc = SQLITE_OK;
    switch (field.kind) {
    case Field::Kind::Null:
        rc = sqlite3_bind_null(stmt, index);
        break;
    case Field::Kind::Integer:
        rc = sqlite3_bind_int64(stmt, index, field.integer);
        break;
    case Field::Kind::Real:
        rc = sqlite3_bind_double(stmt, index, field.real);
        break;
    case Field::Kind::Text:
        rc = sqlite3_bind_text64(stmt, index, field.bytes.data(), quint64(field.bytes.size()),
                                 SQLITE_TRANSIENT,
                                 encoding == 2   ? SQLITE_UTF16LE
                                 : encoding == 3 ? SQLITE_UTF16BE
                                                 : SQLITE_UTF8);
        break;
    case Field::Kind::Blob:
        rc = sqlite3_bind_blob64(stmt, index, field.bytes.data(), quint64(field.bytes.size()),
                                 SQLITE_TRANSIENT);
        break;
    }
    if (rc != SQLITE_OK)
        throw DbError(rc, QString::fromUtf8(sqlite3_errstr(rc)), target);
}

// Inserts the rows the plan found for `table`, each with its rowid; returns how many.
qint64 insertRows(const PageFile& file, const Database& target, const TableShape& table,
                  const TableSalvage& salvage) {
    QStringList names;
    Statement info = target.prepare("SELECT name FROM pragma_table_info(?)");
    info.bind(1, table.name);
    while (info.step())
        names << quoteIdentifier(info.value(0).toString());
    // One statement for each width of record: a record written before a column was added
    // holds fewer fields, and the table's default fills the rest.
    std::map<int, Statement> inserts;
    const auto insertFor = [&](int fields) -> Statement& {
        if (auto found = inserts.find(fields); found != inserts.end())
            return found->second;
        QStringList columns = names.mid(0, std::max(fields, table.rowidColumn + 1));
        if (table.rowidColumn < 0)
            columns.prepend(QStringLiteral("rowid"));
        return inserts
            .emplace(
                fields,
                target.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(quoteIdentifier(table.name), columns.join(u','),
                                        QStringList(columns.size(), QStringLiteral("?")).join(u','))
                                   .toStdString()))
            .first->second;
    };
    qint64 copied = 0;
    for (const TableSalvage::Leaf& leaf : salvage.leaves)
        readLeaf(file, leaf.page, [&](qint64 rowid, const QList<Field>& fields) {
            if (!leaf.everyRow && !leaf.rowids.contains(rowid))
                return;
            Statement& insert = insertFor(int(fields.size()));
            int index = 1;
            if (table.rowidColumn < 0)
                insert.bind(index++, rowid);
            for (qsizetype i = 0; i < std::max(fields.size(), qsizetype(table.rowidColumn + 1));
                 ++i, ++index)
                if (i == table.rowidColumn)
                    insert.bind(index, rowid);
                else
                    bindField(insert, index, fields[i], file.textEncoding(), target.path());
            insert.step();
            insert.reset();
            ++copied;
        });
    return copied;
}

// A table without rowids has no rows of its own on table pages; the engine copies what it
// can read of it.
qint64 copyThroughEngine(const Database& source, const Database& target, const QString& table) {
    Statement read = source.prepare(
        QStringLiteral("SELECT * FROM %1").arg(quoteIdentifier(table)).toStdString());
    Statement insert =
        target.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)")
                           .arg(quoteIdentifier(table),
                                QStringList(read.columnCount(), QStringLiteral("?")).join(u','))
                           .toStdString());
    qint64 copied = 0;
    while (read.step()) {
        for (int i = 0; i < read.columnCount(); ++i)
            if (const int rc = sqlite3_bind_value(insert.handle(), i + 1,
                                                  sqlite3_column_value(read.handle(), i));
                rc != SQLITE_OK)
                throw DbError(rc, QString::fromUtf8(sqlite3_errstr(rc)), target.path());
        insert.step();
        insert.reset();
        ++copied;
    }
    return copied;
}

// Makes an object of the file's own from its definition where that is one statement of its
// kind that the engine accepts; false, having made nothing, otherwise.
bool tryToMake(const Database& target, const SchemaObject& object) {
    try {
        createStoredObject(target, object);
        return true;
    } catch (const SchemaError&) {
    } catch (const DbError& error) {
        if (error.isFull() || error.isReadOnly())
            throw;
    }
    return false;
}

// Builds in `target` the collection `source` describes, from the rows the plan found. The
// program's views, indexes and triggers are made from its own definitions; the file's
// own objects only from a definition that is one statement of its kind, and the rest are
// left out and named in `leftOut`.
qint64 rebuild(const Database& source, const PageFile& file, const Plan& plan,
               const Database& target, RepairReport& report, QList<QPair<QString, qint64>>& rows) {
    const int version = source.scalar("PRAGMA user_version").toInt();
    target.exec(QStringLiteral("PRAGMA page_size = %1; PRAGMA user_version = %2;")
                    .arg(source.scalar("PRAGMA page_size").toLongLong())
                    .arg(version)
                    .toStdString());
    const QList<SchemaObject> own = programSchemaObjects(schemaSteps(), version);
    const QList<SchemaObject> latest =
        version == schemaVersion() ? own : programSchemaObjects(schemaSteps(), schemaVersion());
    // The engine makes its own tables (the ID counters are carried over below, statistics
    // are not needed); the indexes are built after the rows, from the rows.
    Transaction transaction(target);
    QStringList made;
    for (const SchemaObject& object : plan.objects) {
        if (object.type != QLatin1String("table"))
            continue;
        const SchemaObject* ours = findSchemaObject(latest, object.name);
        if (tryToMake(target, object) ||
            (ours != nullptr && ours->type == object.type && tryToMake(target, *ours)))
            made << object.name;
        else
            report.leftOut << object.name;
    }
    qint64 copied = 0;
    for (qsizetype t = 0; t < plan.tables.size(); ++t) {
        const TableShape& table = plan.tables[t];
        if (!table.user || !made.contains(table.name))
            continue;
        const qint64 n = plan.withoutRowid[t] ? copyThroughEngine(source, target, table.name)
                                              : insertRows(file, target, table, plan.salvage[t]);
        for (const auto& [first, last] : plan.salvage[t].lost)
            report.lost << LostRows{table.name, first, last};
        rows << qMakePair(table.name, n);
        copied += n;
    }
    carryCounters(source, target);
    QList<SchemaObject> others;
    for (const SchemaObject& object : own)
        if (object.type != QLatin1String("table"))
            others << object;
    for (const SchemaObject& object : plan.objects)
        if (object.type != QLatin1String("table") && findSchemaObject(own, object.name) == nullptr)
            others << object;
    // A trigger may be made on a view.
    std::stable_partition(others.begin(), others.end(), [](const SchemaObject& object) {
        return object.type != QLatin1String("trigger");
    });
    for (const SchemaObject& object : others)
        if (!tryToMake(target, object))
            report.leftOut << object.name;
    transaction.commit();
    return copied;
}

QString rowsOf(const QString& table) {
    if (table == QLatin1String("COMICS"))
        return Tr::tr("comics");
    if (table == QLatin1String("Aliases"))
        return Tr::tr("aliases");
    if (table == QLatin1String("Covers"))
        return Tr::tr("covers");
    if (table == QLatin1String("WantList"))
        return Tr::tr("want list entries");
    return Tr::tr("rows of %1").arg(table);
}

QString describeLost(const LostRows& rows) {
    const QString what = rowsOf(rows.table);
    const QString whatCapital = what.left(1).toUpper() + what.mid(1);
    if (rows.first == Lowest && rows.last == Highest)
        return Tr::tr("No %1 could be read.").arg(what);
    if (rows.first == Lowest)
        return Tr::tr("%1 up to ID %2 could not be read.").arg(whatCapital).arg(rows.last);
    if (rows.last == Highest)
        return Tr::tr("%1 from ID %2 on could not be read.").arg(whatCapital).arg(rows.first);
    if (rows.first == rows.last)
        return Tr::tr("%1 with ID %2 could not be read.").arg(whatCapital).arg(rows.first);
    return Tr::tr("%1 with IDs %2 to %3 could not be read.")
        .arg(whatCapital)
        .arg(rows.first)
        .arg(rows.last);
}

QString account(const QString& path, const RepairReport& report,
                const QList<QPair<QString, qint64>>& rows) {
    QStringList kept;
    for (const auto& [table, count] : rows)
        // No covers, or an empty want list, is no news.
        if (count > 0 || (table != QLatin1String("Covers") && table != QLatin1String("WantList")))
            kept << QStringLiteral("%1 %2").arg(count).arg(rowsOf(table));
    const QString last = kept.isEmpty() ? Tr::tr("no rows") : kept.takeLast();
    const QString list =
        kept.isEmpty() ? last : kept.join(QStringLiteral(", ")) + Tr::tr(" and ") + last;
    QString text = Tr::tr("The collection file %1 was damaged. It was rebuilt from every "
                          "row that could still be read, with its indexes made anew: %2 "
                          "were kept.")
                       .arg(quotedPath(path), list);
    for (const LostRows& lost : report.lost)
        text += QLatin1Char(' ') + describeLost(lost);
    if (!report.leftOut.isEmpty()) {
        QStringList names;
        for (const QString& name : report.leftOut)
            names << QStringLiteral("\"%1\"").arg(name);
        text += Tr::tr(" Left out, for their definitions are not Pulpora's own and could not be "
                       "made safely: %1.")
                    .arg(names.join(QStringLiteral(", ")));
    }
    if (report.keptOriginal.isEmpty())
        text += Tr::tr(" Nothing was lost.");
    else
        text += Tr::tr(" The damaged file was kept as %1.").arg(quotedPath(report.keptOriginal));
    if (!report.leftover.isEmpty())
        text += QStringLiteral("\n\n") + report.leftover;
    return text;
}

} // namespace

MaintenanceError::MaintenanceError(Reason reason, const QString& message)
    : Failure(message), reason_(reason) {}

void setMaintenanceHookForTesting(std::function<void(MaintenanceStage)> hook) {
    stageHook() = std::move(hook);
}

void compactDatabase(const QString& source, const QString& destination) {
    WorkFile work(destination, source);
    try {
        Database db(source);
        Statement vacuum = db.prepare("VACUUM INTO ?");
        vacuum.bind(1, destination);
        vacuum.step();
        reached(MaintenanceStage::Copied);
        QList<QPair<QString, qint64>> rows;
        for (const QString& table : tableNames(db))
            rows << qMakePair(table, rowCount(db, table));
        checkCopy(destination, rows, source);
    } catch (const DbError& error) {
        throw explain(error, source, Operation::Compact);
    }
    work.keep();
}

QString compactCollection(const QString& path, const QString& work) {
    requireWritable(path);
    QString note;
    try {
        // Holding the write lock keeps what is copied the same until it is replaced.
        Database guard(path);
        holdForWriting(guard, path);
        note = clearLeftover(work, guard, rowCount(guard, QStringLiteral("COMICS")));
        compactDatabase(path, work);
        try {
            replaceWith(work, path);
        } catch (...) {
            QFile::remove(work);
            throw;
        }
    } catch (const DbError& error) {
        throw withNote(explain(error, path, Operation::Compact), note);
    } catch (const MaintenanceError& error) {
        throw withNote(error, note);
    }
    return note;
}

RepairReport repairDatabase(const QString& path, const QString& work) {
    requireWritable(path);
    RepairReport report;
    try {
        Database source(path);
        holdForWriting(source, path);
        // Read through a mapping, the full check spares a system call for each page it
        // visits, and it visits every index once for every row.
        source.exec("PRAGMA mmap_size = 2147418112");
        report.problems = integrityProblems(source);
        report.wasSound = report.problems.isEmpty();
        if (report.wasSound) {
            report.account = Tr::tr("The collection file %1 is sound; nothing needed repair.")
                                 .arg(quotedPath(path));
            return report;
        }
        const PageFile file(path);
        const Plan plan = planRepair(source, file);
        report.leftover = clearLeftover(work, source, plan.rows(QStringLiteral("COMICS")));
        WorkFile workFile(work, path);
        QList<QPair<QString, qint64>> rows;
        {
            Database target(work, Database::Mode::Create);
            report.rowsKept = rebuild(source, file, plan, target, report, rows);
        }
        checkCopy(work, rows, path);
        bool madeKept = false;
        try {
            if (!report.lost.isEmpty() || !report.leftOut.isEmpty()) {
                report.keptOriginal = keptNameBeside(
                    path, QStringLiteral("damaged ") + QDate::currentDate().toString(Qt::ISODate));
                madeKept = keepUnderSecondName(path, report.keptOriginal).isEmpty();
                if (!madeKept)
                    throw failure(Reason::Failed, path,
                                  Tr::tr("The damaged file could not be kept as %1, so "
                                         "the repair was not put in its place.")
                                      .arg(quotedPath(report.keptOriginal)));
            }
            replaceWith(work, path);
        } catch (...) {
            if (madeKept)
                QFile::remove(report.keptOriginal);
            throw;
        }
        workFile.keep();
        report.account = account(path, report, rows);
    } catch (const DbError& error) {
        throw withNote(explain(error, path, Operation::Repair), report.leftover);
    } catch (const MaintenanceError& error) {
        throw withNote(error, report.leftover);
    }
    return report;
}

} // namespace pulpora
