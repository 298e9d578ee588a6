/*
 * Checks how comics travel between CSV files, a collection and exported CSV or XLSX files, through
 * single functions, through runCommandLine and through the built program. The import tests follow
 * the data's path: the format is detected, records are read, headers are mapped to columns, cells
 * are converted and rows are stored, and an ImportSummary tells what was added, updated, skipped
 * or noted. What is written goes into temporary folders and is looked at from outside, by SQL,
 * file bytes or the sheet's XML. The fault hook outlives a test, so the test that sets it clears
 * it again.
 */
#include "app/CommandLine.h"
#include "data/collection/Collection.h"
#include "data/collection/IssueNotes.h"
#include "data/collection/Schema.h"
#include "data/engine/FaultPoint.h"
#include "data/engine/Sqlite.h"
#include "data/files/PartFiles.h"
#include "data/transfer/ComicImport.h"
#include "data/transfer/Csv.h"
#include "data/transfer/CsvExport.h"
#include "data/transfer/XlsxExport.h"
#include "tests/CollectionFiles.h"
#include "tests/ComicGenerator.h"
#include "tests/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QThread>
#include <QXmlStreamReader>

#include <algorithm>
#include <atomic>

using namespace pulpora;
using namespace pulpora::test;

namespace {

QString csvFixture(const char* name) {
    return fixture(QStringLiteral("csv/") + QLatin1String(name));
}

// Imports `csv` into the collection of `dir` as `pulpora --import` does: its exit status,
// and what it said on standard error.
std::pair<int, QString> importOnCommandLine(const ProgramDir& dir, const QString& csv) {
    // Collected because runCommandLine needs a stream for it, but not returned: the callers look
    // at the exit status and at standard error, where the summary of a successful import goes as
    // well as a failure's message.
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int status = runCommandLine({"pulpora", "--import", csv, "--collection", dir.database()},
                                      outStream, errStream);
    return {status, err};
}

// One comic's columns by title, "|"-joined, as the file holds them.
QString comic(const Database& db, const QString& title, const QString& columns) {
    // A single quote in the title is doubled, so that a title such as Archie's stays inside its
    // SQL literal. The columns go in as they are, so callers bracket names that hold a space, such
    // as [Issue Label].
    const QStringList found =
        rows(db, QStringLiteral("SELECT %1 FROM COMICS WHERE Comic = '%2'")
                     .arg(columns, QString(title).replace(QLatin1Char('\''), QLatin1String("''"))));
    // One matching row is expected. With none or several the text is "<0 rows>" or "<2 rows>",
    // which matches no expected value and tells in the failure message what went wrong.
    return found.size() == 1 ? found.first() : QStringLiteral("<%1 rows>").arg(found.size());
}

// A spreadsheet's UTF-8 file: a header, 1,000 rows with Astérix and a Japanese title among
// them, and `last` as row 1002.
QByteArray thousandRowsAnd(const QByteArray& last) {
    // The header is row 1, the two accented titles are rows 2 and 3, and the loop's "Comic 3" to
    // "Comic 1000" fill rows 4 to 1001. So "Comic n" stands in row n + 1, and `last` lands in row
    // 1002, the number that its notes must give.
    QByteArray text = "Title,Issue\r\nAst\xC3\xA9rix le Gaulois,1\r\n"
                      "\xE3\x83\x89\xE3\x83\xA9\xE3\x82\xB4\xE3\x83\xB3\xE3\x83\x9C\xE3\x83"
                      "\xBC\xE3\x83\xAB,2\r\n";
    for (int i = 3; i <= 1000; ++i)
        text += QStringLiteral("Comic %1,%1\r\n").arg(i).toUtf8();
    return text + last + "\r\n";
}

// A new, empty collection, with a file of `text` beside it to import as it would be by
// default.
struct RowsToImport {
    // The body runs after the members below are made, in the order they are declared: dir first,
    // since path and db are both taken from it. They are destroyed the other way round, so the
    // connection closes before the folder's object goes. Keep dir first when adding members.
    explicit RowsToImport(const QByteArray& text) { writeFile(path, text); }
    // The settings are worked out from the file anew at each call: separator, encoding, header and
    // mapping as detected, and duplicates skipped, which is what handlesDuplicates shows the
    // default to be.
    ImportSummary import() const { return importComics(db, path, defaultImportSettings(path)); }
    ProgramDir dir{false};
    QString path = dir.file(QStringLiteral("rows.csv"));
    Database db = dir.open();
};

// The format detectCsvFormat finds in a file of these bytes.
CsvFormat formatOf(const QByteArray& bytes) {
    // detectCsvFormat takes a path, so the bytes have to be a file first. The folder is removed on
    // return; the CsvFormat handed back is a value and does not need the file any more.
    QTemporaryDir dir;
    const QString path = dir.filePath("file.csv");
    writeFile(path, bytes);
    return detectCsvFormat(path);
}

// Each note as "row|column|value|note".
QStringList noteLines(const ImportSummary& summary) {
    QStringList lines;
    // The three texts go through one arg call with several arguments, which fills the places in a
    // single pass. Chained calls would look for places again in what was just filled in, and a
    // cell that holds "%3" would be changed.
    for (const ImportNote& n : summary.notes)
        lines << QStringLiteral("%1|%2|%3|%4").arg(n.row).arg(n.column, n.value, n.note);
    return lines;
}

// One cell as the XML has it. style is the index of an entry in the workbook's cellXfs list, so it
// means something only together with the list that cellStyles returns for the same workbook.
struct SheetCell {
    QString type; // "inlineStr", or empty for a number
    int style = 0;
    QString value;
};

// The cells of a sheet by reference ("B2"), with their text or number.
QHash<QString, SheetCell> sheetCells(const QByteArray& xml) {
    QHash<QString, SheetCell> cells;
    QXmlStreamReader reader(xml);
    QString ref;
    // atEnd is also true once the reader meets an error, so XML that is not well formed ends the
    // loop and yields the cells read up to there. A test then fails on a cell that is missing.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("c")) {
            // A cell's v or t element comes inside its c element, so ref is kept from the one to
            // the other. The entry is made when the cell opens, so a cell with a style but no text
            // is in the result too, with an empty value.
            ref = reader.attributes().value("r").toString();
            cells[ref] = {reader.attributes().value("t").toString(),
                          reader.attributes().value("s").toInt(),
                          {}};
        } else if (reader.isStartElement() &&
                   (reader.name() == QLatin1String("v") || reader.name() == QLatin1String("t"))) {
            // Text is added, not assigned, since a cell may hold more than one t element.
            // readElementText also takes in the closing tag, and the loop goes on after it.
            cells[ref].value += reader.readElementText();
        }
    }
    return cells;
}

// The two properties of a cell style that the tests ask for, already looked up: format and bold
// come from the numFmt and font that an xf entry refers to by number.
struct CellStyle {
    QString format; // the number format's code, empty for a built-in one
    bool bold = false;
};

// The cell styles of a workbook's styles.xml, in their order.
QList<CellStyle> cellStyles(const QByteArray& xml) {
    // Formats are found by their id and fonts by their position. Both lists come before cellXfs in
    // a styles.xml, so they are complete when the xf entries refer to them. An id that is not in
    // the list is a built-in format, and value() gives the empty text for it.
    QHash<int, QString> formats;
    QList<bool> boldFonts;
    QList<CellStyle> styles;
    QXmlStreamReader reader(xml);
    // On between the start and the end of cellXfs only. The cellStyleXfs list holds xf elements
    // too, and counting those would shift the positions that a cell's s attribute refers to.
    bool inCellStyles = false;
    while (!reader.atEnd()) {
        reader.readNext();
        const auto name = reader.name();
        if (reader.isStartElement() && name == QLatin1String("numFmt"))
            formats[reader.attributes().value("numFmtId").toInt()] =
                reader.attributes().value("formatCode").toString();
        else if (reader.isStartElement() && name == QLatin1String("font"))
            boldFonts << false;
        else if (reader.isStartElement() && name == QLatin1String("b"))
            boldFonts.last() = true;
        else if (name == QLatin1String("cellXfs"))
            inCellStyles = reader.isStartElement();
        else if (inCellStyles && reader.isStartElement() && name == QLatin1String("xf"))
            styles << CellStyle{formats.value(reader.attributes().value("numFmtId").toInt()),
                                boldFonts.value(reader.attributes().value("fontId").toInt())};
    }
    return styles;
}

} // namespace

// QtTest runs the slots in the order declared here, wherever their bodies stand, and calls a slot
// ending in _data first to fill the rows of the test of that name. A new slot must be declared in
// this list for it to run at all.
class TestTransfer : public QObject {
    Q_OBJECT
private slots:
    void detectsTheFormat_data();
    void detectsTheFormat();
    void detectsTheSeparator_data();
    void detectsTheSeparator();
    void detectsTheEncoding_data();
    void detectsTheEncoding();
    void readsQuotedFields();
    void keepsABareQuoteInItsCell_data();
    void keepsAFieldThatTheBlockEndCuts_data();
    void keepsAFieldThatTheBlockEndCuts();
    void keepsABareQuoteInItsCell();
    void mapsCommonHeaders_data();
    void mapsCommonHeaders();
    void convertsCells_data();
    void convertsCells();
    void convertsARegionsCells_data();
    void convertsARegionsCells();
    void coverColumn_data();
    void coverColumn();
    void importsIssuesAsPrinted_data();
    void importsIssuesAsPrinted();
    void issueOfTwoColumnsSetOnce();
    void movesIssueNotesOfEarlierImports();
    void importsASpreadsheet();
    void importsDecimalCommasAndWindows1252();
    void keepsUtf8AroundOneBadByte();
    void notesEachCellWithBytesThatAreNotUtf8_data();
    void notesEachCellWithBytesThatAreNotUtf8();
    void refusesAFileWithNoTitle();
    void handlesDuplicates();
    void keepsOrGivesEachId_data();
    void keepsOrGivesEachId();
    void notesKeepTheFilesOrder();
    void importUndoneAsOneStep();
    void cancelOrFailureLeavesTheFileAsItWas_data();
    void cancelOrFailureLeavesTheFileAsItWas();
    void largeImportKeepsTheSchema();
    void savesTheNotes();
    void roundTripsTheSampleCollection();
    void exportAppearsWholeOrNotAtAll();
    void exportsAWorkbook();
    void writesEachCellAsTheSheetReadsIt_data();
    void writesEachCellAsTheSheetReadsIt();
    void workbookAppearsWholeOrNotAtAll();
    void exportClearsWhatAStoppedOneLeft();
    void roundTripsTheAliases();
    void commandLine_data();
    void commandLine();
    void commandLineImportsAndExports();
    void commandLineMapsColumns_data();
    void commandLineMapsColumns();
    void commandLineHandlesDuplicates_data();
    void commandLineHandlesDuplicates();
    void commandLineForcesTheEncoding_data();
    void commandLineForcesTheEncoding();
    void commandLineRefusesWhatIsNoCollection_data();
    void commandLineRefusesWhatIsNoCollection();
    void failedImportLeavesNoNewCollection();
    void programRunsWithoutADisplay_data();
    void programRunsWithoutADisplay();
    void manualPageListsEveryOption();
    void refusesWhatIsNoRegularFile_data();
    void refusesWhatIsNoRegularFile();
    void refusesAFieldOverOneMegabyte_data();
    void refusesAFieldOverOneMegabyte();
    void reportsAQuoteThatIsNotClosed_data();
    void reportsAQuoteThatIsNotClosed();
    void faultFarIntoTheFileImportsNothing();
    void readsTheSeedsAsPythonsCsvModule_data();
    void readsTheSeedsAsPythonsCsvModule();
};

void TestTransfer::detectsTheFormat_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("windows1252");
    QTest::addColumn<bool>("bom");
    QTest::addColumn<bool>("header");
    // The first three headers, joined. A file without a header row has none of its own, and
    // columnHeaders then numbers the columns from 1, as the third row expects.
    QTest::addColumn<QString>("headers");
    QTest::newRow("comma, UTF-8 with a mark")
        << "collection.csv"
        << "," << false << true << true << "Title|Issue #|Publisher";
    QTest::newRow("semicolon, Windows-1252")
        << "european.csv"
        << ";" << true << false << true << "Title|Issue|Publisher";
    QTest::newRow("tab, no header")
        << "noheader.tsv"
        << "\t" << false << false << false << "Column 1|Column 2|Column 3";
}

void TestTransfer::detectsTheFormat() {
    QFETCH(QString, file);
    QFETCH(QString, separator);
    QFETCH(bool, windows1252);
    QFETCH(bool, bom);
    QFETCH(bool, header);
    QFETCH(QString, headers);
    // defaultImportSettings detects the format itself, so this checks the detection as an import
    // uses it. The mapping that it also makes is left to mapsCommonHeaders.
    const ImportSettings settings = defaultImportSettings(csvFixture(file.toUtf8()));
    QCOMPARE(QString(settings.format.separator), separator);
    QCOMPARE(settings.format.encoding == CsvEncoding::Windows1252, windows1252);
    QCOMPARE(settings.format.bom, bom);
    QCOMPARE(settings.format.hasHeader, header);
    // One record is enough for the headers: it is the header row when there is one, and otherwise
    // the first row of data, from which columnHeaders needs just the number of cells.
    const QStringList first = readCsvRecords(csvFixture(file.toUtf8()), settings.format, 1).first();
    QCOMPARE(columnHeaders(first, header).mid(0, 3).join(QLatin1Char('|')), headers);
}

void TestTransfer::detectsTheSeparator_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("separator");
    // Counting in the first line alone would choose the comma, three against one semicolon. The
    // semicolon splits both lines into two fields, while the comma makes four of the header and
    // one of the row.
    QTest::newRow("commas in the header of a semicolon file")
        << QByteArray("Title;Notes (grade, box, shelf, row)\r\nBatman;NM\r\n") << ";";
    // Here no separator gives all the lines the same number of fields: the semicolon makes three
    // of the header and two of each row. It must still win over the comma, which splits nothing
    // but the header.
    QTest::newRow("commas in the header, and its rows' last empty cells left out")
        << QByteArray("Title;Notes (grade, box, shelf, row);Price\r\nBatman;NM\r\nSuperman;VF\r\n")
        << ";";
    // Two of the four lines hold a semicolon, but all four hold exactly one comma. A separator
    // found in some rows only is text inside a cell.
    QTest::newRow("semicolons in the cells of a comma file")
        << QByteArray("Title,Notes\r\nBatman,NM; box 3\r\nSuperman,VF; box 4\r\nSandman,VG\r\n")
        << ",";
    // Both rows hold one comma and one tab each, so the rows alone would fit either. The header
    // holds a tab and no comma, which settles it.
    QTest::newRow("tabs, with commas in every row")
        << QByteArray("Title\tIssue\r\nBatman, Vol. 2\t1\r\nSuperman, Vol. 1\t2\r\n") << "\t";
}

void TestTransfer::detectsTheSeparator() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, separator);
    QCOMPARE(QString(formatOf(bytes).separator), separator);
}

void TestTransfer::detectsTheEncoding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("windows1252");
    // Bytes beyond ASCII that form whole UTF-8 characters speak for UTF-8. In the second row a
    // single 0xFF stands against the ten accented and Japanese characters of rows 2 and 3 and does
    // not turn the choice.
    QTest::newRow("UTF-8 throughout") << thousandRowsAnd("Sandman,7") << false;
    QTest::newRow("UTF-8 but for one 0xFF") << thousandRowsAnd("Sand\xFFman,7") << false;
    QTest::newRow("Windows-1252 accents")
        << QByteArray("Title,Issue\r\nAst\xE9rix le Gaulois,1\r\nL'\xC9t\xE9 indien,2\r\n") << true;
    // The first two bytes are a valid UTF-8 pair, but the three bytes that follow, 0xE9, 0xE0 and
    // 0xE9, are each followed by ASCII and begin no whole character. Three against one makes it
    // Windows-1252.
    QTest::newRow("Windows-1252 with a pair that is valid UTF-8")
        << QByteArray("Title\r\n\xC3\xA9t\xE9 \xE0 Paris\r\nCaf\xE9\r\n") << true;
    // The same byte that is outweighed in a UTF-8 file decides here, because nothing else in the
    // file is beyond ASCII and so nothing speaks for UTF-8.
    QTest::newRow("ASCII but for one 0xFF") << QByteArray("Title\r\nSand\xFFman\r\n") << true;
    // Six whole accented characters come before the last one, which has two of its three bytes. A
    // character cut off by the end of the file does not count against UTF-8 when others are whole.
    QTest::newRow("UTF-8 cut short at the end")
        << QByteArray("Title\r\nAst\xC3\xA9rix\r\n\xC3\x89t\xC3\xA9 \xC3\xA0 Paris\r\n"
                      "Caf\xC3\xA9 cr\xC3\xA8me\r\nDragon \xE3\x81")
        << false;
    // 0xE9 (é) and 0xC3 (Ã) also begin UTF-8 characters, cut short here by the end.
    QTest::newRow("Windows-1252 whose one accent is the last byte")
        << QByteArray("Title\r\nBatman\r\nCaf\xE9") << true;
    // "Batman" with its line end is 8 bytes, so 10,000 of them put the accent beyond 80,000 bytes,
    // in the second block of 64 KB. Detection has to read to the end of the file to see it.
    QTest::newRow("Windows-1252 whose last byte, its one accent, is past the first block")
        << "Title\r\n" + QByteArray("Batman\r\n").repeated(10000) + "Caf\xC3" << true;
}

