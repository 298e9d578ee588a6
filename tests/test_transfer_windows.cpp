// The windows of import and export: the column mapping window with its preview, progress
// and Cancel; the import's summary; File > Import and Export Comics in the main window;
// the results window's and the aliases window's Export and Import.
#include "data/collection/RecordSource.h"
#include "data/transfer/Csv.h"
#include "search/ResultsFrm.h"
#include "search/ResultsRecordSource.h"
#include "side_windows/AliasFrm.h"
#include "tests/CollectionFiles.h"
#include "tests/GridSupport.h"
#include "tests/MainFrmFixture.h"
#include "transfer/ImportFrm.h"
#include "transfer/ImportSummaryFrm.h"
#include "transfer/TransferCommands.h"
#include "widgets/DataControl.h"
#include "widgets/FileChooser.h"
#include "widgets/Ui.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <tuple>

using namespace pulpora;
using namespace pulpora::test;

namespace {

QString csvFixture(const char* name) {
    return fixture(QStringLiteral("csv/") + QLatin1String(name));
}

// Answers every file request with `path` while it lives, keeping what was asked.
class ChosenFile {
public:
    explicit ChosenFile(const QString& path) {
        setFileResponder([this, path](const FileRequest& request) {
            requests << request;
            return path;
        });
    }
    ~ChosenFile() { setFileResponder({}); }
    QList<FileRequest> requests;
};

// Clicks a button of each modal window as it opens, in turn.
QComboBox* target(const ImportFrm& frm, int column) {
    return child<QComboBox>(&frm, QStringLiteral("cboTarget%1").arg(column).toLatin1());
}

QString writeBigCsv(const QTemporaryDir& dir, int rows) {
    const QString path = dir.filePath(QStringLiteral("big.csv"));
    QByteArray text = "Title,Issue\r\n";
    for (int i = 1; i <= rows; ++i)
        text += QStringLiteral("Comic %1,%1\r\n").arg(i).toUtf8();
    writeFile(path, text);
    return path;
}

} // namespace

class TestTransferWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutions(); }
    void mappingWindowShowsTheFile();
    void previewMarksCellsThatNeedANote();
    void changingTheMappingChangesWhatIsStored();
    void cancelLeavesTheCollectionAsItWas();
    void faultOfTheTextHoldsTheImport_data();
    void faultOfTheTextHoldsTheImport();
    void refusesAFileThatIsNoRegularFile();
    void summaryListsAndSavesTheNotes();
    void mainWindowImportsAndExports();
    void exportFormatFollowsTheNameOrTheFilter_data();
    void exportFormatFollowsTheNameOrTheFilter();
    void noImportWhileEditing();
    void resultsExportJustTheMatches();
    void aliasesWindowExportsAndImports();
};

void TestTransferWindows::mappingWindowShowsTheFile() {
    ProgramDir dir(false);
    ImportFrm frm(csvFixture("collection.csv"), dir.collection());
    QCOMPARE(child<QComboBox>(&frm, "cboSeparator")->currentText(), QStringLiteral("Comma"));
    QCOMPARE(child<QComboBox>(&frm, "cboEncoding")->currentText(), QStringLiteral("UTF-8"));
    QVERIFY(child<QCheckBox>(&frm, "chkHeader")->isChecked());
    auto* mapping = child<QTableWidget>(&frm, "grdMapping");
    QCOMPARE(mapping->rowCount(), 13);
    QCOMPARE(mapping->item(1, 0)->text(), QStringLiteral("Issue #"));
    QCOMPARE(mapping->item(1, 1)->text(), QStringLiteral("129"));
    QCOMPARE(target(frm, 0)->currentData().toString(), QStringLiteral("Comic"));
    QCOMPARE(target(frm, 5)->currentText(), QStringLiteral("Written By"));
    QCOMPARE(target(frm, 12)->currentText(), QStringLiteral("Storage"));
    QCOMPARE(child<QComboBox>(&frm, "cboDuplicates")->currentIndex(), 0); // skipped
    // Each list is named by its label, and its entry is read as a screen reader reads it.
    for (const auto& [box, name, entry] : {std::tuple{"cboSeparator", "Separator", "Comma"},
                                           {"cboEncoding", "Characters", "UTF-8"},
                                           {"cboTarget5", "Where Writer goes", "Written By"}}) {
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(child(&frm, box));
        QCOMPARE(spoken->text(QAccessible::Name), QString::fromLatin1(name));
        QCOMPARE(selectedEntries(spoken), QStringList(entry));
    }
    QVERIFY(child<QPushButton>(&frm, "btnImport")->isEnabled());

    // Read as semicolon-separated, the file has one column, and no title.
    child<QComboBox>(&frm, "cboSeparator")->setCurrentIndex(1);
    QCOMPARE(mapping->rowCount(), 1);
    QVERIFY(!child<QPushButton>(&frm, "btnImport")->isEnabled());
    child<QComboBox>(&frm, "cboSeparator")->setCurrentIndex(0);
    QVERIFY(child<QPushButton>(&frm, "btnImport")->isEnabled());
    // With no header, the first row is a comic and the columns are numbered.
    child<QCheckBox>(&frm, "chkHeader")->setChecked(false);
    QCOMPARE(mapping->item(0, 0)->text(), QStringLiteral("Column 1"));
    QCOMPARE(child<QTableWidget>(&frm, "grdPreview")->rowCount(), 10);
}

