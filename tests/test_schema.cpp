// The versioned collection file: a collection of the first releases brought up to date with
// every field kept, a newer one refused untouched, a failed upgrade leaving the file as it
// was, and every file the program writes recording its version.
#include "app/Startup.h"
#include "data/collection/Columns.h"
#include "data/collection/Locations.h"
#include "data/collection/Schema.h"
#include "data/collection/SortOrders.h"
#include "data/engine/BackgroundTask.h"
#include "data/transfer/JetImport.h"
#include "data/upkeep/Maintenance.h"
#include "main_window/MainFrm.h"
#include "tests/CollectionFiles.h"
#include "tests/ComicGenerator.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace pulpora;

namespace {

// A fixture that cannot be read ends the whole test program through qFatal, as an empty script
// would make later failures hard to explain.
QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

// Replaces the collection of `dir` by one the first releases wrote.
void writeVersionZero(const test::ProgramDir& dir) {
    // The file made by ProgramDir already has the program's tables, so it is removed before the
    // old script runs. The script leaves user_version at 0, the value SQLite gives a new file.
    QFile::remove(dir.database());
    Database db(dir.database(), Database::Mode::Create);
    db.exec(readText(test::fixture(QStringLiteral("version-0.sql"))).toStdString());
}

// Every row of the collection with its storage classes, and the ID counters.
QStringList contents(const QString& path) {
    // Opened for reading only, so that taking a snapshot cannot change a file whose bytes are
    // compared later. The order of the result matters: comics first, then aliases, then counters,
    // and tests pick rows out of it by position.
    Database db(path, Database::Mode::ReadOnly);
    return test::snapshot(db, QLatin1String(ComicsTable)) +
           test::snapshot(db, QLatin1String(AliasTable)) +
           test::rows(db, "SELECT name, seq FROM sqlite_sequence ORDER BY name");
}

int version(const QString& path) {
    return Database(path, Database::Mode::ReadOnly).scalar("PRAGMA user_version").toInt();
}

// Compared before and after an upgrade, the sorted names show a kept copy, a journal or a work
// file left beside the collection.
QStringList filesIn(const test::ProgramDir& dir) {
    return QDir(dir.path()).entryList(QDir::Files, QDir::Name);
}

// The program's steps and one more, of version 2.
QList<SchemaStep> withStep(const QString& sql, bool changesTables) {
    // The added step takes the number after the program's own, so it runs last: with
    // schemaVersion() at 6 it becomes step 7. `changesTables` is what decides whether a copy of
    // the old file is kept.
    QList<SchemaStep> steps = schemaSteps();
    steps << SchemaStep{schemaVersion() + 1, sql, changesTables};
    return steps;
}

} // namespace

// The tests build older collections by running the first steps alone: schemaSteps().mid(0, 3) on a
// version 0 file gives a version 3 file. Steps are counted from version 1, so the length passed to
// mid is also the version reached.
class TestSchema : public QObject {
    Q_OBJECT
private slots:
    void stepsAreTheSchemaFiles();
    void versionZeroUpgradesInPlace();
    void versionZeroOpensInTheWindow();
    void versionTwoGainsThePurchasePriceOrder();
    void versionThreeGainsTheCopiesColumns();
    void issueNotesOfferedAfterTheUpgrade_data();
    void issueNotesOfferedAfterTheUpgrade();
    void titleOrderTellsCopiesApart();
    void upgradeSaysHowFarItHasGot();
    void versionFourGainsTheGcdIssue();
    void versionFiveGainsTheWantList();
    void newerVersionRefused();
    void objectsOfTheFileOwnAreMadeAgain();
    void failedUpgradeChangesNothing_data();
    void failedUpgradeChangesNothing();
    void tableChangingStepKeepsCopy();
    void writtenFilesHaveTheVersion_data();
    void writtenFilesHaveTheVersion();
    void untouchedSampleToldApart_data();
    void untouchedSampleToldApart();
};

