#include "data/collection/Schema.h"

#include "data/collection/Columns.h"
#include "data/collection/SortOrders.h"
#include "data/engine/BackgroundTask.h"
#include "data/engine/Sqlite.h"
#include "data/files/KeptFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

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
            !hasSchemaObject(db, "index", sortIndexName(order)))
            throw SchemaError(Tr::tr("Step %1 of the upgrade did not make the order %2.")
                                  .arg(step.version)
                                  .arg(source));
    }
}

// A step is checked where it is taken on a file or a new collection. The schema made in
// memory to compare a file with has no rows to lose, and checking it again was a third of
// the schema check that every start-up makes.
enum class StepCheck { Each, None };

void applySteps(const Database& db, int from, const QList<SchemaStep>& steps,
                const std::function<void(const SchemaStep&)>& starting = {},
                StepCheck check = StepCheck::Each) {
    for (const SchemaStep& step : steps) {
        if (step.version <= from)
            continue;
        if (starting)
            starting(step);
        const QList<QPair<QString, qint64>> before =
            check == StepCheck::Each ? rowCounts(db) : QList<QPair<QString, qint64>>();
        QString sql = step.sql;
        for (const SortOrder& order : sortOrders())
            sql += sortOrderStepSql(order, step.version);
        db.exec(sql.toStdString());
        if (check == StepCheck::Each)
            checkStep(db, step, before);
    }
    const int to = steps.isEmpty() ? from : steps.last().version;
    db.exec(QStringLiteral("PRAGMA user_version = %1").arg(to).toStdString());
}

void applyStepsUpTo(const Database& db, const QList<SchemaStep>& steps, int version) {
    QList<SchemaStep> upTo;
    for (const SchemaStep& step : steps)
        if (step.version <= version)
            upTo << step;
    applySteps(db, 0, upTo, {}, StepCheck::None);
}

bool sameObject(const SchemaObject& a, const SchemaObject& b) {
    return a.type == b.type && a.table.compare(b.table, Qt::CaseInsensitive) == 0 && a.sql == b.sql;
}

// The program's own objects as the file should hold them at version `from`: those of its
// version, and of a later step, which the file can only hold as that step or a later one
// makes them.
struct OwnObjects {
    QList<SchemaObject> now;   // what the file's version makes
    QList<SchemaObject> later; // what the steps after it make, as each of them makes it
    QStringList tables;        // the program's tables, at the latest version
};

OwnObjects ownObjects(const QList<SchemaStep>& steps, int from) {
    OwnObjects own;
    own.now = programSchemaObjects(steps, from);
    const int last = steps.isEmpty() ? 0 : steps.last().version;
    // Every start-up of an up-to-date collection comes here: its schema is made only once.
    for (const SchemaObject& object : from == last ? own.now : programSchemaObjects(steps, last))
        if (object.type == QLatin1String("table"))
            own.tables << object.name;
    for (const SchemaStep& step : steps)
        if (step.version > from)
            for (const SchemaObject& object : programSchemaObjects(steps, step.version))
                if (object.type != QLatin1String("table") &&
                    findSchemaObject(own.now, object.name) == nullptr)
                    own.later << object;
    return own;
}

// Whether `objects` hold `object` as it is, under its name.
bool holdsAsMade(const QList<SchemaObject>& objects, const SchemaObject& object) {
    return std::any_of(objects.begin(), objects.end(), [&](const SchemaObject& own) {
        return own.name.compare(object.name, Qt::CaseInsensitive) == 0 && sameObject(own, object);
    });
}

// The views, indexes and triggers of the file that are not as the program makes them:
// one of the program's own names held otherwise, and a trigger of the file's own on one
// of the program's tables, which would change what every save does.
QList<SchemaObject> foreignObjects(const QList<SchemaObject>& held, const OwnObjects& own) {
    QList<SchemaObject> foreign;
    for (const SchemaObject& object : held) {
        if (object.type == QLatin1String("table"))
            continue;
        const SchemaObject* ours = findSchemaObject(own.now, object.name);
        const bool held = ours != nullptr ? sameObject(*ours, object)
                          : findSchemaObject(own.later, object.name) != nullptr
                              ? holdsAsMade(own.later, object)
                              : !(object.type == QLatin1String("trigger") &&
                                  own.tables.contains(object.table, Qt::CaseInsensitive));
        if (!held)
            foreign << object;
    }
    return foreign;
}

