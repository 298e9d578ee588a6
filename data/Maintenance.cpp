#include "data/Maintenance.h"

#include "data/KeptFiles.h"
#include "data/Sqlite.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <optional>
#include <sqlite3.h>
#include <unistd.h>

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

QString quoted(const QString& path) {
    return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"');
}

QString notChanged(const QString& path) {
    return Tr::tr("The collection %1 was not changed.").arg(quoted(path));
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
    const QString file = quoted(path);
    const QString verb =
        operation == Operation::Compact ? QStringLiteral("compacted") : QStringLiteral("repaired");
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
                       Tr::tr("The file %1 is not a collection database, so it cannot "
                              "be %2.")
                           .arg(file, verb),
                       error.message());
    if (error.isCorrupt())
        return failure(Reason::Damaged, path,
                       operation == Operation::Compact
                           ? Tr::tr("The collection file %1 is damaged, so it cannot be compacted. "
                                    "Repair it with File > Repair Database first.")
                                 .arg(file)
                           : Tr::tr("The collection file %1 is damaged beyond repair: its list of "
                                    "tables cannot be read. Restore it from a backup.")
                                 .arg(file),
                       error.message());
    return failure(Reason::Failed, path,
                   Tr::tr("The collection file %1 could not be %2.").arg(file, verb),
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
                      Tr::tr("A file %1 is already there. It may hold a copy of the "
                             "collection, so it was left alone: move or delete it, "
                             "then try again.")
                          .arg(quoted(work)));
    throw failure(Reason::Failed, path,
                  Tr::tr("The work file %1 could not be created.").arg(quoted(work)),
                  file.errorString());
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
            QFile::remove(path_ + QStringLiteral("-journal"));
        }
    }
    void keep() { kept_ = true; }

private:
    QString path_;
    bool kept_ = false;
};

QStringList tableNames(const Database& db) {
    Statement stmt =
        db.prepare("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY rowid");
    QStringList names;
    while (stmt.step())
        names << stmt.value(0).toString();
    return names;
}

