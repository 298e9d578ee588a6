// The main window at start-up: its controls and their states, the navigation buttons,
// what browsing shows and tells a screen reader, and a collection that cannot be opened.
#include "app/Startup.h"
#include "data/collection/Columns.h"
#include "data/collection/SortOrders.h"
#include "main_window/MainFrm.h"
#include "tests/CollectionFiles.h"
#include "tests/ComicGenerator.h"
#include "tests/MainFrmFixture.h"
#include "tests/TestSupport.h"
#include "widgets/DataControl.h"
#include "widgets/Ui.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDataWidgetMapper>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace pulpora;
using test::child;

namespace {
QString text(QWidget* w, const char* name) {
    return child<QLineEdit>(w, name)->text();
}

// The contrast of two colours as the accessibility guidelines measure it, 1 to 21.
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The line box that draws a box's text: an editable combo box's own.
QWidget* textPart(QWidget* box) {
    auto* combo = qobject_cast<QComboBox*>(box);
    return combo != nullptr && combo->lineEdit() != nullptr ? combo->lineEdit() : box;
}

// Whether a line box shows all of its text, without scrolling it, within its frame and
// the two-pixel margin that the line box keeps on each side.
bool showsWhole(QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    option.state |= QStyle::State_Sunken;
    const QRect contents = box->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, box)
                               .marginsRemoved(box->textMargins());
    return box->fontMetrics().horizontalAdvance(box->text()) <= contents.width() - 2 * 2;
}

// The accessible object of `object`, found by walking down from the window's, as a
// screen reader finds it; null when it is not in the tree.
QAccessibleInterface* inAccessibleTree(QAccessibleInterface* from, QObject* object, int depth = 0) {
    if (from == nullptr || depth > 12)
        return nullptr;
    if (from->object() == object)
        return from;
    for (int i = 0; i < from->childCount(); ++i)
        if (QAccessibleInterface* found = inAccessibleTree(from->child(i), object, depth + 1))
            return found;
    return nullptr;
}

QString spokenName(QWidget* window, QWidget* control) {
    QAccessibleInterface* found =
        inAccessibleTree(QAccessible::queryAccessibleInterface(window), control);
    return found != nullptr ? found->text(QAccessible::Name) : QStringLiteral("(not exposed)");
}
} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutions(); }
    void startUpState();
    void startUpControls_data();
    void startUpControls();
    void byComboEntries();
    void shownInFormats();
    void columnLabels();
    void navigation();
    void menus();
    void unusableDatabase_data();
    void unusableDatabase();
    void lockedDatabase();
    void otherDatabaseInUse();
    void damagedIndexRepairedAtStartUp();
    void lockedWhileBrowsing();
    void boxesReadableInBothModes();
    void lockedBoxesTakeNoTyping();
    void tabOrderSkipsLockedFrames();
    void amountsShownWhole_data();
    void amountsShownWhole();
    void namedToScreenReaders();
    void comboValuesRead_data();
    void comboValuesRead();
    void longTextScrolls();
    void captionShownWhole_data();
    void captionShownWhole();
};

void TestMainWindow::startUpState() {
    test::ProgramDir dir;
    MainFrm w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowTitle(), QStringLiteral("Comic Collection — Pulpora"));
    QCOMPARE(text(&w, "Comic"), QStringLiteral("Absolute Batman"));
    QCOMPARE(child<QComboBox>(&w, "ByCombo")->currentText(), QStringLiteral("Comic Title"));
    QCOMPARE(child<QLabel>(&w, "Panel1")->text(), QStringLiteral("Program Ready"));
    QCOMPARE(QApplication::focusWidget(), child<QComboBox>(&w, "ByCombo"));
    QVERIFY(child<QAction>(&w, "mnuSortComic")->isChecked());
    QVERIFY(child<QRadioButton>(&w, "Option1(0)")->isChecked());
    QVERIFY(!child<QAction>(&w, "mnuRecordUpdate")->isEnabled());
    for (const QString& locked : test::boundBoxes())
        QVERIFY2(child(&w, qPrintable(locked))->property("readOnly").toBool(), qPrintable(locked));
    QCOMPARE(child<DataControl>(&w, "Data1")->caption(),
             QStringLiteral("1 of %1").arg(w.records().recordCount()));
    QVERIFY(w.frameGeometry().width() >= twips(8820));
}

