// The want list: the issues an entry asks for, the entries a new comic fills and the offer
// to mark them found, the issues missing from a series, and the window's grid, search,
// sort, import and export, with every change undone through the history.
#include "data/collection/Collection.h"
#include "data/collection/Columns.h"
#include "data/collection/History.h"
#include "data/collection/RecordSource.h"
#include "data/collection/WantList.h"
#include "data/engine/Sqlite.h"
#include "data/transfer/CsvExport.h"
#include "main_window/WantListCommands.h"
#include "tests/CollectionFiles.h"
#include "tests/GridSupport.h"
#include "tests/MainFrmFixture.h"
#include "tests/TestSupport.h"
#include "want_list/WantListFrm.h"
#include "widgets/Ui.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace pulpora;

namespace {

// Rows written by `insert`, each its values joined by "|", an empty one null.
void insertRows(const Database& db, const char* insert, const QStringList& rows) {
    // One prepared statement serves the whole list, so each row must have as many fields as
    // `insert` has placeholders. Empty fields survive the split: "Batman||1-50||" gives five
    // values, with volume, variant and found null.
    Statement statement = db.prepare(insert);
    for (const QString& row : rows) {
        QVariantList values;
        for (const QString& field : row.split(u'|'))
            values << (field.isEmpty() ? QVariant() : QVariant(field));
        // SQLite takes new values only on a statement that has been reset since its last step.
        statement.reset();
        statement.bindAll(values);
        statement.step();
    }
}

// Comics of a collection, each "title|volume|issue|label|variant".
void addComics(const Database& db, const QStringList& comics) {
    // The number and the printed label are separate fields: "Batman|||annual 1|" is a comic with a
    // label and no number.
    insertRows(db,
               "INSERT INTO COMICS (Comic, Volume, Issue, \"Issue Label\", Variant) "
               "VALUES (?, ?, ?, ?, ?)",
               comics);
}

// Entries of the want list, each "title|volume|issues|variant|found".
void addWants(const Database& db, const QStringList& wants) {
    insertRows(db,
               "INSERT INTO WantList (Title, Volume, Issues, Variant, Found) "
               "VALUES (?, ?, ?, ?, ?)",
               wants);
}

QStringList wants(const Database& db) {
    // In order of ID, which is the order of adding, so a test can list its entries as it wrote
    // them. A "-" stands for an entry not yet found.
    return test::rows(db, "SELECT Title, Issues, IFNULL(Found, '-') FROM WantList ORDER BY ID");
}

const QString Today = QDate::currentDate().toString(Qt::ISODate);

} // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data supplies the
// rows for the test of the same name. Tests that need a collection make their own, so none relies
// on what an earlier one left.
class TestWantList : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutions(); }
    void issueRanges_data();
    void issueRanges();
    void entriesMatched_data();
    void entriesMatched();
    void missingIssuesOfASeries();
    void unownedIssuesOfAListedSeries();
    void addedComicsOfferedFound_data();
    void addedComicsOfferedFound();
    void typedComicMarksEntryFound();
    void gridEditsAreUndone();
    void searchAndSort();
    void missingIssuesAddedAll();
    void fileRoundTrip();
};

// `first` and `last` count only where `range` is true; the 0.0 in the other rows is filler the
// test doesn't read.
void TestWantList::issueRanges_data() {
    QTest::addColumn<QString>("issues");
    QTest::addColumn<bool>("range");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("last");
    // A single number is a range whose two ends are the same.
    QTest::newRow("one") << "12" << true << 12.0 << 12.0;
    QTest::newRow("range") << "1-50" << true << 1.0 << 50.0;
    QTest::newRow("spaced, en dash") << " 1 \u2013 50 " << true << 1.0 << 50.0;
    QTest::newRow("half issue") << "0.5" << true << 0.5 << 0.5;
    QTest::newRow("as printed") << "Annual 1" << false << 0.0 << 0.0;
    // Ends in the wrong order are refused, not swapped, so such a text is no range at all.
    QTest::newRow("backwards") << "50-1" << false << 0.0 << 0.0;
    QTest::newRow("open end") << "5-" << false << 0.0 << 0.0;
}