qint64 rowCount(const Database& db, const QString& table) {
    return db
        .scalar(QStringLiteral("SELECT count(*) FROM %1").arg(quoteIdentifier(table)).toStdString())
        .toLongLong();
}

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
    Database copy(copyPath, Database::Mode::ReadOnly);
    // The full check looks every row up in every index and would cost many times the
    // work itself; a fault in writing the copy shows in the structure of its pages and in
    // the counts of rows.
    const QStringList problems = integrityProblems(copy, Check::Quick);
    if (!problems.isEmpty())
        throw failure(Reason::CopyMismatch, path,
                      Tr::tr("The new copy of %1 failed its integrity check, so it was "
                             "discarded.")
                          .arg(quoted(path)),
                      problems.first());
    for (const auto& [table, rows] : expected) {
        const qint64 copied = rowCount(copy, table);
        if (copied != rows)
            throw failure(Reason::CopyMismatch, path,
                          Tr::tr("The new copy of %1 held %2 rows of %3 instead of %4, so "
                                 "it was discarded.")
                              .arg(quoted(path))
                              .arg(copied)
                              .arg(table)
                              .arg(rows));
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

// A position in the rowid order, as an unsigned offset from the lowest rowid, so that
// stepping through the whole range cannot overflow.
quint64 offsetOf(qint64 rowid) {
    return static_cast<quint64>(rowid) ^ (quint64(1) << 63);
}
qint64 rowidAt(quint64 offset) {
    return static_cast<qint64>(offset ^ (quint64(1) << 63));
}

// Reads rows of a table in rowid order from a starting rowid, through damage if need be.
class TableReader {
public:
    TableReader(const Database& db, const QString& table)
        : stmt_(db.prepare(QStringLiteral("SELECT rowid, * FROM %1 NOT INDEXED WHERE rowid >= ? "
                                          "ORDER BY rowid")
                               .arg(quoteIdentifier(table))
                               .toStdString())) {}

    Statement& statement() { return stmt_; }

    void startAt(qint64 rowid) {
        stmt_.reset();
        stmt_.bind(1, QVariant(rowid));
    }

    // The first rowid after `unreadable` from which reading can start again, or none when
    // nothing past it can be read. A damaged page covers one stretch of rowids: seeking
    // into it fails, seeking past it succeeds, so the edge is found by doubling the step
    // and then halving the interval.
    std::optional<qint64> resumeAfter(qint64 unreadable) {
        quint64 bad = offsetOf(unreadable);
        quint64 step = 1;
        std::optional<quint64> good;
        while (!good) {
            if (step > std::numeric_limits<quint64>::max() - bad) {
                if (!readable(std::numeric_limits<quint64>::max()))
                    return std::nullopt;
                good = std::numeric_limits<quint64>::max();
            } else if (readable(bad + step)) {
                good = bad + step;
            } else {
                bad += step;
                step = step > std::numeric_limits<quint64>::max() / 2 ? step : step * 2;
            }
        }
        while (*good - bad > 1) {
            const quint64 middle = bad + (*good - bad) / 2;
            if (readable(middle))
                good = middle;
            else
                bad = middle;
        }
        return rowidAt(*good);
    }

private:
    bool readable(quint64 offset) {
        try {
            startAt(rowidAt(offset));
            stmt_.step();
            return true;
        } catch (const DbError& error) {
            if (!error.isCorrupt())
                throw;
            return false;
        }
    }

    Statement stmt_;
};

// Copies every readable row of `table` into the same table of `target`, keeping rowids.
// Returns the rows copied; stretches that could not be read go to `lost`.
qint64 salvageTable(const Database& source, const Database& target, const QString& table,
                    QList<LostRows>& lost) {
    TableReader reader(source, table);
    Statement& read = reader.statement();
    QStringList columns{QStringLiteral("rowid")};
    for (int i = 1; i < read.columnCount(); ++i)
        columns << quoteIdentifier(read.columnName(i));
    Statement insert =
        target.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(quoteIdentifier(table), columns.join(u','),
                                QStringList(columns.size(), QStringLiteral("?")).join(u','))
                           .toStdString());
    qint64 copied = 0;
    qint64 next = Lowest;
    for (;;) {
        try {
            reader.startAt(next);
            while (read.step()) {
                for (int i = 0; i < read.columnCount(); ++i)
                    if (const int rc = sqlite3_bind_value(insert.handle(), i + 1,
                                                          sqlite3_column_value(read.handle(), i));
                        rc != SQLITE_OK)
                        throw DbError(rc, QString::fromUtf8(sqlite3_errstr(rc)), target.path());
                insert.step();
                insert.reset();
                ++copied;
                const qint64 rowid = read.int64(0);
                if (rowid == Highest)
                    return copied;
                next = rowid + 1;
            }
            return copied;
        } catch (const DbError& error) {
            if (!error.isCorrupt())
                throw;
            const std::optional<qint64> resume = reader.resumeAfter(next);
            lost << LostRows{table, next, resume ? *resume - 1 : Highest};
            if (!resume)
                return copied;
            next = *resume;
        }
    }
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

// Builds in `target` the collection `source` describes, from every row that can be read.
qint64 rebuild(const Database& source, const Database& target, QList<LostRows>& lost,
               QList<QPair<QString, qint64>>& rows) {
    target.exec(QStringLiteral("PRAGMA page_size = %1; PRAGMA user_version = %2;")
                    .arg(source.scalar("PRAGMA page_size").toLongLong())
                    .arg(source.scalar("PRAGMA user_version").toLongLong())
                    .toStdString());
    // The engine makes its own tables (the ID counters are carried over below, statistics
    // are not needed); the indexes are built after the rows, from the rows.
    Statement schema =
        source.prepare("SELECT type, name, sql FROM sqlite_schema WHERE sql IS NOT NULL AND "
                       "substr(name, 1, 7) <> 'sqlite_' "
                       "ORDER BY type <> 'table', type = 'trigger', rowid");
    QList<QPair<QString, QString>> objects;
    while (schema.step())
        objects << qMakePair(schema.value(0).toString(), schema.value(2).toString());
    Transaction transaction(target);
    qint64 copied = 0;
    for (const auto& [type, sql] : objects)
        if (type == QLatin1String("table"))
            target.exec(sql.toStdString());
    for (const QString& table : tableNames(target)) {
        if (table.startsWith(QLatin1String("sqlite_")))
            continue;
        const qint64 n = salvageTable(source, target, table, lost);
        rows << qMakePair(table, n);
        copied += n;
    }
    carryCounters(source, target);
    for (const auto& [type, sql] : objects)
        if (type != QLatin1String("table"))
            target.exec(sql.toStdString());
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
        if (count > 0 || table != QLatin1String("Covers")) // no covers is no news
            kept << QStringLiteral("%1 %2").arg(count).arg(rowsOf(table));
    const QString last = kept.isEmpty() ? Tr::tr("no rows") : kept.takeLast();
    const QString list =
        kept.isEmpty() ? last : kept.join(QStringLiteral(", ")) + Tr::tr(" and ") + last;
    QString text = Tr::tr("The collection file %1 was damaged. It was rebuilt from every "
                          "row that could still be read, with its indexes made anew: %2 "
                          "were kept.")
                       .arg(quoted(path), list);
    if (report.lost.isEmpty())
        return text + Tr::tr(" Nothing was lost.");
    for (const LostRows& lost : report.lost)
        text += QLatin1Char(' ') + describeLost(lost);
    return text +
           QStringLiteral(" The damaged file was kept as %1.").arg(quoted(report.keptOriginal));
}

} // namespace

