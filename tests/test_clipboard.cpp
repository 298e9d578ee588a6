// Cut, Copy and Paste from the Edit menu and their keys, on each kind of box of the main
// window, in browse and in edit mode.
#include "main_window/MainFrm.h"
#include "tests/TestSupport.h"
#include "widgets/Ui.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

using namespace pulpora;

namespace {

// Anything that is neither a combo box nor a multi-line box is taken to be a line edit, so a row
// of commands_data() may name only these three kinds.
QString boxText(QWidget* box) {
    if (auto* combo = qobject_cast<QComboBox*>(box))
        return combo->currentText();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
        return memo->toPlainText();
    return qobject_cast<QLineEdit*>(box)->text();
}

// Gives the focused box `text` with `length` characters selected from `start`.
void select(QWidget* box, const QString& text, int start, int length) {
    // A plain text edit has no call that selects by start and length, so the selection is drawn
    // with a cursor: the first setPosition() drops the anchor, the second moves on from it. In
    // "first\nsecond", 0 and 6 select "first" and its line break, which counts as one character.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(box)) {
        memo->setPlainText(text);
        QTextCursor cursor = memo->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        // textCursor() handed out a copy, so nothing is selected in the box until the cursor is
        // given back.
        memo->setTextCursor(cursor);
        return;
    }
    // A combo box has to be editable to be used here, since lineEdit() is null for a plain
    // drop-down list.
    QLineEdit* line = qobject_cast<QComboBox*>(box) != nullptr
                          ? qobject_cast<QComboBox*>(box)->lineEdit()
                          : qobject_cast<QLineEdit*>(box);
    // The text goes in first because setText() drops any selection. It also works on a read-only
    // box, which lets the locked rows start from a known text. A length of 0 selects nothing and
    // leaves the cursor at `start`.
    line->setText(text);
    line->setSelection(start, length);
}

// Gives one command by either of its two routes. Only "cut", "copy" and "paste" are known; another
// word would yield a null item name and no key.
void runCommand(MainFrm& w, const QString& command, bool byKey) {
    static const QHash<QString, std::pair<const char*, Qt::Key>> commands{
        {QStringLiteral("cut"), {"mnuEditCut", Qt::Key_X}},
        {QStringLiteral("copy"), {"mnuEditCopy", Qt::Key_C}},
        {QStringLiteral("paste"), {"mnuEditPaste", Qt::Key_V}},
    };
    const auto [item, key] = commands.value(command);
    // The key goes to whatever has the focus, as it does for a collector at the keyboard, so the
    // caller must have set the focus first. The menu route finds its item by object name and
    // doesn't need the menu open.
    if (byKey)
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
    else
        w.findChild<QAction*>(QLatin1String(item))->trigger();
}

} // namespace

class TestClipboard : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first row, so the substitutions are in place before a window is built.
    void initTestCase() { installFontSubstitutions(); }
    void commands_data();
    void commands();
    void noSelectedText_data();
    void noSelectedText();
};

