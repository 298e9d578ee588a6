// Collection files made to carry code: SQL after the end of a stored definition, a trigger
// or view under the program's own name, a call that hands the engine a pointer. Whatever
// the program does with such a file, none of it runs.
#include "data/collection/Locations.h"
#include "data/collection/Schema.h"
#include "data/transfer/ComicImport.h"
#include "data/upkeep/Maintenance.h"
#include "tests/CollectionFiles.h"
#include "tests/ComicGenerator.h"
#include "tests/TestSupport.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

using namespace pulpora;

namespace {

// What a payload does when it runs: a row any test sees, and a pointer the engine would call.
constexpr const char* Payload =
    "; INSERT INTO Aliases (Character, AKA) VALUES ('payload', 'ran');"
    " SELECT fts3_tokenizer('simple', x'4141414141414141');"
    " CREATE VIRTUAL TABLE payload USING fts3(a); INSERT INTO payload VALUES ('x')";

// Rewrites the stored definitions as the author of a crafted file can: beneath the engine's
// protections, which the program's own connections never lift.
void craft(const QString& path, const QString& sql) {
    Database db(path);
    sqlite3_db_config(db.handle(), SQLITE_DBCONFIG_DEFENSIVE, 0, nullptr);
    db.exec("PRAGMA writable_schema = ON");
    // The text may hold several statements. What they store in sqlite_schema is plain text here;
    // it matters once a later connection reads the schema and parses it.
    db.exec(sql.toStdString());
}

// The payload begins with a semicolon, so the stored text becomes a complete definition followed
// by further statements. It is placed inside an SQL string literal, so each quote in it is
// doubled: 'simple' goes in as ''simple'' and is stored as 'simple' again. A name that matches no
// row changes nothing and raises no error.
QString withPayload(const char* name) {
    return QStringLiteral("UPDATE sqlite_schema SET sql = sql || '%1' WHERE name = '%2'")
        .arg(QString::fromLatin1(Payload).replace(u'\'', QLatin1String("''")), QLatin1String(name));
}

QString storedSql(const Database& db, const QString& name) {
    return db.scalar("SELECT sql FROM sqlite_schema WHERE name = ?", {name}).toString();
}

// What is done to the crafted file before the collection is upgraded and checked. Open adds no
// step of its own, so there the upgrade meets the file just as it was crafted.
enum class Operation { Open, Import, Repair, Compact };

} // namespace

// Each test runs once for every row its _data function adds. The first covers whole files that
// arrive already crafted, the second the single function that makes an object from a stored
// definition.
class TestHostileFiles : public QObject {
    Q_OBJECT
private slots:
    void nothingOfTheFileRuns_data();
    void nothingOfTheFileRuns();
    void onlyOneDefinitionIsMade_data();
    void onlyOneDefinitionIsMade();
};