void TestTransfer::detectsTheEncoding() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, windows1252);
    QCOMPARE(formatOf(bytes).encoding == CsvEncoding::Windows1252, windows1252);
}

void TestTransfer::readsQuotedFields() {
    const QString path = csvFixture("collection.csv");
    const QList<QStringList> records = readCsvRecords(path, detectCsvFormat(path), 100);
    QCOMPARE(records.size(), 10); // the blank spreadsheet row is a record of empty cells
    QCOMPARE(records[0].first(), QStringLiteral("Title")); // the mark is not part of it
    // The comma inside the quotes belongs to the amount. If it split the field, each later cell of
    // the record would be one place off, and the count of 13 cells checked below guards the same
    // thing in a row with a line break.
    QCOMPARE(records[1][8], QStringLiteral("$1,250.00"));
    QCOMPARE(records[3][11], QStringLiteral("Set of four,\nbagged and boarded"));
    QCOMPARE(records[3].size(), 13);
    QCOMPARE(records[6][0], QStringLiteral("The \"Killing\" Joke"));
    // The count must agree with what reading yields: the header, eight comics and the blank row.
    // Counting line ends would give more, since the field checked above runs over two lines.
    QCOMPARE(countCsvRecords(path, detectCsvFormat(path)), 10);
}

// A quote opens a quoted field only as its first character; elsewhere it is the cell's own,
// as a spreadsheet writes inches, and the records after it stay whole.
void TestTransfer::keepsABareQuoteInItsCell_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("records"); // each "|"-joined
    // If the quote after 12 opened a quoted field, it would take in the line end and the next row.
    // The row after it is in the expected list for that reason: it shows that the reader is still
    // in step.
    QTest::newRow("inside the last field")
        << QByteArray("Title,Issue,Notes\r\nBatman,1,12\" statue\r\nSuperman,2,boxed\r\n")
        << QStringList{"Title|Issue|Notes", "Batman|1|12\" statue", "Superman|2|boxed"};
    QTest::newRow("ending a field before the separator")
        << QByteArray("Title,Notes,Issue\nBatman,12\",1\nSuperman,boxed,2\n")
        << QStringList{"Title|Notes|Issue", "Batman|12\"|1", "Superman|boxed|2"};
    QTest::newRow("two in a field, of a semicolon file")
        << QByteArray("Title;Notes\r\nBatman;12\" x 9\" print\r\nSuperman;boxed\r\n")
        << QStringList{"Title|Notes", "Batman|12\" x 9\" print", "Superman|boxed"};
    // The quote is the second character of this field, after a space, so it opens nothing. The
    // space is kept as well, as is the quote that comes after the word.
    QTest::newRow("after a space that opens the field")
        << QByteArray("Title,Notes\r\nBatman, \"Dark\" edition\r\nSuperman,boxed\r\n")
        << QStringList{"Title|Notes", "Batman| \"Dark\" edition", "Superman|boxed"};
}

void TestTransfer::keepsABareQuoteInItsCell() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, records);
    QTemporaryDir dir;
    const QString path = dir.filePath("file.csv");
    writeFile(path, bytes);
    QStringList read;
    for (const QStringList& record : readCsvRecords(path, detectCsvFormat(path), 10))
        read << record.join(QLatin1Char('|'));
    QCOMPARE(read, records);
}

// The file is read 64 KB at a time: a record whose bytes the first block's end cuts at
// `cut` is read whole all the same.
void TestTransfer::keepsAFieldThatTheBlockEndCuts_data() {
    QTest::addColumn<QByteArray>("record");
    // The number of the record's bytes that lie in the first block. Each is counted by hand to
    // fall inside something that must not be split, so a change to a record needs its cut counted
    // again.
    QTest::addColumn<int>("cut");
    QTest::addColumn<QStringList>("fields");
    // Ast,"Caf is eight bytes and 0xC3 the ninth, so the block ends between the two bytes of the
    // é. The field also holds a comma, doubled quotes and a line break, which depend on the reader
    // still knowing that it is inside quotes.
    QTest::newRow("a quoted field, inside an accented letter")
        << QByteArray("Ast,\"Caf\xC3\xA9, \"\"cr\xC3\xA8me\"\"\nbagged\"\r\n") << 9
        << QStringList{"Ast", "Caf\u00e9, \"cr\u00e8me\"\nbagged"};
    // "Dragon " is seven bytes, and a cut of 9 leaves two of the first Japanese character's three
    // bytes in the first block.
    QTest::newRow("an unquoted field, inside a character of three bytes")
        << QByteArray("Dragon \xE3\x83\x89\xE3\x83\xA9,7\r\n") << 9
        << QStringList{"Dragon \u30c9\u30e9", "7"};
    // The opening quote, "The " and the first of the two quotes make six bytes. Taken alone, that
    // last quote would close the field; whether it does is known only from the next block.
    QTest::newRow("between the quotes of a doubled one")
        << QByteArray("\"The \"\"Killing\"\" Joke\",3\r\n") << 6
        << QStringList{"The \"Killing\" Joke", "3"};
    // "Batman,1" and the CR are nine bytes. The LF that opens the next block must be taken as part
    // of the same line end, or an empty record would appear between this row and the last.
    QTest::newRow("between the CR and LF that end it")
        << QByteArray("Batman,1\r\n") << 9 << QStringList{"Batman", "1"};
}

void TestTransfer::keepsAFieldThatTheBlockEndCuts() {
    QFETCH(QByteArray, record);
    QFETCH(int, cut);
    QFETCH(QStringList, fields);
    const QByteArray head = "Title,Notes\r\nFiller,";
    // Makes everything before the record exactly 65536 - cut bytes long. The head is 20 bytes and
    // the line end after the filler 2, so a cut of 9 needs 65,505 bytes of filler: the record then
    // starts at 65,527 and its ninth byte is the last of the block.
    const QByteArray filler(65536 - head.size() - 2 - cut, 'x');
    QTemporaryDir dir;
    const QString path = dir.filePath("file.csv");
    writeFile(path, head + filler + "\r\n" + record + "Last,9\r\n");
    // A default CsvFormat, which reads commas and UTF-8, is used instead of detection, so the
    // result depends on the reader alone. The header is given back as a record like the others.
    CsvFormat format;
    QCOMPARE(readCsvRecords(path, format, 10),
             (QList<QStringList>{{"Title", "Notes"}, {"Filler", filler}, fields, {"Last", "9"}}));
}

void TestTransfer::mapsCommonHeaders_data() {
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QStringList>("columns"); // "" for a column kept in the Note
    // A column is given to one header. "Issue #" comes first and takes Issue, so "No.", which maps
    // to Issue when it stands alone, is left for the Note here.
    QTest::newRow("spreadsheet names")
        << QStringList{"Title",          "Issue #",        "No.",
                       "Cover Date",     "Grade",          "Writer",
                       "Pencils",        "Inks",           "Qty",
                       "Price",          "Purchase Price", "Guide Value",
                       "Near Mint Value"}
        << QStringList{"Comic",          "Issue",         "",          "Date",   "Condition",
                       "Story",          "Penciler",      "Inker",     "Copies", "Cover Price",
                       "Purchase Price", "Current Value", "Mint Value"};
    QTest::newRow("case, spaces and punctuation")
        << QStringList{"  TITLE ", "issue_no", "cover-price", "CURRENT VALUE", "Shelf"}
        << QStringList{"Comic", "Issue", "Cover Price", "Current Value", ""};
    QTest::newRow("series is the title unless a title is there")
        << QStringList{"Series", "Number", "Year"} << QStringList{"Comic", "Issue", "Date"};
    // Series means the title of the comic when no header says Title, as in the row above, and the
    // Series Title when one does. In the same way Paid takes the Purchase Price, and Cost, which
    // would map to it alone, goes to the Note.
    QTest::newRow("series beside a title is its story")
        << QStringList{"Series", "Title", "Paid", "Cost"}
        << QStringList{"Series Title", "Comic", "Purchase Price", ""};
    // Every name of what the collector paid, however it is written.
    for (const char* paid : {"Cost", "Cost Basis", "COST_BASIS", "Paid", "Price Paid",
                             "purchase-price", "Bought For:", "Amount Paid", " amount  PAID "})
        QTest::newRow(paid) << QStringList{"Title", paid, "Price"}
                            << QStringList{"Comic", "Purchase Price", "Cover Price"};
    // What tells one copy from another, each under every name it is commonly given.
    const struct {
        // The collection's column that each of the headers beside it must reach.
        const char* column;
        QStringList headers;
    } copyNames[] = {
        {"Volume", {"Vol", "Volume", "Vol."}},
        {"Issue Label", {"Issue Label", "Issue Text", "Number As Printed"}},
        {"Variant", {"Variant", "Cover Variant"}},
        {"Printing", {"Printing", "Print"}},
        {"Barcode", {"UPC", "Barcode", "EAN"}},
        {"ISBN", {"ISBN"}},
        {"Grader", {"Grader", "Grading Company", "Slab"}},
        {"Certificate", {"Cert", "Cert #", "Certificate", "Certification Number"}},
        {"Purchase Date", {"Purchase Date", "Date Bought", "Bought On"}},
        {"Seller", {"Seller", "Bought From", "Store", "Dealer"}},
        {"Storage", {"Storage", "Box", "Location"}},
        {"Signed", {"Signed", "Signature", "Autographed"}},
    };
    // Each header is tried in a mapping of its own beside "Title", so one name for a column cannot
    // take it from another. The header is also the row's name, so a failure tells which spelling
    // is not known.
    for (const auto& names : copyNames)
        for (const QString& header : names.headers)
            QTest::newRow(qPrintable(header))
                << QStringList{"Title", header} << QStringList{"Comic", names.column};
    QTest::newRow("the program's own export")
        << QStringList{"ID", "Comic", "Mint Value", "Of Part", "Checker", "Series Title"}
        << QStringList{"ID", "Comic", "Mint Value", "Of Part", "Checker", "Series Title"};
}

void TestTransfer::mapsCommonHeaders() {
    QFETCH(QStringList, headers);
    QFETCH(QStringList, columns);
    QStringList mapped;
    // A target of any other kind is written as an empty text: the columns expected as "" are those
    // that go to no column of the collection.
    for (const ColumnTarget& t : automaticMapping(headers))
        mapped << (t.kind == ColumnTarget::Column ? t.column : QString());
    QCOMPARE(mapped, columns);
}

void TestTransfer::convertsCells_data() {
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("decimalComma");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("stored"); // invalid: nothing stored in the column
    QTest::addColumn<QString>("note");    // the Note the row gets
    // Whether the row also gets an ImportNote. One is due when the stored value says less or more
    // than the cell did, or when the cell did not fit its column at all.
    QTest::addColumn<bool>("reported");
    const QVariant none;
    QTest::newRow("ISO date") << "Date"
                              << "1994-06-19" << false << "Date" << QVariant("1994-06-19") << ""
                              << false;
    QTest::newRow("ISO date of a year before 1000")
        << "Date"
        << "0950-03-07" << false << "Date" << QVariant("0950-03-07") << "" << false;
    QTest::newRow("day-month-year")
        << "Date"
        << "19-Jun-94" << false << "Date" << QVariant("1994-06-19") << "" << false;
    QTest::newRow("month/day/year")
        << "Date"
        << "6/19/1994" << false << "Date" << QVariant("1994-06-19") << "" << false;
    // A month without a day is stored as its first day, and a bare year as the first of January.
    // The day is made up, so the cell is reported, though nothing goes into the row's Note.
    QTest::newRow("short month and year")
        << "Date"
        << "Jun 1994" << false << "Date" << QVariant("1994-06-01") << "" << true;
    QTest::newRow("month and year")
        << "Date"
        << "June 1994" << false << "Date" << QVariant("1994-06-01") << "" << true;
    QTest::newRow("bare year") << "Date"
                               << "1994" << false << "Date" << QVariant("1994-01-01") << "" << true;
    // What does not fit the column is not lost: it goes into the Note behind the header's own
    // name, and is reported. The same happens to amounts, copies and purchase dates further down.
    QTest::newRow("not a date") << "Date"
                                << "summer" << false << "Date" << none << "Date: summer" << true;
    QTest::newRow("dollars with thousands")
        << "Value"
        << "$1,234.50" << false << "Current Value" << QVariant(1234.5) << "" << false;
    QTest::newRow("pounds") << "Price"
                            << "£0.25" << false << "Cover Price" << QVariant(0.25) << "" << false;
    QTest::newRow("euros with a decimal comma")
        << "Price"
        << "1.234,56 €" << true << "Cover Price" << QVariant(1234.56) << "" << false;
    // A semicolon file sets the decimal comma but does not forbid the point: with one point and
    // two digits after it, "3.50" is 3.5 and not 350.
    QTest::newRow("decimal point in a semicolon file")
        << "Price"
        << "3.50" << true << "Cover Price" << QVariant(3.5) << "" << false;
    // Amounts keep four decimals. 0.12345 lies half-way between 0.1234 and 0.1235, and the even
    // last digit, 4, is taken.
    QTest::newRow("five decimals round half to even")
        << "Price"
        << "0.12345" << false << "Cover Price" << QVariant(0.1234) << "" << false;
    QTest::newRow("five decimals round up")
        << "Price"
        << "0.12365" << false << "Cover Price" << QVariant(0.1236) << "" << false;
    QTest::newRow("not an amount")
        << "Paid"
        << "free" << false << "Purchase Price" << none << "Paid: free" << true;
    QTest::newRow("grade as typed")
        << "Grade"
        << "VG/F" << false << "Condition" << QVariant("VG/F") << "" << false;
    QTest::newRow("graded copy") << "Grade"
                                 << "CGC 9.8" << false << "Condition" << QVariant("CGC 9.8") << ""
                                 << false;
    // The hash is a way to write an issue number and tells nothing more, so it is dropped without
    // a report. The number is stored as an integer, hence the qint64.
    QTest::newRow("issue with a hash")
        << "Issue"
        << "#94" << false << "Issue" << QVariant(qint64(94)) << "" << false;
    QTest::newRow("half issue") << "Issue"
                                << "1/2" << false << "Issue" << QVariant(0.5) << "" << true;
    // The column checked here is the Issue Label, which keeps the cell as printed. The Issue gets
    // a number as well: importsASpreadsheet finds 1 there for the same "1-4".
    QTest::newRow("issue range") << "Issue #"
                                 << "1-4" << false << "Issue Label" << QVariant("1-4") << ""
                                 << true;
    QTest::newRow("letters in the issue")
        << "No."
        << "FC 259" << false << "Issue" << QVariant(qint64(259)) << "" << true;
    QTest::newRow("annual") << "Issue"
                            << "Annual 2" << false << "Issue" << QVariant(qint64(2)) << "" << true;
    // With no digit to take a number from, the text goes to the Issue Label and not to the Note,
    // since the label exists for issues that are no plain number.
    QTest::newRow("no number") << "Issue"
                               << "NN" << false << "Issue Label" << QVariant("NN") << "" << true;
    QTest::newRow("purchase date")
        << "Date Bought"
        << "3/14/2021" << false << "Purchase Date" << QVariant("2021-03-14") << "" << false;
    QTest::newRow("purchase date not a date")
        << "Bought On"
        << "at the con" << false << "Purchase Date" << none << "Bought On: at the con" << true;
    QTest::newRow("copies") << "Qty"
                            << "3" << false << "Copies" << QVariant(qint64(3)) << "" << false;
    QTest::newRow("copies not a number")
        << "Qty"
        << "a few" << false << "Copies" << none << "Qty: a few" << true;
    QTest::newRow("storage") << "Box"
                             << "Long box 3" << false << "Storage" << QVariant("Long box 3") << ""
                             << false;
    // An empty column name finds no value, so the stored one is invalid. The cell goes whole into
    // the Note under its header, which is the ordinary way for a column without a match and is
    // therefore not reported.
    QTest::newRow("unmapped column")
        << "Shelf"
        << "Long box 3" << false << "" << none << "Shelf: Long box 3" << false;
}