// Each row names a box by its object name and gives its state before and after one command. A row
// must hold for both routes, since commands() runs it from the menu and then by key.
void TestClipboard::commands_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("editMode");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("clipboardBefore");
    QTest::addColumn<QString>("boxAfter");
    QTest::addColumn<QString>("clipboardAfter");

    // Cut moves the selection; with none it still empties the clipboard.
    QTest::newRow("cut, line box") << "Inker" << true << "cut"
                                   << "Joe Sinnott" << 0 << 4 << "old"
                                   << "Sinnott"
                                   << "Joe ";
    QTest::newRow("cut, nothing selected") << "Inker" << true << "cut"
                                           << "Joe Sinnott" << 3 << 0 << "old"
                                           << "Joe Sinnott"
                                           << "";
    QTest::newRow("cut, money box") << "CoverPrice" << true << "cut"
                                    << "12.50" << 0 << 5 << "old"
                                    << ""
                                    << "12.50";
    // The six characters take in the line break, so "second" is left as the only line, with no
    // empty one above it.
    QTest::newRow("cut, multi-line box") << "Note" << true << "cut"
                                         << "first\nsecond" << 0 << 6 << "old"
                                         << "second"
                                         << "first\n";
    // The quick find box can be changed while browsing, unlike the boxes of the comic, so this cut
    // takes effect with editMode false.
    QTest::newRow("cut, quick find box") << "Criteria" << false << "cut"
                                         << "Bat" << 0 << 3 << "old"
                                         << ""
                                         << "Bat";
    // Copy leaves the box alone, locked or not.
    QTest::newRow("copy, locked title") << "Comic" << false << "copy"
                                        << "Absolute Batman" << 9 << 6 << "old"
                                        << "Absolute Batman"
                                        << "Batman";
    // Twelve characters are both lines and their break (6 + 1 + 5). The break must reach the
    // clipboard as "\n", not as the paragraph separator that QTextCursor::selectedText() would
    // give.
    QTest::newRow("copy, locked multi-line box") << "Character" << false << "copy"
                                                 << "Batman\nRobin" << 0 << 12 << "old"
                                                 << "Batman\nRobin"
                                                 << "Batman\nRobin";
    // Nothing selected still counts as a copy in a text box: "old" is replaced by nothing.
    // Controls without text of their own differ, see noSelectedText().
    QTest::newRow("copy, nothing selected") << "Comic" << false << "copy"
                                            << "Absolute Batman" << 0 << 0 << "old"
                                            << "Absolute Batman"
                                            << "";
    QTest::newRow("copy, date box") << "Date" << true << "copy"
                                    << "19-Jun-1994" << 3 << 3 << ""
                                    << "19-Jun-1994"
                                    << "Jun";
    // Paste replaces the selection, or inserts at the cursor.
    QTest::newRow("paste, editable combo box") << "PublisherCombo" << true << "paste"
                                               << "DC" << 0 << 2 << "Marvel"
                                               << "Marvel"
                                               << "Marvel";
    QTest::newRow("paste at the cursor") << "Story" << true << "paste"
                                         << "Stan" << 4 << 0 << " Lee"
                                         << "Stan Lee"
                                         << " Lee";
    // Pasting nothing still removes the selection: 3 and 9 cover " Galactus" with its leading
    // space, which leaves "The Trilogy" with a single space.
    QTest::newRow("paste, empty clipboard") << "SeriesTitle" << true << "paste"
                                            << "The Galactus Trilogy" << 3 << 9 << ""
                                            << "The Trilogy"
                                            << "";
    // The text is compared while the focus is still in the box, where the short year has to stay
    // as it was pasted.
    QTest::newRow("paste, date box") << "Date" << true << "paste"
                                     << "01-Mar-1966" << 0 << 11 << "19-Jun-94"
                                     << "19-Jun-94"
                                     << "19-Jun-94";
    QTest::newRow("paste, multi-line box") << "Character" << true << "paste"
                                           << "Galactus" << 8 << 0 << ", Silver Surfer"
                                           << "Galactus, Silver Surfer"
                                           << ", Silver Surfer";
    // A box locked in browse mode is not changed, though Cut still copies.
    QTest::newRow("cut, locked title") << "Comic" << false << "cut"
                                       << "Absolute Batman" << 0 << 8 << "old"
                                       << "Absolute Batman"
                                       << "Absolute";
    QTest::newRow("paste, locked notes") << "Note" << false << "paste"
                                         << "keep me" << 0 << 4 << "lost"
                                         << "keep me"
                                         << "lost";
    // The boxes of the frames, read-only while browsing, are copied from all the same.
    QTest::newRow("copy, locked line box") << "Penciler" << false << "copy"
                                           << "Jack Kirby" << 5 << 5 << "old"
                                           << "Jack Kirby"
                                           << "Kirby";
    // All ten characters are selected, and the amount is copied just as it stands in the box,
    // without signs or separators added.
    QTest::newRow("copy, locked money box") << "NearMintValue" << false << "copy"
                                            << "5000000.00" << 0 << 10 << "old"
                                            << "5000000.00"
                                            << "5000000.00";
    QTest::newRow("cut, locked combo box") << "Condition" << false << "cut"
                                           << "Near Mint" << 0 << 4 << "old"
                                           << "Near Mint"
                                           << "Near";
    QTest::newRow("paste, locked combo box") << "PublisherCombo" << false << "paste"
                                             << "DC" << 0 << 2 << "Marvel"
                                             << "DC"
                                             << "Marvel";
    QTest::newRow("paste, locked date box") << "Date" << false << "paste"
                                            << "19-Jun-1994" << 0 << 11 << "01-Mar-66"
                                            << "19-Jun-1994"
                                            << "01-Mar-66";
}