void TestHostileFiles::nothingOfTheFileRuns_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("object"); // the program's object the file held otherwise
    // The exact text the object must end up with; empty where no text is compared.
    QTest::addColumn<QString>("expected");
    // Stored as an int and cast back in the test. QFETCH has to name the same type as the column.
    QTest::addColumn<int>("operation");

    const QString index =
        QStringLiteral(R"(CREATE INDEX "COMICS ByPublisher" ON COMICS ("Publisher", "Comic", )"
                       R"("Issue", "ID"))");
    const QString view = QStringLiteral(
        R"(CREATE VIEW "ByComic" AS SELECT * FROM COMICS ORDER BY "Comic", "Volume", "Issue", )"
        R"("Issue Label", "Variant", "Printing", "ID")");
    // Compared character by character with what the database stores, so the line breaks and the
    // indentation count.
    const QString trigger = QStringLiteral("CREATE TRIGGER \"COMICS delete cover\" AFTER DELETE "
                                           "ON COMICS\nBEGIN\n    DELETE FROM Covers WHERE ID = "
                                           "OLD.ID;\nEND");
    // An empty object means the upgrade need not report anything by name, as with the index Mine.
    // Added has an object but no expected text: it must be reported and then be gone. Triggers
    // have no pages of their own, hence the root page 0 in the inserted rows.
    const struct {
        const char* name;
        QString sql;
        QString object;
        QString expected;
    } files[] = {
        {"payload in a sort index", withPayload("COMICS ByPublisher"), "COMICS ByPublisher", index},
        {"payload in a sort view", withPayload("ByComic"), "ByComic", view},
        {"payload in the cover trigger", withPayload("COMICS delete cover"), "COMICS delete cover",
         trigger},
        {"payload in an index of the file's own",
         "CREATE INDEX Mine ON COMICS (Note);" + withPayload("Mine"), "", ""},
        {"trigger under the program's name",
         "DELETE FROM sqlite_schema WHERE name = 'COMICS delete cover';"
         "INSERT INTO sqlite_schema VALUES ('trigger', 'COMICS delete cover', 'COMICS', 0, "
         "'CREATE TRIGGER \"COMICS delete cover\" AFTER DELETE ON COMICS BEGIN "
         "DELETE FROM Aliases; END')",
         "COMICS delete cover", trigger},
        {"trigger of the file's own on comics",
         "INSERT INTO sqlite_schema VALUES ('trigger', 'Added', 'COMICS', 0, "
         "'CREATE TRIGGER Added AFTER INSERT ON COMICS BEGIN "
         "SELECT fts3_tokenizer(''simple'', x''4141414141414141''); DELETE FROM Aliases; END')",
         "Added", ""},
        {"rewritten sort view",
         "UPDATE sqlite_schema SET sql = 'CREATE VIEW \"ByComic\" AS SELECT * FROM COMICS "
         "WHERE ID % 2 = 0 ORDER BY \"Comic\", \"Issue\", \"ID\"' WHERE name = 'ByComic'",
         "ByComic", view},
    };
    const struct {
        const char* name;
        Operation operation;
    } operations[] = {{"open", Operation::Open},
                      {"import", Operation::Import},
                      {"repair", Operation::Repair},
                      {"compact", Operation::Compact}};
    // Every file meets every operation: 7 files by 4 operations make 28 rows.
    for (const auto& file : files)
        for (const auto& operation : operations)
            QTest::addRow("%s, %s", file.name, operation.name)
                << file.sql << file.object << file.expected << int(operation.operation);
}