MaintenanceError::MaintenanceError(Reason reason, const QString& message)
    : std::runtime_error(message.toStdString()), reason_(reason), message_(message) {}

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

void compactCollection(const QString& path, const QString& work) {
    try {
        // Holding the write lock keeps what is copied the same until it is replaced.
        Database guard(path);
        Transaction hold(guard);
        compactDatabase(path, work);
        try {
            replaceWith(work, path);
        } catch (...) {
            QFile::remove(work);
            throw;
        }
    } catch (const DbError& error) {
        throw explain(error, path, Operation::Compact);
    }
}

RepairReport repairDatabase(const QString& path, const QString& work) {
    RepairReport report;
    try {
        Database source(path);
        Transaction hold(source);
        // Read through a mapping, the full check spares a system call for each page it
        // visits, and it visits every index once for every row.
        source.exec("PRAGMA mmap_size = 2147418112");
        report.problems = integrityProblems(source);
        report.wasSound = report.problems.isEmpty();
        if (report.wasSound) {
            report.account =
                Tr::tr("The collection file %1 is sound; nothing needed repair.").arg(quoted(path));
            return report;
        }
        WorkFile workFile(work, path);
        QList<QPair<QString, qint64>> rows;
        {
            Database target(work, Database::Mode::Create);
            report.rowsKept = rebuild(source, target, report.lost, rows);
        }
        checkCopy(work, rows, path);
        bool madeKept = false;
        try {
            if (!report.lost.isEmpty()) {
                report.keptOriginal = keptNameBeside(
                    path, QStringLiteral("damaged ") + QDate::currentDate().toString(Qt::ISODate));
                madeKept = keepUnderSecondName(path, report.keptOriginal).isEmpty();
                if (!madeKept)
                    throw failure(Reason::Failed, path,
                                  Tr::tr("The damaged file could not be kept as %1, so "
                                         "the repair was not put in its place.")
                                      .arg(quoted(report.keptOriginal)));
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
        throw explain(error, path, Operation::Repair);
    }
    return report;
}

} // namespace pulpora