void TestWantList::issueRanges() {
    QFETCH(QString, issues);
    QFETCH(bool, range);
    const std::optional<IssueRange> read = readIssueRange(issues);
    // A failed QCOMPARE returns from the test, so `read` is known to hold a value before the lines
    // below look into it.
    QCOMPARE(read.has_value(), range);
    if (range) {
        QFETCH(double, first);
        QFETCH(double, last);
        QCOMPARE(read->first, first);
        QCOMPARE(read->last, last);
    }
}

void TestWantList::entriesMatched_data() {
    QTest::addColumn<QString>("want");  // title|volume|issues|variant|found
    QTest::addColumn<QString>("comic"); // title|volume|issue|label|variant
    QTest::addColumn<bool>("matched");
    // An entry without a volume takes a comic of volume 2, and the titles match though their case
    // differs.
    QTest::newRow("in the range, any volume") << "Batman||1-50||"
                                              << "batman|2|12||" << true;
    QTest::newRow("range's last") << "Batman||1-50||"
                                  << "Batman||50||" << true;
    QTest::newRow("past the range") << "Batman||1-50||"
                                    << "Batman||51||" << false;
    QTest::newRow("one issue") << "Batman||12||"
                               << "Batman||12||" << true;
    // With Issues left null, the entry asks for the whole series, so 300 fills it.
    QTest::newRow("every issue") << "Batman||||"
                                 << "Batman||300||" << true;
    // The whole title has to match; a title that merely starts with the entry's does not count.
    QTest::newRow("other title") << "Batman||1-50||"
                                 << "Batman Adventures||12||" << false;
    QTest::newRow("volume given") << "Batman|2|1-50||"
                                  << "Batman|2|12||" << true;
    QTest::newRow("other volume") << "Batman|2|1-50||"
                                  << "Batman|1|12||" << false;
    // Once an entry names a volume, a comic whose volume is not recorded cannot fill it.
    QTest::newRow("no volume") << "Batman|2|1-50||"
                               << "Batman||12||" << false;
    QTest::newRow("variant given") << "Batman||12|Virgin|"
                                   << "Batman||12||virgin" << true;
    QTest::newRow("other variant") << "Batman||12|Virgin|"
                                   << "Batman||12||Newsstand" << false;
    // "Annual 1" does not read as a range, so it is held against the comic's label instead, with
    // case ignored. The comic has no issue number to match by.
    QTest::newRow("as printed") << "Batman||Annual 1||"
                                << "Batman|||annual 1|" << true;
    QTest::newRow("found already") << "Batman||1-50||2024-05-01"
                                   << "Batman||12||" << false;
}

void TestWantList::entriesMatched() {
    QFETCH(QString, want);
    QFETCH(QString, comic);
    QFETCH(bool, matched);
    test::ProgramDir dir(false);
    Database db = dir.open();
    addWants(db, {want});
    addComics(db, {comic});
    // The comic has ID 1, and with 0 passed it is among those looked at.
    const QList<WantMatch> found = wantsMatchedBy(db, 0);
    // Checked before first() is called, which needs a list that is not empty.
    QCOMPARE(found.size(), matched ? 1 : 0);
    if (matched) {
        QCOMPARE(found.first().wantId, 1);
        QCOMPARE(found.first().comicId, 1);
    }
}

void TestWantList::missingIssuesOfASeries() {
    test::ProgramDir dir(false);
    Database db = dir.open();
    addComics(db,
              {"Batman||7||", "Batman||1||", "batman||2||", "Batman||2||Variant B", "Batman||3.5||",
               "Batman||9|Annual 9|", "Batman|2|1||", "Batman|2|4||", "Batman||||"});
    // No volume means the comics without one, not those of every volume: 4 is missing though
    // volume 2 has it. Owned are 1, 2, 3.5, 7 and 9, so 3.5 fills neither 3 nor 4, the labelled 9
    // still counts by its number, and the comic without a number adds nothing.
    QCOMPARE(missingIssues(db, "Batman", {}), QStringList({"3", "4", "5", "6", "8"}));
    // Volume 2 has 1 and 4, which leaves 2 and 3 between them.
    QCOMPARE(missingIssues(db, "BATMAN", 2), QStringList({"2", "3"}));
    // A volume with no comics has no first and last number to look between, so nothing is missing
    // from it.
    QCOMPARE(missingIssues(db, "Batman", 3), QStringList());
    QCOMPARE(missingIssues(db, "Superman", {}), QStringList());
}