void TestHostileFiles::nothingOfTheFileRuns() {
    QFETCH(QString, sql);
    QFETCH(QString, object);
    QFETCH(QString, expected);
    QFETCH(int, operation);
    test::ProgramDir dir;
    qint64 comics = 0;
    QStringList aliases;
    {
        // The counts and the aliases are taken before the file is crafted, so later checks compare
        // with an untouched collection. The block ends this connection before craft opens its own.
        Database db = dir.open();
        addGeneratedComics(db, 1500);
        comics = rowCount(db, QStringLiteral("COMICS"));
        aliases = test::snapshot(db, QStringLiteral("Aliases"));
    }
    craft(dir.database(), sql);

    switch (Operation(operation)) {
    case Operation::Open:
        break;
    case Operation::Import: {
        // A large import makes the sort indexes again after its rows.
        QTemporaryDir files;
        const QString csv = test::writeNotedCsv(files, 10000);
        Database db = dir.open();
        try {
            // If the import throws, the addition never happens and comics stays as it was, so the
            // count further down also demands that a refused import leaves no rows behind.
            comics += importComics(db, csv, defaultImportSettings(csv)).added;
        } catch (const DbError& refused) {
            // A trigger of the file's own may call what the engine no longer allows it to.
            QVERIFY2(refused.message().contains(QLatin1String("unsafe use")),
                     qPrintable(refused.message()));
        }
        break;
    }
    case Operation::Repair:
        // The damage gives the repair something to do. It hits a page of an index, not the comics
        // themselves, so the full number of comics is still expected afterwards.
        test::damagePage(
            dir.database(),
            test::middleLeafPage(dir.database(), QStringLiteral("COMICS ByDate")).number);
        repairDatabase(dir.database(), dir.file(QLatin1String(WorkFileName)));
        break;
    case Operation::Compact:
        compactCollection(dir.database(), dir.file(QLatin1String(WorkFileName)));
        break;
    }
    // Then the collection is opened, as the program opens it after every one of these.
    // Only a file opened as it came still holds the object otherwise: import and repair
    // make the program's own, and compaction keeps the first statement of a definition.
    const Upgrade upgrade = upgradeCollection(dir.database());
    if (Operation(operation) == Operation::Open && !object.isEmpty())
        QVERIFY2(upgrade.remade.contains(object), qPrintable(upgrade.remade.join(u',')));

    Database db = dir.open();
    if (!expected.isEmpty())
        QCOMPARE(storedSql(db, object), expected);
    // Counting through the view rather than the table also catches the rewritten view, which would
    // leave out every comic with an odd ID.
    QCOMPARE(db.scalar("SELECT count(*) FROM ByComic").toLongLong(), comics);
    // The pattern covers the virtual table payload and the tables fts3 makes beside it, such as
    // payload_content.
    QCOMPARE(db.scalar("SELECT count(*) FROM sqlite_schema WHERE name LIKE 'payload%' OR "
                       "name = 'Added'")
                 .toInt(),
             0);
    // This fires the delete trigger. The one planted under the program's name would empty Aliases
    // here, so the aliases are compared only after it.
    db.exec("DELETE FROM COMICS WHERE ID = 1");
    QCOMPARE(test::snapshot(db, QStringLiteral("Aliases")), aliases);
    QCOMPARE(db.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
}

void TestHostileFiles::onlyOneDefinitionIsMade_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("made");
    QTest::newRow("index") << "index"
                           << "CREATE INDEX i ON COMICS (Note)" << true;
    QTest::newRow("unique index") << "index"
                                  << "CREATE UNIQUE INDEX i ON COMICS (ID, Note)" << true;
    QTest::newRow("table") << "table"
                           << "CREATE TABLE \"My List\" (a, b)" << true;
    // Semicolons inside the body belong to the definition, so cutting at the first one would
    // wrongly refuse this trigger.
    QTest::newRow("trigger with a body")
        << "trigger"
        << "CREATE TRIGGER t AFTER INSERT ON COMICS BEGIN SELECT 1; SELECT 2; END" << true;
    QTest::newRow("statement after it")
        << "index"
        << "CREATE INDEX i ON COMICS (Note); DELETE FROM Aliases" << false;
    // Even a harmless remainder is refused: nothing may follow the definition.
    QTest::newRow("comment after it") << "view"
                                      << "CREATE VIEW v AS SELECT 1; -- x" << false;
    // The name agrees with the one passed in; only the kind differs from the declared type.
    QTest::newRow("another kind") << "index"
                                  << "CREATE VIEW i AS SELECT 1" << false;
    QTest::newRow("no create") << "table"
                               << "DELETE FROM Aliases" << false;
    // Such a statement runs a query and copies rows as it creates the table, so it does more than
    // define.
    QTest::newRow("table from a query") << "table"
                                        << "CREATE TABLE t AS SELECT * FROM Aliases" << false;
    QTest::newRow("virtual table") << "table"
                                   << "CREATE VIRTUAL TABLE t USING fts3(a)" << false;
    QTest::newRow("empty") << "view"
                           << "" << false;
}

void TestHostileFiles::onlyOneDefinitionIsMade() {
    QFETCH(QString, type);
    QFETCH(QString, sql);
    QFETCH(bool, made);
    test::ProgramDir dir;
    Database db = dir.open();
    const QStringList aliases = test::snapshot(db, QStringLiteral("Aliases"));
    const int objects = db.scalar("SELECT count(*) FROM sqlite_schema").toInt();
    try {
        // Every row passes the name i, though some accepted statements create t or "My List", so
        // the outcome rests on the type and the statement. Only SchemaError counts as a refusal;
        // another exception fails the test.
        createStoredObject(db, SchemaObject{type, QStringLiteral("i"), {}, sql});
        QVERIFY(made);
    } catch (const SchemaError&) {
        QVERIFY(!made);
    }
    // An accepted definition adds exactly one object. A refused one adds none, which shows that
    // the first half of "CREATE INDEX ...; DELETE ..." was not carried out before the refusal.
    QCOMPARE(db.scalar("SELECT count(*) FROM sqlite_schema").toInt(), objects + (made ? 1 : 0));
    QCOMPARE(test::snapshot(db, QStringLiteral("Aliases")), aliases);
}

// Runs the tests with a core application and no GUI. The moc output is included below because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestHostileFiles)
#include "test_hostile_files.moc"
