#include "app/CommandLine.h"
#include "data/engine/Sqlite.h"
#include "data/transfer/ComicImport.h"
#include "data/transfer/Csv.h"
#include "data/transfer/KnownExports.h"
#include "tests/TestSupport.h"
#include "transfer/ImportFrm.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTextStream>

using namespace pulpora;
using namespace pulpora::test;

namespace {

// A file of tests/fixtures/foreign, or one the build zips from it.
QString foreign(const char* name) {
    const QString source = fixture(QStringLiteral("foreign/") + QLatin1String(name));
    return QFile::exists(source)
               ? source
               : QStringLiteral(PULPORA_FOREIGN_FIXTURES "/") + QLatin1String(name);
}

const QString StoredColumns = QStringLiteral(
    "Issue,[Issue Label],Variant,Publisher,Date,[Cover Price],[Purchase Price],[Purchase Date],"
    "Seller,Condition,Grader,Storage,Barcode,Story,Penciler,Copies,[Current Value],[GCD Issue],"
    "Note");

// The comic of that title, its StoredColumns "|"-joined.
QString stored(const Database& db, const QString& title) {
    Statement find = db.prepare(
        QStringLiteral("SELECT %1 FROM COMICS WHERE Comic = ?").arg(StoredColumns).toStdString());
    find.bind(1, title);
    QStringList found;
    while (find.step()) {
        QStringList cells;
        for (int i = 0; i < find.columnCount(); ++i)
            cells << find.value(i).toString();
        found << cells.join(u'|');
    }
    return found.size() == 1 ? found.first() : QStringLiteral("<%1 rows>").arg(found.size());
}

} // namespace

class TestForeignExports : public QObject {
    Q_OBJECT
private slots:
    void importsEachExport_data();
    void importsEachExport();
    void mapsTheLeagueOfComicGeeksByItsHeaders();
    void oneHeaderOfAProgramIsNoExport_data();
    void oneHeaderOfAProgramIsNoExport();
    void refusesATellicoFileItCannotRead_data();
    void refusesATellicoFileItCannotRead();
    void saysWhichExportItRecognized_data();
    void saysWhichExportItRecognized();
};