void TestMainWindow::startUpControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    for (const char* on : {"btnPrint", "btnNew", "btnEdit", "btnDelete", "btnSearch", "btnAlias",
                           "Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Data1"})
        QTest::newRow(on) << on << true;
    for (const char* off : {"btnSave", "btnFind"})
        QTest::newRow(off) << off << false;
}

void TestMainWindow::startUpControls() {
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    test::ProgramDir dir;
    MainFrm w;
    QCOMPARE(w.findChild<QWidget*>(name)->isEnabled(), enabled);
}

void TestMainWindow::byComboEntries() {
    test::ProgramDir dir;
    MainFrm w;
    auto* by = child<QComboBox>(&w, "ByCombo");
    QVERIFY(!by->isEditable());
    QStringList entries;
    for (int i = 0; i < by->count(); ++i)
        entries << by->itemText(i);
    QCOMPARE(entries, QStringList({"Comic Title", "Condition", "Inked By", "Penciled By",
                                   "Publisher", "Series Title", "Written By"}));
    auto* condition = child<QComboBox>(&w, "Condition");
    QCOMPARE(condition->count(), 9);
    QCOMPARE(condition->itemText(0), QStringLiteral("Mint"));
    QCOMPARE(child<QComboBox>(&w, "PublisherCombo")->count(), 13);
}

// The table of columns names each box as the window does, and the columns without a box.
void TestMainWindow::columnLabels() {
    test::MainFrmFixture f;
    const auto* mapper = f.window->findChild<QDataWidgetMapper*>();
    QVERIFY(mapper != nullptr);
    for (const ColumnInfo& column : comicColumns()) {
        const QWidget* box = mapper->mappedWidgetAt(
            f.window->records().fieldIndex(QString::fromLatin1(column.name)));
        QCOMPARE(box != nullptr ? box->accessibleName() : QString(),
                 column.label != nullptr ? QLatin1String(column.label) : QLatin1String());
    }
}

void TestMainWindow::shownInFormats() {
    test::ProgramDir dir;
    dir.open().exec("UPDATE COMICS SET \"Mint Value\" = 1234.5, \"Current Value\" = -2 "
                    "WHERE Comic = 'Absolute Batman'");
    MainFrm w;
    w.show();
    QCOMPARE(text(&w, "Date"), QStringLiteral("31-Dec-24"));
    QCOMPARE(text(&w, "CoverPrice"), QStringLiteral("$4.99"));
    QCOMPARE(text(&w, "NearMintValue"), QStringLiteral("$1,234.50"));
    QCOMPARE(text(&w, "CurrentValue"), QStringLiteral("($2.00)"));
    QCOMPARE(text(&w, "Issue"), QStringLiteral("1"));
    QCOMPARE(child<QComboBox>(&w, "PublisherCombo")->currentText(), QStringLiteral("DC"));
    QCOMPARE(child<QPlainTextEdit>(&w, "Character")->toPlainText(),
             QStringLiteral("Batman, Alfred Pennyworth"));
    QCOMPARE(child<QLineEdit>(&w, "Comic")->accessibleName(), QStringLiteral("Comic"));
}