void TestTransfer::convertsCells() {
    QFETCH(QString, header);
    QFETCH(QString, cell);
    QFETCH(bool, decimalComma);
    QFETCH(QString, column);
    QFETCH(QVariant, stored);
    QFETCH(QString, note);
    QFETCH(bool, reported);
    ImportSettings settings;
    // convertRow gets no other hint about the decimal comma than the separator: a file that
    // separates by semicolons is taken to write 1.234,56.
    settings.format.separator = decimalComma ? QLatin1Char(';') : QLatin1Char(',');
    settings.mapping = automaticMapping({header});
    // The last argument is the row's number in the file, counted with the header as row 1.
    // convertRow only carries it into the notes, where it is checked below.
    const ConvertedRow row = convertRow({header}, {cell}, settings, 2);
    // value() of a column that was not set is an invalid QVariant, which is what `none` holds. An
    // empty text or a zero stored in its place would not be equal to it.
    QCOMPARE(row.value(column), stored);
    QCOMPARE(row.value(u"Note").toString(), note);
    QCOMPARE(row.notes.size(), reported ? 1 : 0);
    if (reported) {
        QCOMPARE(row.notes.first().row, 2);
        QCOMPARE(row.notes.first().column, header);
        QCOMPARE(row.notes.first().value, cell);
    }
}

// A file from the collector's own region: its decimal commas, its dates and its months.
void TestTransfer::convertsARegionsCells_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("German amount") << "de_DE"
                                   << "Price"
                                   << "1.234,56"
                                   << "Cover Price" << QVariant(1234.56);
    QTest::newRow("German amount in euros") << "de_DE"
                                            << "Price"
                                            << "12,50 €"
                                            << "Cover Price" << QVariant(12.5);
    // With both marks in an amount, the one that comes last is the decimal mark. So "1,234.56" is
    // the same 1234.56 in a German region as "1.234,56" is two rows above.
    QTest::newRow("American amount in Germany") << "de_DE"
                                                << "Price"
                                                << "1,234.56"
                                                << "Cover Price" << QVariant(1234.56);
    QTest::newRow("German date") << "de_DE"
                                 << "Date"
                                 << "24.12.2025"
                                 << "Date" << QVariant("2025-12-24");
    QTest::newRow("German month") << "de_DE"
                                  << "Date"
                                  << "März 1994"
                                  << "Date" << QVariant("1994-03-01");
    // The names of the months are tried in English as well as in the region's language, since a
    // file may come from elsewhere.
    QTest::newRow("English month in Germany") << "de_DE"
                                              << "Date"
                                              << "Jun 1994"
                                              << "Date" << QVariant("1994-06-01");
    QTest::newRow("French month") << "fr_FR"
                                  << "Date"
                                  << "févr. 1994"
                                  << "Date" << QVariant("1994-02-01");
    // In France the day comes first, so this is the 5th of March. Without a region of that kind
    // the first number is the month, as "6/19/1994" shows in convertsCells_data.
    QTest::newRow("French day first") << "fr_FR"
                                      << "Date"
                                      << "05/03/1994"
                                      << "Date" << QVariant("1994-03-05");
    QTest::newRow("Spanish month") << "es_ES"
                                   << "Date"
                                   << "diciembre 1994"
                                   << "Date" << QVariant("1994-12-01");
    QTest::newRow("Italian month") << "it_IT"
                                   << "Date"
                                   << "giugno 1994"
                                   << "Date" << QVariant("1994-06-01");
}

void TestTransfer::convertsARegionsCells() {
    QFETCH(QString, locale);
    QFETCH(QString, header);
    QFETCH(QString, cell);
    QFETCH(QString, column);
    QFETCH(QVariant, stored);
    // The region holds as long as this object, so it has a name: an unnamed one would be gone at
    // the end of the statement, before convertRow runs.
    const test::Region region(locale);
    // The format stays at its default, a comma file. The decimal comma that the German rows need
    // therefore comes from the region and not from the separator.
    ImportSettings settings;
    settings.mapping = automaticMapping({header});
    const ConvertedRow row = convertRow({header}, {cell}, settings, 2);
    QCOMPARE(row.value(column), stored);
}

void TestTransfer::coverColumn_data() {
    QTest::addColumn<QStringList>("cells");
    // True when "Cover" is taken for a column of image files, false when it is the Variant.
    QTest::addColumn<bool>("image");
    QTest::newRow("no rows to tell by") << QStringList{} << true;
    // An empty cell says nothing either way, and the suffix counts in capitals too. The next row
    // has no suffix at all and is known for a file by its folders.
    QTest::newRow("image files") << QStringList{"scans/1.JPG", "", "2.png"} << true;
    QTest::newRow("a path without a suffix") << QStringList{"C:\\Comics\\asm129"} << true;
    QTest::newRow("cover letters") << QStringList{"A", "B"} << false;
    // A single cell that cannot be a file makes the whole column a Variant. The image names then
    // are kept as text, while the other choice would look for a file called "Virgin".
    QTest::newRow("one name among files") << QStringList{"1.jpg", "Virgin"} << false;
}

void TestTransfer::coverColumn() {
    QFETCH(QStringList, cells);
    QFETCH(bool, image);
    QList<QStringList> records;
    for (const QString& cell : cells)
        records << QStringList{"Batman", cell};
    // The records are the rows that the choice is made by. Without them, as in the first row of
    // the data, the header alone decides and the column is one of cover files.
    const QList<ColumnTarget> mapping = automaticMapping({"Title", "Cover"}, records);
    const ColumnTarget expected = image ? ColumnTarget{ColumnTarget::CoverFile, {}}
                                        : ColumnTarget::to(QStringLiteral("Variant"));
    QVERIFY(mapping[1] == expected);
}

void TestTransfer::importsIssuesAsPrinted_data() {
    QTest::addColumn<QStringList>("cells"); // Issue, Variant, Vol, Issue Label
    QTest::addColumn<QString>("stored");    // Issue|Issue Label|Volume|Variant|Note
    QTest::newRow("plain number") << QStringList{"12", "", "", ""} << "12||||";
    // "1B" gives three values: the number 1 to sort by, the label as printed, and the letter as
    // the Variant. The next row shows that a Variant cell of the file's own is not overwritten by
    // that letter.
    QTest::newRow("variant letter") << QStringList{"1B", "", "", ""} << "1|1B||B|";
    QTest::newRow("variant given") << QStringList{"1B", "Virgin", "", ""} << "1|1B||Virgin|";
    // "V1#2" is volume 1, issue 2, and the label keeps the whole. As with the variant, a Vol cell
    // that is filled in wins over the volume read from the issue.
    QTest::newRow("volume read") << QStringList{"V1#2", "", "", ""} << "2|V1#2|1||";
    QTest::newRow("volume given") << QStringList{"V1#2", "", "3", ""} << "2|V1#2|3||";
    // A year before a word is not an issue number, so the Issue stays empty and the label holds
    // the text.
    QTest::newRow("no number") << QStringList{"1971 Annual", "", "", ""} << "|1971 Annual|||";
    // A label is read for a number only when the Issue cell is empty, and the first number after
    // its hash is taken, 907, not the 1 in brackets. In the row below the Issue cell already gives
    // 5.
    QTest::newRow("label alone") << QStringList{"", "", "", "FC #907(#1)"} << "907|FC #907(#1)|||";
    QTest::newRow("label beside a number")
        << QStringList{"5", "", "", "5 Newsstand"} << "5|5 Newsstand|||";
    // Two texts compete for one label. The column that is headed Issue Label keeps it, the number
    // 259 is still taken from the Issue cell, and that cell's text goes to the Note.
    QTest::newRow("two labels") << QStringList{"FC 259", "", "", "Four Color 259"}
                                << "259|Four Color 259|||Issue: FC 259";
}

void TestTransfer::importsIssuesAsPrinted() {
    QFETCH(QStringList, cells);
    QFETCH(QString, stored);
    ProgramDir dir(false);
    QTemporaryDir files;
    const QString path = files.filePath("issues.csv");
    // The cells are joined without quoting, so a row of the data must not hold a comma, a quote or
    // a line break. All the files share one title, by which the comic is found again.
    writeFile(
        path,
        ("Title,Issue,Variant,Vol,Issue Label\r\nBatman," + cells.join(',') + "\r\n").toUtf8());
    Database db = dir.open();
    QCOMPARE(importComics(db, path, defaultImportSettings(path)).added, 1);
    QCOMPARE(comic(db, "Batman", "Issue, [Issue Label], Volume, Variant, Note"), stored);
}

// Two columns the collector mapped to Issue: the number sets it, and the other is the label.
void TestTransfer::issueOfTwoColumnsSetOnce() {
    ImportSettings settings;
    settings.mapping = {ColumnTarget::to("Issue"), ColumnTarget::to("Issue")};
    const ConvertedRow row = convertRow({"Issue", "No."}, {"7", "FC 259"}, settings, 2);
    QStringList columns;
    // The whole list is compared, in its order, so a second entry for Issue would fail the test.
    // Setting it twice would leave the 259 of the second column in place of the 7.
    for (const ColumnValue& value : row.values)
        columns << value.column + '=' + value.value.toString();
    QCOMPARE(columns, (QStringList{"Issue=7", "Issue Label=FC 259"}));
}

// The lines "Issue: FC 259" that imports wrote before Issue Label are counted, and moved
// as one step that undo takes back whole; a line a collector may have written is left.
void TestTransfer::movesIssueNotesOfEarlierImports() {
    ProgramDir dir(false);
    // Comics 1 to 4 hold a line that can be moved. Comic 5 has an Issue already and comic 6 a
    // label, so their lines stay; in 7 and 8 the line does not begin with "Issue: " as the imports
    // wrote it; 9 has no Note at all.
    dir.open().exec("INSERT INTO COMICS (ID, Comic, Issue, Note, Variant, \"Issue Label\") VALUES "
                    "(1, 'Four Color', NULL, 'Issue: FC 259', NULL, NULL),"
                    "(2, 'Spawn', NULL, 'Bagged\nIssue: 1B\nSigned', NULL, NULL),"
                    "(3, 'Spawn', NULL, 'Issue: 1B', 'Virgin', NULL),"
                    "(4, 'Untitled', NULL, 'Issue: NN', NULL, NULL),"
                    "(5, 'X-Men', 5, 'Issue: torn', NULL, NULL),"
                    "(6, 'X-Men', NULL, 'Issue: 7', NULL, '7 Newsstand'),"
                    "(7, 'X-Men', NULL, 'issue: lower case', NULL, NULL),"
                    "(8, 'X-Men', NULL, 'My Issue: 9', NULL, NULL),"
                    "(9, 'Tintin', NULL, NULL, NULL, NULL)");
    const QString read = "SELECT ID, Issue, \"Issue Label\", Variant, Note FROM COMICS ORDER BY ID";
    const QStringList before = rows(dir.open(), read);
    Collection& collection = dir.collection();
    QCOMPARE(countIssueNotes(collection.database()), 4);
    // The signal is counted from here on, and four comics moved must give one signal, just as they
    // give one step of undo.
    QSignalSpy changed(&collection, &Collection::changed);
    QCOMPARE(moveIssueNotes(collection), 4);
    // In comic 2 the line goes from between two others, which stay in their order, and "1B" is
    // split into 1, label and variant B as an import does it. Comic 3 keeps its own variant, and
    // comic 4 has no number to give.
    const QStringList moved{"1|259|FC 259||",
                            "2|1|1B|B|Bagged\nSigned",
                            "3|1|1B|Virgin|",
                            "4||NN||",
                            "5|5|||Issue: torn",
                            "6||7 Newsstand||Issue: 7",
                            "7||||issue: lower case",
                            "8||||My Issue: 9",
                            "9||||"};
    // dir.open() is a new connection, so what is compared is what the collection's file holds, not
    // the state of the connection that made the change.
    QCOMPARE(rows(dir.open(), read), moved);
    QCOMPARE(countIssueNotes(collection.database()), 0);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(collection.history().undoCount(), 1);
    QCOMPARE(collection.undo(), History::Outcome::Done);
    QCOMPARE(rows(dir.open(), read), before);
    QCOMPARE(collection.redo(), History::Outcome::Done);
    QCOMPARE(rows(dir.open(), read), moved);
    // A second run finds nothing to move, and a run that moves nothing adds no empty step to the
    // history: the undo count below is still 1.
    QCOMPARE(moveIssueNotes(collection), 0);
    QCOMPARE(collection.history().undoCount(), 1);
}

void TestTransfer::importsASpreadsheet() {
    ProgramDir dir(false);
    Database db = dir.open();
    const QString path = csvFixture("collection.csv");
    QList<qint64> reported;
    const ImportSummary summary =
        importComics(db, path, defaultImportSettings(path), [&](qint64 done, qint64 total) {
            // Both numbers are recorded to show how often the progress is told: once for a file
            // this small, with done equal to total. The value returned says to go on; false would
            // cancel.
            reported << done << total;
            return true;
        });
    // Ten records are in the file, but neither the header nor the blank row counts as a row read.
    QCOMPARE(summary.rows, 8);
    QCOMPARE(summary.added, 8);
    QCOMPARE(summary.addedIds.size(), 8);
    // Issues that are no plain number and so are kept as labels: "FC 259", "1-4" and "Annual 2".
    // The four dates completed lack a day or a month. With the one price that is no amount, they
    // make up the eight notes compared at the end.
    QCOMPARE(summary.issuesKept, 3);
    QCOMPARE(summary.datesCompleted, 4);
    const qint64 bytes = QFileInfo(path).size(); // the progress is the file's bytes read
    QCOMPARE(reported, (QList<qint64>{bytes, bytes}));
    const QString all =
        QStringLiteral("Publisher,Issue,[Issue Label],Date,Condition,Story,Penciler,[Cover Price],"
                       "[Purchase Price],[Current Value],Copies,Storage,Note");
    QCOMPARE(comic(db, "Amazing Spider-Man", all),
             "Marvel|129||1974-02-01|VG/F|Gerry Conway|Ross Andru|0.2|1250|1800|1|Box 3|"
             "First Punisher");
    QCOMPARE(comic(db, "Free Comic Book Day", all),
             "Image|259|FC 259|2019-05-04|NM-||||0||2|Box 1|");
    QCOMPARE(comic(db, "Secret Wars", all),
             "Marvel|1|1-4|1984-01-01|NM-|Jim Shooter|Mike Zeck|0.75|12|40|1||"
             "Set of four,\nbagged and boarded");
    QCOMPARE(comic(db, "Watchmen", "Issue,Date,Condition,[Purchase Price],Storage,Note"),
             "1|1986-09-01|CGC 9.8|450|Box 2|");
    QCOMPARE(comic(db, "Saga of the Swamp Thing", "Date,Condition"), "1984-06-19|F+");
    QCOMPARE(comic(db, "The \"Killing\" Joke", "Issue,Date,Note"), "|1988-06-19|Prestige format");
    QCOMPARE(comic(db, "Batman Annual", "Issue,[Issue Label],Date,Note"), "2|Annual 2|1961-06-01|");
    // "soon" is no amount, so the Purchase Price is empty between the 0.25 and the 500, and the
    // cell is found in the Note behind its header. The Condition was empty in the file.
    QCOMPARE(comic(db, "X-Men",
                   "Issue,Date,Condition,[Cover Price],[Purchase Price],"
                   "[Current Value],Note"),
             "94|1975-08-01||0.25||500|Paid: soon");
    // Numbers are stored as numbers, so that they sort and sum as numbers.
    QCOMPARE(comic(db, "Watchmen", "typeof(Issue),typeof([Cover Price]),typeof(Copies)"),
             "integer|real|integer");

    // The notes come in the order of the rows, and within a row in that of its cells. Rows are
    // numbered as a spreadsheet shows them, with the header as row 1, so the first comic is row 2.
    QStringList notes;
    for (const ImportNote& n : summary.notes)
        notes << QStringLiteral("%1 %2 %3").arg(n.row).arg(n.column, n.value);
    QCOMPARE(notes,
             (QStringList{"2 Cover Date Feb-74", "3 Issue # FC 259", "4 Issue # 1-4",
                          "4 Cover Date 1984", "8 Issue # Annual 2", "8 Cover Date June 1961",
                          "9 Cover Date Aug 1975", "9 Paid soon"}));
}