void TestWantList::unownedIssuesOfAListedSeries() {
    test::ProgramDir dir(false);
    Database db = dir.open();
    addComics(db,
              {"Amazing Fantasy|1|15||", "Amazing Fantasy|1||Annual 1|", "Amazing Fantasy||16||"});
    // "15.0" is owned because it equals 15 as a number, and "annual 1" because labels ignore case.
    // 16 is reported although a comic has that number, since that comic has no volume. The result
    // keeps the order of the list passed in.
    QCOMPARE(unownedIssues(db, "Amazing Fantasy", 1,
                           {"14", "15", "15.0", "16", "Annual 1", "annual 1", "Annual 2"}),
             QStringList({"14", "16", "Annual 2"}));
}

void TestWantList::addedComicsOfferedFound_data() {
    QTest::addColumn<bool>("imported");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QStringList>("after");
    // Only Batman 12 is typed, so Superman's entry stays open, and Flash keeps the date it already
    // had.
    QTest::newRow("typed, marked")
        << false << QMessageBox::Yes
        << QStringList({"Batman|1-50|" + Today, "Superman|1|-", "Flash|2|2024-01-02"});
    QTest::newRow("typed, left") << false << QMessageBox::No
                                 << QStringList(
                                        {"Batman|1-50|-", "Superman|1|-", "Flash|2|2024-01-02"});
    QTest::newRow("imported, marked")
        << true << QMessageBox::Yes
        << QStringList({"Batman|1-50|" + Today, "Superman|1|" + Today, "Flash|2|2024-01-02"});
}

// Writes comics to the table, hands the write to the collection as a history step, and checks the
// question that follows, the entries after the answer, and what undo and redo do to both.
void TestWantList::addedComicsOfferedFound() {
    QFETCH(bool, imported);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QStringList, after);
    test::ProgramDir dir(false);
    Collection& collection = dir.collection();
    const Database& db = collection.database();
    // This comic takes ID 1 and lies outside 1-50, so it fills no entry and the comics added later
    // start at ID 2.
    addComics(db, {"Batman||60||"});
    addWants(db, {"Batman||1-50||", "Superman||1||", "Flash||2||2024-01-02"});
    QWidget window;
    RecordSource records;
    WantListCommands commands(&window, collection, records);
    emit collection.opened(); // as the main window opens it once its commands are made
    test::MessageLog log(answer);

    const QString comics = QLatin1String(ComicsTable);
    if (imported) {
        // Four comics fill two entries: both Supermans fill the same one, and Flash's was found
        // before. The message below must therefore say 2, not 4.
        addComics(db, {"Batman||12||", "Superman||1||", "Flash||2||", "Superman||1||"});
        // ID 1 is the comic there before the import; the imported ones are 2 to 5.
        collection.recordWrite(History::importStep(db, comics, 1, {}));
    } else {
        addComics(db, {"Batman||12||"});
        const QStringList columns = History::columnsOf(db, comics);
        // The row is in the table already. The step only records it, with its values read back so
        // that redo can put the comic in again.
        collection.recordWrite({HistoryStep::Action::Add,
                                comics,
                                2,
                                columns,
                                {},
                                History::readRow(db, comics, columns, 2),
                                {},
                                {}});
    }
    QVERIFY(log.messages().isEmpty()); // asked once the write is taken in
    // The question comes from the event loop, so this keeps the loop running until it has been
    // asked.
    QTRY_COMPARE(log.messages().size(), 1);
    // A single filled entry is named in the message; several are counted.
    QVERIFY2(log.lastText().contains(imported ? "fill 2 entries" : "want list: Batman 1-50."),
             qPrintable(log.lastText()));
    QCOMPARE(wants(db), after);

    // Marked in one step, which undo takes back whole.
    if (answer == QMessageBox::Yes) {
        // This takes back the marking alone. The write of the comics is then the newest step
        // again, as it is after a No, so the undo and redo below act on the comics in either case.
        QCOMPARE(collection.undo(), History::Outcome::Done);
        QCOMPARE(wants(db), QStringList({"Batman|1-50|-", "Superman|1|-", "Flash|2|2024-01-02"}));
    }
    // A comic brought back by undo and redo is not offered again.
    collection.undo();
    collection.redo();
    // Gives a second question time to turn up; without the wait the count would be compared before
    // one could be asked.
    QTest::qWait(20);
    QCOMPARE(log.messages().size(), 1);
}

