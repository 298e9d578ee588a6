// The advanced search and its results grid: the query a search runs, the window flow,
// and the grid's columns, formats, writes and refusals.
#include "data/collection/Locations.h"
#include "data/collection/RecordSource.h"
#include "data/engine/Sqlite.h"
#include "main_window/MainFrm.h"
#include "search/ResultsRecordSource.h"
#include "search/SearchFrm.h"
#include "tests/GridSupport.h"
#include "tests/TestSupport.h"
#include "widgets/Ui.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace pulpora;
using test::child;

namespace {

// Searches as the user does, and runs `act` on the results window while it is open;
// the window is then closed with Ok (or hidden, when a failed check left it refusing).
void search(const QString& field, const QString& pattern, std::function<void(QDialog*)> act) {
    // Callers keep a test::ProgramDir alive around this call but do not pass it in: the collection
    // is found through collectionPath(), so the directory has to exist first.
    Collection collection;
    collection.open(collectionPath());
    SearchFrm frm(collection);
    frm.show();
    child<QComboBox>(&frm, "ByCombo")->setCurrentText(field);
    QTest::keyClicks(child<QLineEdit>(&frm, "Criteria"), pattern);
    // The handler must be registered before the click below, because ResultsFrm is modal and the
    // code after the click waits until it is closed. A failed QCOMPARE or QVERIFY inside `act`
    // returns from that lambda alone, so the closing steps here still run.
    test::onModal(QStringLiteral("ResultsFrm"), [act](QDialog* results) {
        act(results);
        // `act` may have closed the window itself, as the Ok steps of longValueInCell do, so the
        // button is pressed only while the window is still up.
        if (results->isVisible())
            child<QPushButton>(results, "btnOk")->click();
        // Ok can be refused while a row cannot be written. Hiding a QDialog ends its modal loop,
        // so the click in search() returns instead of hanging the test run.
        if (results->isVisible())
            results->hide();
    });
    // Returns after the results window is gone, which is why callers can read what `act` captured
    // by reference straight after search().
    child<QPushButton>(&frm, "btnSearch")->click();
}

// Each row comes back as "Comic|Issue" in grid order. A comic without an issue number leaves
// nothing after the bar, as in "Batman: The Killing Joke|", and no match gives an empty list. The
// cells are read while the window is open, since the grid goes with it.
QStringList comicsFound(const QString& field, const QString& pattern) {
    QStringList found;
    search(field, pattern, [&found](QDialog* results) {
        found = test::shown(test::grid(results), {"Comic", "Issue"});
    });
    return found;
}

// Gives one string per record with the columns joined, in ID order, so two calls can be compared
// to show that no column of any copy changed. The title is put into the SQL text as it is, so it
// must not contain a single quote.
QStringList comicRow(const Database& db, const QString& comic) {
    return test::rows(
        db, QStringLiteral("SELECT * FROM COMICS WHERE Comic = '%1' ORDER BY ID").arg(comic));
}

} // namespace

// Qt Test calls the private slots in the order declared and runs a test once for each row of its
// `_data` slot. Each test builds its own test::ProgramDir, so edits and deletions in one do not
// reach the next; program settings are the exception, and resultsResizedAndRemembered clears up
// after itself for that reason.
class TestSearch : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other slots, so the substitutions are in place before a
    // window is built and measured.
    void initTestCase() { installFontSubstitutions(); }
    void searchWindow();
    void findsMatches_data();
    void findsMatches();
    void findsCopiesByWhatTellsThemApart_data();
    void findsCopiesByWhatTellsThemApart();
    void patternIsBound();
    void unknownSearchField_data();
    void unknownSearchField();
    void invalidPatternRefused_data();
    void invalidPatternRefused();
    void searchClosesBeforeResults();
    void resultsWindow();
    void resultsResizedAndRemembered();
    void resultsSayWhatWasFound_data();
    void resultsSayWhatWasFound();
    void gridFormats_data();
    void gridFormats();
    void editWrittenOnLeavingRow_data();
    void editWrittenOnLeavingRow();
    void deleteRow();
    void badValueRefused_data();
    void badValueRefused();
    void readOnlyDatabase();
    void longValueInCell_data();
    void longValueInCell();
};