void TestTransfer::importsDecimalCommasAndWindows1252() {
    ProgramDir dir(false);
    Database db = dir.open();
    const QString path = csvFixture("european.csv");
    const ImportSummary summary = importComics(db, path, defaultImportSettings(path));
    QCOMPARE(summary.added, 2);
    // Three things depend on the format found: the accents on Windows-1252, the amounts on the
    // decimal comma that goes with the semicolon, and the German-style thousands on both.
    // "Remarque" matches no column and is kept in the Note.
    QCOMPARE(comic(db, QStringLiteral("Astérix le Gaulois"),
                   "Issue,Publisher,Date,Condition,[Cover Price],[Current Value],Note"),
             QStringLiteral("1|Dargaud|1961-06-19|Très bon|3.5|1234.56|"
                            "Remarque: Édition originale"));
    QCOMPARE(comic(db, "Tintin au Congo", "Date,[Cover Price],[Current Value]"),
             "1946-01-01|12|850");
}

// The file stays UTF-8: the bad byte alone is replaced, and noted where it was.
void TestTransfer::keepsUtf8AroundOneBadByte() {
    ProgramDir dir(false);
    Database db = dir.open();
    QTemporaryDir files;
    const QString path = files.filePath("file.csv");
    writeFile(path, thousandRowsAnd("Sandman \xFF Special,7"));
    const ImportSummary summary = importComics(db, path, defaultImportSettings(path));
    // The thousand rows and the one with the bad byte: a byte that cannot be read does not cost
    // the row.
    QCOMPARE(summary.added, 1001);
    // Issue 7 belongs to an ordinary row and to the one with the bad byte, so the query shows
    // both. Issues 1 and 2 are the accented and the Japanese title, which would be garbled if the
    // one byte had made the file Windows-1252.
    QCOMPARE(
        rows(db, "SELECT Comic, Issue FROM COMICS WHERE Issue IN (1, 2, 7) ORDER BY Issue"),
        (QStringList{QStringLiteral("Astérix le Gaulois|1"), QStringLiteral("ドラゴンボール|2"),
                     QStringLiteral("Comic 7|7"), QStringLiteral("Sandman \uFFFD Special|7")}));
    QCOMPARE(noteLines(summary),
             QStringList{QStringLiteral(
                 "1002|Title|Sandman \uFFFD Special|a byte that is not UTF-8 was replaced with "
                 "\uFFFD")});
    QVERIFY(summaryText(summary).contains(QLatin1String("Notes on rows and cells: 1")));
}

void TestTransfer::notesEachCellWithBytesThatAreNotUtf8_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("titles"); // "|"-joined, in the file's order
    QTest::addColumn<QStringList>("notes");
    const QString one = QStringLiteral("a byte that is not UTF-8 was replaced with \uFFFD");
    // The three bytes in the title are U+FFFD itself, correctly written in UTF-8. Looking for that
    // character in the decoded text would take it for a replacement, so the bytes have to be
    // judged while they are read.
    QTest::newRow("a U+FFFD the file holds is no replacement")
        << QByteArray("Title\r\nWh\xEF\xBF\xBDt If\r\n") << QStringLiteral("Wh\uFFFDt If")
        << QStringList();
    // Several bad bytes in one cell share one note that counts them, while a second cell has its
    // own. The value in the note is the cell after the replacement.
    QTest::newRow("two in one cell, one in a column kept in the Note")
        << QByteArray("Title,Box\r\nX\xFFY\xFE,Long \xE9\r\n") << QStringLiteral("X\uFFFDY\uFFFD")
        << QStringList{QStringLiteral("2|Title|X\uFFFDY\uFFFD|2 bytes that are not UTF-8 were "
                                      "replaced with \uFFFD"),
                       QStringLiteral("2|Box|Long \uFFFD|") + one};
    // A character of three bytes has lost its last one. Both bytes left are replaced, each by a
    // U+FFFD of its own, and the note tells that the file ends too early and not that it holds a
    // wrong byte.
    QTest::newRow("a character cut short by the end of the file")
        << QByteArray("Title\r\nDragon \xE3\x81") << QStringLiteral("Dragon \uFFFD\uFFFD")
        << QStringList{QStringLiteral("2|Title|Dragon \uFFFD\uFFFD|the file file.csv ends inside "
                                      "a character: its last 2 bytes were replaced with \uFFFD")};
    // The two kinds of damage in one cell are told apart: one note for the 0xFF, one for the three
    // bytes at the end that lack a fourth. The cell shows four replacements in all.
    QTest::newRow("a bad byte, then a character cut short by the end of the file")
        << QByteArray("Title\r\nX\xFFY \xF0\x9F\x98")
        << QStringLiteral("X\uFFFDY \uFFFD\uFFFD\uFFFD")
        << QStringList{QStringLiteral("2|Title|X\uFFFDY \uFFFD\uFFFD\uFFFD|") + one,
                       QStringLiteral("2|Title|X\uFFFDY \uFFFD\uFFFD\uFFFD|the file file.csv ends "
                                      "inside a character: its last 3 bytes were replaced with "
                                      "\uFFFD")};
    QTest::newRow("a character cut short by the end of a later column")
        << QByteArray("Title,Box\r\nBatman,\xC3") << QStringLiteral("Batman")
        << QStringList{QStringLiteral("2|Box|\uFFFD|the file file.csv ends inside a character: "
                                      "its last byte was replaced with \uFFFD")};
    // The bytes are the same as two rows above, but a quote follows them. They are not the last of
    // the file, so they count as plain bad bytes and not as a file cut short.
    QTest::newRow("a cut character closed by a quote, which ends the file")
        << QByteArray("Title\r\n\"Dragon \xE3\x81\"") << QStringLiteral("Dragon \uFFFD\uFFFD")
        << QStringList{QStringLiteral("2|Title|Dragon \uFFFD\uFFFD|2 bytes that are not UTF-8 "
                                      "were replaced with \uFFFD")};
    // After 0xE0 a UTF-8 character must go on with 0xA0 to 0xBF, so 0x80 cannot follow it. No
    // further byte would make these two a character, and the file is not said to end inside one.
    QTest::newRow("bytes that begin no character at the end")
        << QByteArray("Title\r\nDragon \xE0\x80") << QStringLiteral("Dragon \uFFFD\uFFFD")
        << QStringList{QStringLiteral("2|Title|Dragon \uFFFD\uFFFD|2 bytes that are not UTF-8 "
                                      "were replaced with \uFFFD")};
    // Rows are counted as records: the damaged title is on the fourth line of the text but in row
    // 3, because row 2 takes up two lines.
    QTest::newRow("after a row of two lines")
        << QByteArray("Title,Notes\r\nA,\"two\r\nlines\"\r\n\"C\xFF\",y\r\n")
        << QStringLiteral("A|C\uFFFD") << QStringList{QStringLiteral("3|Title|C\uFFFD|") + one};
    // In the header the column's name and the value are the same damaged text, and the row is 1.
    // The rows below it are imported as usual.
    QTest::newRow("in the header")
        << QByteArray("Title,B\xFFx\r\nAst\xC3\xA9rix,1\r\n") << QStringLiteral("Astérix")
        << QStringList{QStringLiteral("1|B\uFFFDx|B\uFFFDx|") + one};
    // A cell beyond the last header has no name, so the note calls it by its number, as for a file
    // without a header.
    QTest::newRow("beyond the last header")
        << QByteArray("Title\r\nA,\xFF\r\n") << QStringLiteral("A")
        << QStringList{QStringLiteral("2|Column 2|\uFFFD|") + one};
}

void TestTransfer::notesEachCellWithBytesThatAreNotUtf8() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, titles);
    QFETCH(QStringList, notes);
    ProgramDir dir(false);
    Database db = dir.open();
    QTemporaryDir files;
    const QString path = files.filePath("file.csv");
    writeFile(path, bytes);
    // UTF-8 is forced. Left to detection, small files whose bytes beyond ASCII are mostly bad ones
    // would be read as Windows-1252, where each such byte is a character, and there would be
    // nothing to note.
    const ImportSummary summary =
        importComics(db, path, defaultImportSettings(path, CsvEncoding::Utf8));
    QCOMPARE(rows(db, "SELECT Comic FROM COMICS ORDER BY ID").join(QLatin1Char('|')), titles);
    QCOMPARE(noteLines(summary), notes);
}

void TestTransfer::refusesAFileWithNoTitle() {
    ProgramDir dir(false);
    Database db = dir.open();
    const QString path = csvFixture("noheader.tsv");
    // Taken before the refused import and compared at the end, where the bytes must differ: this
    // shows that the second import did reach the file whose bytes were read.
    const QByteArray before = fileBytes(dir.database());
    try {
        importComics(db, path, defaultImportSettings(path));
        QFAIL("imported with no title");
    } catch (const CsvError& e) {
        // The message must name the file and speak of the title, because the user has to know both
        // what was refused and which column is missing.
        QVERIFY2(e.message().contains(QLatin1String("noheader.tsv")), qPrintable(e.message()));
        QVERIFY(e.message().contains(QLatin1String("title")));
    }
    // Mapped by hand, the same file goes in.
    ImportSettings settings = defaultImportSettings(path);
    // Targets go by position, one for each column of the file, so the list must be as long as the
    // file is wide. With a target for Comic among them the import is accepted.
    settings.mapping = {ColumnTarget::to("Comic"), ColumnTarget::to("Issue"),
                        ColumnTarget::to("Publisher")};
    QCOMPARE(importComics(db, path, settings).added, 2);
    QCOMPARE(rows(db, "SELECT Comic, Issue, Publisher FROM COMICS ORDER BY ID"),
             (QStringList{"Batman|1|DC", "Superman|75|DC"}));
    QVERIFY(fileBytes(dir.database()) != before);
}

// Every comic an import added goes, and every one it updated is as it was, in one undo.
void TestTransfer::importUndoneAsOneStep() {
    ProgramDir dir(false);
    Database db = dir.open();
    const QString path = csvFixture("collection.csv");
    ImportSettings settings = defaultImportSettings(path);
    importComics(db, path, settings);
    // Prepares both kinds of change for one import: the comics with even IDs now differ from the
    // file and will be updated, and the one deleted will be added again.
    db.exec("UPDATE COMICS SET Condition = 'Poor' WHERE ID % 2 = 0; DELETE FROM COMICS WHERE "
            "ID = 1");
    const QStringList before = test::snapshot(db, "COMICS");

    settings.duplicates = DuplicateChoice::Update;
    // Asks the import to gather undoStep, which is handed to a History further down. The first
    // import above did without it.
    settings.undoable = true;
    const ImportSummary summary = importComics(db, path, settings);
    QCOMPARE(summary.added, 1);
    QVERIFY(summary.updated > 0);
    const QStringList after = test::snapshot(db, "COMICS");
    // A History of the test's own holds just this step, so one undo must take back the added comic
    // and the updates together. The snapshots compare the whole table before and after.
    History history;
    history.record(summary.undoStep);
    QCOMPARE(history.undo(db), History::Outcome::Done);
    QCOMPARE(test::snapshot(db, "COMICS"), before);
    QCOMPARE(history.redo(db), History::Outcome::Done);
    QCOMPARE(test::snapshot(db, "COMICS"), after);

    // One comic changed by another program since: the whole undo is refused.
    db.exec("UPDATE COMICS SET Copies = 9 WHERE ID = 2");
    const QStringList changed = test::snapshot(db, "COMICS");
    // The undo sees that comic 2 no longer holds what the import left in it. Taking back the
    // others would leave a mixture of both states, so nothing is changed, as the next line checks.
    QCOMPARE(history.undo(db), History::Outcome::Conflict);
    QCOMPARE(test::snapshot(db, "COMICS"), changed);
}

void TestTransfer::handlesDuplicates() {
    ProgramDir dir(false);
    Database db = dir.open();
    const QString path = csvFixture("collection.csv");
    ImportSettings settings = defaultImportSettings(path);
    importComics(db, path, settings);
    // Marks all the comics, so that what a later import leaves or overwrites can be seen in the
    // Condition.
    db.exec("UPDATE COMICS SET Condition = 'Poor'");

    // Each row skipped or updated is named in the notes, with the comic it was taken for.
    const auto rowNotes = [](const ImportSummary& summary, const QString& what) {
        QStringList lines;
        // Notes about a whole row have no column, which tells them from those about a cell. The
        // reason, given as `what`, is then replaced by "*", so that one list of expected lines
        // serves the skipped and the updated rows alike.
        for (const ImportNote& n : summary.notes)
            if (n.column.isEmpty())
                lines << QStringLiteral("%1|%2|%3").arg(n.row).arg(n.value, n.note);
        return lines.replaceInStrings(what, QStringLiteral("*"));
    };
    // The comics went in as IDs 1 to 8 from rows 2 to 9, so the ID is the row's number less one.
    // An issue without a number is named by its label, and a comic with neither by its title
    // alone.
    const QStringList named{"2|Amazing Spider-Man #129|* (ID 1)",
                            "3|Free Comic Book Day #FC 259|* (ID 2)",
                            "4|Secret Wars #1-4|* (ID 3)",
                            "5|Watchmen #1|* (ID 4)",
                            "6|Saga of the Swamp Thing #21|* (ID 5)",
                            "7|The \"Killing\" Joke|* (ID 6)",
                            "8|Batman Annual #Annual 2|* (ID 7)",
                            "9|X-Men #94|* (ID 8)"};
    const ImportSummary skipped = importComics(db, path, settings);
    QCOMPARE(skipped.skipped, 8); // "FC 259" and "Annual 2" are found by the issue as printed
    QCOMPARE(skipped.added, 0);
    QCOMPARE(rowNotes(skipped, "skipped: the collection already holds this title and issue"),
             named);

    settings.duplicates = DuplicateChoice::Update;
    const ImportSummary updated = importComics(db, path, settings);
    QCOMPARE(updated.updated, 8);
    QCOMPARE(rowNotes(updated, "updated: the collection's comic of this title and issue"), named);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM COMICS").toInt(), 8);
    QCOMPARE(comic(db, "Watchmen", "Condition"), "CGC 9.8");
    QCOMPARE(comic(db, "X-Men", "Condition"), "Poor"); // an empty cell changes nothing
    QCOMPARE(updated.updatedRows.size(), 8);
    // Each updated comic's earlier values are kept beside their column names. Reading one through
    // indexOf does not depend on the order of the columns, and "Poor" shows that the values date
    // from before the update.
    const History::Previous& first = updated.updatedRows.first();
    QCOMPARE(first.values.at(first.columns.indexOf("Condition")).toString(), "Poor");

    settings.duplicates = DuplicateChoice::Add;
    // With Add no row is compared with the collection, so the eight comics double to sixteen.
    QCOMPARE(importComics(db, path, settings).added, 8);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM COMICS").toInt(), 16);

    // Two rows of the file for one comic are two copies: both added, unless the comic was
    // in the collection before the import.
    QTemporaryDir files;
    const QString twice = files.filePath("twice.csv");
    // The collection holds Watchmen 1 but not Sandman 1. Rows are compared with what was there
    // before the import and not with each other, so both Sandman rows go in and both Watchmen rows
    // are skipped.
    writeFile(twice, "Title,Issue\nSandman,1\nSandman,1\nWatchmen,1\nWatchmen,1\n");
    const ImportSummary copies = importComics(db, twice, defaultImportSettings(twice));
    QCOMPARE(copies.added, 2);
    QCOMPARE(copies.skipped, 2);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM COMICS WHERE Comic = 'Sandman'").toInt(), 2);

    // A file's ID is kept only where the collection never had it and no earlier row took it.
    const QString ids = files.filePath("ids.csv");
    // ID 3 has been in use since the first import, and the second 500 comes after the first has
    // taken it. Both of these comics are still added, under new IDs, so the count is three.
    writeFile(ids, "ID,Title\n3,Old ID\n500,Kept\n500,Taken\n");
    QCOMPARE(importComics(db, ids, defaultImportSettings(ids)).added, 3);
    QCOMPARE(rows(db, "SELECT ID = 3, ID = 500 FROM COMICS WHERE Comic IN ('Old ID', 'Kept', "
                      "'Taken') ORDER BY Comic"),
             (QStringList{"0|1", "0|0", "0|0"})); // Kept, Old ID, Taken
}