void TestTransferWindows::previewMarksCellsThatNeedANote() {
    ProgramDir dir(false);
    ImportFrm frm(csvFixture("collection.csv"), dir.collection());
    auto* preview = child<QTableWidget>(&frm, "grdPreview");
    QCOMPARE(preview->rowCount(), 9); // the blank row too: it is skipped on import
    QStringList headings;
    for (int c = 0; c < preview->columnCount(); ++c)
        headings << preview->horizontalHeaderItem(c)->text();
    const int issue = static_cast<int>(headings.indexOf("Issue"));
    const int date = static_cast<int>(headings.indexOf("Date"));
    const int note = static_cast<int>(headings.indexOf("Note"));
    QCOMPARE(headings.last(), QStringLiteral("Note"));
    QCOMPARE(preview->verticalHeaderItem(1)->text(), QStringLiteral("3")); // the file's row
    QCOMPARE(preview->item(0, issue)->text(), QStringLiteral("129"));
    QVERIFY(preview->item(0, issue)->toolTip().isEmpty());
    QCOMPARE(preview->item(0, date)->text(), QStringLiteral("01-Feb-74"));
    QVERIFY(preview->item(0, date)->toolTip().contains(QLatin1String("a month alone")));
    QVERIFY2(preview->item(1, issue)->toolTip().contains(
                 QLatin1String("kept as the Issue Label, with Issue 259")),
             qPrintable(preview->item(1, issue)->toolTip()));
    // The issue as printed has a column of its own, beside the number it is read as.
    const int label = static_cast<int>(headings.indexOf("Issue Label"));
    QCOMPARE(preview->item(1, issue)->text(), QStringLiteral("259"));
    QCOMPARE(preview->item(1, label)->text(), QStringLiteral("FC 259"));
    QCOMPARE(preview->item(0, label)->text(), QString());
    QVERIFY(!preview->item(1, issue)->font().italic());
    QCOMPARE(child<QProgressBar>(&frm, "prgImport")->maximum(), 9);
    QCOMPARE(preview->item(1, note)->text(), QString());
    QCOMPARE(preview->item(0, note)->text(), QStringLiteral("First Punisher"));
    QCOMPARE(preview->item(0, issue)->background(), QBrush());
    QVERIFY(preview->item(1, issue)->background() != QBrush());
}

void TestTransferWindows::changingTheMappingChangesWhatIsStored() {
    ProgramDir dir(false);
    ImportFrm frm(csvFixture("collection.csv"), dir.collection());
    QComboBox* location = target(frm, 12);
    location->setCurrentIndex(location->findData(QStringLiteral("(ignore)")));
    QComboBox* notes = target(frm, 11);
    notes->setCurrentIndex(notes->findData(QStringLiteral("Characters")));
    child<QComboBox>(&frm, "cboDuplicates")->setCurrentIndex(1);
    const ImportSettings settings = frm.settings();
    QCOMPARE(settings.mapping[12].kind, ColumnTarget::Ignore);
    QCOMPARE(settings.duplicates, DuplicateChoice::Add);
    frm.show();
    child<QPushButton>(&frm, "btnImport")->click();
    QCOMPARE(frm.result(), int(QDialog::Accepted));
    QCOMPARE(frm.summary().added, 8);
    QCOMPARE(rows(dir.open(), "SELECT Characters, Note FROM COMICS WHERE Comic = 'Watchmen'"),
             QStringList{"|"});
    QCOMPARE(rows(dir.open(), "SELECT Characters, Note FROM COMICS WHERE Comic = 'X-Men'"),
             QStringList{"|Paid: soon"});
    QCOMPARE(rows(dir.open(), "SELECT Characters FROM COMICS WHERE Comic = 'Amazing Spider-Man'"),
             QStringList{"First Punisher"});
}