void TestSearch::searchWindow() {
    test::ProgramDir dir;
    SearchFrm frm(dir.collection());
    frm.show();
    // The focus checks further down need a window that is really on screen, so the test waits for
    // it to be exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    QCOMPARE(frm.windowTitle(), QStringLiteral("Advanced Search"));
    // Sizes are given in twips, 1440 to the inch. At 96 dots per inch 15 twips make a pixel, so
    // 6810 by 1230 is 454 by 82 pixels.
    QCOMPARE(frm.size(), QSize(twips(6810), twips(1230)));
    QVERIFY(frm.isModal());
    QVERIFY(!(frm.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    auto* by = child<QComboBox>(&frm, "ByCombo");
    QVERIFY(by->isEditable());
    QStringList entries;
    // The entries are compared as a list, so their order counts as well as their names.
    for (int i = 0; i < by->count(); ++i)
        entries << by->itemText(i);
    QCOMPARE(entries,
             QStringList({"Comic Title", "Series Title", "Publisher", "Inked By", "Penciled By",
                          "Written By", "Condition", "Volume", "Issue Label", "Variant", "Printing",
                          "Barcode", "ISBN", "Grader", "Certificate", "Purchase Date", "Seller",
                          "Storage", "Signed"}));
    QCOMPARE(by->currentText(), QStringLiteral("Comic Title"));
    QCOMPARE(QApplication::focusWidget(), by);
    // The accessible interface is what a screen reader works from: it has to give the name, the
    // selected entry and the typed text, not just show them on screen.
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(by);
    QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("Search By"));
    QCOMPARE(spoken->childCount(), 2); // the list, and the line typed in
    QCOMPARE(test::selectedEntries(spoken), QStringList("Comic Title"));
    QCOMPARE(test::typedText(spoken), QStringLiteral("Comic Title"));
    QCOMPARE(child<QLabel>(&frm, "Label3")->text(), QStringLiteral("(Wildcards Are Ok)"));

    auto* criteria = child<QLineEdit>(&frm, "Criteria");
    auto* find = child<QPushButton>(&frm, "btnSearch");
    QCOMPARE(find->text(), QStringLiteral("&Find It!"));
    // With nothing to search for, the button is disabled and is not the default either, so Enter
    // cannot start an empty search. Typing turns both on, and clearing the line disables the
    // button again.
    QVERIFY(!find->isEnabled());
    QVERIFY(!find->isDefault());
    QTest::keyClicks(criteria, "Bat*");
    QVERIFY(find->isEnabled());
    QVERIFY(find->isDefault());
    criteria->clear();
    QVERIFY(!find->isEnabled());
    // keyClicks sent its keys straight to Criteria without moving the focus, so the focus is still
    // in ByCombo here and a single Tab has to reach Criteria.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), criteria);
}

// Rows are expected in the order the query gives: by Comic, then Issue, then ID. SQLite's built-in
// LIKE uses % and _ as wildcards and folds case for ASCII letters only, while these rows expect *,
// ?, # and [ ] and folding of É, so they fail if the built-in operator does the matching.
void TestSearch::findsMatches_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("found"); // comic and issue, in the grid's order
    const QStringList fantasticFour{"Fantastic Four|48", "Fantastic Four|49", "Fantastic Four|50"};
    // The Dark Knight Returns is listed twice because two copies are on record, and each copy is a
    // row of its own.
    QTest::newRow("title begins with a word")
        << "Comic Title"
        << "Batman*"
        << QStringList{"Batman|1", "Batman: The Dark Knight Returns|1",
                       "Batman: The Dark Knight Returns|1", "Batman: The Killing Joke|"};
    QTest::newRow("issues in number order")
        << "Comic Title"
        << "The Uncanny*" << QStringList{"The Uncanny X-Men|0.5", "The Uncanny X-Men|137"};
    // Without a wildcard the pattern must cover the whole value, so the longer titles that
    // "Batman*" finds drop out.
    QTest::newRow("no wildcard: the whole title") << "Comic Title"
                                                  << "Batman" << QStringList{"Batman|1"};
    QTest::newRow("letter case ignored") << "Comic Title"
                                         << "fANTASTIC four" << fantasticFour;
    QTest::newRow("letter case ignored beyond ASCII") << "Comic Title"
                                                      << "MÉTAL*" << QStringList{"Métal Hurlant|1"};
    // The é takes two bytes in UTF-8, so ? has to stand for one character and not for one byte.
    QTest::newRow("? takes an accented letter")
        << "Comic Title"
        << "Ast?rix*" << QStringList{"Astérix le Gaulois|1"};
    QTest::newRow("series title") << "Series Title"
                                  << "The Galactus*" << fantasticFour;
    QTest::newRow("publisher") << "Publisher"
                               << "Dark Horse"
                               << QStringList{"Hellboy: Seed of Destruction|1",
                                              "Sin City: A Dame to Kill For|1", "The Mask|1",
                                              "Usagi Yojimbo|1"};
    QTest::newRow("inked by") << "Inked By"
                              << "Joe Sinnott" << fantasticFour;
    QTest::newRow("penciled by") << "Penciled By"
                                 << "Frank Miller"
                                 << QStringList{"Batman: The Dark Knight Returns|1",
                                                "Batman: The Dark Knight Returns|1",
                                                "Daredevil|168", "Sin City: A Dame to Kill For|1"};
    QTest::newRow("written by") << "Written By"
                                << "Alan Moore"
                                << QStringList{"Batman: The Killing Joke|", "Miracleman|1",
                                               "The Saga of the Swamp Thing|21", "Watchmen|1"};
    QTest::newRow("condition") << "Condition"
                               << "Poor" << QStringList{"Action Comics|1", "Youngblood|1"};
    QTest::newRow("? one character") << "Comic Title"
                                     << "Sag?" << QStringList{"Saga|1"};
    // Each # takes exactly one digit, so the pattern needs four digits in a row; the 4000 in the
    // title supplies them.
    QTest::newRow("# one digit") << "Comic Title"
                                 << "*####*" << QStringList{"Magnus, Robot Fighter 4000 A.D.|1"};
    // The list takes one letter, B or S, and an "a" must follow. Batman and Saga fit; Spawn begins
    // with S but has a "p" next.
    QTest::newRow("list of letters")
        << "Comic Title"
        << "[BS]a*"
        << QStringList{"Batman|1", "Batman: The Dark Knight Returns|1",
                       "Batman: The Dark Knight Returns|1", "Batman: The Killing Joke|", "Saga|1"};
    QTest::newRow("single quote") << "Comic Title"
                                  << "Archie's*" << QStringList{"Archie's Pals 'n' Gals|1"};
    // Pasted between quotes, this would read LIKE 'x' OR 'a' LIKE 'a' and be true for every comic.
    // As a bound value it is just a title that no comic has.
    QTest::newRow("quote that would end a literal") << "Comic Title"
                                                    << "x' OR 'a' LIKE 'a" << QStringList{};
    // In plain SQL LIKE, "Bat%" would find the Batman titles. An empty result shows that % stands
    // for itself here.
    QTest::newRow("% is no wildcard") << "Comic Title"
                                      << "Bat%" << QStringList{};
    QTest::newRow("nothing matches") << "Comic Title"
                                     << "Zzz*" << QStringList{};
    // A list with nothing in it takes up no character, so "Bat[]man" is the same pattern as
    // "Batman".
    QTest::newRow("an empty list is nothing") << "Comic Title"
                                              << "Bat[]man" << QStringList{"Batman|1"};
    // Inside a list the bracket is an ordinary character, so "[[]" means one literal "[". No title
    // holds one.
    QTest::newRow("a bracket in brackets is itself") << "Comic Title"
                                                     << "*[[]*" << QStringList{};
}