void TestMainWindow::navigation() {
    test::ProgramDir dir;
    MainFrm w;
    w.show();
    Database db = dir.open();
    const QStringList titles = test::rows(db, "SELECT Comic FROM ByComic");
    auto* data = child<DataControl>(&w, "Data1");
    const auto press = [&](const char* name) { child<QToolButton>(data, name)->click(); };
    press("btnPrevious"); // stays on the first
    QCOMPARE(text(&w, "Comic"), titles.first());
    press("btnNext");
    QCOMPARE(text(&w, "Comic"), titles[1]);
    press("btnLast");
    QCOMPARE(text(&w, "Comic"), titles.last());
    press("btnNext"); // stays on the last
    QCOMPARE(text(&w, "Comic"), titles.last());
    QCOMPARE(w.records().absolutePosition(), titles.size() - 1);
    press("btnPrevious");
    QCOMPARE(text(&w, "Comic"), titles[titles.size() - 2]);
    press("btnFirst");
    QCOMPARE(text(&w, "Comic"), titles.first());
    for (const char* name : {"btnFirst", "btnPrevious", "btnNext", "btnLast"})
        QCOMPARE(child<QToolButton>(data, name)->accessibleName(),
                 child<QToolButton>(data, name)->toolTip());
}

void TestMainWindow::menus() {
    test::ProgramDir dir;
    MainFrm w;
    QStringList items;
    for (QAction* a : child<QMenu>(&w, "mnuSort")->actions())
        items << a->objectName() + ' ' + a->text();
    QStringList orders;
    for (const SortOrder& order : sortOrders())
        orders << QLatin1String(order.menuName) + ' ' + sortCaption(order);
    QCOMPARE(items, orders);
    QCOMPARE(child<QAction>(&w, "mnuRecordFind")->shortcut(), QKeySequence(Qt::Key_F9));
    QCOMPARE(child<QAction>(&w, "mnuEditCut")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    QCOMPARE(child<QAction>(&w, "mnuHelpContents")->shortcut(), QKeySequence(Qt::Key_F1));
}

namespace {

// The bytes of an SQLite database made by `sql`, closed again, with nothing beside it.
QByteArray sqliteFile(const char* sql) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("other.db"));
    {
        Database db(path, Database::Mode::Create);
        db.exec(sql);
    }
    return test::fileBytes(path);
}

// A COMICS table with every column of a collection's but `left`, in a file of its own.
QByteArray comicsWithout(const QStringList& left) {
    QStringList columns;
    for (const ColumnInfo& column : comicColumns())
        if (!left.contains(QLatin1String(column.name)))
            columns << quoteIdentifier(QLatin1String(column.name));
    return sqliteFile(
        QStringLiteral("CREATE TABLE comics (%1)").arg(columns.join(QLatin1Char(','))).toUtf8());
}

} // namespace