// The same offer by way of the main window: a comic typed and saved there fills the entry, and Yes
// dates it.
void TestWantList::typedComicMarksEntryFound() {
    test::MainFrmFixture f(false);
    // Set before the save, since the question is answered as soon as it is asked.
    f.log.setAnswer(QMessageBox::Yes);
    addWants(f.dir.open(), {"Zot!||1-10||"});
    f.click("btnNew");
    f.type("Comic", "Zot!");
    f.type("Issue", "3");
    f.click("btnSave");
    QTRY_COMPARE(f.log.messages().size(), 1);
    QCOMPARE(wants(f.dir.open()), QStringList{"Zot!|1-10|" + Today});
}

void TestWantList::gridEditsAreUndone() {
    test::ProgramDir dir(false);
    Collection& collection = dir.collection();
    const Database& db = collection.database();
    addWants(db, {"Batman||1-50||"});
    WantListFrm frm(collection, {}, {});
    frm.show();
    QTableView* grid = test::grid(&frm);
    QCOMPARE(frm.windowTitle(), QStringLiteral("Want List"));
    // The grid ends with an empty row for adding, and typing there starts a new entry.
    const int last = grid->model()->rowCount() - 1;
    test::typeInCell(grid, last, "Title", "Zot!");
    test::typeInCell(grid, last, "Issues", "1-36");
    test::typeInCell(grid, last, "Top Price", "12.50");
    // Moving off the row is what writes it, as one step for its three typed cells: the third undo
    // below removes the entry whole.
    test::leaveRowUp(grid);
    // typeof shows that the typed "12.50" is stored as the number 12.5, not as text. Date Added is
    // today's local date for both entries, though neither was given one.
    QCOMPARE(test::rows(db, "SELECT Title, Issues, \"Top Price\", typeof(\"Top Price\"), "
                            "\"Date Added\" = date('now', 'localtime') FROM WantList "
                            "ORDER BY ID"),
             QStringList({"Batman|1-50||null|1", "Zot!|1-36|12.5|real|1"}));

    // Marked found, then deleted: each is a step of the history.
    grid->setCurrentIndex(grid->model()->index(1, test::column(grid, "Title")));
    test::child<QPushButton>(&frm, "btnFound")->click();
    QCOMPARE(wants(db).last(), "Zot!|1-36|" + Today);
    grid->selectRow(0);
    QTest::keyClick(grid, Qt::Key_Delete);
    QCOMPARE(wants(db), QStringList{"Zot!|1-36|" + Today});
    QCOMPARE(collection.undo(), History::Outcome::Done);
    // The deleted entry returns under its old ID, so it comes first again.
    QCOMPARE(wants(db), QStringList({"Batman|1-50|-", "Zot!|1-36|" + Today}));
    QCOMPARE(collection.undo(), History::Outcome::Done);
    QCOMPARE(wants(db), QStringList({"Batman|1-50|-", "Zot!|1-36|-"}));
    QCOMPARE(collection.undo(), History::Outcome::Done);
    QCOMPARE(wants(db), QStringList{"Batman|1-50|-"});
    // The grid follows the undo by itself; the empty title is the row for adding.
    QCOMPARE(test::shown(grid, {"Title"}), QStringList({"Batman", ""}));
}