void TestSearch::findsMatches() {
    QFETCH(QString, field);
    QFETCH(QString, pattern);
    QFETCH(QStringList, found);
    // Not used by name below, but it must outlive the search, which opens the collection by path.
    test::ProgramDir dir;
    QCOMPARE(comicsFound(field, pattern), found);
}

// The values looked for here are written by the test itself before it searches, so a new row
// usually needs a matching UPDATE in the test body.
void TestSearch::findsCopiesByWhatTellsThemApart_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("found");
    // The lower-case pattern finds both CGC copies, but not the X-Men ones, which are given CBCS.
    QTest::newRow("grader") << "Grader"
                            << "cgc" << QStringList{"Batman|1", "Spawn|1"};
    QTest::newRow("storage") << "Storage"
                             << "Long box*" << QStringList{"Batman|1"};
    QTest::newRow("issue label") << "Issue Label"
                                 << "1?" << QStringList{"Spawn|1"};
    // Volume is stored as the number 2 and the pattern is the text "2", so the number has to be
    // compared by its text form.
    QTest::newRow("volume, a number") << "Volume"
                                      << "2" << QStringList{"Spawn|1"};
    // The pattern is matched against the stored form, 2021-03-14, and not against a day-first form
    // such as the grid uses to show dates.
    QTest::newRow("purchase date") << "Purchase Date"
                                   << "2021-*" << QStringList{"Batman|1"};
    QTest::newRow("signed") << "Signed"
                            << "*McFarlane" << QStringList{"Spawn|1"};
}

void TestSearch::findsCopiesByWhatTellsThemApart() {
    QFETCH(QString, field);
    QFETCH(QString, pattern);
    QFETCH(QStringList, found);
    test::ProgramDir dir;
    // The statements run before the search opens its own collection. The X-Men update is there as
    // a decoy: its grader and storage must not turn up for "cgc" or "Long box*".
    dir.open().exec("UPDATE COMICS SET Grader = 'CGC', Storage = 'Long box 3', "
                    "\"Purchase Date\" = '2021-03-14' WHERE Comic = 'Batman' AND Issue = 1;"
                    "UPDATE COMICS SET Grader = 'CGC', Volume = 2, \"Issue Label\" = '1B', "
                    "Signed = 'Todd McFarlane' WHERE Comic = 'Spawn' AND Issue = 1;"
                    "UPDATE COMICS SET Grader = 'CBCS', Storage = 'Shelf' WHERE Comic = 'X-Men'");
    QCOMPARE(comicsFound(field, pattern), found);
}

void TestSearch::patternIsBound() {
    test::ProgramDir dir;
    // The field name becomes part of the SQL text, in brackets, while the pattern travels as a
    // parameter with its apostrophe and star untouched. ID closes the ORDER BY so that copies with
    // the same comic and issue keep a fixed order.
    const SearchQuery query = searchQuery("Series Title", "Dark Knight's*");
    QVERIFY2(query.text.contains("WHERE COMICS.[Series Title] LIKE ? ORDER BY Comic, Issue, ID;"),
             qPrintable(query.text));
    QVERIFY(!query.text.contains("Dark Knight"));
    QCOMPARE(query.parameters, QVariantList{"Dark Knight's*"});
}

// ByCombo is editable, so a user can type a name that is not in its list. `says` is a fragment of
// the expected message, not the whole of it.
void TestSearch::unknownSearchField_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("says");
    QTest::newRow("another column") << "Artist"
                                    << "\"Artist\" is not a field";
    // Field names are compared exactly, although the patterns ignore letter case.
    QTest::newRow("a name in other letter case") << "comic title"
                                                 << "\"comic title\" is not";
    // An empty field gets a message of its own, since there is no name to quote.
    QTest::newRow("nothing") << ""
                             << "Choose the field";
}

