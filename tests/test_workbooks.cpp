// Comics from .xlsx and .ods workbooks: the cells as records, the faults of a file, the
// import, the command line's --sheet and the mapping window's sheet chooser.
#include "app/CommandLine.h"
#include "data/engine/Sqlite.h"
#include "data/transfer/ComicImport.h"
#include "data/transfer/Records.h"
#include "data/transfer/WorkbookReader.h"
#include "data/transfer/XlsxExport.h"
#include "tests/TestSupport.h"
#include "transfer/ImportFrm.h"

#include <QComboBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace pulpora;
using namespace pulpora::test;

namespace {

QString workbook(const QString& name) {
    return QStringLiteral(PULPORA_WORKBOOKS "/") + name;
}

CsvFormat sheetNamed(const QString& sheet) {
    CsvFormat format;
    format.sheet = sheet;
    return format;
}

// Each record as "row: cell|cell|...".
QStringList recordsOf(const QString& path, const CsvFormat& format) {
    QStringList lines;
    const std::unique_ptr<RecordReader> reader = openRecords(path, format);
    QStringList fields;
    while (reader->next(fields))
        lines << QStringLiteral("%1: %2").arg(reader->recordsRead()).arg(fields.join('|'));
    return lines;
}

std::pair<int, QString> runWith(const QStringList& arguments) {
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int status = runCommandLine(QStringList{"pulpora"} + arguments, outStream, errStream);
    return {status, err};
}

} // namespace

class TestWorkbooks : public QObject {
    Q_OBJECT
private slots:
    void readsTheCells_data();
    void readsTheCells();
    void namesWhatCannotBeRead_data();
    void namesWhatCannotBeRead();
    void stopsReadingWhenNoMoreIsWanted();
    void importsAWorkbook();
    void importsItsOwnExport();
    void commandLineChoosesTheSheet();
    void mappingWindowChoosesTheSheet();
};

void TestWorkbooks::readsTheCells_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<qint64>("count");
    const QString header = "1: Comic|Issue|Cover Price|Date|Purchase Date|Note|Signed";
    // The dates of the .xlsx: a format of the workbook's own, and built-in format 14. A
    // missing row keeps its number, an empty cell its column, and a formula gives its value.
    QTest::newRow(".xlsx, first sheet")
        << "comics.xlsx" << QString()
        << QStringList{header, "2: Astérix & Obélix|12|3.99|2021-03-14|1999-12-31||Stan Lee",
                       "3: Batman||2.5|||84.25|Yes", "5: Zorro|1000000"}
        << qint64(5);
    QTest::newRow(".ods, first sheet")
        << "comics.ods" << QString()
        << QStringList{header,
                       "2: Astérix & Obélix|12|3.99|2021-03-14|1999-12-31 10:30:00||Stan Lee",
                       "3: Batman||2.5|||84.25", "5: Zorro|1000000"}
        << qint64(5);
    // Dates from 1904; rows and cells without a reference follow the one before; escapes.
    QTest::newRow(".xlsx, a cell of each kind")
        << "kinds.xlsx" << QString()
        << QStringList{"1: Stan Lee|Bold and plain|東京|Stan Lee!|#DIV/0!|No",
                       "2: first|0.30000000000000004|||1e+20|-0.5", "5: tab\tand a_x0041_b|x\ny",
                       "6: 1904-01-01|1904-01-02 12:00:00|7|1904-01-03 06:00:00|2021-03-14 "
                       "10:30:00"}
        << qint64(6);
    // Repeated rows and cells stand as often as they say, but empty ones only make room.
    QTest::newRow(".ods, a cell of each kind")
        << "kinds.ods" << QString()
        << QStringList{"1: Yes|No|3.5|0.25|10:30:00|Bat  man",
                       "2: first\nsecond|a\tb\nc|Amazing Spider|two words|Hulk|5|7|7|7", "3: Spawn",
                       "4: Spawn", "8: Groo"}
        << qint64(8);
    for (const char* file : {"comics.xlsx", "comics.ods"})
        QTest::addRow("%s, second sheet by name", file)
            << file << "Wants" << QStringList{"1: Comic|Issue", "2: Daredevil|1"} << qint64(2);
}

void TestWorkbooks::readsTheCells() {
    QFETCH(QString, file);
    QFETCH(QString, sheet);
    QFETCH(QStringList, records);
    QFETCH(qint64, count);
    const QString path = workbook(file);
    QCOMPARE(workbookSheets(path), (QStringList{"Comics", "Wants"}));
    QCOMPARE(recordsOf(path, sheetNamed(sheet)), records);
    QCOMPARE(countRecords(path, sheetNamed(sheet)), count);
}

void TestWorkbooks::namesWhatCannotBeRead_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("message");
    QTest::newRow("damaged") << "damaged.xlsx" << QString()
                             << "The file %1 cannot be read: it is a damaged zip file.";
    QTest::newRow("a zip of something else")
        << "notebook.xlsx" << QString()
        << "The file %1 is a zip file, but not a workbook (.xlsx or .ods).";
    QTest::newRow("no such sheet")
        << "comics.ods"
        << "Haves"
        << "The workbook %1 has no sheet \"Haves\"; its sheets are: Comics, Wants.";
    QTest::newRow("a sheet cut short")
        << "cut.xlsx" << QString()
        << "The file %1 cannot be read: it is a damaged workbook (xl/worksheets/sheet1.xml, "
           "line 4: Premature end of document.).";
}

