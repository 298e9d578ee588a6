// Browse and edit modes of the main window: New, Edit, Save and Delete, what a save can
// meet, closing with an edit pending, and the current value estimate.
#include "data/collection/RecordSource.h"
#include "main_window/FormattedBox.h"
#include "tests/MainFrmFixture.h"
#include "widgets/DataControl.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <optional>

using namespace pulpora;
using test::MainFrmFixture;

namespace {

// Presses a button, triggers a menu item or presses a function key, by name.
void run(const MainFrmFixture& f, const QString& step) {
    if (step.startsWith(QLatin1String("btn")))
        f.click(qPrintable(step));
    else if (step.startsWith(QLatin1String("mnu")))
        f.child<QAction>(qPrintable(step))->trigger();
    else
        QTest::keyClick(f.window, Qt::Key(Qt::Key_F1 + step.mid(1).toInt() - 1));
}

bool isEditing(const MainFrmFixture& f) {
    return f.child("btnSave")->isEnabled();
}

// Every control that the two modes switch, and those that neither touches.
void verifyMode(const MainFrmFixture& f, bool editing) {
    for (const QString& box : test::boundBoxes()) {
        QVERIFY2(f.child(qPrintable(box))->property("readOnly").toBool() == !editing,
                 qPrintable(box));
        QVERIFY2(f.child(qPrintable(box))->isEnabled(), qPrintable(box)); // readable
    }
    for (const char* name :
         {"btnPrint", "btnNew", "btnEdit", "btnDelete", "btnSearch", "Frame2", "Frame4", "Data1"})
        QVERIFY2(f.child(name)->isEnabled() == !editing, name);
    QVERIFY(f.child("btnSave")->isEnabled() == editing);
    for (const char* menu : {"mnuFile", "mnuSort"})
        QVERIFY2(f.child<QMenu>(menu)->menuAction()->isEnabled() == !editing, menu);
    for (const char* item : {"mnuRecordNew", "mnuRecordEdit", "mnuRecordDelete"})
        QVERIFY2(f.child<QAction>(item)->isEnabled() == !editing, item);
    QCOMPARE(f.child<QAction>("mnuRecordUpdate")->isEnabled(), editing);
    // Browse mode is ready, or says what a deletion or a save did.
    const QString status = f.child<QLabel>("Panel1")->text();
    if (editing || (!status.startsWith(QLatin1String("Deleted \"")) &&
                    !status.startsWith(QLatin1String("Saved \""))))
        QCOMPARE(status, editing ? QStringLiteral("Click the Save button when done.")
                                 : QStringLiteral("Program Ready"));
    QCOMPARE(QApplication::focusWidget(), f.child(editing ? "Comic" : "ByCombo"));
    // Left as they are in both modes.
    QVERIFY(f.child("btnAlias")->isEnabled());
    for (const char* menu : {"mnuEdit", "mnuHelp", "mnuRecord"})
        QVERIFY2(f.child<QMenu>(menu)->menuAction()->isEnabled(), menu);
    QVERIFY(f.child<QAction>("mnuRecordFind")->isEnabled());
}

// Stores in one column of the first comic a value longer than its box can hold, different
// at its start and its end, and shows that comic; returns the comic's ID.
qint64 storeLongValue(const MainFrmFixture& f, const QString& column, int length) {
    RecordSource& records = f.window->records();
    const qint64 id = records.idAt(0);
    f.dir.open().scalar(QStringLiteral("UPDATE COMICS SET \"%1\" = printf('%.*c%.*c', ?, 'a', ?, "
                                       "'z') WHERE ID = ?")
                            .arg(column)
                            .toStdString(),
                        {length / 2, length - length / 2, id});
    requeryRecordSource(records, QStringLiteral("ByComic"));
    if (!records.findFirst(QStringLiteral("ID = ?"), {id}))
        qFatal("the comic with the long value is gone");
    return id;
}

QString storedValue(const MainFrmFixture& f, const QString& column, qint64 id) {
    return f.dir.open()
        .scalar(QStringLiteral("SELECT \"%1\" FROM COMICS WHERE ID = ?").arg(column).toStdString(),
                {id})
        .toString();
}

QStringList comicColumns(const Database& db) {
    return test::rows(db, "SELECT name FROM pragma_table_info('COMICS') ORDER BY cid");
}

} // namespace

class TestEditing : public QObject {
    Q_OBJECT
private slots:
    void modes_data();
    void modes();
    void newComicJoins();
    void editChangesTypedFields_data();
    void gradeInTheCollectorsWords();
    void editChangesTypedFields();
    void deleteShowsSuccessor_data();
    void deleteShowsSuccessor();
    void deleteWithNoCurrentComic();
    void badValueRefused_data();
    void badValueRefused();
    void copyBoxes();
    void refusedWrite_data();
    void refusedWrite();
    void longValueKeptWhole_data();
    void longValueKeptWhole();
    void longValueShortened_data();
    void longValueShortened();
    void closeWhileEditing_data();
    void closeWhileEditing();
    void estimate_data();
    void estimate();
    void navigatorCaption();
    void saveConfirmedInPlace_data();
    void saveConfirmedInPlace();
    void dateReadAsImported_data();
    void dateReadAsImported();
    void longValuesShowTheirStart_data();
    void longValuesShowTheirStart();
    void undoAfterDeleteInSearchFor();
    void ctrlFGoesToSearchFor();
};