void TestForeignExports::importsEachExport_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expected"); // StoredColumns

    // A price with its currency, a month and year, CLZ's grade with its number, its full
    // issue kept only where it is not the number.
    QTest::newRow("CLZ, number and grade")
        << foreign("clz.csv") << "CLZ Comics"
        << "Batman"
        << "423|||DC Comics|1988-01-01|0.75|12|2021-03-14|Comic Vault|9.4||Box 1|"
           "76194120000042311|Jim Starlin|Todd McFarlane|1|||Second story\n"
           "Title: Who Is Killing Batman?\nCollection Status: In Collection";
    QTest::newRow("CLZ, issue with a letter and named grades")
        << foreign("clz.csv") << "CLZ Comics"
        << "Amazing Spider-Man, The"
        << "300|300A|Newsstand|Marvel|1988-05-01|1.5|450|||VF/NM||Box 2||David Michelinie|"
           "Todd McFarlane|2|||Title: Venom\nCollection Status: In Collection";
    QTest::newRow("CLZ, an annual with no issue number")
        << foreign("clz.csv") << "CLZ Comics"
        << "Saga"
        << "1|Annual 1||Image|2019-01-01|5.99||||9.8||Box 3||Brian K. Vaughan|Fiona Staples|1|||"
           "Collection Status: For Sale";
    QTest::newRow("ComicBase, grade text")
        << foreign("comicbase.txt") << "ComicBase"
        << "X-Men"
        << "94|||Marvel|1975-08-01|0.25||||NM-||Long box 4||Len Wein|Dave Cockrum|1|1850||"
           "First new team\nOur Price: $1200.00\nItem Number: 5821";
    QTest::newRow("ComicBase, slabbed grade")
        << foreign("comicbase.txt") << "ComicBase"
        << "Watchmen"
        << "1||Second Printing|DC|1986-09-01|1.5||||CGC 9.8||Slab shelf||Alan Moore|"
           "Dave Gibbons|2|300||Item Number: 9177";
    QTest::newRow("my.comics.org, key date of a month and two prices")
        << foreign("mycomics.csv") << "my.comics.org"
        << "Amazing Fantasy"
        << "15|||Marvel|1962-08-01|0.12|2500|2015-06-01||Good||Safe||||||18347|"
           "Key issue\nPublication Date: August 1962\nSigned: no";
    QTest::newRow("my.comics.org, grade in small letters")
        << foreign("mycomics.csv") << "my.comics.org"
        << "Saga"
        << "54|||Image|2018-07-11|2.99|2.99|2018-07-11||VF||Box 5||||||1296187|"
           "Publication Date: July 2018\nSigned: yes";
    // Its date cells and dollar-styled numbers as the sheet holds them.
    QTest::newRow("League of Comic Geeks, a workbook's dates and amounts")
        << foreign("locg.xlsx") << "League of Comic Geeks"
        << "Batman"
        << "423|||DC Comics|1988-01-05|0.75|12|2021-03-14||9.8|CGC||76194120000042311||||||"
           "McFarlane cover\nFull Title: Batman #423";
    QTest::newRow("League of Comic Geeks, a variant")
        << foreign("locg.xlsx") << "League of Comic Geeks"
        << "Saga"
        << "1||Second Printing|Image Comics|2012-08-01|2.99||||Near Mint|||||||||"
           "Full Title: Saga #1";
    QTest::newRow("Tellico, fields of many values and a date of parts")
        << foreign("comics.tc") << "Tellico"
        << "X-Men"
        << "137|||Marvel|1980-01-01||85|2019-11-02||Near Mint||||Chris Claremont|"
           "John Byrne; Terry Austin||||Bagged & boarded\ntitle: The Dark Phoenix Saga\n"
           "genre: Superheroes\nsigned: true";
    QTest::newRow("Tellico, a month of purchase")
        << foreign("comics.tc") << "Tellico"
        << "Sandman"
        << "1|||DC|1989-01-01||40|2004-06-01||Very Fine||||Neil Gaiman|Sam Kieth||||"
           "genre: Fantasy; Horror";
}

void TestForeignExports::importsEachExport() {
    QFETCH(QString, path);
    QFETCH(QString, program);
    QFETCH(QString, title);
    QFETCH(QString, expected);
    ProgramDir dir(false);
    Database db = dir.open();
    const ImportSettings settings = defaultImportSettings(path);
    QVERIFY(settings.recognized != nullptr);
    QCOMPARE(QLatin1String(settings.recognized->program), program);
    importComics(db, path, settings);
    QCOMPARE(stored(db, title), expected);
}

// Its headers with a row as text, as a CSV file saved from the workbook holds them, are
// mapped and converted all the same.
void TestForeignExports::mapsTheLeagueOfComicGeeksByItsHeaders() {
    const QStringList headers{
        "Series Name",     "Issue Number",       "Full Title", "Variant Name",   "Publisher",
        "Release Date",    "Cover Price",        "Price Paid", "Date Purchased", "Grade",
        "Grading Company", "Slab Certification", "UPC",        "Notes"};
    const QStringList record{"Batman",
                             "423",
                             "Batman #423",
                             "",
                             "DC Comics",
                             "Jan 1988",
                             "$0.75",
                             "$12.00",
                             "2021-03-14",
                             "9.8",
                             "CGC",
                             "1234567001",
                             "76194120000042311",
                             "McFarlane cover"};
    ImportSettings settings;
    settings.recognized = recognizeExport(headers);
    QVERIFY(settings.recognized != nullptr);
    QCOMPARE(QLatin1String(settings.recognized->program), "League of Comic Geeks");
    settings.mapping = automaticMapping(headers, {record});
    QStringList values;
    for (const ColumnValue& v : convertRow(headers, record, settings, 2).values)
        values << v.column + u'=' + v.value.toString();
    QCOMPARE(values, (QStringList{"Comic=Batman", "Issue=423", "Publisher=DC Comics",
                                  "Date=1988-01-01", "Cover Price=0.75", "Purchase Price=12",
                                  "Purchase Date=2021-03-14", "Condition=9.8", "Grader=CGC",
                                  "Certificate=1234567001", "Barcode=76194120000042311",
                                  "Note=McFarlane cover\nFull Title: Batman #423"}));
}