void TestTransferWindows::cancelLeavesTheCollectionAsItWas() {
    ProgramDir dir(true);
    QTemporaryDir files;
    const QString path = writeBigCsv(files, 20000);
    const QByteArray before = fileBytes(dir.database());
    MessageLog log;
    ImportFrm frm(path, dir.collection());
    frm.show();
    // Cancel is clicked while the rows are being read, at the first report of progress.
    QTimer::singleShot(0, &frm, [&frm] { child<QPushButton>(&frm, "btnCancel")->click(); });
    child<QPushButton>(&frm, "btnImport")->click();
    QVERIFY(frm.isVisible()); // the window stays open to try again
    QVERIFY(frm.summary().cancelled);
    QVERIFY(log.lastText().contains(QLatin1String("cancelled")));
    QCOMPARE(fileBytes(dir.database()), before);
    QCOMPARE(child<QProgressBar>(&frm, "prgImport")->value(), 0);
    QVERIFY(child<QPushButton>(&frm, "btnImport")->isEnabled());
}

// A quote never closed or a field too large is said above the preview with its row and
// column, wherever in the file it is, and Import waits: nothing is stored.
void TestTransferWindows::faultOfTheTextHoldsTheImport_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("previewed"); // the rows before it in the preview
    QByteArray rows;
    for (int i = 3; i <= 1000; ++i)
        rows += QStringLiteral("Comic %1,%1\r\n").arg(i).toUtf8();
    QTest::newRow("a stray quote in row 2")
        << "Title,Issue\r\n\"Comic 2,2\r\n" + rows
        << "the quote that opens the field at row 2, column 1 is never closed" << 0;
    QTest::newRow("a stray quote past the preview")
        << "Title,Issue\r\nComic 2,2\r\n" + rows + "Comic 1001,\"1001\r\n"
        << "the quote that opens the field at row 1001, column 2 is never closed" << 20;
    QTest::newRow("a field over 1 MB in row 4")
        << "Title,Issue\r\nComic 2,2\r\nComic 3,3\r\n" + QByteArray(2 << 20, 'x') + ",4\r\n"
        << "the field at row 4, column 1 holds more than 1 MB" << 2;
}

void TestTransferWindows::faultOfTheTextHoldsTheImport() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fault);
    QFETCH(int, previewed);
    ProgramDir dir(true);
    QTemporaryDir files;
    const QString path = files.filePath("stray.csv");
    writeFile(path, bytes);
    const QByteArray before = fileBytes(dir.database());
    ImportFrm frm(path, dir.collection());
    auto* said = child<QLabel>(&frm, "lblFault");
    QVERIFY(!said->isHidden());
    QVERIFY2(
        said->text().startsWith(QStringLiteral("The file %1 cannot be read: %2").arg(path, fault)),
        qPrintable(said->text()));
    QCOMPARE(child<QTableWidget>(&frm, "grdPreview")->rowCount(), previewed);
    auto* import = child<QPushButton>(&frm, "btnImport");
    QVERIFY(!import->isEnabled());
    QCOMPARE(import->toolTip(), said->text());
    QTest::mouseClick(import, Qt::LeftButton);
    QCOMPARE(frm.result(), int(QDialog::Rejected));
    QCOMPARE(fileBytes(dir.database()), before);
}