void TestEditing::modes_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("editing");
    QTest::newRow("New by its button") << QStringList{"btnNew"} << true;
    QTest::newRow("New by F5") << QStringList{"F5"} << true;
    QTest::newRow("New by its menu item") << QStringList{"mnuRecordNew"} << true;
    QTest::newRow("Edit by its button") << QStringList{"btnEdit"} << true;
    QTest::newRow("Edit by F6") << QStringList{"F6"} << true;
    QTest::newRow("Edit by its menu item") << QStringList{"mnuRecordEdit"} << true;
    QTest::newRow("Save after New") << QStringList{"btnNew", "btnSave"} << false;
    QTest::newRow("F7 after Edit") << QStringList{"btnEdit", "F7"} << false;
    QTest::newRow("Update item after Edit") << QStringList{"F6", "mnuRecordUpdate"} << false;
    QTest::newRow("Edit again after Save") << QStringList{"btnEdit", "btnSave", "F6"} << true;
}

void TestEditing::modes() {
    QFETCH(QStringList, steps);
    QFETCH(bool, editing);
    MainFrmFixture f;
    for (const QString& step : steps)
        run(f, step);
    verifyMode(f, editing);
    QVERIFY(f.log.messages().isEmpty());
}

void TestEditing::newComicJoins() {
    MainFrmFixture f;
    const QStringList before = f.comics();
    f.click("btnNew");
    for (const char* box : {"Comic", "Issue", "Date", "CoverPrice", "Condition", "Note"})
        QVERIFY2(f.typed(box).isEmpty(), box); // an empty comic
    f.type("Comic", "Zot!");
    f.type("Issue", "1");
    f.type("Date", "01-Apr-84");
    f.type("PublisherCombo", "Eclipse");
    f.type("CoverPrice", "$1.50");
    f.type("Character", "Zot\nJenny Weaver");
    f.click("btnSave");
    verifyMode(f, false);
    QVERIFY(f.log.messages().isEmpty());

    const QStringList after = f.comics();
    QCOMPARE(after.size(), before.size() + 1);
    QCOMPARE(after.mid(0, before.size()), before);
    const qint64 id = f.window->records().idAt(f.window->records().absolutePosition());
    QCOMPARE(test::rows(f.dir.open(), QStringLiteral("SELECT Comic, Issue, Date, Publisher, "
                                                     "\"Cover Price\", Characters FROM COMICS "
                                                     "WHERE ID = %1")
                                          .arg(id)),
             QStringList{"Zot!|1|1984-04-01|Eclipse|1.5|Zot\nJenny Weaver"});
    // The window shows the comic just saved, in its display formats.
    QCOMPARE(f.shownComic(), QStringLiteral("Zot!"));
    QCOMPARE(f.child<QLineEdit>("Date")->text(), QStringLiteral("01-Apr-84"));
    QCOMPARE(f.child<QLineEdit>("CoverPrice")->text(), QStringLiteral("$1.50"));
}

void TestEditing::editChangesTypedFields_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored");
    QTest::newRow("title") << "Comic"
                           << "Action Comics Weekly"
                           << "Comic"
                           << "Action Comics Weekly";
    QTest::newRow("date as shown") << "Date"
                                   << "19-Jun-94"
                                   << "Date"
                                   << "1994-06-19";
    QTest::newRow("date with its century") << "Date"
                                           << "19-Jun-1894"
                                           << "Date"
                                           << "1894-06-19";
    QTest::newRow("ISO date") << "Date"
                              << "2001-02-03"
                              << "Date"
                              << "2001-02-03";
    QTest::newRow("year 29 is 2029") << "Date"
                                     << "01-Jan-29"
                                     << "Date"
                                     << "2029-01-01";
    QTest::newRow("year 30 is 1930") << "Date"
                                     << "01-Jan-30"
                                     << "Date"
                                     << "1930-01-01";
    QTest::newRow("grouped amount") << "NearMintValue"
                                    << "$1,234.5"
                                    << "Mint Value"
                                    << "1234.5";
    QTest::newRow("purchase price") << "PurchasePrice"
                                    << "0.25"
                                    << "Purchase Price"
                                    << "0.25";
    QTest::newRow("amount rounded half to even") << "PurchasePrice"
                                                 << "0.12345"
                                                 << "Purchase Price"
                                                 << "0.1234";
    QTest::newRow("largest whole amount") << "NearMintValue"
                                          << "$922,337,203,685,477"
                                          << "Mint Value"
                                          << "922337203685477";
    QTest::newRow("number") << "Copies"
                            << "3"
                            << "Copies"
                            << "3";
    QTest::newRow("emptied number") << "Issue"
                                    << ""
                                    << "Issue"
                                    << "";
    QTest::newRow("publisher not in the list") << "PublisherCombo"
                                               << "Fawcett"
                                               << "Publisher"
                                               << "Fawcett";
    QTest::newRow("grade not in the list") << "Condition"
                                           << "Fine Plus"
                                           << "Condition"
                                           << "Fine Plus";
    QTest::newRow("graded copy") << "Condition"
                                 << "CGC 9.4"
                                 << "Condition"
                                 << "CGC 9.4";
    QTest::newRow("part of") << "OfPart"
                             << "12"
                             << "Of Part"
                             << "12";
}