void TestClipboard::commands() {
    QFETCH(QString, box);
    QFETCH(bool, editMode);
    QFETCH(QString, command);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, clipboardBefore);
    QFETCH(QString, boxAfter);
    QFETCH(QString, clipboardAfter);

    // Declared before the window, so the folder outlives it: locals are destroyed in reverse
    // order.
    test::ProgramDir dir;
    MainFrm w;
    w.show();
    // Focus is only given in an active window. Without the wait hasFocus() could fail below, and
    // focusWidget() could be null in runCommand().
    QVERIFY(QTest::qWaitForWindowActive(&w));
    if (editMode)
        w.enterEditMode(); // the boxes unlocked, with no comic pending
    auto* target = w.findChild<QWidget*>(box);
    QVERIFY(target != nullptr);
    // Both routes use the same window, so each pass sets up everything again. After the first pass
    // of "cut, line box" the box holds "Sinnott" and the clipboard "Joe "; select() and setText()
    // bring back "Joe Sinnott" and "old".
    for (const bool byKey : {false, true}) {
        // Focus comes before the selection, so that nothing a box does on receiving it can disturb
        // what select() sets.
        target->setFocus();
        QVERIFY(target->hasFocus());
        select(target, text, start, length);
        QGuiApplication::clipboard()->setText(clipboardBefore);
        runCommand(w, command, byKey);
        const char* how = byKey ? "by key" : "from the menu";
        // QVERIFY2 is used for its message, which tells the route that failed; the row's name
        // alone would not.
        QVERIFY2(boxText(target) == boxAfter, how);
        QVERIFY2(QGuiApplication::clipboard()->text() == clipboardAfter, how);
        QVERIFY2(target->hasFocus(), how);
    }
}

// The grid has no name to look up, as the test builds it itself; an empty name stands for it.
void TestClipboard::noSelectedText_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("button") << "btnNew";
    QTest::newRow("drop-down list") << "ByCombo";
    QTest::newRow("option button") << "Option1(1)";
    QTest::newRow("grid") << "";
}

// Controls that hold no selectable text must leave the clipboard as it is, where a text box with
// nothing selected would empty it on Cut or Copy.
void TestClipboard::noSelectedText() {
    QFETCH(QString, control);
    test::ProgramDir dir;
    MainFrm w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The order of these locals matters. The grid goes first, then its model, then the window; the
    // grid has by then left its parent, so the window doesn't try to delete an object on the
    // stack.
    QStandardItemModel cells(2, 2);
    cells.setData(cells.index(0, 0), QStringLiteral("cell"));
    QTableView grid(&w);
    grid.setModel(&cells);
    grid.setCurrentIndex(cells.index(0, 0));
    grid.show();
    QWidget* target = control.isEmpty() ? &grid : w.findChild<QWidget*>(control);
    QVERIFY(target != nullptr);
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);
    // Two boxes that a stray paste could land in, noted beforehand to be compared after the six
    // commands.
    const QString byComboBefore = w.findChild<QComboBox*>("ByCombo")->currentText();
    const QString comicBefore = w.findChild<QLineEdit*>("Comic")->text();
    for (const char* command : {"cut", "copy", "paste"}) {
        for (const bool byKey : {false, true}) {
            // Set afresh each time, so a command that changed the clipboard is caught at once. The
            // word also serves as the mark of a paste that went through: it would turn up in the
            // cell or in one of the boxes.
            QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
            runCommand(w, QLatin1String(command), byKey);
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
        }
    }
    QCOMPARE(QApplication::focusWidget(), target);
    QCOMPARE(cells.data(cells.index(0, 0)).toString(), QStringLiteral("cell"));
    QCOMPARE(w.findChild<QComboBox*>("ByCombo")->currentText(), byComboBefore);
    QCOMPARE(w.findChild<QLineEdit*>("Comic")->text(), comicBefore);
}

QTEST_MAIN(TestClipboard)
#include "test_clipboard.moc"