void TestWantList::searchAndSort() {
    test::ProgramDir dir(false);
    Database db = dir.open();
    // The values are chosen so that the sort orders can be told apart, with nulls in Top Price,
    // Note and Found.
    db.exec("INSERT INTO WantList (Title, Issues, \"Top Price\", Note, \"Date Added\", Found) "
            "VALUES ('Batman', '1', 40, NULL, '2024-03-01', NULL), "
            "('Zot!', '2', 5, 'from the shop on Main St', '2024-01-01', '2024-02-02'), "
            "('Aquaman', '3', NULL, NULL, '2024-02-01', NULL)");
    WantListFrm frm(dir.collection(), {}, {});
    frm.show();
    QTableView* grid = test::grid(&frm);
    auto* sort = test::child<QComboBox>(&frm, "cboSort");
    const auto titles = [&] {
        QStringList shown = test::shown(grid, {"Title"});
        shown.removeLast(); // the empty row for adding
        return shown;
    };
    QCOMPARE(titles(), QStringList({"Aquaman", "Batman", "Zot!"}));
    // The expected titles for the orders after the first: newest Date Added first; highest Top
    // Price first, with the entry without a price last; entries still wanted before the one found.
    const QList<QStringList> orders = {{"Batman", "Aquaman", "Zot!"},
                                       {"Batman", "Zot!", "Aquaman"},
                                       {"Aquaman", "Batman", "Zot!"}};
    // An order added to the box needs its list in `orders`, at its index less one.
    for (int order = 1; order < sort->count(); ++order) {
        sort->setCurrentIndex(order);
        QCOMPARE(titles(), orders[order - 1]);
    }
    sort->setCurrentIndex(0);
    auto* search = test::child<QLineEdit>(&frm, "txtSearch");
    // The search ignores case and looks into the note as well, where "Main St" stands.
    search->setText("MAIN st");
    QCOMPARE(titles(), QStringList{"Zot!"});
    search->setText("man");
    QCOMPARE(titles(), QStringList({"Aquaman", "Batman"}));
    search->clear();
    QCOMPARE(titles().size(), 3);

    // Printed as shown: the entries the search leaves, in their order.
    search->setText("man");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.file("want.pdf"));
    frm.print(printer);
    QProcess text;
    // Needs the pdftotext tool on the path. -layout keeps the cells of a grid row on one line, and
    // "-" sends the text to standard output.
    text.start("pdftotext", {"-layout", dir.file("want.pdf"), "-"});
    QVERIFY(text.waitForFinished());
    QStringList lines;
    for (const QString& line : QString::fromUtf8(text.readAllStandardOutput()).split(u'\n'))
        if (const QString words = line.simplified(); !words.isEmpty())
            lines << words;
    // Empty cells leave no trace once the spaces are collapsed, so Aquaman's line has just the
    // title, issue and date. The price of 40 is printed as $40.00.
    QCOMPARE(lines, QStringList({"Want List",
                                 "Title Volume Issues Variant Wanted Grade Top Price Note Date "
                                 "Added Found",
                                 "Aquaman 3 2024-02-01", "Batman 1 $40.00 2024-03-01",
                                 "1"})); // the page's number
}

void TestWantList::missingIssuesAddedAll() {
    test::ProgramDir dir(false);
    Collection& collection = dir.collection();
    const Database& db = collection.database();
    // The last comic has no volume, so it does not count as volume 2's issue 2, which stays
    // missing.
    addComics(db, {"Batman|2|1||", "Batman|2|4||", "Batman||2||"});
    test::MessageLog log;
    WantListFrm frm(collection, "Batman", 2);
    frm.show();
    QCOMPARE(test::child<QLineEdit>(&frm, "txtMissingTitle")->text(), QStringLiteral("Batman"));
    QCOMPARE(test::child<QLineEdit>(&frm, "txtMissingVolume")->text(), QStringLiteral("2"));
    auto* addAll = test::child<QPushButton>(&frm, "btnAddAll");
    // There is nothing to add until a search for missing issues has filled the list.
    QVERIFY(!addAll->isEnabled());
    test::child<QPushButton>(&frm, "btnMissing")->click();
    auto* list = test::child<QListWidget>(&frm, "lstMissing");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(1)->text(), QStringLiteral("3"));
    addAll->click();
    QCOMPARE(test::rows(db, "SELECT Title, Volume, Issues FROM WantList ORDER BY ID"),
             QStringList({"Batman|2|2", "Batman|2|3"}));
    QTRY_COMPARE(test::shown(test::grid(&frm), {"Issues"}), QStringList({"2", "3", ""}));
    // Both entries went in as one step, so a single undo empties the list.
    QCOMPARE(collection.undo(), History::Outcome::Done);
    QVERIFY(wants(db).isEmpty());

    // A series with nothing missing says so.
    test::child<QLineEdit>(&frm, "txtMissingVolume")->clear();
    // Without a volume only the comic numbered 2 is left. The search starts at the lowest number
    // owned, not at 1, so issue 1 is not reported.
    test::child<QPushButton>(&frm, "btnMissing")->click();
    QCOMPARE(log.messages().size(), 1);
    QVERIFY(!addAll->isEnabled());
}