// Every file of schema/ is a step, in the order of the versions their names give.
void TestSchema::stepsAreTheSchemaFiles() {
    QList<int> versions;
    QList<bool> alters;
    for (const SchemaStep& step : schemaSteps()) {
        versions << step.version;
        alters << step.changesTables;
        QVERIFY(!step.sql.trimmed().isEmpty());
    }
    // Written out and not worked out, so a new schema file must be entered here, in the flags
    // below and in the version at the end.
    QCOMPARE(versions, (QList<int>{1, 2, 3, 4, 5, 6}));
    // Steps 4 and 5 alter existing tables and so lead to a kept copy. The others add objects
    // beside them.
    QCOMPARE(alters, (QList<bool>{false, false, false, true, true, false}));
    QVERIFY(schemaSteps()[1].sql.contains(QLatin1String("CREATE TABLE IF NOT EXISTS Covers")));
    QCOMPARE(schemaVersion(), 6);
}

void TestSchema::versionZeroUpgradesInPlace() {
    test::ProgramDir dir;
    writeVersionZero(dir);
    const QStringList before = contents(dir.database());
    // Three comics, two aliases and two ID counters. The count guards against a fixture that loads
    // empty and makes the later comparisons worthless.
    QCOMPARE(before.size(), 3 + 2 + 2);
    const QStringList files = filesIn(dir);

    // Up to the steps that alter a table.
    const Upgrade upgrade = upgradeCollection(dir.database(), schemaSteps().mid(0, 3));
    QCOMPARE(upgrade.from, 0);
    QCOMPARE(upgrade.to, 3);
    QVERIFY(upgrade.keptCopy.isEmpty()); // no table was altered
    QCOMPARE(version(dir.database()), 3);
    QCOMPARE(contents(dir.database()), before);
    QCOMPARE(filesIn(dir), files);
    Database db = dir.open();
    // SQLite answers a single "ok" when it finds nothing wrong with the pages and indexes.
    QCOMPARE(db.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    // Each sort order is read from its own source, and each must give all three comics: a missing
    // one fails the query, a filtering one gives fewer.
    for (const SortOrder& order : sortOrders())
        QCOMPARE(test::rows(db, QStringLiteral("SELECT ID FROM %1").arg(order.source)).size(), 3);

    // At the version of its steps, the file is not written at all.
    const QByteArray upgraded = test::fileBytes(dir.database());
    // A second call finds version 3 and has no step to run. Comparing the bytes shows that not
    // even the version number was written again.
    QCOMPARE(upgradeCollection(dir.database(), schemaSteps().mid(0, 3)).from, 3);
    QCOMPARE(test::fileBytes(dir.database()), upgraded);
}

void TestSchema::versionZeroOpensInTheWindow() {
    test::ProgramDir dir;
    writeVersionZero(dir);
    // Stands before the window is loaded, since the messages to be caught are shown during the
    // loading.
    test::MessageLog log;
    std::unique_ptr<MainFrm> window(loadMainFrm());
    QVERIFY(window);
    // Two of the steps alter tables, yet there is one message and one copy, named after the
    // version the file had at the start.
    QCOMPARE(log.messages().size(), 1);
    QVERIFY2(log.lastText().contains(QLatin1String("Comic Collection (version 0).mdb")),
             qPrintable(log.lastText()));
    QCOMPARE(test::child<QLineEdit>(window.get(), "Comic")->text(), QStringLiteral("Batman"));
    QCOMPARE(version(dir.database()), schemaVersion());
}

void TestSchema::versionTwoGainsThePurchasePriceOrder() {
    test::ProgramDir dir;
    writeVersionZero(dir);
    upgradeCollection(dir.database(), schemaSteps().mid(0, 2));
    QCOMPARE(version(dir.database()), 2);
    // Checked before the upgrade, so that finding the view afterwards is proof that step 3 made
    // it.
    QVERIFY(!hasSchemaObject(dir.open(), "view", QStringLiteral("ByPurchasePrice")));
    const QStringList before = contents(dir.database());
    const QStringList files = filesIn(dir);

    const Upgrade upgrade = upgradeCollection(dir.database(), schemaSteps().mid(0, 3));
    QCOMPARE(upgrade.from, 2);
    QCOMPARE(upgrade.to, 3);
    QVERIFY(upgrade.keptCopy.isEmpty());
    // `remade` names objects that differed from the program's own. A view that a step adds for the
    // first time does not belong there.
    QVERIFY(upgrade.remade.isEmpty());
    QCOMPARE(contents(dir.database()), before);
    QCOMPARE(filesIn(dir), files);
    {
        // Read inside a block so that this connection is closed before the window opens and
        // upgrades the same file.
        const Database db = dir.open();
        // An index and a view match the two names. Ordering by type puts the index first, as the
        // expected list has it.
        QCOMPARE(test::rows(db, "SELECT sql FROM sqlite_schema WHERE name IN "
                                "('COMICS ByPurchasePrice', 'ByPurchasePrice') ORDER BY type"),
                 QStringList({"CREATE INDEX \"COMICS ByPurchasePrice\" ON COMICS (\"Purchase "
                              "Price\", \"Comic\", \"Issue\", \"ID\")",
                              "CREATE VIEW \"ByPurchasePrice\" AS SELECT * FROM COMICS ORDER BY "
                              "\"Purchase Price\", \"Comic\", \"Issue\", \"ID\""}));
        // No price first, then the lowest.
        QCOMPARE(test::rows(db, "SELECT ID FROM ByPurchasePrice"), QStringList({"4", "2", "1"}));
    }

    // The window opens the file, saying where the version before the next step is kept,
    // and sorts by the new order.
    test::MessageLog log;
    std::unique_ptr<MainFrm> window(loadMainFrm());
    QVERIFY(window);
    QCOMPARE(log.messages().size(), 1);
    // Here the file starts at version 3, so the copy is named for that, though the collection
    // began as version 0.
    QVERIFY2(log.lastText().contains(QLatin1String("Comic Collection (version 3).mdb")),
             qPrintable(log.lastText()));
    test::child<QAction>(window.get(), "mnuSortPurchasePrice")->trigger();
    // By title the first comic is Batman, as versionZeroOpensInTheWindow shows, so Cerebus in the
    // field means that the form follows the new order.
    QCOMPARE(test::child<QLineEdit>(window.get(), "Comic")->text(), QStringLiteral("Cerebus"));
}

void TestSchema::versionThreeGainsTheCopiesColumns() {
    test::ProgramDir dir;
    writeVersionZero(dir);
    upgradeCollection(dir.database(), schemaSteps().mid(0, 3));
    // Covers the view and the index of the title order, which must change together for the index
    // to serve the view.
    const QString titleOrder = "SELECT type, sql FROM sqlite_schema WHERE name IN ('ByComic', "
                               "'COMICS ByComic') ORDER BY type";
    QCOMPARE(test::rows(dir.open(), titleOrder),
             QStringList({"index|CREATE INDEX \"COMICS ByComic\" ON COMICS (\"Comic\", "
                          "\"Issue\", \"ID\")",
                          "view|CREATE VIEW \"ByComic\" AS SELECT * FROM COMICS ORDER BY "
                          "\"Comic\", \"Issue\", \"ID\""}));
    const QStringList before = contents(dir.database());
    // The whole file before the step, to hold against the kept copy: that must be the old file
    // byte for byte, not a rewritten one.
    const QByteArray bytes = test::fileBytes(dir.database());

    // The title order of version 3 is the program's own there: it is upgraded, not remade.
    const Upgrade upgrade = upgradeCollection(dir.database(), schemaSteps().mid(0, 4));
    QCOMPARE(upgrade.from, 3);
    QCOMPARE(upgrade.to, 4);
    QVERIFY2(upgrade.remade.isEmpty(), qPrintable(upgrade.remade.join(u',')));
    QCOMPARE(QFileInfo(upgrade.keptCopy).fileName(),
             QStringLiteral("Comic Collection (version 3).mdb"));
    QCOMPARE(test::fileBytes(upgrade.keptCopy), bytes);
    const Database db = dir.open();
    // Every comic as it was, and the twelve new columns after them, empty.
    QStringList expected = before;
    // The first three entries are the comics and the alias and counter rows behind them must not
    // change. In a snapshot "5:" is a NULL, 5 being SQLite's type code for it, so twelve empty
    // columns add "|5:" twelve times.
    for (qsizetype comic = 0; comic < 3; ++comic)
        expected[comic] += QStringLiteral("|5:").repeated(12);
    QCOMPARE(contents(dir.database()), expected);
    // The issue label, variant and printing now come before the ID, which is left to settle ties.
    QCOMPARE(test::rows(db, titleOrder),
             QStringList({"index|CREATE INDEX \"COMICS ByComic\" ON COMICS (\"Comic\", "
                          "\"Volume\", \"Issue\", \"Issue Label\", \"Variant\", "
                          "\"Printing\", \"ID\")",
                          "view|CREATE VIEW \"ByComic\" AS SELECT * FROM COMICS ORDER BY "
                          "\"Comic\", \"Volume\", \"Issue\", \"Issue Label\", "
                          "\"Variant\", \"Printing\", \"ID\""}));
    // Opened again, the file is as the program makes it.
    QVERIFY(upgradeCollection(dir.database()).remade.isEmpty());

    // A version 3 file that holds the new title order before its step is set right.
    Database three(upgrade.keptCopy);
    three.exec("DROP VIEW ByComic; CREATE VIEW \"ByComic\" AS SELECT * FROM COMICS ORDER BY "
               "\"Comic\", \"ID\"");
    // Closed before the upgrade opens the same file by itself.
    three.close();
    // The file is at version 3 already and no step runs, but its objects are still compared with
    // those of that version. Only the view was replaced above, so only it is named and not the
    // index.
    QCOMPARE(upgradeCollection(upgrade.keptCopy, schemaSteps().mid(0, 3)).remade,
             QStringList{"ByComic"});
}

void TestSchema::issueNotesOfferedAfterTheUpgrade_data() {
    QTest::addColumn<bool>("agreed");
    QTest::newRow("moved") << true;
    QTest::newRow("left in the Notes") << false;
}

// An earlier import's "Issue:" line is offered for moving once, as the upgrade opens the
// window, and the move is one step to undo.
void TestSchema::issueNotesOfferedAfterTheUpgrade() {
    // The answer given to the offer. Both rows prepare the same comic and part after the window
    // has opened.
    QFETCH(bool, agreed);
    test::ProgramDir dir;
    writeVersionZero(dir);
    upgradeCollection(dir.database(), schemaSteps().mid(0, 3));
    // Puts the comic in the state an earlier import left: no issue number, and the printed issue
    // on the last line of a two-line note, char(10) being the line break.
    dir.open().exec("UPDATE COMICS SET Issue = NULL, Note = 'Bought at a show' || char(10) || "
                    "'Issue: FC 259' WHERE ID = 1");
    QCOMPARE(test::rows(dir.open(), "SELECT Issue, Note FROM COMICS WHERE ID = 1"),
             QStringList{"|Bought at a show\nIssue: FC 259"});
    // Names Issue Label, a column that step 4 adds, so it can be run only once the window has
    // upgraded the file. The check before that uses a shorter query.
    const QString comic = "SELECT Issue, \"Issue Label\", Note FROM COMICS WHERE ID = 1";
    // Both the issue and its label are empty, hence the two bars before the note.
    const QStringList asImported{"||Bought at a show\nIssue: FC 259"};

    test::MessageLog log(agreed ? QMessageBox::Yes : QMessageBox::No);
    std::unique_ptr<MainFrm> window(loadMainFrm());
    QVERIFY(window);
    QCOMPARE(log.messages().size(), 2); // the kept copy, then the offer
    QVERIFY2(log.lastText().startsWith("One comic of this collection keeps its issue as printed "
                                       "in its Notes, as a line such as \"Issue: FC 259\""),
             qPrintable(log.lastText()));
    if (!agreed) {
        // Declining must leave the row exactly as the import made it.
        QCOMPARE(test::rows(dir.open(), comic), asImported);
        return;
    }
    // From "Issue: FC 259" the number 259 goes to Issue and "FC 259" to Issue Label. The line
    // leaves the note together with its line break, so no empty line stays behind.
    QCOMPARE(test::rows(dir.open(), comic), QStringList{"259|FC 259|Bought at a show"});
    QVERIFY(window->history().nextUndo() != nullptr);
    // One undo must bring back all three fields, the note with its line included.
    test::child<QAction>(window.get(), "mnuEditUndo")->trigger();
    QCOMPARE(test::rows(dir.open(), comic), asImported);

    // Opened again, at the program's version, nothing more is asked.
    window.reset();
    std::unique_ptr<MainFrm> again(loadMainFrm());
    // The same log is still listening, so a further message would make three. The undo has put the
    // "Issue:" line back, which shows that the offer depends on the upgrade and not just on
    // finding such a line.
    QCOMPARE(log.messages().size(), 2);
}

// Within a title: the volume (none first), the issue, its label, variant and printing, then
// the ID for copies that nothing else tells apart.
void TestSchema::titleOrderTellsCopiesApart() {
    // Starts without comics, so the expected order holds nothing but the rows inserted here.
    test::ProgramDir dir(false);
    Database db = dir.open();
    // The IDs are deliberately out of order, so that rows returned by ID would fail. Comics 6 and
    // 10 are alike in every other field, which leaves the ID to place them.
    db.exec("INSERT INTO COMICS (ID, Comic, Volume, Issue, \"Issue Label\", Variant, Printing) "
            "VALUES (1, 'Spawn', 2, 1, NULL, NULL, NULL), (2, 'Spawn', NULL, 5, NULL, NULL, NULL),"
            "(3, 'Spawn', 1, 2, NULL, NULL, NULL), (4, 'Spawn', 1, 1, '1B', 'B', NULL),"
            "(5, 'Spawn', 1, 1, NULL, NULL, 2), (6, 'Spawn', 1, 1, NULL, NULL, NULL),"
            "(7, 'Spawn', 1, 1, '1A', 'A', NULL), (8, 'Spawn', 1, 1, '1B', 'B', 2),"
            "(9, 'Absolute Batman', 3, 9, NULL, NULL, NULL), (10, 'Spawn', 1, 1, NULL, NULL, NULL),"
            "(11, 'Spawn', 1, 1, '1B', 'A', NULL), (12, 'Spawn', NULL, NULL, 'NN', NULL, NULL)");
    // SQLite sorts NULL first. After comic 9 come 12 and 2 with no volume. In volume 1, issue 1,
    // those without a label are 6, 10 and then 5 as printing 2, followed by 7 for 1A. Under 1B,
    // variant A is 11, and variant B is 4 and then 8 as printing 2. Issue 2 (comic 3) and volume 2
    // (comic 1) close the list.
    QCOMPARE(test::rows(db, "SELECT ID FROM ByComic").join(u' '),
             QStringLiteral("9 12 2 6 10 5 7 11 4 8 3 1"));
}

// Run as the start-up runs it, the upgrade names each stage and cannot be cancelled.
void TestSchema::upgradeSaysHowFarItHasGot() {
    test::ProgramDir dir;
    writeVersionZero(dir);
    upgradeCollection(dir.database(), schemaSteps().mid(0, 3));
    BackgroundTask task;
    QList<TaskProgress> said;
    // Connected before the task starts, so that its first report is not missed.
    connect(&task, &BackgroundTask::progressed, this,
            [&said](const TaskProgress& progress) { said << progress; });
    const QString path = dir.database();
    // The path is copied into the work, which therefore does not depend on the local variable. The
    // control goes on to upgradeCollection, which reports its stages through it.
    task.start([path](TaskControl& control) {
        return upgradeCollection(path, schemaSteps().mid(0, 4), &control);
    });
    task.cancel(); // not heeded: without its upgrade the collection does not open
    task.waitServingEvents();
    // Reaching version 4 in spite of the cancel is the proof that the request was passed over.
    QCOMPARE(task.result<Upgrade>().to, 4);
    QCOMPARE(version(path), 4);
    QVERIFY(!said.isEmpty());
    QCOMPARE(said.last().label, QStringLiteral("Saving the upgraded collection..."));
    // `done` counts finished stages: the copy and step 4 are behind, and the commit named by the
    // label is still under way. The last report is therefore 2 of 3, not 3 of 3.
    QCOMPARE(said.last().done, 2);
    QCOMPARE(said.last().total, 3); // the kept copy, step 4 and the commit
    QVERIFY(!said.last().cancellable);
}

// Every comic comes through as it was, with no GCD issue yet, and the version before is kept.
void TestSchema::versionFourGainsTheGcdIssue() {
    test::ProgramDir dir;
    writeVersionZero(dir);
    upgradeCollection(dir.database(), schemaSteps().mid(0, 4));
    QCOMPARE(version(dir.database()), 4);
    // Only the comics are taken here, unlike in contents(), so every row can be given the new
    // column without counting positions.
    const QStringList before = test::snapshot(dir.open(), QLatin1String(ComicsTable));
    QCOMPARE(before.size(), 3);

    const Upgrade upgrade = upgradeCollection(dir.database(), schemaSteps().mid(0, 5));
    QCOMPARE(upgrade.from, 4);
    QCOMPARE(upgrade.to, 5);
    // The name follows the version the file had just before this upgrade, 4, not the 0 it was
    // created with.
    QCOMPARE(QFileInfo(upgrade.keptCopy).fileName(),
             QStringLiteral("Comic Collection (version 4).mdb"));
    QStringList after;
    for (const QString& row : before)
        after << row + QStringLiteral("|5:"); // the new column, null
    QCOMPARE(test::snapshot(dir.open(), QLatin1String(ComicsTable)), after);
    // The type is checked on its own, since a snapshot of empty fields says nothing about how the
    // column was declared.
    QCOMPARE(test::rows(dir.open(), "SELECT type FROM pragma_table_info('COMICS') "
                                    "WHERE name = 'GCD Issue'"),
             QStringList{"INTEGER"});
}

void TestSchema::versionFiveGainsTheWantList() {
    test::ProgramDir dir;
    writeVersionZero(dir);
    upgradeCollection(dir.database(), schemaSteps().mid(0, 5));
    const QStringList before = contents(dir.database());
    // The list of files is compared afterwards to show that nothing was put beside the collection,
    // in addition to the empty keptCopy.
    const QStringList files = filesIn(dir);

    // A table of its own: the comics and the aliases are not touched, and no copy is kept.
    const Upgrade upgrade = upgradeCollection(dir.database(), schemaSteps().mid(0, 6));
    QCOMPARE(upgrade.from, 5);
    QCOMPARE(upgrade.to, 6);
    QVERIFY(upgrade.keptCopy.isEmpty());
    QCOMPARE(contents(dir.database()), before);
    QCOMPARE(filesIn(dir), files);
    const Database db = dir.open();
    // Checks the names, the declared types and their order, as table_info lists columns in the
    // order of the table.
    QCOMPARE(test::rows(db, "SELECT name || ':' || type FROM pragma_table_info('WantList')"),
             QStringList({"ID:INTEGER", "Title:TEXT", "Volume:NUMERIC", "Issues:TEXT",
                          "Variant:TEXT", "Wanted Grade:TEXT", "Top Price:NUMERIC", "Note:TEXT",
                          "Date Added:TEXT", "Found:TEXT"}));
    // Gives a title and issues alone, so what the other columns hold afterwards comes from the
    // table itself.
    db.exec("INSERT INTO WantList (Title, Issues) VALUES ('Batman', '1-50')");
    // The date is compared inside SQLite, in local time, so the test needs no date of its own.
    // Each true comparison reads as 1: the date added is today, and Found is empty.
    QCOMPARE(test::rows(db, "SELECT Title, Issues, \"Date Added\" = date('now', 'localtime'), "
                            "Found IS NULL FROM WantQ"),
             QStringList{"Batman|1-50|1|1"});
}

void TestSchema::objectsOfTheFileOwnAreMadeAgain() {
    test::ProgramDir dir;
    // The view keeps its name but returns no rows, and the trigger would empty the aliases
    // whenever a comic is deleted. Both names exist, so a check for names alone would not notice
    // the change.
    dir.open().exec("DROP VIEW ByComic; CREATE VIEW ByComic AS SELECT * FROM COMICS WHERE 0;"
                    "DROP TRIGGER \"COMICS delete cover\";"
                    "CREATE TRIGGER \"COMICS delete cover\" AFTER DELETE ON COMICS "
                    "BEGIN DELETE FROM Aliases; END");
    test::MessageLog log;
    std::unique_ptr<MainFrm> window(loadMainFrm());
    QVERIFY(window);
    QCOMPARE(log.messages().size(), 1);
    // A warning, where the user must learn that objects of the file's own were replaced. The text
    // has to name both of them and say that the comics are as they were.
    QCOMPARE(log.messages().first().icon, QMessageBox::Warning);
    for (const char* words : {"\"ByComic\"", "\"COMICS delete cover\"", "No comic was changed"})
        QVERIFY2(log.lastText().contains(QLatin1String(words)), qPrintable(log.lastText()));
    // The first comic by title, which the view of the file's own hid.
    QCOMPARE(test::child<QLineEdit>(window.get(), "Comic")->text(),
             QStringLiteral("Absolute Batman"));
    // Once made again, the file opens without a word.
    window.reset();
    // A fresh log, so that the warning of the first opening is not counted with the messages of
    // the second.
    test::MessageLog again;
    window.reset(loadMainFrm());
    QVERIFY(again.messages().isEmpty());
}

void TestSchema::newerVersionRefused() {
    test::ProgramDir dir;
    const int newer = schemaVersion() + 1;
    // Nothing but the number is changed. The tables are still the program's own, so the refusal
    // can rest on the version alone.
    dir.open().exec(QStringLiteral("PRAGMA user_version = %1").arg(newer).toStdString());
    // Taken after the number is set, so it is the newer file that must come through untouched.
    const QByteArray bytes = test::fileBytes(dir.database());
    const QStringList files = filesIn(dir);

    // Called directly first, to check the text of the error: it names the file, its version and
    // the highest version the program can open.
    try {
        upgradeCollection(dir.database());
        QFAIL("a newer collection was upgraded");
    } catch (const SchemaError& error) {
        QVERIFY2(error.message().contains(QDir::toNativeSeparators(dir.database())),
                 qPrintable(error.message()));
        QVERIFY2(error.message().contains(QStringLiteral("version is %1").arg(newer)),
                 qPrintable(error.message()));
        QVERIFY2(error.message().contains(QStringLiteral("up to version %1").arg(schemaVersion())),
                 qPrintable(error.message()));
    }
    test::MessageLog log;
    // Through the start-up the same refusal becomes one message and no window, and the error does
    // not reach the caller.
    QCOMPARE(loadMainFrm(), nullptr);
    QCOMPARE(log.messages().size(), 1);
    QVERIFY2(log.lastText().contains("newer version of Pulpora"), qPrintable(log.lastText()));
    // Compared after both attempts, so neither the direct call nor the start-up has written to the
    // file.
    QCOMPARE(test::fileBytes(dir.database()), bytes);
    QCOMPARE(filesIn(dir), files);
}

void TestSchema::failedUpgradeChangesNothing_data() {
    QTest::addColumn<bool>("fromVersionZero");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("says");
    // The first four statements succeed and the last cannot, so there are a new column, changed
    // rows and a new table to take back when it fails.
    const QString failsHalfWay =
        "ALTER TABLE COMICS ADD COLUMN Extra TEXT; UPDATE COMICS SET Extra = 'x'; "
        "CREATE TABLE Labels (ID INTEGER PRIMARY KEY); INSERT INTO Labels VALUES (1); "
        "SELECT * FROM \"no such table\";";
    // Valid SQL that runs to its end without an error. It is caught by comparing row counts: the
    // fixture has two aliases and this leaves one, which the error reports.
    const QString losesRows = "CREATE TABLE Labels (ID INTEGER PRIMARY KEY); "
                              "DELETE FROM Aliases WHERE Character = 'Zot';";
    QTest::newRow("statement fails half-way, from version 0")
        << true << failsHalfWay << "no such table";
    QTest::newRow("statement fails half-way, from the program's version")
        << false << failsHalfWay << "no such table";
    QTest::newRow("step loses rows") << true << losesRows << "left 1 rows in the table Aliases";
}

void TestSchema::failedUpgradeChangesNothing() {
    QFETCH(bool, fromVersionZero);
    QFETCH(QString, step);
    QFETCH(QString, says);
    test::ProgramDir dir;
    writeVersionZero(dir);
    // The file is brought to the program's version first, so the added step is the only one to
    // run. From version 0 the program's own steps have succeeded by then and must be taken back as
    // well.
    if (!fromVersionZero)
        upgradeCollection(dir.database());
    const QByteArray bytes = test::fileBytes(dir.database());
    const QStringList files = filesIn(dir);

    try {
        // The step is marked as changing tables, the case in which a copy is made. The file list
        // at the end therefore also shows that the copy is gone after a failure.
        upgradeCollection(dir.database(), withStep(step, true));
        QFAIL("the failed step was taken");
    } catch (const SchemaError& error) {
        QVERIFY2(error.message().contains(says), qPrintable(error.message()));
        // The error must tell the user that the collection is as it was, which the comparison of
        // the bytes then confirms.
        QVERIFY2(error.message().contains("was not changed"), qPrintable(error.message()));
    }
    QCOMPARE(test::fileBytes(dir.database()), bytes);
    QCOMPARE(filesIn(dir), files); // no journal, and no copy kept of a file left as it was
}

void TestSchema::tableChangingStepKeepsCopy() {
    test::ProgramDir dir;
    writeVersionZero(dir);
    const QByteArray bytes = test::fileBytes(dir.database());
    const QStringList before = contents(dir.database());

    const Upgrade upgrade = upgradeCollection(
        dir.database(), withStep("ALTER TABLE COMICS ADD COLUMN Extra TEXT;", true));
    // All of the program's steps and the added one were taken in a single call: from 0 to 7 while
    // schemaVersion() is 6.
    QCOMPARE(upgrade.to, schemaVersion() + 1);
    QCOMPARE(QFileInfo(upgrade.keptCopy).fileName(),
             QStringLiteral("Comic Collection (version 0).mdb"));
    // The copy is the file from before the first step, not from just before the step that alters
    // the table.
    QCOMPARE(test::fileBytes(upgrade.keptCopy), bytes);
    QCOMPARE(version(dir.database()), schemaVersion() + 1);
    const Database db = dir.open();
    // All three comics are still there and have the new column, with no value in it.
    QCOMPARE(test::rows(db, "SELECT count(*) FROM COMICS WHERE Extra IS NULL"), {"3"});
    // In contents() the three comics come first, so the two aliases are entries 3 and 4. The
    // comics are left out because the steps gave them more columns.
    QCOMPARE(test::snapshot(db, QLatin1String(AliasTable)), before.mid(3, 2));

    // A step that alters no table keeps no copy.
    QVERIFY(upgradeCollection(dir.database(), withStep("CREATE TABLE Other (ID);", false))
                .keptCopy.isEmpty());
}

// Each row names a way in which the program writes a whole new file, where the version could be
// lost if it were not set again.
void TestSchema::writtenFilesHaveTheVersion_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("compacted") << "compact";
    QTest::newRow("repaired") << "repair";
    QTest::newRow("converted from the Jet format") << "convert";
}