void TestForeignExports::oneHeaderOfAProgramIsNoExport_data() {
    QTest::addColumn<QStringList>("headers");
    QTest::newRow("CLZ's Storage Box") << QStringList{"Series", "Issue", "Grade", "Storage Box"};
    QTest::newRow("League of Comic Geeks' Full Title")
        << QStringList{"Title", "Issue Number", "Grade", "Full Title"};
    QTest::newRow("ComicBase's Qty In Stock")
        << QStringList{"Title", "Issue", "Grade", "Qty In Stock"};
    QTest::newRow("my.comics.org's Key Date")
        << QStringList{"Series", "Issue Number", "Condition", "Key Date"};
    QTest::newRow("Tellico's pub_year") << QStringList{"title", "issue", "pub_year"};
}

void TestForeignExports::oneHeaderOfAProgramIsNoExport() {
    QFETCH(QStringList, headers);
    QCOMPARE(recognizeExport(headers), nullptr);
}

void TestForeignExports::refusesATellicoFileItCannotRead_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("why");
    QTest::newRow("damaged archive") << "damaged.tc"
                                     << "it is not a whole zip archive";
    QTest::newRow("no tellico.xml") << "notellico.tc"
                                    << "it holds no tellico.xml";
    QTest::newRow("books") << "books.tc"
                           << "its collection is not one of comic books";
    // Past the rows the mapping reads, so that the import says it.
    QTest::newRow("cut short in its second entry")
        << "broken.tc"
        << "its tellico.xml is not well-formed XML at line 55: Premature end of document.";
}

void TestForeignExports::refusesATellicoFileItCannotRead() {
    QFETCH(QString, file);
    QFETCH(QString, why);
    ProgramDir dir(false);
    QString path = foreign(file.toUtf8().constData());
    if (file == QLatin1String("damaged.tc")) { // the archive cut short of its directory
        path = dir.file(file);
        QFile cut(path);
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(fileBytes(foreign("comics.tc")).first(200));
    }
    try {
        importComics(dir.open(), path, defaultImportSettings(path));
        QFAIL("the file was read");
    } catch (const CsvError& e) {
        QCOMPARE(e.message(),
                 QStringLiteral("The file %1 cannot be read as a Tellico collection: %2.")
                     .arg(QDir::toNativeSeparators(path), why));
    }
}

void TestForeignExports::saysWhichExportItRecognized_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("said"); // empty for none
    QTest::newRow("CLZ") << foreign("clz.csv") << "Recognized: an export of CLZ Comics";
    QTest::newRow("Tellico") << foreign("comics.tc") << "Recognized: an export of Tellico";
    QTest::newRow("a spreadsheet of common names") << fixture("csv/collection.csv") << "";
}

void TestForeignExports::saysWhichExportItRecognized() {
    QFETCH(QString, path);
    QFETCH(QString, said);
    ProgramDir dir(false);
    {
        ImportFrm frm(path, dir.collection());
        const auto* label = child<QLabel>(&frm, "lblRecognized");
        QCOMPARE(label->isVisibleTo(&frm), !said.isEmpty());
        QCOMPARE(label->text(), said);
    }
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    QCOMPARE(runCommandLine({"pulpora", "--import", path, "--collection", dir.database()},
                            outStream, errStream),
             0);
    errStream.flush();
    QCOMPARE(err.contains(QLatin1String("Recognized:")), !said.isEmpty());
    QVERIFY(err.contains(said));
}

QTEST_MAIN(TestForeignExports)
#include "test_foreign_exports.moc"