void TestEditing::editChangesTypedFields() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, column);
    QFETCH(QString, stored);
    MainFrmFixture f;
    f.window->records().moveNext(); // "Action Comics"
    const qint64 id = f.window->records().idAt(1);
    const QStringList before = f.comics();
    f.click("btnEdit");
    f.type(qPrintable(box), text);
    f.click("btnSave");
    QVERIFY(f.log.messages().isEmpty());
    verifyMode(f, false);

    // Exactly the typed field of exactly that comic changed.
    Database db = f.dir.open();
    const qsizetype changed = comicColumns(db).indexOf(column);
    QVERIFY(changed > 0);
    const QStringList after = f.comics();
    QCOMPARE(after.size(), before.size());
    for (qsizetype i = 0; i < after.size(); ++i) {
        QStringList expected = before[i].split(QLatin1Char('|'));
        if (expected.first() == QString::number(id))
            expected[changed] = stored;
        QCOMPARE(after[i].split(QLatin1Char('|')), expected);
    }
    QCOMPARE(f.window->records().idAt(f.window->records().absolutePosition()), id);
}

// A translation that has a grade of its own.
class FrenchGrade : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "Grades") == 0 && qstrcmp(source, "Very Fine") == 0)
            return QStringLiteral("Très bien");
        return {};
    }
    bool isEmpty() const override { return false; }
};

// The Condition box offers a grade in the collector's words, and the file keeps its name.
void TestEditing::gradeInTheCollectorsWords() {
    FrenchGrade french;
    QCoreApplication::installTranslator(&french);
    const auto english = qScopeGuard([&french] { QCoreApplication::removeTranslator(&french); });
    MainFrmFixture f;
    auto* condition = f.child<QComboBox>("Condition");
    QVERIFY(condition->findText(QStringLiteral("Très bien")) >= 0);
    QCOMPARE(condition->findText(QStringLiteral("Very Fine")), -1);
    const qint64 id = f.window->records().idAt(0);
    f.click("btnEdit");
    f.type("Condition", QStringLiteral("Très bien"));
    f.click("btnSave");
    QVERIFY(f.log.messages().isEmpty());
    const QString stored = QStringLiteral("SELECT Condition FROM COMICS WHERE ID = %1").arg(id);
    QCOMPARE(test::rows(f.dir.open(), stored), QStringList{"Very Fine"});
    f.window->records().moveNext();
    f.window->records().moveFirst();
    QCOMPARE(condition->currentText(), QStringLiteral("Très bien"));
    // Saved again untouched, it is still the stored name.
    f.click("btnEdit");
    f.type("Note", QStringLiteral("Signed at the counter"));
    f.click("btnSave");
    QCOMPARE(test::rows(f.dir.open(), stored), QStringList{"Very Fine"});
}

void TestEditing::deleteShowsSuccessor_data() {
    QTest::addColumn<QString>("order");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("shown");
    QTest::newRow("first in Comic order") << "mnuSortComic" << 0 << "btnDelete"
                                          << "Action Comics";
    QTest::newRow("by F8") << "mnuSortComic" << 1 << "F8"
                           << "Amazing Fantasy";
    QTest::newRow("by the menu item") << "mnuSortComic" << 1 << "mnuRecordDelete"
                                      << "Amazing Fantasy";
    QTest::newRow("in Issue Date order") << "mnuSortDate" << 2 << "btnDelete"
                                         << "Wonder Woman";
    QTest::newRow("the last shows the new last") << "mnuSortComic" << -1 << "btnDelete"
                                                 << "Wonder Woman";
}

void TestEditing::deleteShowsSuccessor() {
    QFETCH(QString, order);
    QFETCH(int, position);
    QFETCH(QString, trigger);
    QFETCH(QString, shown);
    MainFrmFixture f;
    RecordSource& records = f.window->records();
    run(f, order);
    const int count = records.recordCount();
    records.move(position < 0 ? count - 1 : position);
    const qint64 gone = records.idAt(records.absolutePosition());
    run(f, trigger);
    QVERIFY(f.log.messages().isEmpty()); // no confirmation
    QCOMPARE(f.shownComic(), shown);
    QCOMPARE(records.recordCount(), count - 1);
    Database db = f.dir.open();
    QCOMPARE(db.scalar("SELECT count(*) FROM COMICS").toInt(), count - 1);
    QCOMPARE(db.scalar("SELECT count(*) FROM COMICS WHERE ID = ?", {gone}).toInt(), 0);
    verifyMode(f, false);
}

void TestEditing::deleteWithNoCurrentComic() {
    MainFrmFixture f(false);
    f.click("btnDelete"); // an empty collection: nothing happens
    f.click("btnEdit");
    verifyMode(f, false);
    f.click("btnNew");
    f.type("Comic", "Only One");
    f.click("btnSave");
    QCOMPARE(f.comics().size(), 1);
    QCOMPARE(f.shownComic(), QStringLiteral("Only One"));
    f.click("btnDelete");
    QVERIFY(f.comics().isEmpty());
    QVERIFY(f.shownComic().isEmpty());
    f.click("btnDelete"); // after deleting the last one
    QVERIFY(f.log.messages().isEmpty());
    verifyMode(f, false);
    f.click("btnNew"); // the window is still usable
    f.type("Comic", "Another");
    f.click("btnSave");
    QCOMPARE(test::rows(f.dir.open(), "SELECT Comic FROM COMICS"), QStringList{"Another"});
}