void TestWantList::fileRoundTrip() {
    test::ProgramDir from(false);
    Database db = from.open();
    // Zot! is written first but exported second, because WantQ gives the entries by title. Its
    // note has quotes and a comma, which the file must quote and double.
    db.exec("INSERT INTO WantList (Title, Volume, Issues, Variant, \"Wanted Grade\", "
            "\"Top Price\", Note, \"Date Added\", Found) VALUES "
            "('Zot!', NULL, '1-36', NULL, 'VF', 12.5, 'a \"good\" copy, or better', "
            "'2024-01-01', NULL), ('Batman', 2, '12', 'Virgin', NULL, NULL, NULL, "
            "'2024-02-01', '2024-03-01')");
    const QString path = from.file("want.csv");
    QCOMPARE(exportRows(db, WantQ, wantColumns(), path), 2);
    QCOMPARE(test::fileBytes(path),
             "Title,Volume,Issues,Variant,Wanted Grade,Top Price,Note,Date Added,Found\r\n"
             "Batman,2,12,Virgin,,,,2024-02-01,2024-03-01\r\n"
             "Zot!,,1-36,,VF,12.5,\"a \"\"good\"\" copy, or better\",2024-01-01,\r\n");

    test::ProgramDir to(false);
    Database other = to.open();
    // Shares title and issues with an entry of the file but lacks its grade, price and note, so it
    // must not count as the same.
    addWants(other, {"Zot!||1-36||"});
    // An entry differing in any field is added; one the list holds already is skipped.
    RowImportSummary summary = importRows(other, path, WantTable, wantColumns());
    QCOMPARE(summary.skipped, 0);
    QCOMPARE(summary.added, 2);
    const QString all = "SELECT Title, Volume, Issues, Variant, \"Wanted Grade\", \"Top Price\", "
                        "Note, \"Date Added\", Found FROM WantQ";
    // The same file again: both its entries are now in the list, so neither is added twice.
    summary = importRows(other, path, WantTable, wantColumns());
    QCOMPARE(summary.skipped, 2);
    QCOMPARE(summary.added, 0);
    // The entry put in by hand carries today's date, so the condition leaves it out and the rest
    // must equal the source. ISO dates compare correctly as text.
    QCOMPARE(test::rows(other, all + " WHERE \"Date Added\" < '2025'"), test::rows(db, all));

    // Without the columns a file leaves out, an entry takes their defaults.
    test::writeFile(to.file("short.csv"), "issues,title\r\n5,Flash\r\n,\r\n");
    // Columns are found by name, whatever their case or order. The row with both fields empty is
    // the one skipped.
    summary = importRows(other, to.file("short.csv"), WantTable, wantColumns());
    QCOMPARE(summary.added, 1);
    QCOMPARE(summary.skipped, 1);
    QCOMPARE(test::rows(other, "SELECT Issues, \"Date Added\" = date('now', 'localtime') "
                               "FROM WantList WHERE Title = 'Flash'"),
             QStringList{"5|1"});
}

// Makes the main function, with the QApplication that the windows need. The .moc is included
// because a class with Q_OBJECT is defined in this source file, not in a header.
QTEST_MAIN(TestWantList)
#include "test_want_list.moc"