void TestSearch::unknownSearchField() {
    QFETCH(QString, field);
    QFETCH(QString, says);
    test::ProgramDir dir;
    test::MessageLog log;
    SearchFrm frm(dir.collection());
    frm.show();
    child<QComboBox>(&frm, "ByCombo")->setCurrentText(field);
    QTest::keyClicks(child<QLineEdit>(&frm, "Criteria"), "Bat*");
    bool resultsOpened = false; // closed at once if it opens, so that the test goes on
    // The timer fires as soon as an event loop runs. If the click opens the results, their modal
    // loop runs it, and closing them lets the click return. If the search is refused, the
    // processEvents call after the click runs it instead, while the local flag it refers to still
    // exists.
    QTimer::singleShot(0, [&resultsOpened] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->objectName() == QLatin1String("ResultsFrm")) {
            resultsOpened = true;
            modal->close();
        }
    });
    child<QPushButton>(&frm, "btnSearch")->click();
    QCoreApplication::processEvents();
    QVERIFY(!resultsOpened);
    QCOMPARE(log.messages().size(), 1);
    QVERIFY2(log.lastText().contains(says), qPrintable(log.lastText()));
    // The message also lists the valid fields, in the order of the combo box.
    QVERIFY(log.lastText().contains("Comic Title, Series Title"));
    QVERIFY(frm.isVisible());
    QCOMPARE(child<QComboBox>(&frm, "ByCombo")->currentText(), field);
    QCOMPARE(child<QLineEdit>(&frm, "Criteria")->text(), QStringLiteral("Bat*"));
}

// Character positions in the messages count from 1, so the bracket in "abc[" is at 4. `selected`
// is the part of the pattern that must be left selected in Criteria.
void TestSearch::invalidPatternRefused_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("says");
    QTest::addColumn<QString>("selected");
    QTest::newRow("unclosed list") << "[abc"
                                   << "the \"[\" at character 1 has no \"]\""
                                   << "[abc";
    QTest::newRow("bracket at the end") << "abc["
                                        << "the \"[\" at character 4 has no \"]\""
                                        << "[";
    // The bracket is the third character, after "a" and a space. With no closing bracket to end
    // the fault, the selection runs on to the end of the text.
    QTest::newRow("unclosed list with a star") << "a [*"
                                               << "at character 3"
                                               << "[*";
    // Here the list is closed, so just the range inside it is at fault and the selection leaves
    // out the brackets.
    QTest::newRow("reversed range") << "[z-a]*"
                                    << "the range \"z-a\" runs backwards"
                                    << "z-a";
    // The ! that negates the list is not part of the range, so "z-a" alone is selected, and the
    // message offers the range turned round.
    QTest::newRow("reversed negated range") << "Bat[!z-a]"
                                            << "Write it as \"a-z\""
                                            << "z-a";
}

// Refused before the search runs: the message says what is wrong, and the window stays
// open on what was typed, with the fault selected.
void TestSearch::invalidPatternRefused() {
    QFETCH(QString, pattern);
    QFETCH(QString, says);
    QFETCH(QString, selected);
    test::ProgramDir dir;
    test::MessageLog log;
    SearchFrm frm(dir.collection());
    frm.show();
    child<QComboBox>(&frm, "ByCombo")->setCurrentText("Series Title");
    auto* criteria = child<QLineEdit>(&frm, "Criteria");
    QTest::keyClicks(criteria, pattern);
    bool resultsOpened = false; // closed at once if it opens, so that the test goes on
    // If results open, their modal loop runs this and closes them. If not, processEvents runs it
    // before the flag goes out of scope.
    QTimer::singleShot(0, [&resultsOpened] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->objectName() == QLatin1String("ResultsFrm")) {
            resultsOpened = true;
            modal->close();
        }
    });
    child<QPushButton>(&frm, "btnSearch")->click();
    QCoreApplication::processEvents();
    QVERIFY(!resultsOpened);
    QCOMPARE(log.messages().size(), 1);
    QVERIFY2(log.lastText().contains(says), qPrintable(log.lastText()));
    // The message quotes the whole pattern, beside the fragment that describes the fault.
    QVERIFY(log.lastText().contains(QStringLiteral("\"%1\" is not valid").arg(pattern)));
    QVERIFY(frm.isVisible());
    QCOMPARE(child<QComboBox>(&frm, "ByCombo")->currentText(), QStringLiteral("Series Title"));
    QCOMPARE(criteria->text(), pattern);
    QCOMPARE(criteria->selectedText(), selected);
    // With the focus back in Criteria and the fault selected, the next key typed replaces just
    // that part.
    QVERIFY(criteria->hasFocus());
    QVERIFY(child<QPushButton>(&frm, "btnSearch")->isEnabled());
}

void TestSearch::searchClosesBeforeResults() {
    test::ProgramDir dir;
    MainFrm w;
    w.show();
    // A QPointer turns null when its object is destroyed, so it can tell a window that was deleted
    // from one that was merely hidden.
    QPointer<QDialog> searchWindow;
    // Starts as true, the failing value, so the check at the end passes only if the results
    // handler ran and found the search window gone.
    bool searchShownWithResults = true;
    bool resultsOpened = false;
    test::onModal("SearchFrm", [&](QDialog* frm) {
        searchWindow = frm;
        QTest::keyClicks(child<QLineEdit>(frm, "Criteria"), "Spawn");
        // Registered inside the search window's handler, before its button is pressed, so that it
        // is waiting when the results open.
        test::onModal("ResultsFrm", [&](QDialog* results) {
            resultsOpened = true;
            searchShownWithResults = searchWindow != nullptr && searchWindow->isVisible();
            QCOMPARE(test::grid(results)->model()->rowCount(), 2);
            child<QPushButton>(results, "btnOk")->click();
        });
        child<QPushButton>(frm, "btnSearch")->click();
    });
    // This click returns when both windows have closed, so the checks below see the final state.
    child<QPushButton>(&w, "btnSearch")->click();
    QVERIFY(resultsOpened);
    QVERIFY(!searchShownWithResults);
    QVERIFY(searchWindow.isNull()); // unloaded, not waiting behind
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(w.isVisible());
}