void TestEditing::badValueRefused_data() {
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("bad");
    QTest::addColumn<QString>("good");
    QTest::addColumn<QString>("says");
    QTest::newRow("no such date") << false << "Date"
                                  << "31-Feb-94"
                                  << "28-Feb-94"
                                  << "Issue Date box holds a value it cannot take.\n\n"
                                     "\"31-Feb-94\" is not a date.";
    QTest::newRow("no date at all") << true << "Date"
                                    << "spring 94"
                                    << "1994-04-01"
                                    << "Issue Date box";
    QTest::newRow("amount") << false << "CoverPrice"
                            << "1.2.3"
                            << "1.23"
                            << "Cover Price box holds a value it cannot take.\n\n"
                               "\"1.2.3\" is not an amount of money.";
    QTest::newRow("amount beyond the largest")
        << false << "NearMintValue"
        << "922337203685478"
        << "922337203685477"
        << "Mint Value box holds a value it cannot take.\n\n\"922337203685478\" is too large "
           "an amount";
    QTest::newRow("amount with more digits than kept")
        << true << "CoverPrice"
        << "123456789012.3456"
        << "123456789012.35"
        << "Cover Price box holds a value it cannot take.\n\n\"123456789012.3456\" has more "
           "digits";
    QTest::newRow("amount in a new comic") << true << "CurrentValue"
                                           << "ten"
                                           << "10"
                                           << "Current Value box";
    QTest::newRow("number") << false << "Issue"
                            << "twelve"
                            << "12"
                            << "Issue box holds a value it cannot take.\n\n"
                               "\"twelve\" is not a number.";
    QTest::newRow("number of parts") << true << "OfPart"
                                     << "4 parts"
                                     << "4"
                                     << "Of Part box";
    // 75960608936: 3 x (7+9+0+0+9+6) + (5+6+6+8+3) = 121, so its check digit is 9.
    QTest::newRow("barcode check digit") << false << "Barcode"
                                         << "759606089368"
                                         << "759606089369"
                                         << "Barcode box holds a value it cannot take.\n\n"
                                            "The Barcode \"759606089368\" has a wrong check digit";
    // 978-0-306-40615-7 is the standard's own example.
    QTest::newRow("ISBN check digit") << true << "ISBN"
                                      << "978-0-306-40615-8"
                                      << "978-0-306-40615-7"
                                      << "ISBN box holds a value it cannot take.\n\n"
                                         "The ISBN \"978-0-306-40615-8\" has a wrong check digit";
}

void TestEditing::badValueRefused() {
    QFETCH(bool, adding);
    QFETCH(QString, box);
    QFETCH(QString, bad);
    QFETCH(QString, good);
    QFETCH(QString, says);
    MainFrmFixture f;
    const QByteArray file = test::fileBytes(f.dir.database());
    f.click(adding ? "btnNew" : "btnEdit");
    f.type("Comic", "Retitled");
    f.type(qPrintable(box), bad);
    f.click("btnSave");
    QCOMPARE(f.log.messages().size(), 1);
    QVERIFY2(f.log.lastText().contains(says), qPrintable(f.log.lastText()));
    QVERIFY(isEditing(f));
    // Back in the box the message names, its text selected to be typed over.
    QCOMPARE(QApplication::focusWidget(), f.child(qPrintable(box)));
    QCOMPARE(f.child<QLineEdit>(qPrintable(box))->selectedText(), bad);
    QCOMPARE(f.typed("Comic"), QStringLiteral("Retitled"));
    QCOMPARE(f.typed(qPrintable(box)), bad);
    QCOMPARE(test::fileBytes(f.dir.database()), file); // nothing written

    f.type(qPrintable(box), good);
    f.click("btnSave");
    QCOMPARE(f.log.messages().size(), 1);
    verifyMode(f, false);
    QCOMPARE(f.dir.open().scalar("SELECT count(*) FROM COMICS WHERE Comic = 'Retitled'").toInt(),
             1);
}

// The boxes beside the form: a code kept in one form with what its add-on says, an issue as
// printed giving the boxes left empty, and a slab's grade read with its grader.
void TestEditing::copyBoxes() {
    MainFrmFixture f;
    f.click("btnNew");
    f.type("Comic", "Amazing Spider-Man");
    f.type("Barcode", "7-59606-08936-9  00111");
    QCOMPARE(f.child<QLabel>("BarcodeAddOn")->text(),
             QStringLiteral("Issue 1, cover 1, printing 1"));
    f.type("IssueLabel", "V2#1B");
    QCOMPARE(f.typed("Issue"), QStringLiteral("1"));
    QCOMPARE(f.typed("Volume"), QStringLiteral("2"));
    QCOMPARE(f.typed("Variant"), QStringLiteral("B"));
    f.type("Grader", "HGA");
    f.type("Condition", "HGA 9.4");
    f.type("NearMintValue", "10.00");
    f.child("CurrentValue")->setFocus();
    QCOMPARE(f.child<FormattedBox>("CurrentValue")->text(), QStringLiteral("10.00"));
    f.click("btnSave");
    QVERIFY2(f.log.messages().isEmpty(), qPrintable(f.log.lastText()));
    QCOMPARE(test::rows(f.dir.open(),
                        "SELECT Issue, Volume, \"Issue Label\", Variant, Barcode, Grader FROM "
                        "COMICS WHERE Comic = 'Amazing Spider-Man'"),
             QStringList{"1|2|V2#1B|B|759606089369 00111|HGA"});
}

