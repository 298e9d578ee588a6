// The character aliases window: its grid on the alias list, rows added, changed and
// deleted in the file, and a comic pending in the main window left alone.
#include "data/collection/RecordSource.h"
#include "data/engine/Sqlite.h"
#include "main_window/MainFrm.h"
#include "side_windows/AliasFrm.h"
#include "tests/GridSupport.h"
#include "tests/TestSupport.h"
#include "widgets/Ui.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace pulpora;

namespace {

QPushButton* okButton(QWidget* w) {
    return w->findChild<QPushButton*>(QStringLiteral("btnOk"));
}

QStringList aliases(const Database& db) {
    return test::rows(db, "SELECT Character, AKA FROM Aliases ORDER BY Character, AKA");
}

} // namespace

class TestAliases : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutions(); }
    void aliasWindow();
    void addThroughEmptyRow();
    void okWritesRowBeingTyped();
    void changeInPlace();
    void deleteRow();
    void pendingComicSurvives();
    void listCannotBeRead();
};

void TestAliases::aliasWindow() {
    test::ProgramDir dir;
    AliasFrm frm(dir.collection());
    frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    QCOMPARE(frm.windowTitle(), QStringLiteral("Comic Character Aliases"));
    QCOMPARE(frm.size(), QSize(twips(6750), twips(6540)));
    QVERIFY(frm.isModal());
    QVERIFY(!frm.findChild<QWidget*>(QStringLiteral("Data1"))->isVisible());
    QVERIFY(okButton(&frm)->isDefault());
    QTableView* grid = test::grid(&frm);
    QCOMPARE(QApplication::focusWidget(), grid);
    QStringList shown;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (!grid->isColumnHidden(c))
            shown << grid->model()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(shown, QStringList({"Character", "AKA"}));
    QCOMPARE(grid->columnWidth(test::column(grid, "AKA")), twips(2819.9));
    const int count = aliases(dir.open()).size();
    QCOMPARE(grid->model()->rowCount(), count + 1); // the empty row for adding
    QCOMPARE(test::shown(grid, {"Character", "AKA"}).last(), QStringLiteral("|"));

    // Resizable, and the controls keep their places.
    frm.resize(frm.width() + 200, frm.height() + 100);
    QCOMPARE(frm.size(), QSize(twips(6750) + 200, twips(6540) + 100));
    QCOMPARE(grid->geometry(), twipsRect(240, 240, 6252, 5412));
    QCOMPARE(okButton(&frm)->geometry(), twipsRect(5520, 5880, 972, 492));
}

void TestAliases::addThroughEmptyRow() {
    test::ProgramDir dir;
    Database db = dir.open();
    const QStringList before = aliases(db);
    AliasFrm frm(dir.collection());
    frm.show();
    QTableView* grid = test::grid(&frm);
    const int last = grid->model()->rowCount() - 1;
    test::typeInCell(grid, last, "Character", "Robin");
    test::typeInCell(grid, last, "AKA", "Dick Grayson");
    QCOMPARE(aliases(db), before); // written when the row is left
    test::leaveRowUp(grid);
    QVERIFY(aliases(db).contains("Robin|Dick Grayson"));
    QCOMPARE(aliases(db).size(), before.size() + 1);
    QCOMPARE(grid->model()->rowCount(), last + 2); // a new empty row below it
}

void TestAliases::okWritesRowBeingTyped() {
    test::ProgramDir dir;
    Database db = dir.open();
    AliasFrm frm(dir.collection());
    frm.show();
    QTableView* grid = test::grid(&frm);
    const int last = grid->model()->rowCount() - 1;
    test::typeInCell(grid, last, "Character", "Catwoman");
    test::typeInCell(grid, last, "AKA", "Selina Kyle");
    okButton(&frm)->click();
    QVERIFY(!frm.isVisible());
    QVERIFY(aliases(db).contains("Catwoman|Selina Kyle"));
}

void TestAliases::changeInPlace() {
    test::ProgramDir dir;
    Database db = dir.open();
    AliasFrm frm(dir.collection());
    frm.show();
    QTableView* grid = test::grid(&frm);
    const QString batman = test::shown(grid, {"Character"}).first();
    QCOMPARE(batman, QStringLiteral("Batman"));
    test::typeInCell(grid, 0, "AKA", "The Dark Knight");
    test::leaveRowDown(grid);
    QVERIFY(aliases(db).contains("Batman|The Dark Knight"));
    QVERIFY(!aliases(db).contains("Batman|Bruce Wayne"));
}

void TestAliases::deleteRow() {
    test::ProgramDir dir;
    Database db = dir.open();
    const int count = aliases(db).size();
    AliasFrm frm(dir.collection());
    frm.show();
    QTableView* grid = test::grid(&frm);
    grid->selectRow(0);
    QTest::keyClick(grid, Qt::Key_Delete);
    QCOMPARE(aliases(db).size(), count - 1);
    QVERIFY(!aliases(db).contains("Batman|Bruce Wayne"));
    QCOMPARE(test::shown(grid, {"Character"}).first(), QStringLiteral("Blue Beetle"));
}

void TestAliases::pendingComicSurvives() {
    test::ProgramDir dir;
    MainFrm w;
    w.show();
    RecordSource& records = w.records();
    const qint64 id = records.idAt(records.absolutePosition());
    records.edit();
    records.setValue(u"Note", "Signed by the artist");
    auto* comic = w.findChild<QLineEdit*>(QStringLiteral("Comic"));
    comic->setText("Absolute Batman (variant)");

    test::onModal("AliasFrm", [](QDialog* frm) {
        QTableView* grid = test::grid(frm);
        const int last = grid->model()->rowCount() - 1;
        test::typeInCell(grid, last, "Character", "Nightwing");
        test::typeInCell(grid, last, "AKA", "Dick Grayson");
        okButton(frm)->click();
    });
    w.findChild<QPushButton*>(QStringLiteral("btnAlias"))->click();

    Database db = dir.open();
    QVERIFY(aliases(db).contains("Nightwing|Dick Grayson"));
    QCOMPARE(records.editMode(), RecordSource::EditMode::Edit);
    QCOMPARE(records.value(u"Note").toString(), QStringLiteral("Signed by the artist"));
    QCOMPARE(comic->text(), QStringLiteral("Absolute Batman (variant)"));
    records.update(); // saved as it would have been without the aliases window
    QCOMPARE(db.scalar("SELECT Note FROM COMICS WHERE ID = ?", {id}).toString(),
             QStringLiteral("Signed by the artist"));
}

void TestAliases::listCannotBeRead() {
    test::ProgramDir dir;
    MainFrm w;
    w.show();
    // Another program takes the list away while the main window runs.
    dir.open().exec("DROP VIEW AliasQ; DROP TABLE Aliases");
    test::MessageLog log;
    w.findChild<QPushButton*>(QStringLiteral("btnAlias"))->click();
    QCOMPARE(log.messages().size(), 1);
    QVERIFY(log.lastText().contains("The aliases could not be read"));
    QVERIFY(log.lastText().contains(QDir::toNativeSeparators(dir.database())));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

QTEST_MAIN(TestAliases)
#include "test_aliases.moc"