// File > Import Comics on a pipe or /dev/zero says what it is, and no window opens.
void TestTransferWindows::refusesAFileThatIsNoRegularFile() {
    ProgramDir dir(true);
    QTemporaryDir files;
    for (const QString& kind : {QStringLiteral("pipe"), QStringLiteral("link to a device")}) {
        const QString path = specialFile(files.path(), kind);
        ChosenFile chosen(path);
        MessageLog log;
        QVERIFY(!importComicsFromFile(nullptr, dir.collection()));
        QVERIFY2(log.lastText().startsWith(
                     QStringLiteral("The file %1 cannot be read: it is ").arg(path)),
                 qPrintable(log.lastText()));
        QVERIFY2(log.lastText().endsWith(QLatin1String(", not a regular file")),
                 qPrintable(log.lastText()));
    }
}

void TestTransferWindows::summaryListsAndSavesTheNotes() {
    ProgramDir dir(false);
    const QString path = csvFixture("collection.csv");
    const ImportSummary summary = importComics(dir.open(), path, defaultImportSettings(path));
    ImportSummaryFrm frm(summary);
    QVERIFY(child<QLabel>(&frm, "lblSummary")->text().contains(QLatin1String("Added: 8")));
    auto* notes = child<QTableWidget>(&frm, "grdNotes");
    QCOMPARE(notes->rowCount(), summary.notes.size());
    QCOMPARE(notes->item(1, 2)->text(), QStringLiteral("FC 259"));
    QTemporaryDir files;
    ChosenFile chosen(files.filePath("notes.csv"));
    child<QPushButton>(&frm, "btnSaveNotes")->click();
    QCOMPARE(chosen.requests.first().kind, FileRequest::Save);
    const QList<QStringList> saved = readCsvRecords(files.filePath("notes.csv"), CsvFormat{}, 100);
    QCOMPARE(saved.size(), summary.notes.size() + 1);
}

void TestTransferWindows::mainWindowImportsAndExports() {
    MainFrmFixture f;
    auto item = [&](const char* name) {
        return f.window->findChild<QAction*>(QLatin1String(name));
    };
    QCOMPARE(item("mnuFileImport")->text(), QStringLiteral("&Import Comics..."));
    QCOMPARE(item("mnuFileExport")->text(), QStringLiteral("&Export Comics..."));
    {
        ChosenFile chosen(csvFixture("collection.csv"));
        test::importWhenAsked();
        item("mnuFileImport")->trigger();
        QCOMPARE(chosen.requests.first().kind, FileRequest::Open);
    }
    // Watchmen 1 was in the sample already, and is skipped.
    // The rows are read anew beside the window's thread.
    QTRY_COMPARE(f.window->records().recordCount(), 59 + 7);

    // Sorted by publisher, the export follows the window's order.
    f.window->findChild<QAction*>(QStringLiteral("mnuSortPublisher"))->trigger();
    QTemporaryDir files;
    const QString path = files.filePath("all.csv");
    {
        ChosenFile chosen(path);
        item("mnuFileExport")->trigger();
    }
    QVERIFY2(f.log.lastText().contains(QLatin1String("66 comics written")),
             qPrintable(f.log.lastText()));
    const QList<QStringList> written = readCsvRecords(path, CsvFormat{}, 1000);
    QCOMPARE(written.size(), 67);
    QCOMPARE(written[0][0], QStringLiteral("ID"));
    const RecordSource& data = f.window->records();
    for (int row = 0; row < data.recordCount(); ++row)
        QCOMPARE(written[row + 1][0].toLongLong(), data.idAt(row));
}

void TestTransferWindows::exportFormatFollowsTheNameOrTheFilter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("no suffix, the workbook's filter") << "all"
                                                      << "Excel Workbook (*.xlsx)"
                                                      << "all.xlsx" << QByteArray("PK");
    QTest::newRow("no suffix, the CSV filter") << "all"
                                               << "CSV files (*.csv *.txt *.tsv)"
                                               << "all.csv" << QByteArray("ID,");
    QTest::newRow("a workbook's name, the CSV filter") << "all.xlsx"
                                                       << "CSV files (*.csv *.txt *.tsv)"
                                                       << "all.xlsx" << QByteArray("PK");
    QTest::newRow("a CSV name, the workbook's filter") << "all.csv"
                                                       << "Excel Workbook (*.xlsx)"
                                                       << "all.csv" << QByteArray("ID,");
    QTest::newRow("no suffix, all files") << "all"
                                          << "All files (*)"
                                          << "all" << QByteArray("ID,");
}