void TestEditing::refusedWrite_data() {
    QTest::addColumn<QString>("cause");
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("says");
    QTest::newRow("read-only, edited") << "read-only" << false << "is read-only";
    QTest::newRow("read-only, new") << "read-only" << true << "is read-only";
    QTest::newRow("folder read-only, edited")
        << "folder" << false << "that holds the collection file";
    QTest::newRow("locked, edited") << "locked" << false << "is locked by another program";
    QTest::newRow("disk full, new") << "full" << true << "is full";
}

void TestEditing::refusedWrite() {
    QFETCH(QString, cause);
    QFETCH(bool, adding);
    QFETCH(QString, says);
    MainFrmFixture f;
    const Database& own = f.window->records().database();
    Database other = f.dir.open();
    const QByteArray file = test::fileBytes(f.dir.database());
    const QString note(20000, QLatin1Char('n')); // more than the free space of a page
    f.click(adding ? "btnNew" : "btnEdit");
    f.type("Comic", "Kept");
    f.type("Note", note);
    std::optional<test::WriteProtected> folder;
    if (cause == QLatin1String("read-only"))
        own.exec("PRAGMA query_only = ON");
    else if (cause == QLatin1String("folder")) {
        folder.emplace(f.dir.path());
        if (!folder->isActive())
            QSKIP("this file system cannot refuse writing to the one running the test");
    } else if (cause == QLatin1String("locked"))
        other.exec("BEGIN EXCLUSIVE");
    else
        own.exec(("PRAGMA max_page_count = " +
                  own.scalar("PRAGMA page_count").toString().toStdString()));
    f.click("btnSave");
    QCOMPARE(f.log.messages().size(), 1);
    const QString message = f.log.lastText();
    QVERIFY2(message.contains(says), qPrintable(message));
    QVERIFY(message.contains(QDir::toNativeSeparators(f.dir.database())));
    QVERIFY(message.contains("click Save to try again"));
    QVERIFY(isEditing(f));
    QCOMPARE(f.typed("Comic"), QStringLiteral("Kept"));
    QCOMPARE(f.typed("Note"), note);
    QCOMPARE(test::fileBytes(f.dir.database()), file);

    // Once the cause is gone the same edit saves.
    if (cause == QLatin1String("read-only"))
        own.exec("PRAGMA query_only = OFF");
    else if (cause == QLatin1String("folder"))
        folder.reset();
    else if (cause == QLatin1String("locked"))
        other.exec("ROLLBACK");
    else
        own.exec("PRAGMA max_page_count = 1073741823");
    f.click("btnSave");
    QCOMPARE(f.log.messages().size(), 1);
    verifyMode(f, false);
    QCOMPARE(test::rows(other, "SELECT Comic, Note FROM COMICS WHERE Comic = 'Kept'"),
             QStringList{"Kept|" + note});
    QCOMPARE(other.scalar("SELECT count(*) FROM COMICS").toInt(),
             f.window->records().recordCount());
}

void TestEditing::longValueKeptWhole_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("length");
    QTest::newRow("title") << "Comic"
                           << "Comic" << 100000;
    QTest::newRow("a box just too short") << "Series Title"
                                          << "SeriesTitle" << 32768;
    QTest::newRow("publisher list") << "Publisher"
                                    << "PublisherCombo" << 40000;
    QTest::newRow("formatted box") << "Cover Price"
                                   << "CoverPrice" << 100;
}

// A value longer than its box can hold stays whole when another box is changed, even once
// the collector has passed through its box.
void TestEditing::longValueKeptWhole() {
    QFETCH(QString, column);
    QFETCH(QString, box);
    QFETCH(int, length);
    MainFrmFixture f;
    const qint64 id = storeLongValue(f, column, length);
    const QString stored = storedValue(f, column, id);
    QCOMPARE(stored.size(), length);
    const QStringList before = f.comics();
    f.click("btnEdit");
    f.child(qPrintable(box))->setFocus();
    f.type("Copies", "3");
    f.click("btnSave");
    QVERIFY2(f.log.messages().isEmpty(), qPrintable(f.log.lastText()));
    verifyMode(f, false);
    QCOMPARE(storedValue(f, column, id), stored);
    QCOMPARE(storedValue(f, "Copies", id), QStringLiteral("3"));
    // Nothing else changed.
    const QStringList after = f.comics();
    QCOMPARE(after.size(), before.size());
    int differing = 0;
    for (qsizetype i = 0; i < after.size(); ++i)
        differing += after[i] != before[i] ? 1 : 0;
    QCOMPARE(differing, 1);
}

void TestEditing::longValueShortened_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("answer");
    QTest::newRow("title, saved shortened") << "Comic"
                                            << "Comic" << int(QMessageBox::Save);
    QTest::newRow("title, gone back") << "Comic"
                                      << "Comic" << int(QMessageBox::Cancel);
    QTest::newRow("publisher, saved shortened") << "Publisher"
                                                << "PublisherCombo" << int(QMessageBox::Save);
}