// Rows go in several at a time: a run of rows that keep their own IDs, or of rows given new
// ones, each take the ID a row at a time would have given them, in the file's order.
void TestTransfer::keepsOrGivesEachId_data() {
    QTest::addColumn<QStringList>("ids"); // each row's ID cell, in the file's order
    QTest::addColumn<QList<qint64>>("expected");
    QStringList ids;
    QList<qint64> expected;
    for (qint64 k = 1; k <= 10000; ++k) {
        ids << QString();
        expected << k;
    }
    QTest::newRow("ten thousand rows without IDs") << ids << expected;
    for (qint64 k = 1; k <= 10000; ++k) { // own IDs, going down
        // Runs through the odd numbers from 19999 down to 1, so the rows come in the opposite
        // order to their IDs. An import that sorted by ID, or gave out IDs by position, would not
        // match the list.
        expected[k - 1] = 20001 - 2 * k;
        ids[k - 1] = QString::number(expected[k - 1]);
    }
    QTest::newRow("ten thousand rows with their own IDs") << ids << expected;

    ids.clear();
    expected.clear();
    for (qint64 k = 1; k <= 40; ++k) {
        ids << QString::number(100 + k);
        expected << 100 + k;
    }
    // Row 3 already has 103. Row 30 therefore gets one more than the highest ID so far, 129 from
    // the row before it, and that is 130. Row 31 can then still have its own 131.
    ids[29] = QStringLiteral("103"); // the ID of row 3: row 30 gets the next one, 130
    QTest::newRow("own IDs, one of them twice") << ids << expected;
    ids[29] = QStringLiteral("130");
    // Row 30 is put back to 130 first. Now row 9 repeats the 102 of row 2; the highest ID before
    // it is 108, so it gets 109, which is what `expected` already says.
    ids[8] = QStringLiteral("102"); // row 2's, in the same run of sixteen: row 9 gets 109
    QTest::newRow("an ID twice among the same sixteen") << ids << expected;

    ids.clear();
    expected.clear();
    // The first 17 rows have no ID and get 1 to 17; the others ask for 218 to 240. Changing row 18
    // to 5 makes it ask for an ID that was given out a moment before, and it gets 18.
    for (qint64 k = 1; k <= 40; ++k) {
        ids << (k <= 17 ? QString() : QString::number(200 + k));
        expected << (k <= 17 ? k : 200 + k);
    }
    ids[17] = QStringLiteral("5"); // row 5 was given ID 5: row 18 gets the next, 18
    expected[17] = 18;
    QTest::newRow("an own ID that a new one took") << ids << expected;

    ids.clear();
    expected.clear();
    for (qint64 k = 1; k <= 40; ++k) {
        // Rows 1 and 2 bring 999 and 998, so row 3, the first without an ID, gets 1000, row 6 gets
        // 1001 and so on: 1000 + k / 3 - 1. The own IDs go down meanwhile and never meet the new
        // ones.
        ids << (k % 3 == 0 ? QString() : QString::number(1000 - k));
        expected << (k % 3 == 0 ? 1000 + k / 3 - 1 : 1000 - k); // new ones after 999
    }
    QTest::newRow("own and new IDs mixed") << ids << expected;
}

void TestTransfer::keepsOrGivesEachId() {
    QFETCH(QStringList, ids);
    QFETCH(QList<qint64>, expected);
    QByteArray text = "ID,Title\n";
    for (int k = 0; k < ids.size(); ++k)
        text += QStringLiteral("%1,Comic %2\n").arg(ids[k]).arg(k + 1).toUtf8();
    RowsToImport file(text);
    // The batch converted first is held back, so that those after it are converted first.
    std::atomic<int> converted = 0;
    // Counts the calls at "import.converted" and delays the first. The counter is atomic because
    // batches may be converted on several threads at once. If rows were stored as batches get
    // ready, the first batch would now come late and the order would be wrong.
    setFaultHook([&](const char* point) {
        if (qstrcmp(point, "import.converted") == 0 && converted++ == 0)
            QThread::msleep(100);
    });
    const ImportSummary summary = file.import();
    // The hook refers to `converted`, a local of this function, so it must be gone before the
    // function returns, or a later import would call into a variable that no longer exists.
    setFaultHook({});
    // addedIds follows the file's rows, so the order matters here. The comparison with the table
    // below ties each ID to its title and sorts both sides as text, "10|..." before "2|...".
    QCOMPARE(summary.addedIds, expected);
    QStringList stored;
    for (int k = 0; k < expected.size(); ++k)
        stored << QStringLiteral("%1|Comic %2").arg(expected[k]).arg(k + 1);
    stored.sort();
    QCOMPARE(rows(file.db, "SELECT ID || '|' || Comic FROM COMICS ORDER BY 1"), stored);
}

// The notes of each row come in the file's order, a cover's among them.
void TestTransfer::notesKeepTheFilesOrder() {
    QByteArray text = "Title,Date,Cover\n";
    // "soon" is no date, so each of the forty rows has one note. Row k = 5 also names a cover that
    // does not exist, which is row 6 of the file and gives it a second note.
    for (int k = 1; k <= 40; ++k)
        text += QStringLiteral("Comic %1,soon,%2\n")
                    .arg(k)
                    .arg(k == 5 ? QStringLiteral("missing.jpg") : QString())
                    .toUtf8();
    RowsToImport file(text);
    const ImportSummary summary = file.import();
    QCOMPARE(summary.added, 40);
    QList<qint64> rowsNoted;
    for (const ImportNote& n : summary.notes)
        rowsNoted << n.row;
    // Equal neighbours count as sorted, so two notes for one row are allowed. A cover's note added
    // after all the others would put a 6 behind a 41 and fail.
    QVERIFY2(std::is_sorted(rowsNoted.begin(), rowsNoted.end()),
             qPrintable(noteLines(summary).join('\n')));
    QCOMPARE(rowsNoted.count(6), 2); // its date and its cover
}

void TestTransfer::cancelOrFailureLeavesTheFileAsItWas_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("cancelled half-way") << "cancel";
    QTest::newRow("cancelled at the end") << "cancel at end";
    QTest::newRow("an error half-way") << "throw";
    QTest::newRow("the disk full half-way") << "full";
}

void TestTransfer::cancelOrFailureLeavesTheFileAsItWas() {
    QFETCH(QString, how);
    ProgramDir dir(true);
    QTemporaryDir files;
    const QString path = writeNotedCsv(files, 12000); // large: its indexes are made at the end
    const QByteArray before = fileBytes(dir.database());
    const qint64 size = QFileInfo(dir.database()).size();
    std::optional<FullDisk> full;
    // The limit is 64 KB above the collection's present size: the import can begin to write and
    // meets the full disk part of the way through.
    if (how == QLatin1String("full"))
        full.emplace(size + 64 * 1024);
    {
        // The block closes the connection, and with it whatever SQLite still has to do to the
        // file, before the bytes are compared and the journal looked for.
        Database db = dir.open();
        const ImportSettings settings = defaultImportSettings(path);
        // Returning false cancels. "cancel at end" does so only when done has reached total, when
        // all rows have been read; "cancel" does from the half on; "throw" lets an exception out
        // of the callback, through the import. A full disk needs nothing here.
        auto progress = [&](qint64 done, qint64 total) {
            if (how == QLatin1String("cancel at end"))
                return done < total;
            if (how == QLatin1String("throw") && done >= total / 2)
                throw CsvError("stopped");
            return how != QLatin1String("cancel") || done < total / 2;
        };
        try {
            const ImportSummary summary = importComics(db, path, settings, progress);
            // Reached without an exception, so it has to be one of the two cancelled rows. A
            // cancelled import reports no comics as added, though many may have been written
            // before it stopped.
            QVERIFY(how.startsWith(QLatin1String("cancel")));
            QVERIFY(summary.cancelled);
            QCOMPARE(summary.added, 0);
        } catch (const CsvError&) {
            QCOMPARE(how, QStringLiteral("throw"));
        } catch (const DbError& e) {
            QCOMPARE(how, QStringLiteral("full"));
            QVERIFY(e.isFull());
        }
    }
    // Lifts the limit before the file is checked, so the last lines run under ordinary conditions.
    full.reset();
    QCOMPARE(fileBytes(dir.database()), before);
    // A journal left behind would be a sign of a transaction that was neither finished nor taken
    // back, which the next program to open the file would have to deal with.
    QVERIFY(!QFileInfo::exists(dir.database() + QStringLiteral("-journal")));
}

void TestTransfer::largeImportKeepsTheSchema() {
    ProgramDir dir(true);
    QTemporaryDir files;
    const QString path = writeNotedCsv(files, 12000);
    Database db = dir.open();
    const QString schema =
        QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY name");
    // The text of each definition is compared, not just its name. A large import makes its indexes
    // at the end, so each must come back exactly as it was defined.
    const QStringList before = rows(db, schema);
    QCOMPARE(importComics(db, path, defaultImportSettings(path)).added, 12000);
    QCOMPARE(rows(db, schema), before);
    // integrity_check compares the indexes with the table as well, so an index made before the
    // last rows went in would be reported.
    QCOMPARE(db.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    // The title order reads its index, as it did before.
    QVERIFY(rows(db, "EXPLAIN QUERY PLAN SELECT * FROM ByPublisher")
                .join(QLatin1Char(' '))
                .contains(QLatin1String("USING INDEX")));
    // Again, now the comics are there: every one is skipped, found through the title index.
    const ImportSummary again = importComics(db, path, defaultImportSettings(path));
    QCOMPARE(again.skipped, 12000);
    QCOMPARE(rows(db, schema), before);
}

void TestTransfer::savesTheNotes() {
    ProgramDir dir(false);
    Database db = dir.open();
    const QString path = csvFixture("collection.csv");
    const ImportSummary summary = importComics(db, path, defaultImportSettings(path));
    QTemporaryDir files;
    const QString notes = files.filePath("problems.csv");
    saveImportNotes(summary.notes, notes);
    const QList<QStringList> saved = readCsvRecords(notes, detectCsvFormat(notes), 100);
    // One line for the header and one for each note. The second note, saved[2], is the one on "FC
    // 259" in row 3 of the import.
    QCOMPARE(saved.size(), summary.notes.size() + 1);
    QCOMPARE(saved[0], (QStringList{"Row", "Column", "Value", "Note"}));
    QCOMPARE(saved[2].mid(0, 3), (QStringList{"3", "Issue #", "FC 259"}));
    QCOMPARE(saved[2][3],
             QStringLiteral("not a plain number: kept as the Issue Label, with Issue 259"));
    QVERIFY(summaryText(summary).contains(QLatin1String("Added: 8")));
}

void TestTransfer::roundTripsTheSampleCollection() {
    ProgramDir sample(true);
    Database from = sample.open();
    // A comic with every awkward thing a field can hold.
    from.exec("INSERT INTO COMICS (Comic, Issue, Note, [Cover Price], [Purchase Price], "
              "[Mint Value], Characters) VALUES ('Quote \"and\", comma', 12.5, "
              "'two\r\nlines; and a tab\t', 1234.5678, -3.25, 0.0001, 'Zoë, Łukasz')");
    // And one copy told apart by every column that tells copies apart.
    from.exec("INSERT INTO COMICS (Comic, Issue, Volume, \"Issue Label\", Variant, Printing, "
              "Barcode, ISBN, Grader, Certificate, \"Purchase Date\", Seller, Storage, Signed) "
              "VALUES ('Spawn', 1, 2, '1B', 'B', 3, '75960608936800111', '978-1-56389-469-1', "
              "'CGC', '0123456789', '2021-03-14', 'Mile High, Denver', 'Long box 3', "
              "'Todd McFarlane')");
    QTemporaryDir files;
    const QString path = files.filePath("out.csv");
    // The number of comics written is returned and used again below for the number imported, so a
    // comic lost in either direction is noticed.
    const qint64 written = exportComics(from, "ByComic", {}, path);
    QCOMPARE(written, from.scalar("SELECT COUNT(*) FROM COMICS").toLongLong());
    const QByteArray bytes = fileBytes(path);
    QVERIFY(bytes.startsWith("ID,Comic,Publisher,Issue,Edition,Date,"));
    QVERIFY(bytes.contains(",Purchase Price,Volume,Issue Label,Variant,Printing,Barcode,ISBN,"
                           "Grader,Certificate,Purchase Date,Seller,Storage,Signed,GCD Issue\r\n"));
    // The certificate keeps its leading zero and the barcode all its digits, so both are handled
    // as text. The seller is quoted for its comma, and the comma before the line end is the empty
    // GCD Issue.
    QVERIFY(bytes.contains(",2,1B,B,3,75960608936800111,978-1-56389-469-1,CGC,0123456789,"
                           "2021-03-14,\"Mile High, Denver\",Long box 3,Todd McFarlane,\r\n"));
    QVERIFY(bytes.contains("\"Quote \"\"and\"\", comma\""));
    QVERIFY(bytes.contains(",1234.5678,"));
    QVERIFY(bytes.contains(",-3.25,"));

    QTemporaryDir emptyDir;
    const QString target = emptyDir.filePath("empty.mdb");
    QVERIFY(createCollection(target, false));
    Database to(target);
    // The target is empty, so none of the file's IDs is taken and each comic keeps its own. Only
    // for that reason can the two snapshots be equal, IDs included.
    const ImportSummary summary = importComics(to, path, defaultImportSettings(path));
    QCOMPARE(summary.added, written);
    QCOMPARE(snapshot(to, "COMICS"), snapshot(from, "COMICS"));
}

void TestTransfer::exportAppearsWholeOrNotAtAll() {
    ProgramDir dir(false);
    Database db = dir.open();
    addGeneratedComics(db, 3000);
    QTemporaryDir files;
    const QString path = files.filePath("out.csv");
    writeFile(path, "what was there");
    // Returning false at 2,000 comics cancels, and -1 is returned in place of a count. The old
    // content must survive even though much of the new had been written by then.
    QCOMPARE(exportComics(db, "ByDate", {}, path, [](qint64 done) { return done < 2000; }), -1);
    QCOMPARE(fileBytes(path), "what was there");
    try {
        exportComics(db, "ByDate", {}, files.filePath("no/such/folder/out.csv"));
        QFAIL("wrote into a missing folder");
    } catch (const CsvError& e) {
        QVERIFY2(e.message().contains(QLatin1String("out.csv")), qPrintable(e.message()));
    }
    QCOMPARE(exportComics(db, "ByDate", {}, path), 3000);
    // 3,000 comics and the header. The limit of 5,000 records is above that, so extra records
    // would be seen too.
    QCOMPARE(readCsvRecords(path, CsvFormat{}, 5000).size(), 3001);
}

// Written by the command line, read back with unzip and an XML reader of Qt's.
void TestTransfer::exportsAWorkbook() {
    ProgramDir dir(false);
    dir.open().exec(
        "INSERT INTO COMICS (Comic, Issue, Date, Note, [Cover Price], [Purchase Price]) VALUES "
        "('Tom & Jerry <\"Zoë\">', 15, '1963-03-01', 'two\nlines ]]> Łukasz', 12.5, 1234.5678)");
    QTemporaryDir files;
    const QString path = files.filePath("out.xlsx");
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    QCOMPARE(runCommandLine({"pulpora", "--export", path, "--collection", dir.database()},
                            outStream, errStream),
             0);
    QVERIFY2(err.contains(QLatin1String("Exported 1 comic")), qPrintable(err));
    const QByteArray sheet = zipEntry(path, "xl/worksheets/sheet1.xml");
    const QHash<QString, SheetCell> cells = sheetCells(sheet);
    const QList<CellStyle> styles = cellStyles(zipEntry(path, "xl/styles.xml"));
    // Follows a cell's style index into the list of styles read from the same workbook. An index
    // beyond the list gives a plain style, and a check for a format then fails without reading
    // outside it.
    const auto styleOf = [&](const char* ref) { return styles.value(cells[ref].style); };
    // The header, bold and held in view.
    QCOMPARE(cells["A1"].value, QStringLiteral("ID"));
    QCOMPARE(cells["N1"].value, QStringLiteral("Cover Price"));
    QCOMPARE(cells["AH1"].value, QStringLiteral("GCD Issue"));
    QVERIFY(!cells.contains("AI1")); // no covers, no column of them
    QVERIFY(styleOf("B1").bold);
    QVERIFY(!styleOf("B2").bold);
    QVERIFY(sheet.contains("ySplit=\"1\""));
    QVERIFY(sheet.contains("state=\"frozen\""));
    // Text as it was, escaped and all.
    QCOMPARE(cells["B2"].type, QStringLiteral("inlineStr"));
    QCOMPARE(cells["B2"].value, QStringLiteral("Tom & Jerry <\"Zoë\">"));
    QCOMPARE(cells["H2"].value, QStringLiteral("two\nlines ]]> Łukasz"));
    // The issue a number, the date 1963-03-01 as the sheet counts days, amounts in dollars.
    QCOMPARE(cells["D2"].type, QString());
    QCOMPARE(cells["D2"].value, QStringLiteral("15"));
    QCOMPARE(styleOf("D2").format, QString());
    QCOMPARE(cells["F2"].type, QString());
    // A sheet counts days so that 1970-01-01 is 25,569. From 1963-03-01 to that day there are
    // 2,498 days, and the difference is 23,071. The format checked below is what makes the number
    // appear as a date.
    QCOMPARE(cells["F2"].value, QStringLiteral("23071"));
    QCOMPARE(styleOf("F2").format, QStringLiteral("yyyy-mm-dd"));
    QCOMPARE(cells["N2"].value, QStringLiteral("12.5"));
    QCOMPARE(styleOf("N2").format, QStringLiteral("$#,##0.00;($#,##0.00)"));
    QCOMPARE(cells["U2"].value, QStringLiteral("1234.5678"));
    QCOMPARE(styleOf("U2").format, QStringLiteral("$#,##0.00;($#,##0.00)"));
    QVERIFY(!cells.contains("C2")); // no publisher, no cell
    // The title wider than the date.
    const QRegularExpression width(
        QStringLiteral("<col min=\"(\\d+)\" max=\"\\d+\" width=\"([0-9.]+)\""));
    // Columns are numbered from 1 in the col elements, so 2 is column B, the title, and 6 is
    // column F, the date. min serves as the key, which suits widths that are given for one column
    // at a time.
    QHash<int, double> widths;
    for (const QRegularExpressionMatch& m : width.globalMatch(QString::fromUtf8(sheet)))
        widths[m.captured(1).toInt()] = m.captured(2).toDouble();
    QVERIFY2(widths.value(2) > 2 * widths.value(6), qPrintable(QString::number(widths.value(2))));
}

void TestTransfer::writesEachCellAsTheSheetReadsIt_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored"); // an SQL literal
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("value"); // the cell's XML text, escapes and all
    QTest::addColumn<QString>("format");
    // Characters XML forbids, and text that reads as the sheet's escape of one, in the
    // sheet's own escape; a carriage return and the spaces around a text kept.
    QTest::newRow("a control character") << "Note"
                                         << "'bell' || char(7) || 'ed'"
                                         << "inlineStr"
                                         << "bell_x0007_ed"
                                         << "";
    // The escape is _x, four hexadecimal digits and _, so the character 65535 becomes _xFFFF_. In
    // the XML itself it would make the whole sheet unreadable.
    QTest::newRow("U+FFFF") << "Note"
                            << "'odd' || char(65535)"
                            << "inlineStr"
                            << "odd_xFFFF_"
                            << "";
    // A program that reads the sheet would turn _x0041_ into the letter A. Escaping the first
    // underscore as _x005F_ keeps the seven characters as they were typed.
    QTest::newRow("text like an escape") << "Note"
                                         << "'_x0041_'"
                                         << "inlineStr"
                                         << "_x005F_x0041_"
                                         << "";
    QTest::newRow("CR LF and a tab") << "Note"
                                     << "'a' || char(13, 10) || 'b' || char(9)"
                                     << "inlineStr"
                                     << "a\r\nb\t"
                                     << "";
    QTest::newRow("spaces around") << "Note"
                                   << "'  kept '"
                                   << "inlineStr"
                                   << "  kept "
                                   << "";
    // Numbers in their shortest form, amounts to their four places.
    QTest::newRow("an amount") << "Cover Price"
                               << "639.82"
                               << ""
                               << "639.82"
                               << "$#,##0.00;($#,##0.00)";
    // The sum is 0.30000000000000004 in binary floating point. Amounts are written to four places,
    // which gives 0.3; an Issue with the same sum is written in full, two rows below.
    QTest::newRow("an amount off by a sum") << "Cover Price"
                                            << "0.1 + 0.2"
                                            << ""
                                            << "0.3"
                                            << "$#,##0.00;($#,##0.00)";
    QTest::newRow("a whole amount") << "Cover Price"
                                    << "3"
                                    << ""
                                    << "3"
                                    << "$#,##0.00;($#,##0.00)";
    QTest::newRow("a number off by a sum") << "Issue"
                                           << "0.1 + 0.2"
                                           << ""
                                           << "0.30000000000000004"
                                           << "";
    // The sheet counts a 29 February 1900 that was not, and no day before 1900.
    QTest::newRow("before the day that was not") << "Date"
                                                 << "'1900-02-28'"
                                                 << ""
                                                 << "59"
                                                 << "yyyy-mm-dd";
    QTest::newRow("after it") << "Date"
                              << "'1900-03-01'"
                              << ""
                              << "61"
                              << "yyyy-mm-dd";
    QTest::newRow("before 1900") << "Date"
                                 << "'1899-12-31'"
                                 << "inlineStr"
                                 << "1899-12-31"
                                 << "";
    // February has no 30th day, so there is no day number for it. The stored text is written as it
    // is, without the date format.
    QTest::newRow("not a date") << "Date"
                                << "'1963-02-30'"
                                << "inlineStr"
                                << "1963-02-30"
                                << "";
    // No sheet number is infinite: the file's own text of it is kept.
    QTest::newRow("an infinite number") << "Issue"
                                        << "1e999"
                                        << "inlineStr"
                                        << "Inf"
                                        << "";
    QTest::newRow("an infinite amount") << "Cover Price"
                                        << "-1e999"
                                        << "inlineStr"
                                        << "-Inf"
                                        << "";
}