void TestTransferWindows::exportFormatFollowsTheNameOrTheFilter() {
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    QFETCH(QByteArray, start);
    MainFrmFixture f;
    QTemporaryDir files;
    QStringList offered;
    setFileResponder([&](const FileRequest& request) {
        offered = request.filter.split(QLatin1String(";;"));
        *request.chosenFilter = filter;
        return files.filePath(typed);
    });
    f.window->findChild<QAction*>(QStringLiteral("mnuFileExport"))->trigger();
    setFileResponder({});
    QVERIFY2(offered.contains(filter), qPrintable(offered.join(u'|')));
    QVERIFY2(f.log.lastText().contains(QLatin1String("59 comics written")),
             qPrintable(f.log.lastText()));
    QCOMPARE(QDir(files.path()).entryList(QDir::Files), QStringList{written});
    QVERIFY(fileBytes(files.filePath(written)).startsWith(start));
}

void TestTransferWindows::noImportWhileEditing() {
    MainFrmFixture f;
    f.click("btnEdit");
    ChosenFile chosen(csvFixture("collection.csv"));
    f.window->findChild<QAction*>(QStringLiteral("mnuFileImport"))->trigger();
    QVERIFY(chosen.requests.isEmpty());
    QVERIFY2(f.log.lastText().contains(QLatin1String("being edited")),
             qPrintable(f.log.lastText()));
    QCOMPARE(f.window->records().recordCount(), 59);
}

void TestTransferWindows::resultsExportJustTheMatches() {
    ProgramDir dir;
    MessageLog log;
    ResultsFrm frm(dir.collection(),
                   searchQuery(QStringLiteral("Comic Title"), QStringLiteral("Batman*")));
    QTemporaryDir files;
    const QString path = files.filePath("batman.csv");
    ChosenFile chosen(path);
    child<QPushButton>(&frm, "btnExport")->click();
    QVERIFY2(log.lastText().contains(QLatin1String("comics written")), qPrintable(log.lastText()));
    const QList<QStringList> written = readCsvRecords(path, CsvFormat{}, 1000);
    const RecordSource& data = child<DataControl>(&frm, "Data1")->recordSource();
    QCOMPARE(written.size(), data.recordCount() + 1);
    QVERIFY(data.recordCount() > 1);
    for (int row = 0; row < data.recordCount(); ++row) {
        QCOMPARE(written[row + 1][0].toLongLong(), data.idAt(row)); // in the grid's order
        QVERIFY(written[row + 1][1].startsWith(QLatin1String("Batman")));
    }
}

void TestTransferWindows::aliasesWindowExportsAndImports() {
    ProgramDir dir(false);
    MessageLog log;
    AliasFrm frm(dir.collection());
    {
        ChosenFile chosen(csvFixture("aliases.csv"));
        child<QPushButton>(&frm, "btnImport")->click();
    }
    QVERIFY(log.lastText().contains(QLatin1String("Added: 2")));
    QCOMPARE(child<DataControl>(&frm, "Data1")->recordSource().recordCount(), 2);
    QTemporaryDir files;
    const QString path = files.filePath("aliases.csv");
    {
        ChosenFile chosen(path);
        child<QPushButton>(&frm, "btnExport")->click();
    }
    QCOMPARE(fileBytes(path), "Character,AKA\r\nBatman,Bruce Wayne\r\nSpider-Man,Peter Parker\r\n");
    // The import is one step to take back, and the grid follows it.
    QCOMPARE(dir.collection().history().undoCount(), 1);
    QCOMPARE(dir.collection().undo(), History::Outcome::Done);
    QCOMPARE(rows(dir.open(), "SELECT count(*) FROM Aliases"), QStringList{"0"});
    QTRY_COMPARE(child<DataControl>(&frm, "Data1")->recordSource().recordCount(), 0);
    QCOMPARE(dir.collection().redo(), History::Outcome::Done);
    QCOMPARE(rows(dir.open(), "SELECT Character, AKA FROM Aliases ORDER BY ID"),
             (QStringList{"Batman|Bruce Wayne", "Spider-Man|Peter Parker"}));
    QTRY_COMPARE(child<DataControl>(&frm, "Data1")->recordSource().recordCount(), 2);
}

QTEST_MAIN(TestTransferWindows)
#include "test_transfer_windows.moc"