// A changed box whose value it could not show whole is saved only once the collector,
// told what will be kept, agrees.
void TestEditing::longValueShortened() {
    QFETCH(QString, column);
    QFETCH(QString, box);
    QFETCH(int, answer);
    MainFrmFixture f;
    f.log.setAnswer(QMessageBox::StandardButton(answer));
    const qint64 id = storeLongValue(f, column, 100000);
    const QByteArray file = test::fileBytes(f.dir.database());
    f.click("btnEdit");
    QWidget* edited = f.child(qPrintable(box));
    edited->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    const QString kept = f.typed(qPrintable(box));
    QCOMPARE(kept.size(), 32766);
    f.type("Copies", "3");
    f.click("btnSave");

    QCOMPARE(f.log.messages().size(), 1);
    const MessageRequest& asked = f.log.messages().first();
    QCOMPARE(asked.icon, QMessageBox::Question);
    QCOMPARE(asked.buttons, QMessageBox::Save | QMessageBox::Cancel);
    const QLocale locale;
    for (const QString& says :
         {edited->accessibleName() + " box", locale.toString(100000), locale.toString(32767),
          locale.toString(32766) + " characters", QStringLiteral("\"aaaa")})
        QVERIFY2(asked.text.contains(says), qPrintable(asked.text));
    if (answer == QMessageBox::Save) {
        verifyMode(f, false);
        QCOMPARE(storedValue(f, column, id), kept);
        QCOMPARE(storedValue(f, "Copies", id), QStringLiteral("3"));
    } else {
        QVERIFY(isEditing(f));
        QCOMPARE(QApplication::focusWidget(), edited);
        QCOMPARE(f.typed(qPrintable(box)), kept);
        QCOMPARE(test::fileBytes(f.dir.database()), file);
    }
}

void TestEditing::closeWhileEditing_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("refused"); // the file takes no writes
    QTest::addColumn<int>("messages");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    const int save = QMessageBox::Save;
    const int discard = QMessageBox::Discard;
    const int cancel = QMessageBox::Cancel;
    QTest::newRow("browsing closes at once") << "" << cancel << false << 0 << true << false;
    QTest::newRow("Exit while browsing") << "mnuFileExit" << cancel << false << 0 << true << false;
    QTest::newRow("editing, Save") << "btnEdit" << save << false << 1 << true << true;
    QTest::newRow("new comic, Save") << "btnNew" << save << false << 1 << true << true;
    QTest::newRow("editing, Discard") << "btnEdit" << discard << false << 1 << true << false;
    QTest::newRow("editing, Cancel") << "btnEdit" << cancel << false << 1 << false << false;
    QTest::newRow("editing, Save refused") << "btnEdit" << save << true << 2 << false << false;
}

