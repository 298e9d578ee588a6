// The main window at start-up: its controls and their states, the navigation buttons,
// and a collection that cannot be opened.
#include "app/Startup.h"
#include "main_window/MainFrm.h"
#include "tests/CollectionFiles.h"
#include "tests/MainFrmFixture.h"
#include "tests/TestSupport.h"
#include "widgets/DataControl.h"
#include "widgets/Ui.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace pulpora;
using test::child;

namespace {
QString text(QWidget* w, const char* name) {
    return child<QLineEdit>(w, name)->text();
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
    void navigation();
    void menus();
    void unusableDatabase_data();
    void unusableDatabase();
    void lockedDatabase();
    void damagedIndexRepairedAtStartUp();
    void lockedWhileBrowsing();
};

void TestMainWindow::startUpState() {
    test::ProgramDir dir;
    MainFrm w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowTitle(), QStringLiteral("Pulpora"));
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
             QStringLiteral("1 of %1").arg(w.records().RecordCount()));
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
    QCOMPARE(w.records().AbsolutePosition(), titles.size() - 1);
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
    const QStringList sortItems{"Comic &Title", "&Publisher",   "&Series Title", "Issue &Date",
                                "&Inked By",    "&Penciled By", "&Written By",   "&Condition",
                                "Cover &Price", "&Mint Value",  "Current &Value"};
    QStringList captions;
    for (QAction* a : child<QMenu>(&w, "mnuSort")->actions())
        captions << a->text();
    QCOMPARE(captions, sortItems);
    QCOMPARE(child<QAction>(&w, "mnuRecordFind")->shortcut(), QKeySequence(Qt::Key_F9));
    QCOMPARE(child<QAction>(&w, "mnuEditCut")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    QCOMPARE(child<QAction>(&w, "mnuHelpContents")->shortcut(), QKeySequence(Qt::Key_F1));
}

void TestMainWindow::unusableDatabase_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("says");
    QTest::newRow("missing") << QByteArray() << "does not exist";
    QTest::newRow("not a database") << QByteArray(4096, 'x') << "is not a collection database";
    QTest::newRow("damaged") << QByteArray("damaged") << "is damaged";
}

void TestMainWindow::unusableDatabase() {
    QFETCH(QByteArray, content);
    QFETCH(QString, says);
    test::ProgramDir dir;
    QFile::remove(dir.database());
    if (QByteArrayLiteral("damaged") == content) {
        test::ProgramDir good;
        content = test::fileBytes(good.database());
        content.replace(100, 4000, QByteArray(4000, '\x5a')); // the schema page
    }
    if (!content.isEmpty()) {
        QFile file(dir.database());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);
    test::MessageLog log;
    QCOMPARE(loadMainFrm(), nullptr);
    QCOMPARE(log.messages().size(), 1);
    QVERIFY2(log.lastText().contains(says), qPrintable(log.lastText()));
    QVERIFY(log.lastText().contains(QDir::toNativeSeparators(dir.database())));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before); // nothing created
    if (!content.isEmpty())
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

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