void TestTransfer::writesEachCellAsTheSheetReadsIt() {
    QFETCH(QString, column);
    QFETCH(QString, stored);
    QFETCH(QString, type);
    QFETCH(QString, value);
    QFETCH(QString, format);
    ProgramDir dir(false);
    Database db = dir.open();
    // `stored` goes into the statement as SQL, not as a bound value, so that expressions such as
    // char(7) or 0.1 + 0.2 are worked out by SQLite and the stored value has its type.
    db.exec(QStringLiteral("INSERT INTO COMICS (Comic, [%1]) VALUES ('Zot!', %2)")
                .arg(column, stored)
                .toStdString());
    QTemporaryDir files;
    const QString path = files.filePath("out.xlsx");
    QCOMPARE(exportComicsAsXlsx(db, "ByComic", {}, path), 1);
    const QHash<QString, SheetCell> cells = sheetCells(zipEntry(path, "xl/worksheets/sheet1.xml"));
    // The one comic is in row 2, below the header, and the letters are the places of the columns
    // in the export. A column added before them shifts these letters and those in
    // exportsAWorkbook.
    const QString ref = QHash<QString, QString>{
        {"Note", "H2"}, {"Cover Price", "N2"}, {"Issue", "D2"}, {"Date", "F2"}}[column];
    QCOMPARE(cells[ref].type, type);
    QCOMPARE(cells[ref].value, value);
    QCOMPARE(cellStyles(zipEntry(path, "xl/styles.xml")).value(cells[ref].style).format, format);
}

// Cancel, a missing folder and a cell longer than a sheet holds leave the file as it was
// and nothing beside it.
void TestTransfer::workbookAppearsWholeOrNotAtAll() {
    ProgramDir dir(false);
    Database db = dir.open();
    addGeneratedComics(db, 3000);
    QTemporaryDir files;
    const QString path = files.filePath("out.xlsx");
    writeFile(path, "what was there");
    QCOMPARE(exportComicsAsXlsx(db, "ByDate", {}, path, [](qint64 done) { return done < 2000; }),
             -1);
    QCOMPARE(fileBytes(path), "what was there");
    // Hidden files are listed too, so a part left under a name with a leading dot would be found.
    QCOMPARE(QDir(files.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.xlsx"});
    try {
        exportComicsAsXlsx(db, "ByDate", {}, files.filePath("no/such/folder/out.xlsx"));
        QFAIL("wrote into a missing folder");
    } catch (const CsvError& e) {
        QVERIFY2(e.message().contains(QLatin1String("out.xlsx")), qPrintable(e.message()));
    }
    QCOMPARE(exportComicsAsXlsx(db, "ByDate", {}, path), 3000);
    const QHash<QString, SheetCell> cells = sheetCells(zipEntry(path, "xl/worksheets/sheet1.xml"));
    // The header is in row 1, so 3,000 comics end in row 3001, and the row after it must not
    // exist.
    QVERIFY(cells.contains("A3001"));
    QVERIFY(!cells.contains("A3002"));
    const QByteArray whole = fileBytes(path);
    // The precision makes SQLite repeat the character 32,768 times, one more than the 32,767 that
    // a sheet's cell can hold.
    db.exec("UPDATE COMICS SET Note = printf('%.32768c', 'x') WHERE ID = 7");
    try {
        exportComicsAsXlsx(db, "ByDate", {}, path);
        QFAIL("wrote a cell longer than a sheet holds");
    } catch (const CsvError& e) {
        QVERIFY2(e.message().contains(QLatin1String("out.xlsx")), qPrintable(e.message()));
        QVERIFY2(e.message().contains(QLatin1String("the Note of the comic with ID 7")),
                 qPrintable(e.message()));
    }
    // The failure comes while the new workbook is being written, and the complete one made before
    // it is still in place, byte for byte.
    QCOMPARE(fileBytes(path), whole);
    QCOMPARE(QDir(files.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.xlsx"});
}

// An export stopped before its file took its name leaves a part beside it; the next export
// into that folder removes what stopped runs left there, but neither the collector's files
// of like names nor the part of an export still being written.
void TestTransfer::exportClearsWhatAStoppedOneLeft() {
    ProgramDir dir(false);
    {
        // The block closes this connection before the export is run on the same collection in a
        // child process.
        Database db = dir.open();
        addGeneratedComics(db, 50);
    }
    const QDir folder(dir.path());
    // The child is stopped at the point "export.written", when the part holds the rows but has not
    // yet been given its final name. It cannot tidy up after itself there, which is the state the
    // rest of the test needs.
    QVERIFY(
        writeInChild(dir.database(), QStringLiteral("export"), QStringLiteral("export.written")));
    const QStringList csvFiles{QStringLiteral("*.csv*")};
    const QStringList left = folder.entryList(csvFiles, QDir::Files);
    QCOMPARE(left.size(), 1);
    // The pattern is the whole rule for a part's name: the target's name, ".pulpora-" and six
    // letters or digits. The names written below are made to fit it or to miss it narrowly.
    QVERIFY2(QRegularExpression(QStringLiteral("^export\\.csv\\.pulpora-[A-Za-z0-9]{6}$"))
                 .match(left.first())
                 .hasMatch(),
             qPrintable(left.first()));
    QVERIFY(fileBytes(folder.filePath(left.first())).startsWith("ID,"));

    // These fit the rule though they belong to other targets: a part, its journal and a journal
    // whose part is gone. All three must be removed by an export to a different name.
    writeFile(folder.filePath("old.csv.pulpora-Zz99Yy"), "left by another export");
    writeFile(folder.filePath("old.csv.pulpora-Zz99Yy-journal"), "and its journal");
    writeFile(folder.filePath("gone.csv.pulpora-Qq11Ww-journal"), "a journal without its file");
    // Each misses the rule in one way: no marker, a marker missing before the six characters, five
    // characters in place of six, something after them, or three characters only. A looser rule
    // would delete one of them.
    const QStringList collectors{"export.csv.backup", "export.csv.Ab12Cd",
                                 "export.csv.pulpora-notes", "export.csv.pulpora-Ab12Cd.txt",
                                 "export.csv.pulpora-Ab1"};
    for (const QString& name : collectors)
        writeFile(folder.filePath(name), "the collector's own");
    // Held open until the end of the test, this part has a fitting name and must survive, because
    // the export that writes it is still running.
    PartFile running(folder.filePath("running.csv"));
    QVERIFY(running.open());

    QCOMPARE(exportComics(dir.open(), "ByComic", {}, folder.filePath("export.csv")), 50);
    QStringList expected = collectors;
    // What should be left is the collector's files, the finished export and the running part.
    // fileName() is the part's own name, with the six characters that cannot be known beforehand.
    expected << "export.csv" << QFileInfo(running.fileName()).fileName();
    expected.sort();
    QCOMPARE(folder.entryList(csvFiles, QDir::Files, QDir::Name), expected);
    for (const QString& name : collectors)
        QCOMPARE(fileBytes(folder.filePath(name)), "the collector's own");
}

void TestTransfer::roundTripsTheAliases() {
    ProgramDir dir(false);
    Database db = dir.open();
    const RowImportSummary in = importAliases(db, csvFixture("aliases.csv"));
    // The file holds three aliases, of which one is skipped. The export below therefore has two
    // lines besides the header.
    QCOMPARE(in.added, 2);
    QCOMPARE(in.skipped, 1);
    QTemporaryDir files;
    const QString path = files.filePath("aliases.csv");
    QCOMPARE(exportAliases(db, path), 2);
    QCOMPARE(fileBytes(path), "Character,AKA\r\nBatman,Bruce Wayne\r\nSpider-Man,Peter Parker\r\n");
    ProgramDir other(false);
    Database to = other.open();
    // The second collection starts without aliases, so both are added and nothing is skipped, and
    // the two lists can be compared as they are.
    QCOMPARE(importAliases(to, path).added, 2);
    QCOMPARE(rows(to, "SELECT Character, AKA FROM AliasQ"),
             rows(db, "SELECT Character, AKA FROM AliasQ"));
}

void TestTransfer::commandLine_data() {
    QTest::addColumn<QStringList>("arguments"); // "@" stands for the test's collection
    QTest::addColumn<bool>("lock");
    // 0 is success, 1 a command that was understood but could not be carried out, and 2 a command
    // line refused as such. commandLine() checks a different shape of message for each.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said"); // on standard error, or on standard output for help
    QTest::newRow("help") << QStringList{"--help"} << false << 0 << "--import <FILE.csv>";
    QTest::newRow("help names the encodings")
        << QStringList{"--help"} << false << 0 << "--encoding <NAME>";
    QTest::newRow("an encoding it does not know")
        << QStringList{"--import",     csvFixture("collection.csv"),
                       "--encoding",   "latin-1",
                       "--collection", "@"}
        << false << 1
        << "pulpora: --encoding takes utf-8 or windows-1252, not \"latin-1\" (see --help).\n";
    QTest::newRow("an encoding for an export")
        << QStringList{"--export", "/tmp/x.csv", "--encoding", "utf-8", "--collection", "@"}
        << false << 1 << "pulpora: --encoding goes with --import FILE.csv (see --help).\n";
    QTest::newRow("file missing") << QStringList{"--import", "/no/such.csv", "--collection", "@"}
                                  << false << 1
                                  << "pulpora: the file /no/such.csv does not exist.\n";
    QTest::newRow("collection locked")
        << QStringList{"--import", csvFixture("collection.csv"), "--collection", "@"} << true << 1
        << "is locked by another program.\n";
    QTest::newRow("nothing mapped to the title")
        << QStringList{"--import", csvFixture("noheader.tsv"), "--collection", "@"} << false << 1
        << "is matched to the title (Comic).\n";
    QTest::newRow("no collection to export")
        << QStringList{"--export", "/tmp/x.csv", "--collection", "/no/such.mdb"} << false << 1
        << "there is no collection at /no/such.mdb.\n";
    QTest::newRow("neither import nor export")
        << QStringList{"--collection", "@"} << false << 1 << "give one of --import";
    QTest::newRow("a column --map does not know")
        << QStringList{"--import", csvFixture("collection.csv"), "--map",        "Title=Comic",
                       "--map",    "Cost Basis=Purchase Prize",  "--collection", "@"}
        << false << 1
        << "pulpora: --map \"Cost Basis=Purchase Prize\": the collection has no column "
           "\"Purchase Prize\" (see --help).\n";
    QTest::newRow("a --map with no column")
        << QStringList{"--import",     csvFixture("collection.csv"),
                       "--map",        "Cost Basis=",
                       "--collection", "@"}
        << false << 1 << "pulpora: --map takes HEADER=COLUMN, not \"Cost Basis=\" (see --help).\n";
    QTest::newRow("a --map of a header the file does not have")
        << QStringList{"--import",     csvFixture("collection.csv"),
                       "--map",        "Cost Basis=Purchase Price",
                       "--collection", "@"}
        << false << 1 << "collection.csv has no column headed \"Cost Basis\".\n";
    QTest::newRow("a --map for an export")
        << QStringList{"--export", "/tmp/x.csv", "--map", "Title=Comic", "--collection", "@"}
        << false << 1 << "pulpora: --map goes with --import FILE.csv (see --help).\n";
    QTest::newRow("duplicates it does not know")
        << QStringList{"--import",     csvFixture("collection.csv"),
                       "--duplicates", "replace",
                       "--collection", "@"}
        << false << 1
        << "pulpora: --duplicates takes skip, add or update, not \"replace\" (see --help).\n";
    QTest::newRow("duplicates for an export")
        << QStringList{"--export", "/tmp/x.csv", "--duplicates", "add", "--collection", "@"}
        << false << 1 << "pulpora: --duplicates goes with --import FILE.csv (see --help).\n";
    QTest::newRow("an unknown option") << QStringList{"--imprt", "x"} << false << 2
                                       << "pulpora: Unknown option 'imprt'.\n\nUsage: ";
    // The mistyped option must not leave its value behind as a stray argument, since a path
    // standing alone is the collection to open. The option is refused before that can happen.
    QTest::newRow("a typo takes no file for the collection")
        << QStringList{"--exprot", "/tmp/x.csv"} << false << 2
        << "pulpora: Unknown option 'exprot'.\n\nUsage: ";
    QTest::newRow("a value missing") << QStringList{"--collection", "@", "--export"} << false << 2
                                     << "pulpora: Missing value after '--export'.\n\nUsage: ";
    // Here "@" is already the collection by position, and in the next row by --collection. In both
    // the further path has no meaning left and is refused, with the usage text.
    QTest::newRow("a second collection")
        << QStringList{"--export", "/tmp/x.csv", "@", "/tmp/other.mdb"} << false << 2
        << "pulpora: Unexpected argument \"/tmp/other.mdb\".\n\nUsage: ";
    QTest::newRow("a collection beside --collection")
        << QStringList{"--collection", "@", "/tmp/other.mdb"} << false << 2
        << "pulpora: Unexpected argument \"/tmp/other.mdb\".\n\nUsage: ";
}

void TestTransfer::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, lock);
    QFETCH(int, status);
    QFETCH(QString, said);
    ProgramDir dir(true);
    // The pattern is anchored, so only an argument that is exactly "@" is replaced, and an @
    // inside some path would stay.
    arguments.replaceInStrings(QRegularExpression("^@$"), dir.database());
    arguments.prepend("pulpora");
    // Opened for all rows but locked for one only. The lock lasts to the end of the test, since
    // nothing commits or rolls back before the connection closes.
    Database other = dir.open();
    if (lock)
        other.exec("BEGIN EXCLUSIVE");
    const QByteArray before = fileBytes(dir.database());
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    QCOMPARE(runCommandLine(arguments, outStream, errStream), status);
    // Both texts are shown when the check fails, because a message that went to the wrong stream
    // is a likely reason.
    QVERIFY2((status == 0 ? out : err).contains(said), qPrintable(out + err));
    if (status == 1) // a failure in one line
        QCOMPARE(err.count(QLatin1Char('\n')), 1);
    if (status == 2) { // refused: the error, then the options
        QVERIFY2(err.startsWith(said), qPrintable(err));
        QVERIFY2(err.contains("--export <FILE.csv>"), qPrintable(err));
    }
    // A command that fails must not have touched the collection, whether it was refused at once or
    // got as far as reading the file.
    if (status != 0)
        QCOMPARE(fileBytes(dir.database()), before);
}

void TestTransfer::commandLineImportsAndExports() {
    ProgramDir dir(true); // the collection beside the program
    QTemporaryDir files;
    const QString exported = files.filePath("all.csv");
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    // Without --collection the program takes the collection beside it, which is the one that
    // ProgramDir made.
    QCOMPARE(runCommandLine({"pulpora", "--export", exported}, outStream, errStream), 0);
    QVERIFY(err.contains(QLatin1String("Exported 59 comics")));

    const QString target = files.filePath("new.mdb"); // made when missing
    QCOMPARE(runCommandLine({"pulpora", "--import", exported, "--collection", target}, outStream,
                            errStream),
             0);
    QVERIFY2(err.contains(QLatin1String("Added: 59")), qPrintable(err));
    QCOMPARE(snapshot(Database(target), "COMICS"), snapshot(dir.open(), "COMICS"));
    // Again: every comic is already there, and skipped.
    err.clear();
    QCOMPARE(runCommandLine({"pulpora", "--import", exported, "--collection", target}, outStream,
                            errStream),
             0);
    QVERIFY2(err.contains(QLatin1String("Skipped, already in the collection: 59")),
             qPrintable(err));
}

void TestTransfer::commandLineMapsColumns_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("maps"); // each given to --map
    QTest::addColumn<QStringList>("comics");
    const QByteArray outlay("Title,Issue,Outlay\r\nBatman,1,$3.50\r\n");
    // The expected text is Comic, Issue, Purchase Price, Mint Value and Note, in that order.
    // Without a --map both prices are empty and the cell is in the Note as it was written, with
    // its dollar sign.
    QTest::newRow("none: the header is kept in the Note")
        << outlay << QStringList() << QStringList{"Batman|1|||Outlay: $3.50"};
    QTest::newRow("to a column by its name")
        << outlay << QStringList{"Outlay=Purchase Price"} << QStringList{"Batman|1|3.5||"};
    // The spaces around both names are dropped and letter case does not matter. "Near mint value"
    // is the caption of the box for Mint Value, so the 3.5 is in the fourth place.
    QTest::newRow("to a column by its box's caption, letter case aside")
        << outlay << QStringList{" outlay = near mint VALUE"} << QStringList{"Batman|1||3.5|"};
    // A column takes one header. The one given by hand displaces "Purchase Price", which had
    // matched by its name, and that header's cell is kept in the Note instead of being lost.
    QTest::newRow("the column another header was matched to goes to the Note")
        << QByteArray("Title,Issue,Purchase Price,Cost Basis\r\nBatman,1,$2,$3.50\r\n")
        << QStringList{"Cost Basis=Purchase Price"}
        << QStringList{"Batman|1|3.5||Purchase Price: $2"};
    // None of the three headers is known, so this file would be refused for want of a title
    // without the first --map. The empty price in the second row leaves the column empty.
    QTest::newRow("a header no common name matches")
        << QByteArray("Book,Nummer,Outlay\r\nBatman,1,$3.50\r\nSandman,2,\r\n")
        << QStringList{"Book=Comic", "Nummer=Issue", "Outlay=Purchase Price"}
        << QStringList{"Batman|1|3.5||", "Sandman|2|||"};
    // The columns are numbered from 1, the same names that columnHeaders gives. The first line is
    // data here, so both comics must appear.
    QTest::newRow("a file with no header, by its columns' numbers")
        << QByteArray("Batman,1\r\nSandman,2\r\n")
        << QStringList{"Column 1=Comic", "Column 2=Issue"}
        << QStringList{"Batman|1|||", "Sandman|2|||"};
}

void TestTransfer::commandLineMapsColumns() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, maps);
    QFETCH(QStringList, comics);
    ProgramDir dir(false);
    QTemporaryDir files;
    const QString path = files.filePath("file.csv");
    writeFile(path, bytes);
    QStringList arguments{"pulpora", "--import", path, "--collection", dir.database()};
    // --map is given once for each pair, as HEADER=COLUMN, and may be repeated.
    for (const QString& map : maps)
        arguments << "--map" << map;
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    QCOMPARE(runCommandLine(arguments, outStream, errStream), 0);
    QCOMPARE(rows(dir.open(), "SELECT Comic, Issue, \"Purchase Price\", \"Mint Value\", Note "
                              "FROM COMICS ORDER BY ID"),
             comics);
}