void TestEditing::closeWhileEditing() {
    QFETCH(QString, step);
    QFETCH(int, answer);
    QFETCH(bool, refused);
    QFETCH(int, messages);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    MainFrmFixture f;
    f.log.setAnswer(QMessageBox::StandardButton(answer));
    const QStringList before = f.comics();
    if (step == QLatin1String("mnuFileExit")) {
        run(f, step);
    } else {
        if (!step.isEmpty()) {
            run(f, step);
            f.type("Comic", "Closing Time");
        }
        if (refused)
            f.window->records().database().exec("PRAGMA query_only = ON");
        f.window->close();
    }
    QCOMPARE(f.log.messages().size(), messages);
    if (messages > 0) {
        QCOMPARE(f.log.messages().first().icon, QMessageBox::Question);
        QCOMPARE(f.log.messages().first().buttons,
                 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    }
    QCOMPARE(f.window.isNull() || !f.window->isVisible(), closed);
    const int titled =
        f.dir.open().scalar("SELECT count(*) FROM COMICS WHERE Comic = 'Closing Time'").toInt();
    QCOMPARE(titled, saved ? 1 : 0);
    if (!saved)
        QCOMPARE(f.comics(), before);
    if (!closed) {
        QVERIFY(isEditing(f));
        QCOMPARE(f.typed("Comic"), QStringLiteral("Closing Time"));
    }
}

void TestEditing::estimate_data() {
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QString>("nearMint");
    QTest::addColumn<QString>("estimate"); // as the box holds it while it has the focus
    QTest::addColumn<QString>("stored");   // empty: not saved
    const std::pair<const char*, const char*> grades[] = {
        {"Mint", "11.00"}, {"Near Mint", "10.00"}, {"Very Fine", "9.00"},
        {"Fine", "8.00"},  {"Very Good", "7.00"},  {"Good", "6.00"},
        {"Poor", "5.00"},  {"Very Poor", "4.00"}};
    for (const auto& [grade, value] : grades)
        QTest::newRow(grade) << grade << "10.00" << value << QString(value).remove(".00");
    QTest::newRow("Mint of 2.50") << "Mint"
                                  << "2.50"
                                  << "2.75"
                                  << "2.75";
    QTest::newRow("Very Fine of 0.15") << "Very Fine"
                                       << "0.15"
                                       << "0.135"
                                       << "0.135";
    QTest::newRow("half a ten-thousandth to even, down") << "Very Good"
                                                         << "1.2335"
                                                         << "0.8634"
                                                         << "0.8634";
    QTest::newRow("half a ten-thousandth to even, up") << "Poor"
                                                       << "1.0003"
                                                       << "0.5002"
                                                       << "0.5002";
    QTest::newRow("largest whole amount, cut to what is kept") << "Very Poor"
                                                               << "922337203685477"
                                                               << "368934881474190.00"
                                                               << "368934881474190";
    QTest::newRow("estimate beyond the largest amount") << "Mint"
                                                        << "900000000000000"
                                                        << "1.23"
                                                        << "1.23";
    QTest::newRow("Fair has no factor") << "Fair"
                                        << "10.00"
                                        << "1.23"
                                        << "1.23";
    QTest::newRow("mint in lower case") << "mint"
                                        << "10.00"
                                        << "1.23"
                                        << "1.23";
    QTest::newRow("a grade of its own") << "Fine Plus"
                                        << "10.00"
                                        << "1.23"
                                        << "1.23";
    QTest::newRow("graded copy is Near Mint") << "CGC 9.4"
                                              << "12.34"
                                              << "12.34"
                                              << "12.34";
    QTest::newRow("half grade is Very Fine") << "vf/nm"
                                             << "10.00"
                                             << "9.00"
                                             << "9";
    QTest::newRow("abbreviated Fair has no factor") << "FR"
                                                    << "10.00"
                                                    << "1.23"
                                                    << "1.23";
    QTest::newRow("off the grading scale") << "CGC 10.5"
                                           << "10.00"
                                           << "1.23"
                                           << "1.23";
    QTest::newRow("empty near-mint value") << "Mint"
                                           << ""
                                           << "1.23"
                                           << "1.23";
    QTest::newRow("near-mint value no number") << "Near Mint"
                                               << "lots"
                                               << "1.23"
                                               << "";
}

void TestEditing::estimate() {
    QFETCH(QString, condition);
    QFETCH(QString, nearMint);
    QFETCH(QString, estimate);
    QFETCH(QString, stored);
    MainFrmFixture f;
    f.click("btnEdit");
    f.type("Condition", condition);
    f.type("NearMintValue", "");
    f.type("CurrentValue", "1.23"); // typed over whatever the first estimate gave
    f.type("NearMintValue", nearMint);
    auto* current = f.child<FormattedBox>("CurrentValue");
    current->setFocus();
    QCOMPARE(current->text(), estimate);
    QVERIFY(current->error().isEmpty());
    if (stored.isEmpty())
        return;
    f.click("btnSave");
    QVERIFY(f.log.messages().isEmpty());
    QCOMPARE(test::rows(f.dir.open(), QStringLiteral("SELECT \"Current Value\" FROM COMICS WHERE "
                                                     "ID = %1")
                                          .arg(f.window->records().idAt(0))),
             QStringList{stored});
}

// The navigator tells the place of the comic shown among all, whatever moved it.
void TestEditing::navigatorCaption() {
    MainFrmFixture f;
    auto* data = f.child<DataControl>("Data1");
    RecordSource& records = f.window->records();
    const int count = records.recordCount();
    const auto place = [&](int position, int of) {
        return QStringLiteral("%1 of %2").arg(position).arg(of);
    };
    QCOMPARE(data->caption(), place(1, count));
    test::child<QToolButton>(data, "btnNext")->click();
    QCOMPARE(data->caption(), place(2, count));
    f.child<QAction>("mnuSortPublisher")->trigger();
    QCOMPARE(data->caption(), place(1, count));
    f.type("Criteria", "Spawn");
    f.click("btnFind");
    QCOMPARE(data->caption(), place(records.absolutePosition() + 1, count));
    QVERIFY(records.absolutePosition() > 0);
    f.click("btnEdit");
    QCOMPARE(data->caption(), place(records.absolutePosition() + 1, count));
    f.click("btnSave");
    f.click("btnNew");
    QCOMPARE(data->caption(), QStringLiteral("New comic"));
    f.type("Comic", "Zzyzx");
    f.click("btnSave");
    QCOMPARE(data->caption(), place(records.absolutePosition() + 1, count + 1));
    test::child<QToolButton>(data, "btnLast")->click();
    QCOMPARE(data->caption(), place(count + 1, count + 1));
    f.click("btnDelete");
    QCOMPARE(f.shownComic(), records.valueAt(count - 1, records.fieldIndex(u"Comic")).toString());
    QCOMPARE(data->caption(), place(count, count));
    QVERIFY(f.log.messages().isEmpty());
}

// A save is confirmed by the comic's title and issue, and a new comic stands at once where
// the order shown puts it, between its neighbours and not after the last.
void TestEditing::saveConfirmedInPlace_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("order"); // the sort item the rows are shown in
    QTest::addColumn<QString>("view");
    // The sample's Batman 1 is in Good: the comic edited into another copy of it is told
    // apart by its grade, a new one of no grade is not.
    QTest::addColumn<QString>("saved");
    QTest::newRow("new, by title") << "btnNew"
                                   << "mnuSortComic"
                                   << "ByComic"
                                   << "Batman 1";
    QTest::newRow("new, by publisher") << "btnNew"
                                       << "mnuSortPublisher"
                                       << "ByPublisher"
                                       << "Batman 1";
    QTest::newRow("edited") << "btnEdit"
                            << "mnuSortComic"
                            << "ByComic"
                            << "Batman 1 (Near Mint)";
}