void TestSchema::writtenFilesHaveTheVersion() {
    QFETCH(QString, how);
    test::ProgramDir dir(false);
    const QString path = dir.database();
    const QString work = dir.file(QLatin1String(WorkFileName));
    if (how == QLatin1String("compact")) {
        compactCollection(path, work);
    } else if (how == QLatin1String("repair")) {
        // Enough comics for the table to fill many pages, so that it has a leaf in the middle to
        // damage.
        addGeneratedComics(dir.open(), 400);
        test::damagePage(path, test::middleLeafPage(path, QLatin1String(ComicsTable)).number);
        // A repair that finds the file sound would test nothing, so the damage must have been
        // noticed before the version is checked.
        QVERIFY(!repairDatabase(path, work).wasSound);
    } else {
        // QFile::copy does not write over an existing file, so the collection has to be removed
        // first.
        QFile::remove(path);
        QVERIFY(QFile::copy(test::fixture(QStringLiteral("legacy/legacy-collection.mdb")), path));
        // The copy takes over the permissions of the fixture, which may be read-only, and the
        // conversion has to write to it.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        convertJetCollection(path, keptOriginalName(path, AccessFormat::Jet));
    }
    // One check for all three ways: the new file must be at the program's own version, so that it
    // opens without another upgrade.
    QCOMPARE(version(path), schemaVersion());
}