// Every file that cannot be opened as the collection is refused in words that name it ("%1"
// in `says`), with the folder and the file left as they were.
void TestMainWindow::unusableDatabase_data() {
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("says");
    const QString leftAsItWas = QStringLiteral("\n\nPulpora has left the file as it was.");
    const QString import = QStringLiteral(" If it holds comics, they can be brought into a "
                                          "collection with File > Import Comics...");
    QTest::newRow("missing")
        << false << QByteArray()
        << "The collection file \"%1\" does not exist.\n\n(unable to open database file)";
    QByteArray damaged = test::fileBytes(test::ProgramDir().database());
    damaged.replace(100, 4000, QByteArray(4000, '\x5a')); // the schema page
    QTest::newRow("damaged") << true << damaged
                             << "The collection file \"%1\" is damaged.\n\n(database disk "
                                "image is malformed)\n\nPulpora can repair it now: every comic "
                                "that can still be read is kept, and if any are lost the "
                                "damaged file is kept beside the repaired one.";

    QTest::newRow("empty") << true << QByteArray()
                           << "The file \"%1\" is empty: it is not a database and holds no "
                              "comics." +
                                  leftAsItWas;
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary += static_cast<char>(i * 7);
    QTest::newRow("binary") << true << binary
                            << "The file \"%1\" is not a database: it is neither an SQLite nor "
                               "an Access database." +
                                   leftAsItWas;
    QTest::newRow("text") << true << QByteArray("Dear diary,\nno comics today.\r\n")
                          << "The file \"%1\" is a text file, not a database." + leftAsItWas;
    const QString csv = "The file \"%1\" is not a database but a text file of comma-separated "
                        "values (CSV)." +
                        import + leftAsItWas;
    QTest::newRow("CSV") << true
                         << QByteArray("Comic,Issue,Note\nAction Comics,1,\"Cover worn,\n"
                                       "spine split\"\n\"Batman, Vol. 2\",1,")
                         << csv;
    QTest::newRow("CSV with semicolons, Latin-1, blank lines")
        << true << QByteArray("Comic;Issue\r\nAst\xe9rix;1\r\n\r\nTintin;2\r\n\r\n") << csv;
    QTest::newRow("tab-separated UTF-16") << true
                                          << QByteArray("\xff\xfe"
                                                        "C\0o\0m\0i\0c\0\t\0I\0s\0s\0u\0e\0\n\0"
                                                        "X\0\t\0"
                                                        "1\0\n\0",
                                                        34)
                                          << csv;
    QTest::newRow("spreadsheet")
        << true << QByteArray("PK\x03\x04\x14\0\0\0\x08\0[Content_Types].xml...xl/workbook.xml", 46)
        << "The file \"%1\" is a spreadsheet or another office document, not a database. "
           "Comics saved from it as comma-separated values (CSV) can be brought into a "
           "collection with File > Import Comics..." +
               leftAsItWas;

    const QString otherSqlite = "The file \"%1\" is an SQLite database, but not a comic "
                                "collection: it has no COMICS table. ";
    QTest::newRow("SQLite, another schema")
        << true << sqliteFile("CREATE TABLE Books (Title); CREATE TABLE authors (Name)")
        << otherSqlite + "Its tables are \"authors\", \"Books\"." + leftAsItWas;
    QTest::newRow("SQLite in WAL mode") // reading it must leave no WAL beside it
        << true << sqliteFile("PRAGMA journal_mode = WAL; CREATE TABLE Books (Title)")
        << otherSqlite + "Its tables are \"Books\"." + leftAsItWas;
    QTest::newRow("SQLite, twelve tables")
        << true
        << sqliteFile("CREATE TABLE t12 (a); CREATE TABLE t01 (a); CREATE TABLE t02 (a); "
                      "CREATE TABLE t03 (a); CREATE TABLE t04 (a); CREATE TABLE t05 (a); "
                      "CREATE TABLE t06 (a); CREATE TABLE t07 (a); CREATE TABLE t08 (a); "
                      "CREATE TABLE t09 (a); CREATE TABLE t10 (a); CREATE TABLE t11 (a)")
        << otherSqlite +
               "Its tables are \"t01\", \"t02\", \"t03\", \"t04\", \"t05\", \"t06\", \"t07\", "
               "\"t08\", \"t09\", \"t10\" and 2 more." +
               leftAsItWas;
    QTest::newRow("SQLite, no tables") << true << sqliteFile("CREATE VIEW Answer AS SELECT 42")
                                       << otherSqlite + "It holds no tables at all." + leftAsItWas;
    QTest::newRow("COMICS without one column")
        << true << comicsWithout({"Checker"})
        << "The file \"%1\" is not a comic collection Pulpora can open: its COMICS table "
           "lacks the column \"Checker\"." +
               leftAsItWas;
    QTest::newRow("COMICS without two columns")
        << true << comicsWithout({"Story", "Date"})
        << "The file \"%1\" is not a comic collection Pulpora can open: its COMICS table "
           "lacks the columns \"Date\", \"Story\"." +
               leftAsItWas;
}

