// Undo and Redo of every kind of change, in the main window and in the grids; a step
// refused once another program changed its row; Cancel Edit.
#include "data/collection/Collection.h"
#include "data/collection/History.h"
#include "data/collection/RecordSource.h"
#include "data/transfer/ComicImport.h"
#include "search/ResultsFrm.h"
#include "search/ResultsRecordSource.h"
#include "side_windows/AliasFrm.h"
#include "tests/CollectionFiles.h"
#include "tests/GridSupport.h"
#include "tests/MainFrmFixture.h"
#include "widgets/DataControl.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace pulpora;
using test::MainFrmFixture;

namespace {

// Every row of the collection, field by field with its storage class.
QStringList everything(const Database& db) {
    // Aliases follow the comics in one list, so comparing two of these compares both tables at
    // once. Some tests also use the size of the list as the number of rows.
    return test::snapshot(db, "COMICS") + test::snapshot(db, "Aliases");
}

QString status(const MainFrmFixture& f) {
    return f.child<QLabel>("Panel1")->text();
}

QAction* item(const MainFrmFixture& f, const char* name) {
    return f.child<QAction>(name);
}

// Reads the ID through the connection it is given, not through the window, so it also works after
// a row has left the window's records.
qint64 idOf(const Database& db, const QString& comic) {
    return db.scalar("SELECT ID FROM COMICS WHERE Comic = ?", {comic}).toLongLong();
}

void goTo(const MainFrmFixture& f, const QString& comic) {
    // QVERIFY in a helper marks the test as failed but returns from the helper only; the calling
    // test runs on.
    QVERIFY(f.window->records().findFirst(QStringLiteral("Comic = ?"), {comic}));
}

// The record selector of the first row, clicked.
void pickFirstRow(QTableView* grid) {
    // Selects the whole row and first drops any other selection, so the Delete key that follows
    // concerns one row.
    grid->selectionModel()->select(grid->model()->index(0, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// One change of each kind, made as the collector makes it.
void change(const MainFrmFixture& f, const QString& kind) {
    // The kind is matched by its words: "save", "new" and "delete" act in the main window, a kind
    // starting with "results" acts in the results grid, and anything else goes to the alias grid.
    // A new kind therefore needs its branch before the last one.
    if (kind == QLatin1String("save")) {
        goTo(f, "Batman");
        f.click("btnEdit");
        f.type("Note", "signed");
        f.type("CoverPrice", "$2.00");
        f.type("Date", "01-May-40");
        f.click("btnSave");
    } else if (kind == QLatin1String("new")) {
        f.click("btnNew");
        f.type("Comic", "Zot!");
        f.type("Issue", "3");
        f.type("CoverPrice", "$1.50");
        f.click("btnSave");
    } else if (kind == QLatin1String("delete")) {
        goTo(f, "Batman");
        f.click("btnDelete");
    } else if (kind.startsWith(QLatin1String("results"))) {
        ResultsFrm results(f.window->collection(), searchQuery("Comic Title", "Batman"), f.window);
        // The handler has to be set up before exec(), which blocks until the dialog closes. It
        // does its work in the open dialog and ends it with accept().
        test::onModal("ResultsFrm", [&](QDialog* window) {
            QTableView* grid = test::grid(window);
            if (kind.endsWith(QLatin1String("edit"))) {
                test::typeInCell(grid, 0, "Condition", "Mint");
                // Both cells are in the same row and must become one step: the test later finds
                // nothing more to undo after a single Ctrl+Z.
                test::typeInCell(grid, 0, "Written By", "Someone Else");
            } else {
                pickFirstRow(grid);
                QTest::keyClick(grid, Qt::Key_Delete);
            }
            window->accept();
        });
        results.exec();
    } else {
        AliasFrm aliases(f.window->collection(), f.window);
        test::onModal("AliasFrm", [&](QDialog* window) {
            QTableView* grid = test::grid(window);
            // Taken before anything is typed, since adding a row can change the count. Both cells
            // of the new alias go into this one row.
            const int last = grid->model()->rowCount() - 1; // the empty row for adding
            if (kind.endsWith(QLatin1String("edit"))) {
                test::typeInCell(grid, 0, "AKA", "The Bat");
            } else if (kind.endsWith(QLatin1String("add"))) {
                test::typeInCell(grid, last, "Character", "Zot");
                test::typeInCell(grid, last, "AKA", "Zachary T. Paleozogt");
            } else {
                pickFirstRow(grid);
                QTest::keyClick(grid, Qt::Key_Delete);
            }
            window->accept();
        });
        aliases.exec();
    }
    // Back in the main window, whose shortcuts need it active.
    f.window->activateWindow();
    // Without this, Ctrl+Z and Ctrl+Y sent by the caller could be lost, as the closed dialog had
    // been the active window.
    QVERIFY(QTest::qWaitForWindowActive(f.window));
}

} // namespace

// Most tests follow one pattern: take a snapshot of both tables, make a change as the user would,
// then undo or redo it and compare snapshots. The snapshots are read through f.dir.open() and not
// through the window, so they show what reached the file. A second connection of this kind also
// plays the other program that changes a row in between.
class TestHistory : public QObject {
    Q_OBJECT
private slots:
    void eachKindUndoneAndRedone_data();
    void eachKindUndoneAndRedone();
    void hundredStepsBackAndForward();
    void oldestStepsGoPastCapacity();
    void refusedWhenChangedElsewhere_data();
    void refusedWhenChangedElsewhere();
    void undoShowsComicInCurrentOrder();
    void undoInEmptyCollection();
    void typingKeepsItsOwnUndo();
    void cancelEdit_data();
    void cancelEdit();
    void compactionEndsHistory();
    void storedRowKeepsEachValue();
    void viewsFollowEveryWrite_data();
    void viewsFollowEveryWrite();
    void manyComicsAskFirst();
    void importRefusedWhenChangedElsewhere_data();
    void importRefusedWhenChangedElsewhere();
    void newChangeClearsRedo();
    void stepNamesTheCopy_data();
    void stepNamesTheCopy();
};

void TestHistory::eachKindUndoneAndRedone_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("step");
    QTest::newRow("saved edit") << "save"
                                << "Save \"Batman 1\"";
    QTest::newRow("new comic") << "new"
                               << "Add \"Zot! 3\"";
    QTest::newRow("deleted comic") << "delete"
                                   << "Delete \"Batman 1\"";
    QTest::newRow("edit in the results grid") << "results edit"
                                              << "Save \"Batman 1\"";
    QTest::newRow("deletion in the results grid") << "results delete"
                                                  << "Delete \"Batman 1\"";
    // A changed row is named by its new value, here The Bat, while the deleted alias below can
    // only be named by the value it had, Bruce Wayne.
    QTest::newRow("alias changed") << "alias edit"
                                   << "Save \"Batman (The Bat)\"";
    QTest::newRow("alias added") << "alias add"
                                 << "Add \"Zot (Zachary T. Paleozogt)\"";
    QTest::newRow("alias deleted") << "alias delete"
                                   << "Delete \"Batman (Bruce Wayne)\"";
}

// Makes one change of the given kind, then goes back, forward, back and forward again, comparing
// the whole collection each time.
void TestHistory::eachKindUndoneAndRedone() {
    QFETCH(QString, kind);
    QFETCH(QString, step);
    MainFrmFixture f;
    QVERIFY(!item(f, "mnuEditUndo")->isEnabled());
    const QStringList before = everything(f.dir.open());
    change(f, kind);
    const QStringList after = everything(f.dir.open());
    // A change that did nothing would make all the comparisons below succeed, so it is ruled out
    // first.
    QVERIFY(after != before);
    QVERIFY2(f.log.messages().isEmpty(), qPrintable(f.log.lastText()));
    QCOMPARE(item(f, "mnuEditUndo")->text(), QStringLiteral("&Undo ") + step);
    QVERIFY(item(f, "mnuEditUndo")->isEnabled());
    QVERIFY(!item(f, "mnuEditRedo")->isEnabled());

    QTest::keyClick(f.window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(everything(f.dir.open()), before);
    QCOMPARE(status(f), QStringLiteral("Undone: %1.").arg(step));
    QCOMPARE(item(f, "mnuEditRedo")->text(), QStringLiteral("&Redo ") + step);
    // Nothing is left to undo, so the change was recorded as exactly one step, even where several
    // fields or cells were typed.
    QVERIFY(!item(f, "mnuEditUndo")->isEnabled());

    QTest::keyClick(f.window, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(everything(f.dir.open()), after);
    QCOMPARE(status(f), QStringLiteral("Redone: %1.").arg(step));
    QTest::keyClick(f.window, Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Shift+Z is the second shortcut for Redo. The Ctrl+Z before it makes a step available
    // again.
    QTest::keyClick(f.window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(everything(f.dir.open()), after);
    QVERIFY2(f.log.messages().isEmpty(), qPrintable(f.log.lastText()));
}

// Mixes edits, additions and deletions in one long history, then walks it to its start and back to
// its end. Each undo has to find its row just as the step left it, so a single value restored
// wrongly would show in the later steps or in the final snapshot.
void TestHistory::hundredStepsBackAndForward() {
    MainFrmFixture f;
    RecordSource& data = f.window->records();
    const QStringList start = everything(f.dir.open());
    const int note = data.fieldIndex(u"Note");
    const int comic = data.fieldIndex(u"Comic");
    // Forty changes of each kind. The history must hold them all, so its capacity cannot be lower
    // than this number.
    const int steps = 120;
    for (int i = 0; i < steps; ++i) {
        // Spreads the changes over the rows. Every three rounds add one comic and remove one, so
        // the count returns to what it was and the modulus never becomes zero as long as the
        // collection did not start nearly empty.
        data.move(i % data.recordCount());
        switch (i % 3) {
        case 0:
            data.edit();
            // The number in the text makes each note different from the others, so an edit of a
            // row edited before still changes it.
            data.setValue(note, QStringLiteral("note %1").arg(i));
            data.update();
            break;
        case 1:
            data.addNew();
            data.setValue(comic, QStringLiteral("New %1").arg(i));
            data.update();
            break;
        default:
            data.remove();
            break;
        }
    }
    const QStringList end = everything(f.dir.open());
    QCOMPARE(f.window->history().undoCount(), steps);
    for (int i = 0; i < steps; ++i)
        item(f, "mnuEditUndo")->trigger();
    QCOMPARE(everything(f.dir.open()), start);
    // Undoing exactly as many times as there were changes must empty the list; a step recorded
    // twice would leave it enabled.
    QVERIFY(!item(f, "mnuEditUndo")->isEnabled());
    for (int i = 0; i < steps; ++i)
        item(f, "mnuEditRedo")->trigger();
    QCOMPARE(everything(f.dir.open()), end);
    QVERIFY2(f.log.messages().isEmpty(), qPrintable(f.log.lastText()));
}

void TestHistory::oldestStepsGoPastCapacity() {
    History history;
    // The loop includes Capacity itself and so records one step too many. With a capacity of N,
    // the IDs run from 0 to N, step 0 falls out and N steps remain.
    for (int i = 0; i <= History::Capacity; ++i)
        history.record(
            {HistoryStep::Action::Delete, "COMICS", i, {"ID"}, QVariantList{i}, {}, {}, {}});
    QCOMPARE(history.undoCount(), History::Capacity);
    // The newest step carries the ID Capacity. Finding it here shows that the loss was at the old
    // end.
    QCOMPARE(history.nextUndo()->id, History::Capacity);
}

void TestHistory::refusedWhenChangedElsewhere_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("saved, then edited elsewhere")
        << "save"
        << "UPDATE COMICS SET Note = 'theirs' WHERE Comic = 'Batman'";
    QTest::newRow("saved, then deleted elsewhere") << "save"
                                                   << "DELETE FROM COMICS WHERE Comic = 'Batman'";
    QTest::newRow("added, then edited elsewhere")
        << "new"
        << "UPDATE COMICS SET Copies = 2 WHERE Comic = 'Zot!'";
    // The placeholder takes the ID the deleted comic had, so bringing it back would collide with
    // the new row.
    QTest::newRow("deleted, then its ID taken elsewhere")
        << "delete"
        << "INSERT INTO COMICS (ID, Comic) VALUES (%1, 'Theirs')";
    QTest::newRow("alias changed, then changed elsewhere")
        << "alias edit"
        << "UPDATE Aliases SET AKA = 'Theirs' WHERE Character = 'Batman'";
}

// Records two steps and lets another connection change the row of the second. Undoing that one
// must be refused with one message and no write, and must not block the step before it.
void TestHistory::refusedWhenChangedElsewhere() {
    QFETCH(QString, kind);
    QFETCH(QString, meanwhile);
    MainFrmFixture f;
    f.click("btnDelete"); // an earlier step, which stays undoable
    // Read before the change, because after the "delete" kind there is no row left to read it
    // from.
    const qint64 batman = idOf(f.dir.open(), "Batman");
    change(f, kind);
    // Replaces the placeholder where there is one and leaves the other statements as they are.
    f.dir.open().exec(meanwhile.replace("%1", QString::number(batman)).toStdString());
    const QStringList theirs = everything(f.dir.open());
    QCOMPARE(f.window->history().undoCount(), 2);

    item(f, "mnuEditUndo")->trigger();
    // Compared with the state after the other program's change, not before it: what that program
    // wrote must survive the refusal.
    QCOMPARE(everything(f.dir.open()), theirs); // nothing changed
    QCOMPARE(f.log.messages().size(), 1);
    QVERIFY2(f.log.lastText().contains(QLatin1String("another program has changed this")),
             qPrintable(f.log.lastText()));
    QVERIFY(f.log.lastText().contains(QLatin1String("Nothing was changed")));
    // The refused step is gone; the one before it still undoes.
    QCOMPARE(f.window->history().undoCount(), 1);
    // The refused step must not turn up as something to redo either, since it was never undone.
    QCOMPARE(f.window->history().redoCount(), 0);
    item(f, "mnuEditUndo")->trigger();
    QCOMPARE(f.log.messages().size(), 1);
    // The remaining step is the deletion made at the start, so undoing it adds one row whatever
    // the second step was.
    QCOMPARE(everything(f.dir.open()).size(), theirs.size() + 1);
}

void TestHistory::undoShowsComicInCurrentOrder() {
    MainFrmFixture f;
    goTo(f, "Batman");
    const qint64 id = idOf(f.dir.open(), "Batman");
    f.click("btnDelete");
    QCOMPARE(status(f), QStringLiteral("Deleted \"Batman 1\". Ctrl+Z brings it back."));
    // The order changes between the deletion and its undo, so putting the comic back at its former
    // row number would be wrong.
    item(f, "mnuSortPublisher")->trigger();
    // Moves away from the place the comic belongs to, so that the undo itself has to make it the
    // current one.
    f.window->records().moveLast();

    item(f, "mnuEditUndo")->trigger();
    RecordSource& data = f.window->records();
    QCOMPARE(f.shownComic(), QStringLiteral("Batman"));
    QCOMPARE(data.idAt(data.absolutePosition()), id);
    // At its place in the Publisher order, as a requery would put it.
    const QStringList order = test::rows(f.dir.open(), "SELECT ID FROM ByPublisher");
    QCOMPARE(data.recordCount(), order.size());
    // Compares row by row with the Publisher order read from the file. A count alone would accept
    // the comic at a wrong place.
    for (int row = 0; row < data.recordCount(); ++row)
        QCOMPARE(QString::number(data.idAt(row)), order[row]);
    // Undoing a new comic shows the comic that takes its place.
    f.click("btnNew");
    f.type("Comic", "Zot!");
    f.click("btnSave");
    item(f, "mnuEditUndo")->trigger();
    // Undoing the addition brings the list back to the size it had after the first undo, and
    // another comic has to be current in place of the one that went.
    QCOMPARE(data.recordCount(), order.size());
    QVERIFY(data.hasCurrent());
    QVERIFY(f.shownComic() != QLatin1String("Zot!"));
}

// With no other comic to move to, undoing the first addition has to leave the window without a
// current record and with an empty title, and Redo has to work from that state.
void TestHistory::undoInEmptyCollection() {
    MainFrmFixture f(false);
    f.click("btnNew");
    f.type("Comic", "Zot!");
    f.click("btnSave");
    item(f, "mnuEditUndo")->trigger();
    QCOMPARE(f.window->records().recordCount(), 0);
    QVERIFY(!f.window->records().hasCurrent());
    QCOMPARE(f.shownComic(), QString());
    item(f, "mnuEditRedo")->trigger();
    QCOMPARE(f.window->records().recordCount(), 1);
    QCOMPARE(f.shownComic(), QStringLiteral("Zot!"));
    QVERIFY(f.log.messages().isEmpty());
}

void TestHistory::typingKeepsItsOwnUndo() {
    MainFrmFixture f;
    // Gives the collection one step to undo. If a Ctrl+Z in the text box reached it, the count
    // checked below would drop to 0.
    f.click("btnDelete");
    const QStringList deleted = everything(f.dir.open());
    f.click("btnEdit");
    // While a comic is being edited the menu item is disabled, which leaves the Ctrl+Z shortcut to
    // the text box.
    QVERIFY(!item(f, "mnuEditUndo")->isEnabled());
    auto* comic = f.child<QLineEdit>("Comic");
    const QString title = comic->text();
    comic->setFocus();
    // Puts the cursor at the end without selecting, so the letters are added to the title and do
    // not replace it.
    comic->end(false);
    QTest::keyClicks(comic, "xyz");
    QCOMPARE(comic->text(), title + QStringLiteral("xyz"));
    QTest::keyClick(comic, Qt::Key_Z, Qt::ControlModifier);
    // How many letters one undo takes back is up to QLineEdit, so the test asks only that the text
    // changed.
    QVERIFY(comic->text() != title + QStringLiteral("xyz"));
    QCOMPARE(everything(f.dir.open()), deleted);
    QCOMPARE(f.window->history().undoCount(), 1);
    f.click("btnSave");
    QVERIFY(item(f, "mnuEditUndo")->isEnabled());
    // In browse mode the locked boxes leave Ctrl+Z to the collection's undo.
    f.click("btnDelete");
    // Each pass uses up one step. The two deletions made in this test supply at least two.
    for (const char* box : {"Comic", "Note"}) {
        const int before = f.window->history().undoCount();
        f.child(box)->setFocus();
        // The key goes to the widget that really has the focus, which for a compound box may be a
        // part inside it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.window->history().undoCount(), before - 1);
    }
}

// The column "asked" says whether a question is expected, and "stillEditing" whether the edit goes
// on. Where nothing was typed no question may appear, so the answer given in those rows has no
// effect.
void TestHistory::cancelEdit_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed"); // into the Note box; empty for nothing
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("stillEditing");
    const int discard = QMessageBox::Discard;
    const int cancel = QMessageBox::Cancel;
    QTest::newRow("edit, nothing changed, Esc") << "btnEdit"
                                                << "" << false << discard << false << false;
    QTest::newRow("edit changed, Esc, discarded") << "btnEdit"
                                                  << "mine" << false << discard << true << false;
    QTest::newRow("edit changed, menu item, discarded")
        << "btnEdit"
        << "mine" << true << discard << true << false;
    QTest::newRow("edit changed, Esc, kept") << "btnEdit"
                                             << "mine" << false << cancel << true << true;
    QTest::newRow("new comic, nothing typed, Esc") << "btnNew"
                                                   << "" << false << discard << false << false;
    QTest::newRow("new comic typed, Esc, discarded") << "btnNew"
                                                     << "mine" << false << discard << true << false;
    QTest::newRow("new comic typed, menu item, kept") << "btnNew"
                                                      << "mine" << true << cancel << true << true;
}

// Starts an edit or a new comic, perhaps types a note, and cancels by key or by menu. The file and
// the history must stay untouched in each case, whether the user discards the typing or keeps it.
void TestHistory::cancelEdit() {
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(bool, byMenu);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, stillEditing);
    MainFrmFixture f;
    // Starts from a row other than the first, so that a cancel which merely jumps to the start of
    // the list is noticed.
    f.window->records().move(3);
    const QString shown = f.shownComic();
    const QString note = f.typed("Note");
    const QStringList before = everything(f.dir.open());
    // The reply must be set before the cancel, since the question is answered as soon as it is
    // asked.
    f.log.setAnswer(QMessageBox::StandardButton(answer));
    f.click(qPrintable(start));
    QVERIFY(item(f, "mnuRecordCancel")->isEnabled());
    if (!typed.isEmpty())
        f.type("Note", typed);
    if (byMenu) {
        item(f, "mnuRecordCancel")->trigger();
    } else {
        f.child("Comic")->setFocus(); // a bound box, which would take Esc for its own
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
    QCOMPARE(f.log.messages().size(), asked ? 1 : 0);
    // The Save button is enabled just while editing, so it shows which mode the window is in.
    QCOMPARE(f.child("btnSave")->isEnabled(), stillEditing);
    QCOMPARE(everything(f.dir.open()), before);
    QCOMPARE(f.window->history().undoCount(), 0);
    if (stillEditing) {
        // The user chose to stay, so the typed text must still be in the box. The checks that
        // follow concern a finished cancel and are passed over.
        QCOMPARE(f.typed("Note"), typed);
        return;
    }
    QCOMPARE(f.shownComic(), shown);
    QCOMPARE(f.typed("Note"), note);
    // This also holds for a new comic: dropping it returns to the comic shown before it was begun.
    QCOMPARE(f.window->records().absolutePosition(), 3);
    QVERIFY(!item(f, "mnuRecordCancel")->isEnabled());
    QVERIFY(status(f).contains(QLatin1String("discarded")));
}

// Plays through the case where the user declines. Compacting must first say that it ends the undo
// history, and after Cancel no CompactFrm may be open and the earlier step must still be there.
void TestHistory::compactionEndsHistory() {
    MainFrmFixture f;
    f.click("btnDelete");
    f.log.setAnswer(QMessageBox::Cancel);
    item(f, "mnuFileCompact")->trigger();
    QCOMPARE(f.log.messages().size(), 1);
    QVERIFY(f.log.lastText().contains(QLatin1String("ends the undo history")));
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(w->objectName() != QLatin1String("CompactFrm") || !w->isVisible());
    QCOMPARE(f.window->history().undoCount(), 1);
}

// A packed row gives back each value with the type the engine gave it, empty text apart
// from no value, and a row of no columns apart from no row.
void TestHistory::storedRowKeepsEachValue() {
    // Three hundred characters, more than a length kept in one byte could count.
    const QString longText(300, QLatin1Char('x'));
    // Values that a careless conversion would alter. The integer is one beyond 2^53 in size and
    // would be rounded as a double; the real is the next double above 7 and would become 7 with 15
    // digits. The text goes beyond Latin letters, and the bytes, given with their length, begin
    // with a zero that would end a C string.
    const QVariantList row{QVariant(qint64(-9007199254740993)),
                           QVariant(7.0000000000000009),
                           QVariant(QStringLiteral("Ast\u00e9rix \u30c9\u30e9")),
                           QVariant(QString(QLatin1String(""))),
                           QVariant(),
                           QVariant(QByteArray("\0\xff", 2)),
                           QVariant(longText)};
    const QVariantList back = StoredRow(row).values();
    QCOMPARE(back.size(), row.size());
    for (qsizetype i = 0; i < row.size(); ++i) {
        // The types are compared first, because QVariant can hold an integer and a real equal when
        // their values match.
        QCOMPARE(back[i].typeId(), row[i].typeId());
        QCOMPARE(back[i], row[i]);
    }
    QVERIFY(back[4].isNull() && !back[4].isValid());
    QVERIFY(StoredRow(QVariantList{}).isEmpty());
    QVERIFY(!StoredRow(QVariantList{QVariant()}).isEmpty());
}

void TestHistory::viewsFollowEveryWrite_data() {
    QTest::addColumn<QStringList>("writes");
    QTest::newRow("save") << QStringList{"save"};
    QTest::newRow("new comic") << QStringList{"new"};
    QTest::newRow("delete") << QStringList{"delete"};
    QTest::newRow("delete, then undo") << QStringList{"delete", "undo"};
    QTest::newRow("new comic, undo, redo") << QStringList{"new", "undo", "redo"};
    QTest::newRow("edit in the results grid") << QStringList{"grid edit"};
    QTest::newRow("edit in the results grid, then undo") << QStringList{"grid edit", "undo"};
    QTest::newRow("import, undo, redo") << QStringList{"import", "undo", "redo"};
}

// The main window, the collection list and an open results grid show the file as it is
// after every kind of write, whichever window made it.
void TestHistory::viewsFollowEveryWrite() {
    QFETCH(QStringList, writes);
    MainFrmFixture f;
    // Undoing and redoing an import asks first; this lets it go ahead.
    f.log.setAnswer(QMessageBox::Yes);
    item(f, "mnuRecordList")->trigger();
    auto* list = f.window->findChild<QTableView*>(QStringLiteral("grdComics"));
    QVERIFY(list != nullptr);
    // The pattern matches every comic, so the grid must hold as many rows as the file after each
    // write.
    ResultsFrm results(f.window->collection(), searchQuery("Comic Title", "*"), f.window);
    // Shown with show() and not exec(), so it stays open while the main window is used.
    results.show();
    RecordSource& found = test::child<DataControl>(&results, "Data1")->recordSource();
    goTo(f, "Batman");
    QTemporaryDir files;
    for (const QString& write : writes) {
        if (write == QLatin1String("save")) {
            f.click("btnEdit");
            f.type("Comic", "Zorro Renamed");
            f.click("btnSave");
        } else if (write == QLatin1String("new")) {
            f.click("btnNew");
            f.type("Comic", "Aardvark");
            f.click("btnSave");
        } else if (write == QLatin1String("delete")) {
            f.click("btnDelete");
        } else if (write == QLatin1String("grid edit")) {
            results.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&results));
            test::typeInCell(test::grid(&results), 3, "Comic", "Grid Edited");
            // Leaving the row is what saves it; until then the typed title is only in the grid.
            test::leaveRowDown(test::grid(&results));
        } else if (write == QLatin1String("import")) {
            const QString csv = files.filePath(QStringLiteral("new.csv"));
            test::writeFile(csv, "Title,Issue\r\nNew Gods,1\r\nMister Miracle,1\r\n");
            ImportSettings settings = defaultImportSettings(csv);
            // Asks the import to keep what undoing it needs. Its undoStep is then handed to
            // recordWrite, because importComics works on the database and not through the window.
            settings.undoable = true;
            f.window->collection().recordWrite(
                importComics(f.window->collection().database(), csv, settings).undoStep);
        } else {
            item(f, write == QLatin1String("undo") ? "mnuEditUndo" : "mnuEditRedo")->trigger();
        }
        // Each comic by ID as the file holds it, read on a connection of the test's own.
        QHash<qint64, QString> file;
        // A row arrives as text with its columns parted by bars. From "12|New Gods" the first
        // section gives the ID 12, and everything after the first bar is the title, so a title
        // with a bar in it stays whole.
        for (const QString& row : test::rows(f.dir.open(), "SELECT ID, Comic FROM COMICS"))
            file.insert(row.section(u'|', 0, 0).toLongLong(), row.section(u'|', 1));
        // The write itself reached the file.
        static const QHash<QString, QString> marks{{"save", "Zorro Renamed"},
                                                   {"new", "Aardvark"},
                                                   {"grid edit", "Grid Edited"},
                                                   {"import", "Mister Miracle"}};
        // Undo, redo and delete have no mark of their own. For the others this makes sure that the
        // views are not compared with a file in which nothing happened.
        if (marks.contains(write))
            QVERIFY(file.values().contains(marks.value(write)));
        // Many rows are read anew beside the window's thread.
        const RecordSource& shown = f.window->records();
        // QTRY_COMPARE keeps the event loop running while it waits, so that the new rows can
        // arrive; a plain comparison could read the old count.
        QTRY_COMPARE(shown.recordCount(), file.size());
        QTRY_COMPARE(found.recordCount(), file.size());
        QCOMPARE(list->model()->rowCount(), file.size());
        const int comic = shown.fieldIndex(u"Comic");
        QSet<qint64> ids;
        for (int row = 0; row < shown.recordCount(); ++row) {
            const qint64 id = shown.idAt(row);
            ids.insert(id);
            QCOMPARE(shown.valueAt(row, comic).toString(), file.value(id));
            QCOMPARE(list->model()->index(row, 0).data().toString(), file.value(id));
            // The results may be in another order than the main window, so the comic is looked up
            // by its ID and not by its row number.
            QCOMPARE(found.valueAt(found.rowOfId(id), found.fieldIndex(u"Comic")).toString(),
                     file.value(id));
        }
        // Together with the equal counts this rules out a comic shown twice in place of a missing
        // one: ten rows with one repeated would give nine IDs.
        QCOMPARE(ids.size(), file.size());
    }
    // No write may raise an error or a warning. In the rows without an import this loop finds no
    // messages at all.
    for (const MessageRequest& message : f.log.messages()) // only the import's questions
        QVERIFY2(message.text.contains(QLatin1String("import of 2 comics")),
                 qPrintable(message.text));
}

// Taking back or bringing back many comics at one key asks first; Cancel leaves all as is.
void TestHistory::manyComicsAskFirst() {
    // Undo and Redo are each tried twice, first answered with Cancel and then with Yes. After
    // Cancel the step must remain available, or the second try would have nothing to do.
    MainFrmFixture f;
    QTemporaryDir files;
    const QString csv = test::writeNotedCsv(files, 25);
    ImportSettings settings = defaultImportSettings(csv);
    settings.undoable = true;
    // The import alone leaves no step in the window's history; recording it here is what gives
    // Undo something to take back.
    f.window->collection().recordWrite(
        importComics(f.window->collection().database(), csv, settings).undoStep);
    const QStringList imported = f.comics();
    f.log.setAnswer(QMessageBox::Cancel);
    item(f, "mnuEditUndo")->trigger();
    QCOMPARE(f.log.lastText(), QStringLiteral("Take back the import of 25 comics?"));
    QCOMPARE(f.comics(), imported);
    f.log.setAnswer(QMessageBox::Yes);
    item(f, "mnuEditUndo")->trigger();
    // One step covers the whole import, so all 25 comics go at once.
    QCOMPARE(f.comics().size(), imported.size() - 25);
    f.log.setAnswer(QMessageBox::Cancel);
    item(f, "mnuEditRedo")->trigger();
    QCOMPARE(f.log.lastText(), QStringLiteral("Bring back the import of 25 comics?"));
    QCOMPARE(f.comics().size(), imported.size() - 25);
    f.log.setAnswer(QMessageBox::Yes);
    item(f, "mnuEditRedo")->trigger();
    QCOMPARE(f.comics(), imported);
}

// The placeholder in the last row takes the ID of the first imported comic.
void TestHistory::importRefusedWhenChangedElsewhere_data() {
    QTest::addColumn<bool>("afterUndo"); // else before it
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<bool>("refused");
    QTest::newRow("an imported comic edited") << false
                                              << "UPDATE COMICS SET Note = 'theirs' "
                                                 "WHERE Comic = 'Mister Miracle'"
                                              << true;
    QTest::newRow("an imported comic deleted")
        << false << "DELETE FROM COMICS WHERE Comic = 'Forever People'" << true;
    QTest::newRow("a comic of theirs added after") << false
                                                   << "INSERT INTO COMICS (Comic) "
                                                      "VALUES ('Theirs')"
                                                   << false;
    QTest::newRow("taken back, then an ID of it taken") << true
                                                        << "INSERT INTO COMICS (ID, Comic) "
                                                           "VALUES (%1, 'Theirs')"
                                                        << true;
}

// Every comic an import added must be as it added them before it is taken back, and none of
// their IDs taken before it is brought back; a refusal changes nothing.
void TestHistory::importRefusedWhenChangedElsewhere() {
    QFETCH(bool, afterUndo);
    QFETCH(QString, meanwhile);
    QFETCH(bool, refused);
    MainFrmFixture f;
    f.log.setAnswer(QMessageBox::Yes);
    QTemporaryDir files;
    const QStringList before = everything(f.dir.open());
    const QString csv = files.filePath(QStringLiteral("new.csv"));
    test::writeFile(csv, "Title,Issue\r\nNew Gods,1\r\nMister Miracle,1\r\nForever People,1\r\n");
    ImportSettings settings = defaultImportSettings(csv);
    settings.undoable = true;
    f.window->collection().recordWrite(
        importComics(f.window->collection().database(), csv, settings).undoStep);
    // Read while the import is still in place, as the undo below removes the row.
    const qint64 first = idOf(f.dir.open(), "New Gods");
    if (afterUndo) {
        item(f, "mnuEditUndo")->trigger();
        QCOMPARE(everything(f.dir.open()), before);
    }
    f.dir.open().exec(meanwhile.replace("%1", QString::number(first)).toStdString());
    const QStringList theirs = everything(f.dir.open());

    // Tries the direction that comes next: Redo if the import was already taken back, otherwise
    // Undo.
    item(f, afterUndo ? "mnuEditRedo" : "mnuEditUndo")->trigger();
    if (refused) {
        QCOMPARE(everything(f.dir.open()), theirs);
        QVERIFY2(f.log.lastText().contains(QLatin1String("another program has changed this")),
                 qPrintable(f.log.lastText()));
        // A refused step is dropped altogether and is not moved to the other list, so both counts
        // are 0.
        QCOMPARE(f.window->history().undoCount() + f.window->history().redoCount(), 0);
    } else {
        // Their comic was added last and so has a higher ID than the three imported ones. From the
        // first imported ID onwards it must be the only one left.
        QCOMPARE(test::rows(f.dir.open(),
                            "SELECT Comic FROM COMICS WHERE ID >= " + QString::number(first)),
                 QStringList{"Theirs"});
        QCOMPARE(everything(f.dir.open()).size(), before.size() + 1);
        item(f, "mnuEditRedo")->trigger(); // and back again, around theirs
        // The row count is that of the start plus their one comic and the three imported ones, 1 +
        // 3 = 4.
        QCOMPARE(everything(f.dir.open()).size(), before.size() + 4);
    }
}

// Once something new is saved, the undone deletion no longer fits the state of the collection, so
// Redo must be disabled and lose the step's name from its text.
void TestHistory::newChangeClearsRedo() {
    MainFrmFixture f;
    f.click("btnDelete");
    item(f, "mnuEditUndo")->trigger();
    QVERIFY(item(f, "mnuEditRedo")->isEnabled());
    f.click("btnEdit");
    f.type("Note", "signed");
    f.click("btnSave");
    QVERIFY(!item(f, "mnuEditRedo")->isEnabled());
    QCOMPARE(item(f, "mnuEditRedo")->text(), QStringLiteral("&Redo"));
    QCOMPARE(f.window->history().redoCount(), 0);
}

// The copies of one collection, each "title|volume|issue|label|variant|printing|grader|
// condition", and the name each step on one of them takes.
void TestHistory::stepNamesTheCopy_data() {
    QTest::addColumn<QStringList>("copies");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("one copy says nothing more")
        << QStringList{"Amazing Spider-Man||1||B|2|CGC|9.8"} << QStringList{"Amazing Spider-Man 1"};
    // Details appear once an issue has several copies, and they keep the spelling of the row: the
    // last but one differs from the third in case alone and is named with "b" and "cgc". The
    // grader stands before its number, and the first copy, without one, shows just its condition.
    QTest::newRow("five copies of an issue")
        << QStringList{"Amazing Spider-Man||1|||1||VF", "Amazing Spider-Man||1||B|1|CGC|9.8",
                       "Amazing Spider-Man||1||B|2|CGC|9.8", "Amazing Spider-Man||1||b|2|cgc|9.8",
                       "Amazing Spider-Man||1|||1||CGC 9.8"}
        << QStringList{"Amazing Spider-Man 1 (1st printing, VF)",
                       "Amazing Spider-Man 1 (variant B, 1st printing, CGC 9.8)",
                       "Amazing Spider-Man 1 (variant B, 2nd printing, CGC 9.8)",
                       "Amazing Spider-Man 1 (variant b, 2nd printing, cgc 9.8)",
                       "Amazing Spider-Man 1 (1st printing, CGC 9.8)"};
    // A label takes the place of the issue number. The third comic has the number 259 but no
    // label, so it counts as another issue, and being its only copy it is named without its
    // printing.
    QTest::newRow("the issue as printed, and another issue of its number")
        << QStringList{"Four Color||259|FC 259||1||", "Four Color||259|FC 259||2||",
                       "Four Color||259|||3||"}
        << QStringList{"Four Color FC 259 (1st printing)", "Four Color FC 259 (2nd printing)",
                       "Four Color 259"};
    // Each volume has a single copy, so neither gets any details, although the two names then read
    // the same.
    QTest::newRow("volumes are issues of their own")
        << QStringList{"X-Men|1|1|||||VF", "X-Men|2|1|||||NM"} << QStringList{"X-Men 1", "X-Men 1"};
    // The ending follows the last digit, except that 11 takes "th": 3rd, 22nd and 101st, but 11th.
    QTest::newRow("printings counted in English")
        << QStringList{"Maus||1|||3||", "Maus||1|||11||", "Maus||1|||22||", "Maus||1|||101||"}
        << QStringList{"Maus 1 (3rd printing)", "Maus 1 (11th printing)", "Maus 1 (22nd printing)",
                       "Maus 1 (101st printing)"};
    // The condition of the first copy already begins with its grader, apart from case, so the
    // grader is not put before it again. The last copy has no details to give and stays plain.
    QTest::newRow("the grader said once")
        << QStringList{"Saga||1||||CGC|cgc 9.6", "Saga||1||||CBCS|", "Saga||1|||||"}
        << QStringList{"Saga 1 (cgc 9.6)", "Saga 1 (CBCS)", "Saga 1"};
}

void TestHistory::stepNamesTheCopy() {
    QFETCH(QStringList, copies);
    QFETCH(QStringList, names);
    test::ProgramDir dir(false);
    Collection& collection = dir.collection();
    const Database& db = collection.database();
    QList<qint64> ids;
    for (const QString& copy : copies) {
        QVariantList values;
        // Splitting keeps empty parts, so each copy yields eight values for the eight placeholders
        // below. An empty part is stored as no value and not as empty text.
        for (const QString& value : copy.split(QLatin1Char('|')))
            values << (value.isEmpty() ? QVariant() : QVariant(value));
        Statement insert = db.prepare(
            "INSERT INTO COMICS (Comic, Volume, Issue, \"Issue Label\", Variant, Printing, Grader, "
            "Condition) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        insert.bindAll(values);
        insert.step();
        // last_insert_rowid belongs to the connection, so it must be asked of the same one that
        // made the insert.
        ids << db.scalar("SELECT last_insert_rowid()").toLongLong();
    }
    // A second loop, because a name depends on the other copies of the issue: all of them have to
    // be in the table before the first name is asked for.
    for (qsizetype i = 0; i < ids.size(); ++i) {
        HistoryStep step;
        step.table = QStringLiteral("COMICS");
        step.id = ids[i];
        step.columns = History::columnsOf(db, step.table);
        // The same row serves as before and after. Nothing is written to the comic; the step
        // exists to have its name read.
        step.before = step.after = History::readRow(db, step.table, step.columns, ids[i]);
        collection.recordWrite(step);
        // The step just recorded is the next to be undone, so its name is the one compared,
        // whatever earlier rounds left in the history.
        QCOMPARE(collection.history().nextUndo()->name(), names[i]);
    }
}

QTEST_MAIN(TestHistory)
#include "test_history.moc"