// The grid takes the room a larger window gives, Ok stays in its corner, and the next
// search opens at the size the last one was left.
void TestSearch::resultsResizedAndRemembered() {
    // Removing a key in QSettings also removes the keys beneath it, so whatever is stored under
    // ResultsFrm goes.
    const auto forget = [] { programSettings().remove(QStringLiteral("ResultsFrm")); };
    // A size left by an earlier run could equal `larger` and make the last check pass without
    // anything having been saved.
    forget();
    // A failed check returns from the test early, and the guard clears the settings in that case
    // too.
    const auto forgotten = qScopeGuard(forget); // the other tests see the window's own size
    test::ProgramDir dir;
    const QSize larger(twips(9990) + 100, twips(6630) + 80);
    search("Comic Title", "Spawn", [&larger](QDialog* results) {
        QVERIFY(results->minimumSize() != results->maximumSize());
        results->resize(larger);
        // Moving only the right and bottom edges means the grid takes the whole of the extra 100
        // by 80 pixels.
        QCOMPARE(test::grid(results)->geometry(),
                 twipsRect(240, 240, 9492, 5412).adjusted(0, 0, 100, 80));
        // The button keeps its size and moves by the full growth, so it stays as far from the
        // corner as before: 9990 - 8760 - 972 = 258 twips from the right, and 6630 - 5880 - 492 =
        // 258 from the bottom.
        QCOMPARE(child<QPushButton>(results, "btnOk")->geometry(),
                 twipsRect(8760, 5880, 972, 492).translated(100, 80));
    });
    QSize reopened;
    search("Comic Title", "Spawn", [&reopened](QDialog* results) { reopened = results->size(); });
    QCOMPARE(reopened, larger);
}