void TestMainWindow::unusableDatabase() {
    QFETCH(bool, present);
    QFETCH(QByteArray, content);
    QFETCH(QString, says);
    test::ProgramDir dir;
    QFile::remove(dir.database());
    if (present)
        test::writeFile(dir.database(), content);
    const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    test::MessageLog log;
    QCOMPARE(loadMainFrm(), nullptr);
    QCOMPARE(log.messages().size(), 1);
    QCOMPARE(log.lastText(), says.arg(QDir::toNativeSeparators(dir.database())));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), before); // nothing created
    if (present)
        QCOMPARE(test::fileBytes(dir.database()), content);
}

void TestMainWindow::lockedDatabase() {
    test::ProgramDir dir;
    Database other = dir.open();
    other.exec("BEGIN EXCLUSIVE; UPDATE COMICS SET Note = 'x' WHERE ID = 1;");
    test::MessageLog log;
    QCOMPARE(loadMainFrm(), nullptr);
    QVERIFY2(log.lastText().contains("locked by another program"), qPrintable(log.lastText()));
    other.exec("ROLLBACK");
}

// Another program writing its own database in WAL mode under the collection's name: its
// latest tables are named, and its files are left to it as they were.
void TestMainWindow::otherDatabaseInUse() {
    test::ProgramDir dir;
    QFile::remove(dir.database());
    Database other(dir.database(), Database::Mode::Create);
    other.exec("PRAGMA journal_mode = WAL; CREATE TABLE Books (Title); "
               "INSERT INTO Books VALUES ('Maus'); CREATE TABLE Authors (Name)");
    const QString wal = dir.database() + QStringLiteral("-wal");
    const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(before.size(), 3); // the database, its WAL holding the changes, and the index
    const QByteArray database = test::fileBytes(dir.database());
    const QByteArray changes = test::fileBytes(wal);
    test::MessageLog log;
    QCOMPARE(loadMainFrm(), nullptr);
    QCOMPARE(log.lastText(), QStringLiteral("The file \"%1\" is an SQLite database, but not a "
                                            "comic collection: it has no COMICS table. Its tables "
                                            "are \"Authors\", \"Books\".\n\nPulpora has left "
                                            "the file as it was.")
                                 .arg(QDir::toNativeSeparators(dir.database())));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), before);
    QCOMPARE(test::fileBytes(dir.database()), database);
    QCOMPARE(test::fileBytes(wal), changes);
}