// A comic of the collection's title and issue, as the import window's choice handles it.
void TestTransfer::commandLineHandlesDuplicates_data() {
    QTest::addColumn<QStringList>("choice"); // the option, or nothing
    QTest::addColumn<QStringList>("comics");
    QTest::addColumn<QString>("said");
    QTest::newRow("skipped by default") << QStringList() << QStringList{"Batman|VF", "Sandman|FN"}
                                        << "Skipped, already in the collection: 1\n";
    QTest::newRow("skipped") << QStringList{"--duplicates", "skip"}
                             << QStringList{"Batman|VF", "Sandman|FN"}
                             << "Skipped, already in the collection: 1\n";
    // Sorted by ID: the comic that was there, then the two rows of the file. The old Condition,
    // VF, is still there beside the new one.
    QTest::newRow("added") << QStringList{"--duplicates", "add"}
                           << QStringList{"Batman|VF", "Batman|NM", "Sandman|FN"} << "Added: 2\n";
    // The choice is accepted in any letter case. The comic keeps its ID, so it comes first with
    // its new Condition, and only the other row is added.
    QTest::newRow("updated") << QStringList{"--duplicates", "Update"}
                             << QStringList{"Batman|NM", "Sandman|FN"} << "Updated: 1\n";
}

void TestTransfer::commandLineHandlesDuplicates() {
    QFETCH(QStringList, choice);
    QFETCH(QStringList, comics);
    QFETCH(QString, said);
    ProgramDir dir(false);
    dir.open().exec("INSERT INTO COMICS (Comic, Issue, Condition) VALUES ('Batman', 1, 'VF')");
    QTemporaryDir files;
    const QString path = files.filePath("file.csv");
    writeFile(path, "Title,Issue,Condition\r\nBatman,1,NM\r\nSandman,1,FN\r\n");
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    // The option stands last here, after the collection, and is left out altogether in the first
    // row of the data.
    QCOMPARE(runCommandLine(
                 QStringList{"pulpora", "--import", path, "--collection", dir.database()} + choice,
                 outStream, errStream),
             0);
    QVERIFY2(err.contains(said), qPrintable(err));
    QCOMPARE(rows(dir.open(), "SELECT Comic, Condition FROM COMICS ORDER BY ID"), comics);
}

void TestTransfer::commandLineForcesTheEncoding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("encoding"); // the option, or nothing
    QTest::addColumn<QString>("titles");
    QTest::addColumn<QString>("said");
    // Three accented characters are whole and one byte is bad, so detection says UTF-8. In the
    // other text the same bad byte is alone, and detection says Windows-1252. The rows below force
    // each of them the other way.
    const QByteArray mostlyUtf8(
        "Title,Issue\r\nAst\xC3\xA9rix,1\r\n\xC3\x89t\xC3\xA9,2\r\nCaf\xE9,3\r\n");
    const QByteArray windows1252("Title\r\nCaf\xE9\r\n");
    const QString none = QStringLiteral("Notes on rows and cells: 0");
    QTest::newRow("found UTF-8")
        << mostlyUtf8 << QStringList() << QStringLiteral("Astérix|Été|Caf\uFFFD")
        << QStringLiteral("Row 4, Title \"Caf\uFFFD\": a byte that is not UTF-8 was replaced "
                          "with \uFFFD\n");
    // Read as Windows-1252, the two bytes of each é are two characters, and the lone 0xE9 is the é
    // that it was. Each byte has a meaning in that reading, so nothing is noted.
    QTest::newRow("forced Windows-1252") << mostlyUtf8 << QStringList{"--encoding", "WINDOWS-1252"}
                                         << QStringLiteral("AstÃ©rix|Ã‰tÃ©|Café") << none;
    QTest::newRow("found Windows-1252")
        << windows1252 << QStringList() << QStringLiteral("Café") << none;
    QTest::newRow("forced UTF-8")
        << windows1252 << QStringList{"--encoding", "Utf-8"} << QStringLiteral("Caf\uFFFD")
        << QStringLiteral("Row 2, Title \"Caf\uFFFD\": a byte that is not UTF-8 was replaced "
                          "with \uFFFD\n");
    // The last byte could begin a UTF-8 character that the end cut off, but no whole one comes
    // before it. The row below ends in the same way after three whole ones and is read as UTF-8.
    QTest::newRow("found Windows-1252 by its last byte alone")
        << QByteArray("Title\r\nBatman\r\nCaf\xE9") << QStringList()
        << QStringLiteral("Batman|Café") << none;
    QTest::newRow("found UTF-8 cut short inside its last character")
        << QByteArray("Title\r\nAst\xC3\xA9rix\r\n\xC3\x89t\xC3\xA9\r\nDrag\xC3") << QStringList()
        << QStringLiteral("Astérix|Été|Drag\uFFFD")
        << QStringLiteral("Row 4, Title \"Drag\uFFFD\": the file file.csv ends inside a "
                          "character: its last byte was replaced with \uFFFD\n");
}

void TestTransfer::commandLineForcesTheEncoding() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, encoding);
    QFETCH(QString, titles);
    QFETCH(QString, said);
    ProgramDir dir(false);
    QTemporaryDir files;
    const QString path = files.filePath("file.csv");
    writeFile(path, bytes);
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    QCOMPARE(
        runCommandLine(QStringList{"pulpora", "--import", path, "--collection", dir.database()} +
                           encoding,
                       outStream, errStream),
        0);
    QVERIFY2(err.contains(said), qPrintable(err));
    QCOMPARE(rows(dir.open(), "SELECT Comic FROM COMICS ORDER BY ID").join(QLatin1Char('|')),
             titles);
}

void TestTransfer::commandLineRefusesWhatIsNoCollection_data() {
    // Each kind of wrong file has its own message, so the contents here are made to be recognised:
    // a few plain lines, lines with commas, the first bytes of a zip file, or a database without
    // the table.
    QTest::addColumn<QByteArray>("content"); // "folder" for a folder, "legacy" an Access file
    QTest::addColumn<QString>("said");       // %1 the collection
    QTest::newRow("text") << QByteArray("Dear diary,\nno comics today.\r\n")
                          << "pulpora: The file \"%1\" is a text file, not a database.\n";
    QTest::newRow("CSV") << QByteArray("Comic,Issue\nAction Comics,1\nBatman,2\n")
                         << "pulpora: The file \"%1\" is not a database but a text file of "
                            "comma-separated values (CSV). If it holds comics, they can be "
                            "brought into a collection with File > Import Comics...\n";
    QTest::newRow("spreadsheet")
        << QByteArray("PK\x03\x04\x14\0\0\0\x08\0[Content_Types].xml...xl/workbook.xml", 46)
        << "pulpora: The file \"%1\" is a spreadsheet or another office document, not a "
           "database. Comics saved from it as comma-separated values (CSV) can be brought into "
           "a collection with File > Import Comics...\n";
    QTest::newRow("folder") << QByteArray("folder")
                            << "pulpora: The collection \"%1\" could not be opened: it is a "
                               "folder, not a file.\n";
    QTest::newRow("another database")
        << QByteArray("CREATE TABLE Books (Title)")
        << "pulpora: The file \"%1\" is an SQLite database, but not a comic collection: it "
           "has no COMICS table. Its tables are \"Books\".\n";
    QTest::newRow("a collection in the older format")
        << QByteArray("legacy")
        << "pulpora: the collection %1 is in the older format; open it in Pulpora once to "
           "convert it.\n";
}

// Tries an import into, and an export from, something that is not a collection, and checks that
// neither changes it or leaves anything beside it.
void TestTransfer::commandLineRefusesWhatIsNoCollection() {
    QFETCH(QByteArray, content);
    QFETCH(QString, said);
    QTemporaryDir files;
    const QString collection = files.filePath("Comic Collection.mdb");
    if (content == "folder")
        QVERIFY(QDir().mkdir(collection));
    else if (content == "legacy")
        QVERIFY(QFile::copy(fixture("legacy/legacy-collection.mdb"), collection));
    else if (content.startsWith("CREATE"))
        Database(collection, Database::Mode::Create).exec(content.constData());
    else
        writeFile(collection, content);
    const QString csv = files.filePath("comics.csv");
    writeFile(csv, "Title,Issue\r\nSandman,1\r\n");
    // Listed after the CSV file was written, so it is part of what must remain. An out.csv, a
    // journal or a converted copy would make the list longer.
    const QStringList before = QDir(files.path()).entryList(QDir::AllEntries);
    // A folder has no bytes to compare, so for it the listing alone has to show that nothing was
    // done.
    const QByteArray bytes = QFileInfo(collection).isFile() ? fileBytes(collection) : QByteArray();
    for (const QString& option : {QStringLiteral("--import"), QStringLiteral("--export")}) {
        const QString file = option == QLatin1String("--import") ? csv : files.filePath("out.csv");
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        QCOMPARE(runCommandLine({"pulpora", option, file, collection}, outStream, errStream), 1);
        // The whole of standard error is compared, not a part of it, so one message and nothing
        // else may be printed.
        QCOMPARE(err, said.arg(collection));
        QCOMPARE(QDir(files.path()).entryList(QDir::AllEntries), before);
        if (QFileInfo(collection).isFile())
            QCOMPARE(fileBytes(collection), bytes);
    }
}

void TestTransfer::failedImportLeavesNoNewCollection() {
    QTemporaryDir files;
    const QString csv = files.filePath("untitled.csv");
    // Neither header matches a column, so the import fails for want of a title, after it has been
    // settled where the collection is to be.
    writeFile(csv, "Foo,Bar\r\n1,2\r\n");
    const QString collection = files.filePath("new/folders/Comic Collection.mdb");
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    QCOMPARE(runCommandLine({"pulpora", "--import", csv, "--collection", collection}, outStream,
                            errStream),
             1);
    QVERIFY2(err.contains("is matched to the title (Comic)."), qPrintable(err));
    // Neither the collection nor the two folders on the way to it may be left. A missing
    // collection is otherwise made by an import, as commandLineImportsAndExports shows.
    QCOMPARE(QDir(files.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"untitled.csv"});
}