// The program's objects of the file's version that it lacks, once the foreign ones are gone.
QList<SchemaObject> missingObjects(const QList<SchemaObject>& held, const OwnObjects& own,
                                   const QList<SchemaObject>& foreign) {
    QList<SchemaObject> missing;
    for (const SchemaObject& object : own.now)
        if (object.type != QLatin1String("table") &&
            (findSchemaObject(held, object.name) == nullptr ||
             findSchemaObject(foreign, object.name) != nullptr))
            missing << object;
    return missing;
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

QList<SchemaObject> storedSchemaObjects(const Database& db) {
    Statement stmt = db.prepare("SELECT type, name, tbl_name, sql FROM sqlite_schema "
                                "WHERE sql IS NOT NULL AND substr(name, 1, 7) <> 'sqlite_' "
                                "ORDER BY rowid");
    QList<SchemaObject> objects;
    while (stmt.step())
        objects << SchemaObject{stmt.value(0).toString(), stmt.value(1).toString(),
                                stmt.value(2).toString(), stmt.value(3).toString()};
    return objects;
}

const SchemaObject* findSchemaObject(const QList<SchemaObject>& objects, const QString& name) {
    for (const SchemaObject& object : objects)
        if (object.name.compare(name, Qt::CaseInsensitive) == 0)
            return &object;
    return nullptr;
}

QList<SchemaObject> programSchemaObjects(const QList<SchemaStep>& steps, int version) {
    const Database reference(QStringLiteral(":memory:"), Database::Mode::Create);
    applyStepsUpTo(reference, steps, version);
    return storedSchemaObjects(reference);
}

void createStoredObject(const Database& target, const SchemaObject& object) {
    // The engine keeps a statement's first words as it normalises them ("CREATE TABLE",
    // "CREATE UNIQUE INDEX"); a table made from a query, or a virtual one, is no plain table.
    static const QHash<QString, QRegularExpression> shapes{
        {QStringLiteral("table"),
         QRegularExpression(QStringLiteral(R"(^CREATE TABLE\s+("([^"]|"")*"|\[[^\]]*\]|)"
                                           R"(`([^`]|``)*`|'([^']|'')*'|[^\s("'`\[]+)\s*\()"))},
        {QStringLiteral("index"),
         QRegularExpression(QStringLiteral(R"(^CREATE (UNIQUE )?INDEX\s)"))},
        {QStringLiteral("view"), QRegularExpression(QStringLiteral(R"(^CREATE VIEW\s)"))},
        {QStringLiteral("trigger"), QRegularExpression(QStringLiteral(R"(^CREATE TRIGGER\s)"))},
    };
    const auto shape = shapes.constFind(object.type);
    const QByteArray text = object.sql.toUtf8();
    const char* tail = nullptr;
    Statement statement;
    if (shape != shapes.constEnd() && shape->match(object.sql).hasMatch())
        statement = target.prepare(std::string_view(text.constData(), size_t(text.size())), &tail);
    // The engine compiles the first statement only and points past it: anything there is
    // more than the one definition the schema may hold, and is never run.
    if (!statement.isValid() ||
        !QByteArrayView(tail, text.constData() + text.size() - tail).trimmed().isEmpty())
        throw SchemaError(Tr::tr("The %1 %2 is not one definition of a %1.")
                              .arg(object.type, quoteIdentifier(object.name)));
    statement.step();
}

// The steps are the files of schema/, each named by the version it brings the file to
// ("003-purchase-price-order.sql"), taken in that order; the build puts every one of them
// in the program. One whose first line is the marker alters tables that hold comics.
const QList<SchemaStep>& schemaSteps() {
    static const QList<SchemaStep> steps = [] {
        QList<SchemaStep> found;
        const QDir folder(QStringLiteral(":/sql/schema"));
        for (const QString& name :
             folder.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            const int version = name.section(QLatin1Char('-'), 0, 0).toInt();
            if (version != found.size() + 1)
                qFatal("schema step %s is out of order", qPrintable(name));
            const QString sql = resourceText(folder.filePath(name));
            found << SchemaStep{version, sql, sql.startsWith(QLatin1String(AltersTablesMarker))};
        }
        return found;
    }();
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

namespace {
QList<QVariantList> comicRows(const Database& db) {
    QList<QVariantList> rows;
    Statement select = db.prepare("SELECT * FROM COMICS ORDER BY ID");
    while (select.step()) {
        QVariantList row;
        for (int i = 0; i < select.columnCount(); ++i)
            row << select.value(i);
        rows << row;
    }
    return rows;
}
} // namespace

bool holdsOnlyTheSample(const Database& db) {
    Database sample(QStringLiteral(":memory:"), Database::Mode::Create);
    applySchema(sample);
    sample.exec(sampleSql().toStdString());
    // The count first, so that a large collection is not read to be told apart.
    try {
        return rowCount(db, QLatin1String(ComicsTable)) ==
                   rowCount(sample, QLatin1String(ComicsTable)) &&
               comicRows(db) == comicRows(sample);
    } catch (const DbError&) { // what cannot be read is the collector's to deal with
        return false;
    }
}

Upgrade upgradeCollection(const QString& path, const QList<SchemaStep>& steps,
                          TaskControl* control) {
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
    if (upgrade.from == 0 && !hasSchemaObject(db, "table", QLatin1String(ComicsTable)))
        return upgrade;
    // A step's check and the engine both word their failures in what().
    const auto failed = [&](const std::exception& failure) {
        return SchemaError(Tr::tr("The collection file %1 could not be upgraded from version %2 "
                                  "to version %3, so it was not changed.\n\n(%4)")
                               .arg(quotedPath(path))
                               .arg(upgrade.from)
                               .arg(upgrade.to)
                               .arg(QString::fromUtf8(failure.what())));
    };
    OwnObjects own;
    try {
        own = ownObjects(steps, upgrade.from);
    } catch (const DbError& failure) { // a step that cannot be made
        throw failed(failure);
    }
    // A damaged file fails here with the engine's own error, as it fails to open.
    const QList<SchemaObject> held = storedSchemaObjects(db);
    const QList<SchemaObject> foreign = foreignObjects(held, own);
    const QList<SchemaObject> missing = missingObjects(held, own, foreign);
    if (upgrade.from == upgrade.to && foreign.isEmpty() && missing.isEmpty())
        return upgrade;
    // The stages the collector is shown: the kept copy, each step, and the commit.
    const qint64 stages =
        std::count_if(steps.begin(), steps.end(),
                      [&](const SchemaStep& s) { return s.version > upgrade.from; }) +
        2;
    qint64 stage = 0;
    const auto report = [&](const QString& label) {
        if (control != nullptr) {
            control->setStage(label, false);
            control->report(stage++, stages);
        }
    };
    // The write lock is taken first, so that the kept copy is the file as upgraded.
    db.exec("BEGIN IMMEDIATE");
    try {
        for (const SchemaStep& step : steps)
            if (step.version > upgrade.from && step.changesTables) {
                report(Tr::tr("Keeping a copy of the collection as it was..."));
                upgrade.keptCopy = keepCopy(path, upgrade.from);
                break;
            }
        // Dropping runs nothing of what the file holds; the program's own then take their place.
        for (const SchemaObject& object : foreign) {
            db.exec(QStringLiteral("DROP %1 IF EXISTS %2")
                        .arg(object.type.toUpper(), quoteIdentifier(object.name))
                        .toStdString());
            upgrade.remade << object.name;
        }
        for (const SchemaObject& object : missing) {
            createStoredObject(db, object);
            if (!upgrade.remade.contains(object.name))
                upgrade.remade << object.name;
        }
        applySteps(db, upgrade.from, steps, [&](const SchemaStep& step) {
            report(Tr::tr("Bringing the collection up to version %1 of %2...")
                       .arg(step.version)
                       .arg(upgrade.to));
        });
        report(Tr::tr("Saving the upgraded collection..."));
        db.exec("COMMIT");
    } catch (const std::exception& failure) {
        if (sqlite3_get_autocommit(db.handle()) == 0)
            db.exec("ROLLBACK");
        if (!upgrade.keptCopy.isEmpty())
            QFile::remove(upgrade.keptCopy); // the file itself is as it was
        throw failed(failure);
    }
    return upgrade;
}

QString remadeObjectsMessage(const QString& path, const QStringList& remade) {
    QStringList names;
    for (const QString& name : remade)
        names << QStringLiteral("\"%1\"").arg(name);
    return Tr::tr("The collection file %1 held views, indexes or triggers that are not as "
                  "Pulpora makes them: %2. They were made again as Pulpora makes them, so that "
                  "the collection shows and saves what it should. No comic was changed.")
        .arg(quotedPath(path), names.join(QStringLiteral(", ")));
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