void TestWorkbooks::namesWhatCannotBeRead() {
    QFETCH(QString, file);
    QFETCH(QString, sheet);
    QFETCH(QString, message);
    const QString path = workbook(file);
    const QString expected = message.arg(path);
    QString fault;
    QVERIFY(readRecords(path, sheetNamed(sheet), 10, &fault).isEmpty());
    QCOMPARE(fault, expected);
    try {
        countRecords(path, sheetNamed(sheet));
        QFAIL("counted");
    } catch (const CsvError& e) {
        QCOMPARE(e.message(), expected);
    }
}

void TestWorkbooks::stopsReadingWhenNoMoreIsWanted() {
    // More rows than the reader holds at once: a reader let go before its end is not
    // waited for.
    const QString path = workbook("big.xlsx");
    QCOMPARE(readRecords(path, {}, 2),
             (QList<QStringList>{{"Comic", "Issue"}, {"Daredevil", "1"}}));
    QCOMPARE(countRecords(path, {}), qint64(5001));
    const QList<QStringList> all = readRecords(path, {}, 6000);
    QCOMPARE(all.size(), 5001);
    QCOMPARE(all.last(), (QStringList{"Daredevil", "5000"}));
}

void TestWorkbooks::importsAWorkbook() {
    ProgramDir dir(false);
    Database db = dir.open();
    const QString path = workbook("comics.xlsx");
    const ImportSummary summary = importComics(db, path, defaultImportSettings(path), {});
    QCOMPARE(summary.added, 3);
    const QString columns = QStringLiteral("Issue,[Cover Price],Date,[Purchase Date],Note,Signed,"
                                           "typeof(Issue),typeof([Cover Price])");
    QCOMPARE(rows(db, "SELECT Comic," + columns + " FROM COMICS ORDER BY Comic"),
             (QStringList{"Astérix & Obélix|12|3.99|2021-03-14|1999-12-31||Stan Lee|integer|real",
                          "Batman||2.5|||84.25|Yes|null|real", "Zorro|1000000||||||integer|null"}));
}

// What the export writes comes back as it was: text with characters the sheet escapes,
// amounts, numbers and dates.
void TestWorkbooks::importsItsOwnExport() {
    ProgramDir first;
    Database source = first.open();
    source.exec("INSERT INTO COMICS (Comic, Publisher, Issue, Date, Note, [Cover Price], "
                "[Purchase Price], [Purchase Date], Signed) VALUES ('Tab\tand _x0041_ ' || "
                "char(1) || '', '  spaced  ', 3.5, '1963-03-01', 'two' || char(13, 10) || "
                "'lines ]]> Łukasz', 1234.5678, 0.1, '2021-03-14', 'Yes')");
    const int comics = rows(source, "SELECT count(*) FROM COMICS").value(0).toInt();
    QTemporaryDir files;
    const QString path = files.filePath("out.xlsx");
    QCOMPARE(exportComicsByName(source, "ByComic", {}, path), qint64(comics));
    ProgramDir second(false);
    Database target = second.open();
    QCOMPARE(importComics(target, path, defaultImportSettings(path), {}).added, comics);
    QStringList columns;
    for (const QString& name : rows(source, "SELECT name FROM pragma_table_info('COMICS') "
                                            "WHERE name <> 'ID'"))
        columns << "quote([" + name + "])";
    const QString select = "SELECT " + columns.join("||'|'||") + " FROM COMICS";
    QStringList before = rows(source, select);
    QStringList after = rows(target, select);
    before.sort();
    after.sort();
    QCOMPARE(after, before);
}

void TestWorkbooks::commandLineChoosesTheSheet() {
    ProgramDir dir(false);
    const QString path = workbook("comics.ods");
    const auto [status, err] =
        runWith({"--import", path, "--sheet", "Wants", "--collection", dir.database()});
    QCOMPARE(status, 0);
    QCOMPARE(rows(dir.open(), "SELECT Comic, Issue FROM COMICS"), QStringList{"Daredevil|1"});

    const auto [unknown, said] =
        runWith({"--import", path, "--sheet", "Haves", "--collection", dir.database()});
    QCOMPARE(unknown, 1);
    QCOMPARE(said, QStringLiteral("pulpora: The workbook %1 has no sheet \"Haves\"; its sheets "
                                  "are: Comics, Wants.\n")
                       .arg(path));
    const auto [alone, told] = runWith({"--sheet", "Wants", "--export", dir.file("out.csv")});
    QCOMPARE(alone, 1);
    QCOMPARE(told, QStringLiteral("pulpora: --sheet goes with --import FILE.xlsx (see --help).\n"));
}

void TestWorkbooks::mappingWindowChoosesTheSheet() {
    ProgramDir dir(false);
    ImportFrm frm(workbook("comics.xlsx"), dir.collection());
    auto* sheets = child<QComboBox>(&frm, "cboSheet");
    QVERIFY(!sheets->isHidden());
    QVERIFY(child(&frm, "cboSeparator")->isHidden());
    QVERIFY(child(&frm, "cboEncoding")->isHidden());
    QCOMPARE(sheets->count(), 2);
    QCOMPARE(sheets->currentText(), QStringLiteral("Comics"));
    auto* mapping = child<QTableWidget>(&frm, "grdMapping");
    auto* preview = child<QTableWidget>(&frm, "grdPreview");
    QCOMPARE(mapping->rowCount(), 7);
    QCOMPARE(preview->rowCount(), 3);
    sheets->setCurrentIndex(1);
    QCOMPARE(mapping->rowCount(), 2);
    QCOMPARE(mapping->item(0, 1)->text(), QStringLiteral("Daredevil"));
    QCOMPARE(preview->rowCount(), 1);
}

QTEST_MAIN(TestWorkbooks)
#include "test_workbooks.moc"