void TestSchema::untouchedSampleToldApart_data() {
    QTest::addColumn<bool>("withSample");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("sample");
    QTest::newRow("as made") << true << "" << true;
    // What counts is the present content, so an edit that was taken back leaves the sample
    // untouched.
    QTest::newRow("changed and changed back") << true
                                              << "UPDATE COMICS SET Note = 'Mine' WHERE ID = 1; "
                                                 "UPDATE COMICS SET Note = NULL WHERE ID = 1"
                                              << true;
    QTest::newRow("a note typed") << true << "UPDATE COMICS SET Note = 'Mine' WHERE ID = 1"
                                  << false;
    // The number of comics is the same as before, so counting them would not be enough to tell
    // this collection from the sample.
    QTest::newRow("one taken away, one added, as many as before")
        << true << "DELETE FROM COMICS WHERE ID = 59; INSERT INTO COMICS (Comic) VALUES ('Mine')"
        << false;
    QTest::newRow("one added") << true << "INSERT INTO COMICS (Comic) VALUES ('Mine')" << false;
    // A collection with no comics holds none of the user's, but it is not the sample either.
    QTest::newRow("empty") << false << "" << false;
}

void TestSchema::untouchedSampleToldApart() {
    QFETCH(bool, withSample);
    QFETCH(QString, change);
    QFETCH(bool, sample);
    test::ProgramDir dir(withSample);
    Database db = dir.open();
    // The rows without a change pass an empty text and skip this, which leaves the file exactly as
    // ProgramDir made it.
    if (!change.isEmpty())
        db.exec(change.toStdString());
    QCOMPARE(holdsOnlyTheSample(db), sample);
}

QTEST_MAIN(TestSchema)
#include "test_schema.moc"