void TestEditing::saveConfirmedInPlace() {
    QFETCH(QString, button);
    QFETCH(QString, order);
    QFETCH(QString, view);
    QFETCH(QString, saved);
    MainFrmFixture f;
    f.child<QAction>(qPrintable(order))->trigger();
    f.click(qPrintable(button));
    f.type("Comic", "Batman");
    f.type("Issue", "1");
    f.type("PublisherCombo", "DC");
    f.click("btnSave");
    QVERIFY(f.log.messages().isEmpty());
    QCOMPARE(f.child<QLabel>("Panel1")->text(), QStringLiteral("Saved \"%1\".").arg(saved));
    QCOMPARE(f.shownComic(), QStringLiteral("Batman"));
    if (button != QLatin1String("btnNew"))
        return;
    RecordSource& records = f.window->records();
    const QStringList ids =
        test::rows(f.dir.open(), QStringLiteral("SELECT ID FROM \"%1\"").arg(view));
    const qint64 id = records.idAt(records.absolutePosition());
    QCOMPARE(records.absolutePosition(), ids.indexOf(QString::number(id)));
    QVERIFY(records.absolutePosition() < records.recordCount() - 1);
    QCOMPARE(f.child<DataControl>("Data1")->caption(),
             QStringLiteral("%1 of %2").arg(records.absolutePosition() + 1).arg(ids.size()));
    for (int row = 0; row < records.recordCount(); ++row)
        QCOMPARE(QString::number(records.idAt(row)), ids[row]);
}

// The Issue Date box takes the dates an import takes, and stores them as the import does.
void TestEditing::dateReadAsImported_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("month and year") << "Jun 1994"
                                    << "1994-06-01"
                                    << "01-Jun-94";
    QTest::newRow("month named in full, short year") << "June '94"
                                                     << "1994-06-01"
                                                     << "01-Jun-94";
    QTest::newRow("month number and year") << "6/1994"
                                           << "1994-06-01"
                                           << "01-Jun-94";
    QTest::newRow("a bare year") << "1994"
                                 << "1994-01-01"
                                 << "01-Jan-94";
    QTest::newRow("day.month.year") << "15.06.1994"
                                    << "1994-06-15"
                                    << "15-Jun-94";
    QTest::newRow("a day as before") << "15-Jun-94"
                                     << "1994-06-15"
                                     << "15-Jun-94";
}

void TestEditing::dateReadAsImported() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    MainFrmFixture f;
    f.click("btnNew");
    f.type("Comic", "Dated");
    f.type("Date", typed);
    QCOMPARE(f.child<QLineEdit>("Date")->text(), shown);
    f.click("btnSave");
    QVERIFY(f.log.messages().isEmpty());
    QCOMPARE(test::rows(f.dir.open(), "SELECT Date FROM COMICS WHERE Comic = 'Dated'"),
             QStringList{stored});
}

// A value wider than its box shows its beginning, as the comic is shown and once it is saved.
void TestEditing::longValuesShowTheirStart_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("column");
    QTest::newRow("title") << "Comic"
                           << "Comic";
    QTest::newRow("series") << "SeriesTitle"
                            << "Series Title";
    QTest::newRow("writer") << "Story"
                            << "Story";
    QTest::newRow("publisher") << "PublisherCombo"
                               << "Publisher";
}

void TestEditing::longValuesShowTheirStart() {
    QFETCH(QString, box);
    QFETCH(QString, column);
    MainFrmFixture f;
    storeLongValue(f, column, 60);
    QWidget* widget = f.child(qPrintable(box));
    auto* combo = qobject_cast<QComboBox*>(widget);
    auto* line = combo != nullptr ? combo->lineEdit() : qobject_cast<QLineEdit*>(widget);
    QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) > line->width()); // too wide
    QCOMPARE(line->cursorPosition(), 0);
    test::child<QToolButton>(f.child("Data1"), "btnNext")->click();
    test::child<QToolButton>(f.child("Data1"), "btnPrevious")->click();
    QCOMPARE(line->text().front(), QLatin1Char('a'));
    QCOMPARE(line->cursorPosition(), 0);
    f.click("btnEdit");
    f.type("Issue", "2");
    f.click("btnSave");
    QCOMPARE(line->text().front(), QLatin1Char('a'));
    QCOMPARE(line->cursorPosition(), 0);
}

// A deletion made from Search For moves the focus out of it, so that Ctrl+Z brings the comic
// back instead of undoing the box's typing.
void TestEditing::undoAfterDeleteInSearchFor() {
    MainFrmFixture f;
    const QStringList before = f.comics();
    const QString deleted = f.shownComic();
    auto* criteria = f.child<QLineEdit>("Criteria");
    criteria->setFocus();
    QTest::keyClicks(criteria, "Spa");
    QTest::keyClick(criteria, Qt::Key_F8);
    QCOMPARE(f.comics().size(), before.size() - 1);
    QVERIFY(QApplication::focusWidget() != criteria);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.comics(), before);
    QCOMPARE(f.shownComic(), deleted);
    QCOMPARE(criteria->text(), QStringLiteral("Spa"));
}

void TestEditing::ctrlFGoesToSearchFor() {
    MainFrmFixture f;
    f.child("Note")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), f.child("Criteria"));
    QTest::keyClicks(QApplication::focusWidget(), "Spawn");
    QCOMPARE(f.child<QLineEdit>("Criteria")->text(), QStringLiteral("Spawn"));
}

QTEST_MAIN(TestEditing)
#include "test_editing.moc"