void TestSearch::resultsWindow() {
    test::ProgramDir dir;
    search("Comic Title", "Spawn", [](QDialog* results) {
        QCOMPARE(results->windowTitle(), QStringLiteral("Search Results"));
        QCOMPARE(results->size(), QSize(twips(9990), twips(6630)));
        // The control exists but must stay out of sight.
        QVERIFY(!child<QWidget>(results, "Data1")->isVisible());
        auto* ok = child<QPushButton>(results, "btnOk");
        QVERIFY(ok->isDefault());
        QCOMPARE(ok->text(), QStringLiteral("&Ok"));
        QTableView* grid = test::grid(results);
        QCOMPARE(results->focusWidget(), grid);
        QCOMPARE(grid->geometry(), twipsRect(240, 240, 9492, 5412));
        QVERIFY(grid->verticalHeader()->isVisible()); // the record selectors
        QAbstractItemModel* model = grid->model();
        QCOMPARE(model->rowCount(), 2); // and no empty row for adding

        QStringList headings, shown;
        // The model carries more columns than the grid shows, ID among them, so headings are
        // gathered twice: once for the whole model and once for the columns not hidden. Headings
        // are not always the names in the table: "Near Mint" shows the column Mint Value, and
        // "Vol" shows Volume.
        for (int c = 0; c < model->columnCount(); ++c) {
            headings << model->headerData(c, Qt::Horizontal).toString();
            if (!grid->isColumnHidden(c))
                shown << headings.last();
        }
        QCOMPARE(headings, QStringList({"ID",
                                        "Comic",
                                        "Publisher",
                                        "Issue",
                                        "Edition",
                                        "Date",
                                        "Characters",
                                        "Note",
                                        "Copies",
                                        "Series Title",
                                        "Part",
                                        "Of Part",
                                        "Condition",
                                        "Cover Price",
                                        "Near Mint",
                                        "Current Value",
                                        "Inked By",
                                        "Penciled By",
                                        "Written By",
                                        "Checker",
                                        "Purchase Price",
                                        "Vol",
                                        "Issue Label",
                                        "Variant",
                                        "Printing",
                                        "Barcode",
                                        "ISBN",
                                        "Grader",
                                        "Certificate",
                                        "Purchase Date",
                                        "Seller",
                                        "Storage",
                                        "Signed",
                                        "GCD Issue"}));
        QCOMPARE(shown,
                 QStringList({"Comic", "Publisher", "Issue", "Date", "Series Title", "Condition",
                              "Cover Price", "Near Mint", "Current Value", "Inked By",
                              "Penciled By", "Written By", "Purchase Price", "Vol", "Issue Label",
                              "Variant", "Printing", "Grader", "Storage"}));
        QCOMPARE(grid->columnWidth(test::column(grid, "Comic")), twips(2220.1));
        QCOMPARE(grid->columnWidth(test::column(grid, "Issue")), twips(569.8));
        // Section 1 is Comic, as ID takes section 0. Interactive means the user can drag the
        // column's width.
        QCOMPARE(grid->horizontalHeader()->sectionResizeMode(1), QHeaderView::Interactive);
        // Reads the alignment from row 0, so the search must have found something. The checks mask
        // out the vertical part, leaving only left, centre or right to compare.
        const auto alignment = [&](const char* heading) {
            return model->index(0, test::column(grid, heading))
                .data(Qt::TextAlignmentRole)
                .value<Qt::Alignment>();
        };
        QCOMPARE(alignment("Issue") & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(alignment("Date") & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(alignment("Near Mint") & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(alignment("Comic") & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    });
}

// The wording depends on the count: plural for several, singular for one, and a sentence of its
// own for none. Each quotes the field and the pattern as they were searched.
void TestSearch::resultsSayWhatWasFound_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("says");
    QTest::newRow("several") << "Series Title"
                             << "The Galactus*"
                             << "3 comics whose Series Title matches \"The Galactus*\"";
    QTest::newRow("one") << "Comic Title"
                         << "Saga"
                         << "1 comic whose Comic Title matches \"Saga\"";
    QTest::newRow("none") << "Written By"
                          << "Nobody*"
                          << "No comic's Written By matches \"Nobody*\".";
}

void TestSearch::resultsSayWhatWasFound() {
    QFETCH(QString, field);
    QFETCH(QString, pattern);
    QFETCH(QString, says);
    test::ProgramDir dir;
    search(field, pattern, [&](QDialog* results) {
        auto* found = child<QLabel>(results, "Found");
        QCOMPARE(found->text(), says);
        QVERIFY(found->isVisible());
        // sizeHint is the room the whole text needs, so a narrower label would hide the end of the
        // sentence.
        QVERIFY(found->width() >= found->sizeHint().width()); // not cut short
    });
}

// These rows fix how a value is shown, which can differ from how it is stored.
void TestSearch::gridFormats_data() {
    QTest::addColumn<QString>("comic");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Medium Date") << "Action Comics"
                                 << "Date"
                                 << "01-Jun-38";
    QTest::newRow("General Number issue") << "The Uncanny X-Men"
                                          << "Issue"
                                          << "0.5";
    // No currency sign and no thousands separator.
    QTest::newRow("money as a plain number") << "Giant-Size X-Men"
                                             << "Current Value"
                                             << "1234.56";
    // Seven digits must be written out, neither grouped nor turned into an exponent such as 5e+06.
    QTest::newRow("large amount") << "Action Comics"
                                  << "Near Mint"
                                  << "5000000";
    // A missing amount shows as an empty cell, not as 0.
    QTest::newRow("no amount") << "The Uncanny X-Men"
                               << "Cover Price"
                               << "";
}

void TestSearch::gridFormats() {
    QFETCH(QString, comic);
    QFETCH(QString, heading);
    QFETCH(QString, shown);
    test::ProgramDir dir;
    QStringList cells;
    search("Comic Title", comic,
           [&](QDialog* results) { cells = test::shown(test::grid(results), {heading}); });
    // Only the first row found is checked, so the title must match at least one comic. For The
    // Uncanny X-Men that is issue 0.5, which sorts before 137.
    QCOMPARE(cells.first(), shown);
}

// `heading` finds the cell in the grid and `column` finds the value in the table; for the amount
// they differ, Near Mint against Mint Value.
void TestSearch::editWrittenOnLeavingRow_data() {
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("text") << "Condition"
                          << "Condition"
                          << "Mint" << QVariant("Mint");
    // A date may be typed loosely but is stored as year-month-day text.
    QTest::newRow("date") << "Date"
                          << "Date"
                          << "2 Mar 1966" << QVariant("1966-03-02");
    // The thousands separator is dropped and the amount is stored as a number, not as text.
    QTest::newRow("amount") << "Near Mint"
                            << "Mint Value"
                            << "9,500.25" << QVariant(9500.25);
}

void TestSearch::editWrittenOnLeavingRow() {
    QFETCH(QString, heading);
    QFETCH(QString, column);
    QFETCH(QString, typed);
    QFETCH(QVariant, stored);
    test::ProgramDir dir;
    test::MessageLog log;
    MainFrm w;
    // Opened apart from the search's collection, so what it reads is what has reached the database
    // and not what the grid still holds.
    Database db = dir.open();
    const QString sql = QStringLiteral("SELECT \"%1\" FROM COMICS WHERE Comic = 'Fantastic Four' "
                                       "AND Issue = 48")
                            .arg(column);
    const QVariant before = db.scalar(sql.toStdString());
    search("Comic Title", "Fantastic Four", [&](QDialog* results) {
        QTableView* grid = test::grid(results);
        test::typeInCell(grid, 0, heading, typed);
        // Finishing the cell changes the grid alone; the record is written when the current row
        // changes.
        QCOMPARE(db.scalar(sql.toStdString()), before); // not before the row is left
        test::leaveRowDown(grid);
        QCOMPARE(db.scalar(sql.toStdString()), stored);
    });
    QVERIFY(log.messages().isEmpty());
    // The main window sees it at its next requery, not before.
    requeryRecordSource(w.records(), "ByComic");
    // The record is looked up again after the requery, and its value is read by the table's column
    // name, not by the grid's heading.
    QVERIFY(w.records().findFirst("Comic = ? AND Issue = ?", {"Fantastic Four", 48}));
    QCOMPARE(w.records().value(column), stored);
}

void TestSearch::deleteRow() {
    test::ProgramDir dir;
    Database db = dir.open();
    // Queries the database afresh on each call, so it can be compared before and after each key
    // press.
    const auto issues = [&db] {
        return test::rows(db, "SELECT Issue FROM COMICS WHERE Comic = 'Fantastic Four' "
                              "ORDER BY Issue");
    };
    search("Comic Title", "Fantastic Four", [&](QDialog* results) {
        QTableView* grid = test::grid(results);
        grid->setCurrentIndex(grid->model()->index(1, test::column(grid, "Comic")));
        QTest::keyClick(grid, Qt::Key_Delete); // a cell, not a row: nothing goes
        QCOMPARE(issues(), QStringList({"48", "49", "50"}));
        // Rows are in issue order 48, 49, 50, so row 1 is issue 49. With the whole row selected,
        // Delete removes the record, and it must go from both the table and the grid.
        grid->selectRow(1);
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(issues(), QStringList({"48", "50"}));
        QCOMPARE(test::shown(grid, {"Issue"}), QStringList({"48", "50"}));
    });
}

// Each value is refused on leaving its cell, before there is a row to write. `says` is the part of
// the message that gives the reason.
void TestSearch::badValueRefused_data() {
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("says");
    QTest::newRow("no date") << "Date"
                             << "31 Foo 1999"
                             << "is not a date";
    // A day that the month does not have is refused, not carried over into March.
    QTest::newRow("day past the month") << "Date"
                                        << "31-Feb-1966"
                                        << "is not a date";
    QTest::newRow("no amount") << "Cover Price"
                               << "12 cents"
                               << "is not an amount";
    QTest::newRow("amount beyond the largest") << "Near Mint"
                                               << "-922337203685478"
                                               << "is too large an amount";
    // Smaller than the amount above, so size is not the trouble: it has 12 digits before the point
    // and 4 after, 16 in all. It is refused with a message and not quietly rounded.
    QTest::newRow("amount with more digits than kept") << "Cover Price"
                                                       << "123456789012.3456"
                                                       << "has more digits";
    QTest::newRow("no number") << "Issue"
                               << "forty"
                               << "is not a number";
}

void TestSearch::badValueRefused() {
    QFETCH(QString, heading);
    QFETCH(QString, typed);
    QFETCH(QString, says);
    test::ProgramDir dir;
    test::MessageLog log;
    Database db = dir.open();
    // Whole records are kept, for all copies of the comic, so a change to any column of any of
    // them would show at the end.
    const QStringList before = comicRow(db, "Fantastic Four");
    search("Comic Title", "Fantastic Four", [&](QDialog* results) {
        QTableView* grid = test::grid(results);
        const QString shownBefore = test::shown(grid, {heading}).first();
        test::typeInCell(grid, 0, heading, typed);
        // The message may come through the event loop after the key press, so the check waits for
        // it.
        QTRY_COMPARE(log.messages().size(), 1);
        QVERIFY(log.lastText().contains(QStringLiteral("The %1 column").arg(heading)));
        QVERIFY2(log.lastText().contains(says), qPrintable(log.lastText()));
        // The cell opens again with what was typed, and the row is as in the file.
        QTRY_VERIFY(test::cellEditor(grid) != nullptr);
        QLineEdit* editor = test::cellEditor(grid);
        QCOMPARE(editor->text(), typed);
        QCOMPARE(grid->currentIndex().column(), test::column(grid, heading));
        // Escape gives up the typed text and the cell shows its old value again. Leaving the row
        // afterwards then has nothing to write, which is why the message count is still 1 at the
        // end.
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(test::shown(grid, {heading}).first(), shownBefore);
        test::leaveRowDown(grid);
    });
    QCOMPARE(comicRow(db, "Fantastic Four"), before);
    QCOMPARE(log.messages().size(), 1);
}

void TestSearch::readOnlyDatabase() {
    test::ProgramDir dir;
    test::makeReadOnly(dir.database());
    // Taken after the file is made read-only, and compared byte for byte at the end.
    const QByteArray before = test::fileBytes(dir.database());
    test::MessageLog log;
    search("Comic Title", "Fantastic Four", [&](QDialog* results) {
        QTableView* grid = test::grid(results);
        // The cell itself accepts the value; the failure comes when the row is left and has to be
        // written.
        test::typeInCell(grid, 0, "Condition", "Mint");
        test::leaveRowDown(grid);
        QTRY_COMPARE(log.messages().size(), 1);
        QVERIFY(log.lastText().contains(QDir::toNativeSeparators(dir.database())));
        // "readonly" comes from SQLite's own error text, so the message must pass the cause on as
        // well as name the file.
        QVERIFY2(log.lastText().contains("readonly"), qPrintable(log.lastText()));
        // The change is kept, on its row, to try again or undo.
        QTRY_COMPARE(grid->currentIndex().row(), 0);
        QCOMPARE(test::shown(grid, {"Condition"}).first(), QStringLiteral("Mint"));

        // Ok has to write the pending row before it can close, so it meets the same error and
        // gives a second message.
        child<QPushButton>(results, "btnOk")->click(); // refused again: the window stays
        QTRY_COMPARE(log.messages().size(), 2);
        QVERIFY(results->isVisible());

        // Sent to the grid, not to a cell editor, so it undoes the whole row. With nothing left
        // pending, the Ok that search() presses at the end can close the window.
        QTest::keyClick(grid, Qt::Key_Escape); // undoes the row
        QCOMPARE(test::shown(grid, {"Condition"}).first(), QStringLiteral("Fine"));
        QVERIFY(results->isVisible());

        grid->selectRow(1);
        // A refused deletion gives the third message and must leave the row in the grid, so all
        // three issues are still listed.
        QTest::keyClick(grid, Qt::Key_Delete);
        QTRY_COMPARE(log.messages().size(), 3);
        QCOMPARE(grid->model()->rowCount(), 3);
    });
    QCOMPARE(test::fileBytes(dir.database()), before);
}

// `answer` is the button given to the question, `asked` tells whether the question should come at
// all, and `shortened` whether the stored value should end up cut. Where nothing is asked, the
// answer plays no part.
void TestSearch::longValueInCell_data() {
    QTest::addColumn<QString>("step"); // what is done to the row of the long value
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("shortened");
    const int save = QMessageBox::Save;
    const int back = QMessageBox::Cancel;
    QTest::newRow("another cell changed") << "other" << save << false << false;
    QTest::newRow("its cell opened and left as it was") << "open" << save << false << false;
    QTest::newRow("its cell changed, saved shortened") << "change" << save << true << true;
    QTest::newRow("its cell changed, gone back") << "change" << back << true << false;
    QTest::newRow("its cell changed, Ok, saved shortened") << "ok" << save << true << true;
    QTest::newRow("its cell changed, Ok, gone back") << "ok" << back << true << false;
}

// A value longer than a cell can show is written back only when its cell is changed, and
// then only once the collector agrees to keep what the cell holds.
void TestSearch::longValueInCell() {
    QFETCH(QString, step);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, shortened);
    test::ProgramDir dir;
    // The log gives this answer to the question, so no message box waits for a user.
    test::MessageLog log{QMessageBox::StandardButton(answer)};
    Database db = dir.open();
    // In SQLite's printf the precision of %c repeats the character, so this stores 50,000 a's
    // followed by 50,000 z's. The cell shows only the first 32,767 characters, all of them a's, so
    // writing the cell back would lose every z.
    db.exec("UPDATE COMICS SET \"Series Title\" = printf('%.50000c%.50000c', 'a', 'z') "
            "WHERE Comic = 'Fantastic Four' AND Issue = 48");
    const auto series = [&db] {
        return db
            .scalar("SELECT \"Series Title\" FROM COMICS WHERE Comic = 'Fantastic Four' "
                    "AND Issue = 48")
            .toString();
    };
    const QString stored = series();
    // Issue 48 comes first in ID order, so mid(1) leaves the other issues, which must not change
    // whatever is done to this one.
    const QStringList others = comicRow(db, "Fantastic Four").mid(1);
    QString kept;
    search("Comic Title", "Fantastic Four", [&](QDialog* results) {
        QTableView* grid = test::grid(results);
        // Changing Condition writes the row, but the long Series Title must not be written back
        // along with it.
        if (step == QLatin1String("other")) {
            test::typeInCell(grid, 0, "Condition", "Mint");
            test::leaveRowDown(grid);
            return;
        }
        grid->setCurrentIndex(grid->model()->index(0, test::column(grid, "Series Title")));
        QTest::keyClick(grid, Qt::Key_F2);
        QLineEdit* editor = test::cellEditor(grid);
        QVERIFY(editor != nullptr);
        // 32,767 is the default maximum length of a QLineEdit.
        QCOMPARE(editor->text().size(), 32767);
        // Deleting the last character makes a real change, and leaves 32,766 characters in the
        // cell.
        if (step != QLatin1String("open")) {
            QTest::keyClick(editor, Qt::Key_End);
            QTest::keyClick(editor, Qt::Key_Backspace);
        }
        // Copied now because the editor is gone once the cell is closed.
        kept = editor->text();
        if (step == QLatin1String("ok")) {
            // Pressed while the editor is still open, so Ok has to take in the unfinished cell,
            // put the question and write the row before it closes.
            child<QPushButton>(results, "btnOk")->click();
        } else {
            QTest::keyClick(editor, Qt::Key_Return);
            // The editor must have closed before the row is left, because leaving the row is what
            // brings the question.
            QTRY_COMPARE(test::cellEditor(grid), nullptr);
            test::leaveRowDown(grid);
        }
        if (!asked)
            return;
        QTRY_COMPARE(log.messages().size(), 1);
        if (answer == QMessageBox::Cancel) {
            // Back in the cell, with what was typed; nothing written.
            QTRY_VERIFY(test::cellEditor(grid) != nullptr);
            QCOMPARE(test::cellEditor(grid)->text(), kept);
            QCOMPARE(grid->currentIndex().row(), 0);
            QVERIFY(results->isVisible());
            QCOMPARE(series(), stored);
            // Drops the change, so the Ok that search() presses does not ask again; the count of
            // one message below depends on it.
            QTest::keyClick(test::cellEditor(grid), Qt::Key_Escape);
        } else if (step == QLatin1String("change")) {
            QTRY_COMPARE(series(), kept);
        }
    });
    QCOMPARE(log.messages().size(), asked ? 1 : 0);
    if (asked) {
        // A copy, because removing the commas below alters the text.
        MessageRequest question = log.messages().first();
        QCOMPARE(question.icon, QMessageBox::Question);
        // The question must name the cell, the 32,766 characters it would keep, the 32,767 it can
        // show and the 100,000 stored. Commas are taken out first, so the numbers match whether or
        // not they are grouped.
        for (const char* says : {"Series Title cell", "32766", "32767", "100000"})
            QVERIFY2(question.text.remove(QLatin1Char(',')).contains(QLatin1String(says)),
                     qPrintable(question.text));
    }
    // Checked after the window has closed, so a late write by the final Ok would be caught too.
    QCOMPARE(series(), shortened ? kept : stored);
    if (shortened)
        QCOMPARE(kept.size(), 32766);
    if (step != QLatin1String("other"))
        QCOMPARE(comicRow(db, "Fantastic Four").mid(1), others);
}

// Makes the application object and runs the tests. The .moc include after it is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestSearch)
#include "test_search.moc"