void TestTransfer::programRunsWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments"); // "@" the collection, "+" a CSV file
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("help") << QStringList{"--help"} << 0 << "--import <FILE.csv>"
                          << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "Pulpora 1.0.0\n"
                             << "";
    QTest::newRow("export") << QStringList{"--export", "+", "--collection", "@"} << 0 << ""
                            << "Exported 59 comics to ";
    QTest::newRow("import") << QStringList{"--import", "+", "@"} << 0 << ""
                            << "Skipped, already in the collection: 59";
    QTest::newRow("an unknown option") << QStringList{"--bogus"} << 2 << ""
                                       << "pulpora: Unknown option 'bogus'.\n\nUsage: ";
    QTest::newRow("a stray argument") << QStringList{"@", "@"} << 2 << ""
                                      << "pulpora: Unexpected argument ";
    QTest::newRow("the window")
        << QStringList{"@"} << 1 << ""
        << "pulpora: Pulpora needs a graphical desktop session: run it from a terminal of your "
           "desktop, not over a plain SSH connection.\n";
}

void TestTransfer::programRunsWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    ProgramDir dir(true);
    QTemporaryDir files;
    const QString csv = files.filePath("all.csv");
    // The import needs a file to read, and an export of the same collection makes it, so all its
    // 59 comics are skipped. For the export row the path is only a target.
    if (arguments.contains("--import"))
        QCOMPARE(exportComics(dir.open(), "ByComic", {}, csv), 59);
    arguments.replaceInStrings(QRegularExpression("^@$"), dir.database());
    arguments.replaceInStrings(QRegularExpression("^\\+$"), csv);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes as well as the two displays: if the tests themselves run with it set,
    // the program would inherit a platform that needs no display and open its window.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PULPORA_PROGRAM), arguments);
    // Up to 60 seconds. A program that waited for something, such as a dialog nobody can see,
    // would fail here and not hang the tests.
    QVERIFY(program.waitForFinished(60000));
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    // Tells a program that ended by itself from one that crashed, whose exit code would mean
    // nothing. Qt aborts when it finds no platform to run on.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    QVERIFY2(QString::fromLocal8Bit(program.readAllStandardOutput()).contains(out),
             qPrintable(said));
    // A refused command line must begin with its error, before the usage text. For the other rows
    // the text may stand anywhere, and an empty one is always found.
    QVERIFY2(status == 2 ? said.startsWith(err) : said.contains(err), qPrintable(said));
}

// --help lists the options as the program takes them, and the manual page is written by
// hand: each option of the one, with its value, is an entry of the other.
void TestTransfer::manualPageListsEveryOption() {
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    QCOMPARE(runCommandLine({"pulpora", "--help"}, outStream, errStream), 0);
    QFile page(QStringLiteral(PULPORA_MANUAL_PAGE));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString manual = QString::fromUtf8(page.readAll());
    // The text from the OPTIONS heading to the next one. Options mentioned elsewhere on the page
    // are not entries and do not count.
    const QString options = manual.section(QLatin1String(".SH OPTIONS"), 1).section(".SH", 0, 0);
    QStringList entries; // the lines that open an option's entry
    for (const QString& line : options.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String(".B")))
            entries << QString(line).replace(QLatin1String("\\-"), QLatin1String("-"));
    // An option starts after the two spaces that open a line of the help, or after the comma that
    // follows its short form. The second group is the value's name between angle brackets, if it
    // has one.
    const QRegularExpression option(QStringLiteral("(?:^  |, )(--?[a-z-]+)(?: <([^>]+)>)?"),
                                    QRegularExpression::MultilineOption);
    QStringList listed;
    for (const QRegularExpressionMatch& m : option.globalMatch(out)) {
        listed << m.captured(1);
        // The name has to stand between spaces, quotes or the ends of the line, so that --map is
        // not found inside a longer option. For an option without a value the second group is
        // empty, which each entry contains.
        const bool inManual = std::any_of(entries.cbegin(), entries.cend(), [&](const QString& e) {
            return QRegularExpression(QStringLiteral("(^|[ \"])%1($|[ \"])")
                                          .arg(QRegularExpression::escape(m.captured(1))))
                       .match(e)
                       .hasMatch() &&
                   e.contains(m.captured(2));
        });
        QVERIFY2(inManual, qPrintable(m.captured(0)));
    }
    // The list also shows that the pattern above found all the options and did not match too
    // little. A new option therefore has to be added here, to the help and to the manual page.
    QCOMPARE(listed, (QStringList{"-h", "--help", "--version", "--import", "--map", "--duplicates",
                                  "--sheet", "--export", "--encoding", "--lookup", "--gcd",
                                  "--collection"}));
}

// Makes a QCoreApplication, not one with windows, so these tests need no display. The bodies that
// follow are of slots declared in the class above, and the moc code needs no more than that
// declaration.
QTEST_GUILESS_MAIN(TestTransfer)
#include "test_transfer.moc"

// A pipe with no writer would hang the import for good and /dev/zero never ends: neither
// is opened, here or through a link, and the collection stays as it was.
void TestTransfer::refusesWhatIsNoRegularFile_data() {
    specialFileRows();
}

void TestTransfer::refusesWhatIsNoRegularFile() {
    QFETCH(QString, kind);
    QFETCH(QString, what);
    QTemporaryDir files;
    const QString path = specialFile(files.path(), kind);
    // In `what`, a %1 stands for the folder and is replaced first. The path and the result then go
    // in together, so a percent sign in either is not taken for another place.
    const QString said = QStringLiteral("The file %1 cannot be read: %2")
                             .arg(path, what.replace(QLatin1String("%1"), files.path()));
    try {
        // Without the last argument for a fault, readCsvRecords throws. The same refusal must then
        // come through the command line, word for word, behind the program's name.
        readCsvRecords(path, CsvFormat(), 10);
        QFAIL("the file was read");
    } catch (const CsvError& e) {
        QCOMPARE(e.message(), said);
    }
    ProgramDir dir(true);
    const QByteArray before = fileBytes(dir.database());
    const auto [status, err] = importOnCommandLine(dir, path);
    QCOMPARE(status, 1);
    QCOMPARE(err, QStringLiteral("pulpora: ") + said + QLatin1Char('\n'));
    QCOMPARE(fileBytes(dir.database()), before);
}

// A field is read up to 1 MB (1,048,576 bytes) and no further: a larger one is refused by
// its row and column before anything is stored, without reading the rest of it.
void TestTransfer::refusesAFieldOverOneMegabyte_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fault"); // empty when the file imports
    // 50 << 20 is 52,428,800 bytes. The row number is that of the record, so the header is row 1
    // and the large title, the second one, row 3.
    QTest::newRow("a title of 50 MB")
        << "Title,Issue\r\nComic 1,1\r\n" + QByteArray(50 << 20, 'x') + ",3\r\nComic 4,4\r\n"
        << "the field at row 3, column 1 holds more than 1 MB, far more than any cell of a comic.";
    // 1,048,577 bytes between the quotes, one over the limit, and the row below has exactly
    // 1,048,576. Between them they fix where the limit is and that the quotes do not count towards
    // it.
    QTest::newRow("a quoted note one byte over")
        << "Title,Notes\r\nComic 1,\"" + QByteArray(1048577, 'n') + "\"\r\n"
        << "the field at row 2, column 2 holds more than 1 MB, far more than any cell of a comic.";
    QTest::newRow("a quoted note of 1 MB exactly")
        << "Title,Notes\r\nComic 1,\"" + QByteArray(1048576, 'n') + "\"\r\n"
        << QString();
}

void TestTransfer::refusesAFieldOverOneMegabyte() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fault);
    QTemporaryDir files;
    const QString path = files.filePath("large.csv");
    writeFile(path, bytes);
    ProgramDir dir(false);
    const auto [status, err] = importOnCommandLine(dir, path);
    const QString said = QStringLiteral("The file %1 cannot be read: %2").arg(path, fault);
    // An empty fault means that the file imports, and the length in the collection shows that the
    // largest field allowed arrives uncut.
    if (fault.isEmpty()) {
        QCOMPARE(status, 0);
        QCOMPARE(rows(dir.open(), "SELECT Comic, length(Note) FROM COMICS"),
                 QStringList{"Comic 1|1048576"});
        return;
    }
    QCOMPARE(status, 1);
    QCOMPARE(err, QStringLiteral("pulpora: ") + said + QLatin1Char('\n'));
    QCOMPARE(rows(dir.open(), "SELECT count(*) FROM COMICS"), QStringList{"0"});
    QString previewFault;
    // Given a place for the fault, readCsvRecords puts the message there and does not throw. The
    // message must be the same one that the import gives.
    readCsvRecords(path, detectCsvFormat(path), 21, &previewFault);
    QCOMPARE(previewFault, said);
}

// A quote never closed, or closed so far on that the field swallows the rows between, is
// reported where it opened and nothing is imported; a Note of a few lines, or of many lines
// among fields as long, imports as before.
void TestTransfer::reportsAQuoteThatIsNotClosed_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fault");    // the start of what is said; empty when it imports
    QTest::addColumn<QString>("imported"); // Rows read, when it imports
    const auto rowsFrom = [](int first, int last) {
        QByteArray text;
        for (int i = first; i <= last; ++i)
            text += QStringLiteral("Comic %1,%1\r\n").arg(i).toUtf8();
        return text;
    };
    // Joined by line breaks with none at the end: 101 lines make a field that closes 100 lines
    // further on than it opened.
    const auto lines = [](int count, const QByteArray& line) {
        QByteArray text;
        for (int i = 0; i < count; ++i)
            text += (i > 0 ? "\n" : "") + line;
        return text;
    };
    QTest::newRow("a stray quote in row 2 of 1,000")
        << "Title,Issue\r\n\"Comic 2,2\r\n" + rowsFrom(3, 1001)
        << "the quote that opens the field at row 2, column 1 is never closed, so that field "
           "would take in the rest of the file."
        << QString();
    QTest::newRow("a stray quote closed by another 498 lines on")
        << "Title,Issue\r\nComic 2,\"2\r\n" + rowsFrom(3, 499) + "Comic 500,500\"\r\n" +
               rowsFrom(501, 1001)
        << "the quote that opens the field at row 2, column 2 is closed only 498 lines further "
           "on, so that field would take in the rows between."
        << QString();
    // The rows make up about 1.9 million bytes, so the limit on a field is met before the end of
    // the file. Reading stops there, and the message cannot say whether the quote is closed later.
    QTest::newRow("a stray quote not closed within 1 MB")
        << "Title,Issue\r\nComic 2,\"2\r\n" + rowsFrom(3, 100000)
        << "the quote that opens the field at row 2, column 2 is not closed within " << QString();
    QTest::newRow("a quote left open in the last field")
        << QByteArray("Title,Notes\r\nComic 2,fine\r\nComic 3,\"unfinished")
        << "the quote that opens the field at row 3, column 2 is never closed," << QString();
    QTest::newRow("a Note of a few lines")
        << "Title,Notes\r\nComic 2,\"Signed\nbagged\r\nboarded\"\r\n" + rowsFrom(3, 10) << QString()
        << "Rows read: 9";
    QTest::newRow("a Note of 100 lines")
        << "Title,Notes\r\nComic 2,\"" + lines(101, "a line") + "\"\r\n" + rowsFrom(3, 10)
        << QString() << "Rows read: 9";
    // At 151 lines this is longer than the one above. The row before it has a note of 2,000 bytes,
    // so a field of this size is nothing unusual in this file, and it imports.
    QTest::newRow("a Note of 150 lines among long notes")
        << "Title,Notes\r\nComic 2," + QByteArray(2000, 'n') + "\r\nComic 3,\"" +
               lines(151, "a line of the note") + "\"\r\n" + rowsFrom(4, 10)
        << QString() << "Rows read: 9";
}

// The file is read a little ahead of the rows going in: a fault met thousands of rows on is
// still the import's, after the rows before it, and none of them stays.
void TestTransfer::faultFarIntoTheFileImportsNothing() {
    // Row 5001 has a quote before its number that nothing closes. The rows before it are sound and
    // are handed over while the reader goes on, and nine more rows follow the fault.
    QByteArray text = "Title,Issue\r\n";
    for (int i = 2; i <= 5010; ++i)
        text +=
            (i == 5001 ? QStringLiteral("Comic %1,\"%1\r\n") : QStringLiteral("Comic %1,%1\r\n"))
                .arg(i)
                .toUtf8();
    RowsToImport file(text);
    try {
        file.import();
        QFAIL("imported a file whose quote is never closed");
    } catch (const CsvError& e) {
        QVERIFY2(e.message().contains(QLatin1String(
                     "the quote that opens the field at row 5001, column 2 is never closed")),
                 qPrintable(e.message()));
    }
    // The count is taken on the same connection that imported, so rows waiting in an open
    // transaction would be seen too.
    QCOMPARE(rows(file.db, "SELECT count(*) FROM COMICS"), QStringList{"0"});
}

void TestTransfer::reportsAQuoteThatIsNotClosed() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fault);
    QFETCH(QString, imported);
    QTemporaryDir files;
    const QString path = files.filePath("quotes.csv");
    writeFile(path, bytes);
    const QString said = QStringLiteral("The file %1 cannot be read: %2").arg(path, fault);
    QString previewFault;
    // The reader is asked for a preview of up to 21 records. It gives back what it read before the
    // fault together with the message, so the header is there to compare even in a file that
    // cannot be imported.
    const QList<QStringList> preview =
        readCsvRecords(path, detectCsvFormat(path), 21, &previewFault);
    ProgramDir dir(false);
    const auto [status, err] = importOnCommandLine(dir, path);
    if (fault.isEmpty()) {
        QCOMPARE(previewFault, QString());
        QCOMPARE(status, 0);
        // The line break is part of what is looked for, so that "Rows read: 9" is not found in a
        // larger number that begins with 9.
        QVERIFY2(err.contains(imported + QLatin1Char('\n')), qPrintable(err));
        return;
    }
    QVERIFY2(previewFault.startsWith(said), qPrintable(previewFault));
    QCOMPARE(preview.first(),
             (QStringList{"Title", bytes.startsWith("Title,Notes") ? "Notes" : "Issue"}));
    QCOMPARE(status, 1);
    QVERIFY2(err.startsWith(QStringLiteral("pulpora: ") + said), qPrintable(err));
    // The message is one line, even though the field it speaks of runs over many: the field's text
    // is not repeated in it.
    QCOMPARE(err.count(QLatin1Char('\n')), 1);
    QCOMPARE(rows(dir.open(), "SELECT count(*) FROM COMICS"), QStringList{"0"});
}

// The fuzz target's seeds read as Python's csv module reads them (tests/fixtures/
// fuzz_csv_fields.py wrote what it found, and says where the two differ on purpose).
void TestTransfer::readsTheSeedsAsPythonsCsvModule_data() {
    QTest::addColumn<QString>("seed");
    const QDir seeds(QStringLiteral(PULPORA_FIXTURES "/../fuzz/seeds/fuzz_csv"));
    // Each file in the folder makes a row, named after the file, so a new seed is tested without a
    // change here once the fixture holds its records.
    for (const QString& name : seeds.entryList(QDir::Files))
        QTest::newRow(qPrintable(name)) << seeds.filePath(name);
}

void TestTransfer::readsTheSeedsAsPythonsCsvModule() {
    QFETCH(QString, seed);
    QFile file(fixture(QStringLiteral("fuzz_csv_fields.json")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The records are found under the seed's file name. A name that is not there gives an empty
    // object at each step and no error, so the check below is what reports it.
    const QJsonObject expected = QJsonDocument::fromJson(file.readAll())
                                     .object()
                                     .value(QLatin1String("files"))
                                     .toObject()
                                     .value(QFileInfo(seed).fileName())
                                     .toObject();
    QVERIFY2(!expected.isEmpty(), "a seed missing from the fixture: run fuzz_csv_fields.py");
    CsvFormat format;
    // The format is taken from the fixture, not detected, so that both readers split by the same
    // separator and decode by the same encoding. front() needs the separator to be there.
    format.separator = expected.value(QLatin1String("separator")).toString().front();
    format.encoding =
        expected.value(QLatin1String("encoding")).toString() == QLatin1String("windows-1252")
            ? CsvEncoding::Windows1252
            : CsvEncoding::Utf8;
    QList<QStringList> records;
    for (const QJsonValue& record : expected.value(QLatin1String("records")).toArray()) {
        QStringList fields;
        for (const QJsonValue& field : record.toArray())
            fields << field.toString();
        records << fields;
    }
    QString fault;
    // With a place for the fault, a broken seed still gives the records before it, and these are
    // compared as well. Whether there was a fault must agree, while its wording is not compared.
    QCOMPARE(readCsvRecords(seed, format, 1000, &fault), records);
    QCOMPARE(!fault.isEmpty(), expected.value(QLatin1String("fault")).toBool());
}