void TestMainWindow::damagedIndexRepairedAtStartUp() {
    test::ProgramDir dir;
    const QStringList comics = test::snapshot(dir.open(), "COMICS");
    test::damagePage(dir.database(), test::middleLeafPage(dir.database(), "COMICS ByComic").number);
    test::MessageLog log(QMessageBox::Yes);
    MainFrm* window = loadMainFrm();
    QVERIFY(window != nullptr);
    QVERIFY2(log.messages().first().text.contains("is damaged"), qPrintable(log.lastText()));
    QCOMPARE(child<QLineEdit>(window, "Comic")->text(), QStringLiteral("Absolute Batman"));
    delete window;
    QCOMPARE(test::snapshot(dir.open(), "COMICS"), comics); // only the index was lost
    QCOMPARE(dir.open().scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    QVERIFY(!QFile::exists(dir.file("TEMP.MDB")));
}

void TestMainWindow::lockedWhileBrowsing() {
    test::ProgramDir dir;
    Database other = dir.open();
    for (int i = 0; i < 100; ++i) // more comics than one read brings in
        other.exec(QStringLiteral("INSERT INTO COMICS (Comic) VALUES ('Zot! %1')")
                       .arg(i, 3, 10, QLatin1Char('0'))
                       .toStdString());
    MainFrm w;
    w.show();
    test::MessageLog log;
    auto* data = child<DataControl>(&w, "Data1");
    other.exec("BEGIN EXCLUSIVE");
    child<QToolButton>(data, "btnLast")->click();
    QCOMPARE(text(&w, "Comic"), QString()); // cannot be read while locked, and no crash
    child<QAction>(&w, "mnuRecordEdit")->trigger();
    QVERIFY2(log.lastText().contains("locked by another program"), qPrintable(log.lastText()));
    QVERIFY(!child<QPushButton>(&w, "btnSave")->isEnabled()); // still browsing
    other.exec("ROLLBACK");
    child<QToolButton>(data, "btnFirst")->click();
    child<QToolButton>(data, "btnLast")->click();
    QCOMPARE(text(&w, "Comic"), QStringLiteral("Zot! 099"));
}

// Read-only, not disabled: the text keeps its colour, at least 4.5 to 1 against the
// background, whether the window is active or not.
void TestMainWindow::boxesReadableInBothModes() {
    test::MainFrmFixture f;
    for (const bool editing : {false, true}) {
        if (editing)
            f.click("btnEdit");
        for (const QString& name : test::boundBoxes()) {
            QWidget* box = f.child(qPrintable(name));
            const QByteArray what = name.toLatin1() + (editing ? " editing" : " browsing");
            QVERIFY2(box->isEnabled(), what.constData());
            const QPalette colours = textPart(box)->palette();
            for (const auto group : {QPalette::Active, QPalette::Inactive}) {
                const double ratio = contrast(colours.color(group, QPalette::Text),
                                              colours.color(group, QPalette::Base));
                QVERIFY2(ratio >= 4.5, (what + ' ' + QByteArray::number(ratio)).constData());
            }
        }
        // The navigator's caption too, though its buttons grey out while editing.
        auto* caption = child<QLabel>(f.child("Data1"), "Caption");
        const auto group = caption->isEnabled() ? QPalette::Active : QPalette::Disabled;
        QVERIFY(contrast(caption->palette().color(group, QPalette::WindowText),
                         f.child("Data1")->palette().color(group, QPalette::Window)) >= 4.5);
    }
}

void TestMainWindow::lockedBoxesTakeNoTyping() {
    test::MainFrmFixture f;
    for (const QString& name : test::boundBoxes()) {
        QWidget* box = f.child(qPrintable(name));
        box->setFocus();
        QVERIFY2(box->hasFocus(), qPrintable(name)); // a click can still select in it
        const QString before = f.typed(qPrintable(name));
        QTest::keyClicks(box, "xy");
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Backspace, Qt::Key_F4})
            QTest::keyClick(box, key);
        if (auto* combo = qobject_cast<QComboBox*>(box)) {
            combo->showPopup();
            QVERIFY2(!combo->view()->isVisible(), qPrintable(name));
        }
        QVERIFY2(f.typed(qPrintable(name)) == before, qPrintable(name));
    }
    QCOMPARE(f.window->records().editMode(), RecordSource::EditMode::None);
}

void TestMainWindow::tabOrderSkipsLockedFrames() {
    test::MainFrmFixture f;
    const QStringList frameBoxes = test::frameBoxes();
    for (const bool editing : {false, true}) {
        if (editing)
            f.click("btnEdit");
        f.child("Comic")->setFocus();
        QStringList reached;
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget()->objectName();
        }
        for (const QString& box : frameBoxes)
            QVERIFY2(reached.contains(box) == editing, qPrintable(box));
        QVERIFY(reached.contains("Character")); // the multi-line boxes in both modes
        QVERIFY(reached.contains("Note"));
    }
}

void TestMainWindow::amountsShownWhole_data() {
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::newRow("five million") << 5000000.0 << "$5,000,000.00"
                                  << "5000000.00";
    QTest::newRow("the largest") << 99999999.99 << "$99,999,999.99"
                                 << "99999999.99";
    QTest::newRow("cents") << 0.05 << "$0.05"
                           << "0.05";
}

