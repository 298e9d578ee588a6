#include "data/Schema.h"

#include "data/Columns.h"
#include "data/KeptFiles.h"
#include "data/SortOrders.h"
#include "data/Sqlite.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cstdio>

namespace pulpora {

namespace {
// The messages of this file, translatable like the windows'.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Schema)
};

QString resourceText(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(-1, Tr::tr("The built-in resource %1 is missing.").arg(name));
    return QString::fromUtf8(file.readAll());
}

// What a step must leave: every row where it was, and the view and index of every order
// of its version or an earlier one.
void checkStep(const Database& db, const SchemaStep& step,
               const QList<QPair<QString, qint64>>& before) {
    const QList<QPair<QString, qint64>> after = rowCounts(db);
    for (const auto& [table, count] : before) {
        qint64 now = -1;
        for (const auto& [name, n] : after)
            if (name == table)
                now = n;
        if (now != count)
            throw SchemaError(Tr::tr("Step %1 of the upgrade left %2 rows in the table %3, "
                                     "which held %4.")
                                  .arg(step.version)
                                  .arg(now)
                                  .arg(table)
                                  .arg(count));
    }
    for (const SortOrder& order : sortOrders()) {
        if (order.schemaVersion > step.version)
            continue;
        const QString source = QString::fromLatin1(order.source);
        if (!hasSchemaObject(db, "view", source) ||
            !hasSchemaObject(db, "index", QStringLiteral("COMICS ") + source))
            throw SchemaError(Tr::tr("Step %1 of the upgrade did not make the order %2.")
                                  .arg(step.version)
                                  .arg(source));
    }
}

void applySteps(const Database& db, int from, const QList<SchemaStep>& steps) {
    for (const SchemaStep& step : steps) {
        if (step.version <= from)
            continue;
        const QList<QPair<QString, qint64>> before = rowCounts(db);
        QString sql = step.sql;
        for (const SortOrder& order : sortOrders())
            if (order.schemaVersion == step.version)
                sql += sortOrderSql(order);
        db.exec(sql.toStdString());
        checkStep(db, step, before);
    }
    const int to = steps.isEmpty() ? from : steps.last().version;
    db.exec(QStringLiteral("PRAGMA user_version = %1").arg(to).toStdString());
}

// A copy of the file's bytes (not a second name: the file is about to change), written
// under a temporary name and then given its own, so a half-made copy never carries it.
QString keepCopy(const QString& path, int version) {
    const QString kept = keptNameBeside(path, Tr::tr("version %1").arg(version));
    const QString part = kept + QStringLiteral(".part");
    QFile::remove(part);
    if (!QFile::copy(path, part) || !QFile::rename(part, kept)) {
        QFile::remove(part);
        throw SchemaError(Tr::tr("The collection file %1 could not be kept as %2 before its "
                                 "upgrade, so it was not changed.")
                              .arg(quotedPath(path), quotedPath(kept)));
    }
    return kept;
}

} // namespace

const QList<SchemaStep>& schemaSteps() {
    static const QList<SchemaStep> steps{
        {1, resourceText(QStringLiteral(":/sql/schema/001-collection.sql")), false},
        {2, resourceText(QStringLiteral(":/sql/schema/002-covers.sql")), false},
    };
    return steps;
}

int schemaVersion() {
    return schemaSteps().last().version;
}

QString sampleSql() {
    return resourceText(QStringLiteral(":/sql/sample.sql"));
}

void applySchema(const Database& db) {
    applySteps(db, 0, schemaSteps());
}

Upgrade upgradeCollection(const QString& path, const QList<SchemaStep>& steps) {
    Database db(path, Database::Mode::ReadWrite);
    Upgrade upgrade;
    upgrade.to = steps.isEmpty() ? 0 : steps.last().version;
    upgrade.from = db.scalar("PRAGMA user_version").toInt();
    if (upgrade.from > upgrade.to)
        throw SchemaError(Tr::tr("The collection file %1 was made by a newer version of Pulpora "
                                 "(its collection version is %2; this version of Pulpora reads "
                                 "collections up to version %3). It was not changed: open it "
                                 "with the newer version.")
                              .arg(quotedPath(path))
                              .arg(upgrade.from)
                              .arg(upgrade.to));
    // Another program's database is not made into a collection; opening it says what it is.
    if (upgrade.from == upgrade.to ||
        (upgrade.from == 0 && !hasSchemaObject(db, "table", QLatin1String(ComicsTable))))
        return upgrade;
    // The write lock is taken first, so that the kept copy is the file as upgraded.
    db.exec("BEGIN IMMEDIATE");
    try {
        for (const SchemaStep& step : steps)
            if (step.version > upgrade.from && step.changesTables) {
                upgrade.keptCopy = keepCopy(path, upgrade.from);
                break;
            }
        applySteps(db, upgrade.from, steps);
        db.exec("COMMIT");
    } catch (const std::exception& failure) {
        if (sqlite3_get_autocommit(db.handle()) == 0)
            db.exec("ROLLBACK");
        if (!upgrade.keptCopy.isEmpty())
            QFile::remove(upgrade.keptCopy); // the file itself is as it was
        // A step's check and the engine both word their failures in what().
        const QString why = QString::fromUtf8(failure.what());
        throw SchemaError(Tr::tr("The collection file %1 could not be upgraded from version %2 "
                                 "to version %3, so it was not changed.\n\n(%4)")
                              .arg(quotedPath(path))
                              .arg(upgrade.from)
                              .arg(upgrade.to)
                              .arg(why));
    }
    return upgrade;
}

bool createCollection(const QString& path, bool withSample) {
    if (QFileInfo::exists(path))
        return false;
    const QString part = path + QStringLiteral(".new");
    QFile::remove(part);
    try {
        Database db(part, Database::Mode::Create);
        {
            Transaction transaction(db);
            applySchema(db);
            if (withSample)
                db.exec(sampleSql().toStdString());
            transaction.commit();
        }
        db.close();
    } catch (...) {
        QFile::remove(part);
        throw;
    }
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) !=
        0) {
        QFile::remove(part);
        throw DbError(-1, Tr::tr("Could not rename %1 to %2.").arg(part, path), path);
    }
    return true;
}

} // namespace pulpora