void TestMainWindow::amountsShownWhole() {
    QFETCH(double, amount);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    test::MainFrmFixture f;
    {
        Database db = f.dir.open();
        Statement set = db.prepare("UPDATE COMICS SET \"Cover Price\" = ?1, \"Mint Value\" = ?1, "
                                   "\"Current Value\" = ?1, \"Purchase Price\" = ?1");
        set.bindAll({amount});
        set.step();
    }
    f.window->records().refresh();
    for (const bool editing : {false, true}) {
        if (editing)
            f.click("btnEdit"); // the estimate is then made on entering Current Value
        for (const char* name : {"PurchasePrice", "CoverPrice", "NearMintValue", "CurrentValue"}) {
            auto* box = f.child<QLineEdit>(name);
            QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
            f.child("Comic")->setFocus();
            QCOMPARE(box->text(), shown);
            QVERIFY2(showsWhole(box), name);
            box->setFocus();
            if (!editing || qstrcmp(name, "CurrentValue") != 0)
                QCOMPARE(box->text(), typed);
            QVERIFY2(showsWhole(box), name);
        }
    }
}

// Every box, combo boxes too, is named by its label; the status panels and the
// navigator's caption are read by their text, which follows every change.
void TestMainWindow::namedToScreenReaders() {
    test::MainFrmFixture f;
    MainFrm* w = f.window;
    for (const auto& [combo, label] : {std::pair{"ByCombo", "Search By"},
                                       {"PublisherCombo", "Publisher"},
                                       {"Condition", "Condition"}}) {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(f.child(combo));
        QCOMPARE(box->role(), QAccessible::ComboBox);
        QCOMPARE(box->text(QAccessible::Name), QString::fromLatin1(label));
        QCOMPARE(box->text(QAccessible::Value), f.child<QComboBox>(combo)->currentText());
        QCOMPARE(spokenName(w, f.child(combo)), QString::fromLatin1(label));
    }
    QCOMPARE(
        QAccessible::queryAccessibleInterface(f.child("PublisherCombo"))->text(QAccessible::Value),
        QStringLiteral("DC"));

    auto* status = f.child<QLabel>("Panel1");
    QCOMPARE(spokenName(w, status), QStringLiteral("Program Ready"));
    QCOMPARE(QAccessible::queryAccessibleInterface(status)->text(QAccessible::Description),
             QStringLiteral("Status"));
    f.click("btnEdit");
    QCOMPARE(spokenName(w, status), QStringLiteral("Click the Save button when done."));
    f.click("btnSave");
    QCOMPARE(spokenName(w, status), QStringLiteral("Program Ready"));
    // The key lights cannot be read offscreen; their names say which key they are.
    QVERIFY(spokenName(w, f.child("Panel2")).startsWith("Caps Lock"));
    QVERIFY(spokenName(w, f.child("Panel3")).startsWith("Num Lock"));
    QCOMPARE(spokenName(w, f.child("Panel4")), f.child<QLabel>("Panel4")->text());
    QCOMPARE(spokenName(w, f.child("Panel5")), f.child<QLabel>("Panel5")->text());

    auto* caption = child<QLabel>(f.child("Data1"), "Caption");
    const int count = w->records().recordCount();
    QCOMPARE(spokenName(w, caption), QStringLiteral("1 of %1").arg(count));
    child<QToolButton>(f.child("Data1"), "btnLast")->click();
    QCOMPARE(spokenName(w, caption), QStringLiteral("%1 of %1").arg(count));
}

// Each combo box's value is read where a screen reader finds it in Qt's own: the selected
// entry of its list or its own text and, for one that is typed in, the text of its line. The list
// follows the record shown though it was never opened, and selects nothing for a text not listed.
void TestMainWindow::comboValuesRead_data() {
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("children");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("Search By") << "ByCombo" << 1 << "Comic Title"
                               << "Comic Title";
    QTest::newRow("Publisher") << "PublisherCombo" << 2 << "DC"
                               << "DC";
    QTest::newRow("Condition") << "Condition" << 2 << "Near Mint"
                               << "Poor";
}

void TestMainWindow::comboValuesRead() {
    QFETCH(QString, combo);
    QFETCH(int, children);
    QFETCH(QString, first);
    QFETCH(QString, second);
    test::MainFrmFixture f;
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(f.child(qPrintable(combo)));
    // Where the bridge gives the list no selection, a reader takes the box's own text.
    const auto ownText = [box] {
        QAccessibleTextInterface* text = box->textInterface();
        return text != nullptr ? text->text(0, text->characterCount())
                               : QStringLiteral("(no text)");
    };
    QCOMPARE(box->childCount(), children);
    QCOMPARE(test::selectedEntries(box), QStringList(first));
    QCOMPARE(ownText(), first);
    if (children == 2)
        QCOMPARE(test::typedText(box), first);
    QCOMPARE(box->indexOfChild(box->child(children - 1)), children - 1);

    test::child<QToolButton>(f.child("Data1"), "btnNext")->click();
    QCOMPARE(test::selectedEntries(box), QStringList(second));
    QCOMPARE(ownText(), second);
    if (children == 2) {
        QCOMPARE(test::typedText(box), second);
        f.click("btnEdit");
        auto* line = f.child<QComboBox>(qPrintable(combo))->lineEdit();
        line->selectAll();
        QTest::keyClicks(line, "Unlisted");
        QCOMPARE(test::typedText(box), QStringLiteral("Unlisted"));
        QCOMPARE(test::selectedEntries(box), QStringList());
    }
}

void TestMainWindow::longTextScrolls() {
    test::ProgramDir dir;
    QStringList cast;
    for (int i = 1; i <= 40; ++i)
        cast << QStringLiteral("Character %1").arg(i);
    {
        Database db = dir.open();
        Statement set = db.prepare("UPDATE COMICS SET Characters = ?, Note = 'Short.'");
        set.bindAll({cast.join('\n')});
        set.step();
    }
    MainFrm w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY(child<QPlainTextEdit>(&w, "Character")->verticalScrollBar()->isVisible());
    QVERIFY(!child<QPlainTextEdit>(&w, "Note")->verticalScrollBar()->isVisible());
}

// The navigator's caption shows whole within the control's designed place, up to a million
// comics; it keeps the window's font while that fits.
void TestMainWindow::captionShownWhole_data() {
    QTest::addColumn<int>("comics"); // generated and the last shown; none: a caption set
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("smaller");
    QTest::newRow("a few") << 59 << "59 of 59" << false;
    QTest::newRow("four digits") << 7817 << "7,817 of 7,817" << false;
    QTest::newRow("a million") << 0 << "1,000,000 of 1,000,000" << true;
}

void TestMainWindow::captionShownWhole() {
    QFETCH(int, comics);
    QFETCH(QString, caption);
    QFETCH(bool, smaller);
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    test::ProgramDir dir(false);
    addGeneratedComics(dir.open(), comics);
    MainFrm w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* data = child<DataControl>(&w, "Data1");
    if (comics > 0) {
        child<QToolButton>(data, "btnLast")->click();
    } else {
        data->setNewRowCaption(caption);
        child<QPushButton>(&w, "btnNew")->click();
    }
    auto* label = child<QLabel>(data, "Caption");
    QCOMPARE(label->text(), caption);
    QVERIFY2(label->fontMetrics().horizontalAdvance(caption) <= label->contentsRect().width(),
             qPrintable(QStringLiteral("%1 px in %2")
                            .arg(label->fontMetrics().horizontalAdvance(caption))
                            .arg(label->contentsRect().width())));
    QCOMPARE(label->font().pointSizeF() < data->font().pointSizeF(), smaller);
    QCOMPARE(data->geometry(),
             QRect(twips(3840), twips(2040), twips(2412), twips(300))); // as designed
}

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
