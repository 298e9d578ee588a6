// The Grand Comics Database look-up: the check of a GCD file, the index of Pulpora's own and
// when it is built again, the look-ups by title, barcode and ISBN, what a chosen issue fills
// and the command line's --lookup, on a small file in the GCD's shape
// (tests/fixtures/gcd/make_gcd_fixture.py).
#include "app/CommandLine.h"
#include "data/collection/Columns.h"
#include "data/collection/Locations.h"
#include "data/engine/BackgroundTask.h"
#include "data/engine/FaultPoint.h"
#include "data/engine/Sqlite.h"
#include "data/gcd/GcdFile.h"
#include "data/gcd/GcdIndex.h"
#include "data/gcd/GcdLookup.h"
#include "data/gcd/GcdSeries.h"
#include "lookup/SeriesFrm.h"
#include "tests/GridSupport.h"
#include "tests/MainFrmFixture.h"
#include "tests/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTreeWidget>

using namespace pulpora;

namespace {

// A copy of the fixture that a test may change, in a folder of its own.
struct GcdCopy {
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("current.db"));
    QString index = dir.filePath(QStringLiteral("index.sqlite"));
    GcdCopy() { QFile::copy(QStringLiteral(PULPORA_GCD_FIXTURE), file); }
    Database open() const { return Database(file); }
};

// Runs prepareGcdIndex as a window would, on a worker thread; what it throws comes back.
QString prepare(const QString& chosen, const QString& index) {
    BackgroundTask task;
    QString gcdFile;
    task.start([&](TaskControl& control) { gcdFile = prepareGcdIndex(chosen, index, control); });
    task.waitServingEvents();
    task.result<void>();
    return gcdFile;
}

// The index of the fixture itself, built once for the look-ups.
const GcdLookup& fixtureLookup() {
    static const QString index = [] {
        static QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("index.sqlite"));
        prepare(QStringLiteral(PULPORA_GCD_FIXTURE), path);
        return path;
    }();
    static const GcdLookup lookup(index);
    return lookup;
}

QList<qint64> idsOf(const QList<GcdCandidate>& candidates) {
    QList<qint64> ids;
    for (const GcdCandidate& c : candidates)
        ids << c.issueId;
    return ids;
}

} // namespace

class TestGcd : public QObject {
    Q_OBJECT
private slots:
    void checkNamesWhatIsMissing_data();
    void checkNamesWhatIsMissing();
    void indexIsBuiltOnceAndAgainWhenTheFileChanges();
    void cancelLeavesTheIndexThatWasThere();
    void downloadIsUnpackedOnce();
    void lookUp_data();
    void lookUp();
    void candidateShowsTheIssue();
    void fill_data();
    void fill();
    void seriesIssuesInOrder();
    void seriesAtAGlanceCountsCopies();
    void lookUpFillsTheComic_data();
    void lookUpFillsTheComic();
    void seriesOfTheCurrentComic();
    void commandLine_data();
    void commandLine();
    void commandLineTakesTheChosenFile();
    void gcdIssueGoesOutAndComesBackInCsv();
};

void TestGcd::checkNamesWhatIsMissing_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("missing");
    QTest::newRow("the GCD's file") << QString() << QStringList();
    QTest::newRow("columns the dump adds")
        << "ALTER TABLE gcd_issue ADD COLUMN printer TEXT" << QStringList();
    QTest::newRow("no story table") << "DROP TABLE gcd_story" << QStringList{"gcd_story"};
    QTest::newRow("no barcode or ISBN")
        << "ALTER TABLE gcd_issue DROP COLUMN barcode; ALTER TABLE gcd_issue DROP COLUMN isbn"
        << QStringList{"gcd_issue.barcode", "gcd_issue.isbn"};
    QTest::newRow("no publishers, series without years")
        << "DROP TABLE gcd_publisher; ALTER TABLE gcd_series DROP COLUMN year_began"
        << QStringList{"gcd_publisher", "gcd_series.year_began"};
    QTest::newRow("another database")
        << "DROP TABLE gcd_publisher; DROP TABLE gcd_series; DROP TABLE gcd_issue; "
           "DROP TABLE gcd_story; CREATE TABLE COMICS (ID INTEGER PRIMARY KEY)"
        << QStringList{"gcd_publisher", "gcd_series", "gcd_issue", "gcd_story"};
}

void TestGcd::checkNamesWhatIsMissing() {
    QFETCH(QString, change);
    QFETCH(QStringList, missing);
    GcdCopy gcd;
    if (!change.isEmpty())
        gcd.open().exec(change.toStdString());
    const QByteArray bytes = test::fileBytes(gcd.file);
    QCOMPARE(missingGcdParts(gcd.file), missing);
    const QString why = whyNotAGcdFile(gcd.file);
    QCOMPARE(why.isEmpty(), missing.isEmpty());
    for (const QString& part : missing)
        QVERIFY2(why.contains(part), qPrintable(why));
    if (!missing.isEmpty()) {
        QVERIFY2(why.contains(QDir::toNativeSeparators(gcd.file)), qPrintable(why));
        try {
            prepare(gcd.file, gcd.index);
            QFAIL("a file that is not the GCD's was indexed");
        } catch (const GcdError& e) {
            QCOMPARE(e.message(), why);
        }
        QVERIFY(!QFileInfo::exists(gcd.index));
    }
    QCOMPARE(test::fileBytes(gcd.file), bytes);
    QCOMPARE(QDir(gcd.dir.path()).entryList(QDir::Files), QStringList{"current.db"});
}

void TestGcd::indexIsBuiltOnceAndAgainWhenTheFileChanges() {
    GcdCopy gcd;
    const QByteArray bytes = test::fileBytes(gcd.file);
    QVERIFY(!isGcdIndexCurrent(gcd.index, gcd.file));
    QCOMPARE(prepare(gcd.file, gcd.index), gcd.file);
    QVERIFY(isGcdIndexCurrent(gcd.index, gcd.file));
    QCOMPARE(indexedGcdFile(gcd.index), gcd.file);
    QCOMPARE(test::fileBytes(gcd.file), bytes); // never written
    // Built once: a second preparation leaves the index as it is.
    const QByteArray index = test::fileBytes(gcd.index);
    const QDateTime built = QFileInfo(gcd.index).metadataChangeTime();
    prepare(gcd.file, gcd.index);
    QCOMPARE(QFileInfo(gcd.index).metadataChangeTime(), built);
    QCOMPARE(test::fileBytes(gcd.index), index);

    QTest::qWait(20); // a time of change of its own
    gcd.open().exec("INSERT INTO gcd_series (id, name, year_began, publisher_id, deleted) "
                    "VALUES (30, 'Zot!', 1984, 3, 0);"
                    "INSERT INTO gcd_issue (id, number, volume, variant_of_id, variant_name, "
                    "key_date, price, barcode, isbn, sort_code, series_id, deleted) "
                    "VALUES (300, '1', '', NULL, '', '1984-10-00', '1.50 USD', '', '', 1, 30, 0)");
    QVERIFY(!isGcdIndexCurrent(gcd.index, gcd.file));
    QVERIFY(idsOf(GcdLookup(gcd.index).lookUp(QStringLiteral("zot 1"))).isEmpty());
    prepare(gcd.file, gcd.index);
    QVERIFY(isGcdIndexCurrent(gcd.index, gcd.file));
    QCOMPARE(idsOf(GcdLookup(gcd.index).lookUp(QStringLiteral("zot 1"))), QList<qint64>{300});
}

void TestGcd::cancelLeavesTheIndexThatWasThere() {
    GcdCopy gcd;
    prepare(gcd.file, gcd.index);
    const QByteArray index = test::fileBytes(gcd.index);
    gcd.open().exec("UPDATE gcd_series SET name = 'Amazing Fantasy Stories' WHERE id = 10");
    QVERIFY(!isGcdIndexCurrent(gcd.index, gcd.file));

    BackgroundTask task;
    setFaultHook([&](const char* point) {
        if (qstrcmp(point, "gcd index rows copied") == 0)
            task.cancel();
    });
    QString gcdFile = QStringLiteral("not returned");
    task.start(
        [&](TaskControl& control) { gcdFile = prepareGcdIndex(gcd.file, gcd.index, control); });
    task.waitServingEvents();
    setFaultHook({});
    task.result<void>();
    QVERIFY(task.wasCancelled());
    QVERIFY(gcdFile.isEmpty());
    QCOMPARE(test::fileBytes(gcd.index), index);
    QCOMPARE(QDir(gcd.dir.path()).entryList(QDir::Files),
             (QStringList{"current.db", "index.sqlite"}));
    QVERIFY(!isGcdIndexCurrent(gcd.index, gcd.file));
}

void TestGcd::downloadIsUnpackedOnce() {
    QTemporaryDir dir;
    const QString index = dir.filePath(QStringLiteral("index.sqlite"));
    const QString unpacked = prepare(QStringLiteral(PULPORA_GCD_DOWNLOAD), index);
    QCOMPARE(unpacked, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                           QStringLiteral("/GCD/gcd-fixture.db"));
    QCOMPARE(test::fileBytes(unpacked), test::fileBytes(QStringLiteral(PULPORA_GCD_FIXTURE)));
    QCOMPARE(indexedGcdFile(index), unpacked);
    const QDateTime written = QFileInfo(unpacked).metadataChangeTime();
    QCOMPARE(prepare(QStringLiteral(PULPORA_GCD_DOWNLOAD), index), unpacked);
    QCOMPARE(QFileInfo(unpacked).metadataChangeTime(), written);

    // An archive without a database is refused by name.
    const QString other = dir.filePath(QStringLiteral("other.zip"));
    QFile::copy(QStringLiteral(PULPORA_GCD_DOWNLOAD), other);
    {
        QFile file(other);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        bytes.replace("gcd-fixture.db", "gcd-fixture.tx");
        file.seek(0);
        file.write(bytes);
    }
    try {
        prepare(other, index);
        QFAIL("an archive without a database was taken");
    } catch (const GcdError& e) {
        QVERIFY2(e.message().contains(QDir::toNativeSeparators(other)), qPrintable(e.message()));
        QVERIFY2(e.message().contains(QLatin1String("no .db or .sqlite")), qPrintable(e.message()));
    }
}

void TestGcd::lookUp_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<qint64>>("issues");
    // The older series of one name first.
    QTest::newRow("title and issue") << "Amazing Fantasy 15" << QList<qint64>{100, 141};
    // Words in any order, each a part of the name; an issue before its variants.
    QTest::newRow("words in another order") << "spider amazing 1" << QList<qint64>{110, 120, 121};
    QTest::newRow("issue with # and a leading zero")
        << "AMAZING SPIDER-MAN #002" << QList<qint64>{111, 122};
    QTest::newRow("a word too short for trigrams") << "x 1" << QList<qint64>{220};
    QTest::newRow("no issue: the series' issues") << "batman" << QList<qint64>{200, 201};
    QTest::newRow("an issue number that is not plain") << "fantastic 1/2" << QList<qint64>{131};
    QTest::newRow("a deleted issue is not offered") << "amazing spider-man 4" << QList<qint64>{};
    QTest::newRow("nothing of that name") << "Nonexistent Title 1" << QList<qint64>{};
    // One UPC for the series: the add-on's issue comes first.
    QTest::newRow("barcode with its add-on")
        << "75960620200300211" << QList<qint64>{122, 120, 123, 121};
    QTest::newRow("add-on of a cover the GCD lacks")
        << "75960620200300231" << QList<qint64>{122, 120, 123, 121};
    QTest::newRow("add-on apart, stored apart")
        << "759606202003 00311" << QList<qint64>{123, 120, 122, 121};
    QTest::newRow("variant's own add-on")
        << "75960620200300121" << QList<qint64>{121, 120, 122, 123};
    QTest::newRow("UPC without add-on") << "759606202003" << QList<qint64>{120, 122, 123, 121};
    QTest::newRow("two-digit add-on") << "07094000076504" << QList<qint64>{201};
    QTest::newRow("ISBN-10 with hyphens") << "1-56971-316-2" << QList<qint64>{210};
    QTest::newRow("ISBN-13, second of the issue's") << "9781593070946" << QList<qint64>{211};
    QTest::newRow("ISBN-10 of an ISBN-13") << "1593070942" << QList<qint64>{211};
    QTest::newRow("book's barcode") << "978-1-56971-316-7" << QList<qint64>{210};
    QTest::newRow("unknown barcode") << "012345678905" << QList<qint64>{};
}

void TestGcd::lookUp() {
    QFETCH(QString, typed);
    QFETCH(QList<qint64>, issues);
    QCOMPARE(idsOf(fixtureLookup().lookUp(typed)), issues);
}

void TestGcd::candidateShowsTheIssue() {
    const QList<GcdCandidate> found = fixtureLookup().lookUp(QStringLiteral("75960620200300121"));
    QVERIFY(!found.isEmpty());
    const GcdCandidate& c = found.first();
    QCOMPARE(c.issueId, 121);
    QCOMPARE(c.seriesId, 12);
    QCOMPARE(c.series, QStringLiteral("The Amazing Spider-Man"));
    QCOMPARE(c.years, QStringLiteral("1999-2013"));
    QCOMPARE(c.publisher, QStringLiteral("Marvel"));
    QCOMPARE(c.number, QStringLiteral("1"));
    QCOMPARE(c.volume, QStringLiteral("2"));
    QCOMPARE(c.variant, QStringLiteral("Dynamic Forces Edition"));
    QCOMPARE(c.keyDate, QStringLiteral("1999-01-00"));
    QCOMPARE(c.price, QStringLiteral("2.99 USD"));
    QCOMPARE(fixtureLookup()
                 .byTitle(QStringLiteral("Amazing Fantasy"), QStringLiteral("15"))
                 .first()
                 .years,
             QStringLiteral("1962"));
}

void TestGcd::fill_data() {
    QTest::addColumn<qint64>("issue");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QStringList>("values");
    // Credits of every story, once each; a deleted story and the "?" of an unknown left out.
    QTest::newRow("Amazing Fantasy 15")
        << qint64(100) << "USD"
        << QStringList{"Comic=Amazing Fantasy",
                       "Issue=15",
                       "Publisher=Marvel",
                       "Date=1962-08-01",
                       "Cover Price=0.12",
                       "Story=Stan Lee",
                       "Penciler=Jack Kirby; Steve Ditko",
                       "Inker=Steve Ditko",
                       "Characters=Spider-Man; Spider-Man [Peter Parker]; Aunt May; Uncle Ben",
                       "GCD Issue=100"};
    // A variant has its own cover and the stories of the issue it varies.
    QTest::newRow("a variant with a barcode") << qint64(121) << "USD"
                                              << QStringList{"Comic=The Amazing Spider-Man",
                                                             "Issue=1",
                                                             "Volume=2",
                                                             "Variant=Dynamic Forces Edition",
                                                             "Publisher=Marvel",
                                                             "Date=1999-01-01",
                                                             "Cover Price=2.99",
                                                             "Story=Howard Mackie",
                                                             "Penciler=Joe Jusko; John Byrne",
                                                             "Inker=Joe Jusko; Scott Hanna",
                                                             "Characters=Spider-Man; Mary Jane",
                                                             "Barcode=759606202003 00121",
                                                             "GCD Issue=121"};
    QTest::newRow("price in the second currency") << qint64(112) << "CAD"
                                                  << QStringList{"Comic=The Amazing Spider-Man",
                                                                 "Issue=129",
                                                                 "Volume=1",
                                                                 "Publisher=Marvel",
                                                                 "Date=1974-02-01",
                                                                 "Cover Price=0.25",
                                                                 "GCD Issue=112"};
    QTest::newRow("no price in that currency, an issue as printed, a year alone")
        << qint64(131) << "USD"
        << QStringList{"Comic=Fantastic Four", "Issue=1",         "Issue Label=1/2",
                       "Publisher=Marvel",     "Date=1998-01-01", "GCD Issue=131"};
    QTest::newRow("no number, an ISBN") << qint64(211) << "USD"
                                        << QStringList{"Comic=Hellboy: Seed of Destruction",
                                                       "Issue Label=[nn]",
                                                       "Variant=Second printing",
                                                       "Publisher=Dark Horse",
                                                       "Date=2004-05-01",
                                                       "Cover Price=17.95",
                                                       "ISBN=9781593070946",
                                                       "GCD Issue=211"};
}

void TestGcd::fill() {
    QFETCH(qint64, issue);
    QFETCH(QString, currency);
    QFETCH(QStringList, values);
    QStringList filled;
    for (const auto& [column, value] : fixtureLookup().fill(issue, currency).columnValues())
        filled << column + QLatin1Char('=') + value.toString();
    QCOMPARE(filled, values);
}

void TestGcd::seriesIssuesInOrder() {
    QStringList issues;
    for (const GcdSeriesIssue& i : fixtureLookup().seriesIssues(12))
        issues << QStringLiteral("%1 #%2 %3 of %4 %5")
                      .arg(i.issueId)
                      .arg(i.number, i.variant)
                      .arg(i.variantOf)
                      .arg(i.keyDate);
    QCOMPARE(issues, (QStringList{"120 #1  of 0 1999-01-00",
                                  "121 #1 Dynamic Forces Edition of 120 1999-01-00",
                                  "122 #2  of 0 1999-02-00", "123 #3  of 0 1999-03-00"}));
    // The way back from an issue to its series, as the series window takes it.
    QCOMPARE(fixtureLookup().seriesOf(122),
             (std::pair<qint64, QString>{12, QStringLiteral("The Amazing Spider-Man")}));
    QVERIFY(!fixtureLookup().seriesOf(999999));
}

// A copy of the series' title counts for the issue whose GCD ID it keeps, else for its
// number and variant; the best grade is that of the best copy.
void TestGcd::seriesAtAGlanceCountsCopies() {
    test::ProgramDir dir(false);
    const Database db = dir.open();
    db.exec("INSERT INTO COMICS (Comic, Issue, Variant, Condition, Grader, \"GCD Issue\") VALUES "
            "('Wrong Title', 3, NULL, 'Good', NULL, 121),"
            "('the amazing spider-man', 1, NULL, 'Good', NULL, NULL),"
            "('The Amazing Spider-Man', 1, NULL, '9.8', 'CGC', 120),"
            "('The Amazing Spider-Man', 1, 'Dynamic Forces Edition', 'Fine', NULL, NULL),"
            "('The Amazing Spider-Man', 3, 'B', 'Mint', NULL, NULL)");
    QStringList shown;
    const GcdLookup& lookup = fixtureLookup();
    for (const SeriesEntry& e :
         seriesAtAGlance(db, QStringLiteral("The Amazing Spider-Man"), lookup.seriesIssues(12)))
        shown << QStringLiteral("%1:%2:%3").arg(e.issue.issueId).arg(e.copies).arg(e.bestGrade);
    QCOMPARE(shown, (QStringList{"120:2:CGC 9.8", "121:1:Fine", "122:0:", "123:0:"}));
}

void TestGcd::lookUpFillsTheComic_data() {
    QTest::addColumn<bool>("takeTheGcds");
    QTest::newRow("the typed publisher kept") << false;
    QTest::newRow("the GCD's publisher taken") << true;
}

// Record > Look Up in a new comic: the index made on first use, the candidates for what was
// typed, and the chosen issue filling the empty boxes; a box already typed in is offered.
void TestGcd::lookUpFillsTheComic() {
    QFETCH(bool, takeTheGcds);
    GcdCopy gcd;
    test::MainFrmFixture f;
    programSettings().setValue(setting::GcdDataFile, gcd.file);
    f.click("btnNew");
    f.type("Comic", "Amazing Fantasy");
    f.type("Issue", "15");
    f.type("PublisherCombo", "Marvel Comics Group");
    f.log.setAnswer(takeTheGcds ? QMessageBox::Yes : QMessageBox::No);
    QStringList offered;
    test::onModal(QStringLiteral("LookUpFrm"), [&](QDialog* frm) {
        QCOMPARE(test::child<QLineEdit>(frm, "LookUpText")->text(),
                 QStringLiteral("Amazing Fantasy 15"));
        auto* candidates = test::child<QTreeWidget>(frm, "grdCandidates");
        for (int i = 0; i < candidates->topLevelItemCount(); ++i)
            offered << candidates->topLevelItem(i)->text(0) + QLatin1Char(' ') +
                           candidates->topLevelItem(i)->text(5);
        test::child<QPushButton>(frm, "btnFill")->click();
    });
    test::child<QAction>(f.window.data(), "mnuRecordLookUp")->trigger();
    QCOMPARE(offered, (QStringList{"Amazing Fantasy 1962-08", "Amazing Fantasy 2005-12"}));
    QCOMPARE(f.log.messages().size(), 1);
    QVERIFY2(f.log.lastText().contains("Publisher: \"Marvel Comics Group\" (yours), \"Marvel\""),
             qPrintable(f.log.lastText()));
    f.click("btnSave");
    QCOMPARE(test::rows(f.dir.open(), "SELECT Publisher, Date, \"Cover Price\", Story, Inker, "
                                      "\"GCD Issue\" FROM COMICS WHERE \"GCD Issue\" = 100"),
             QStringList{QStringLiteral("%1|1962-08-01|0.12|Stan Lee|Steve Ditko|100")
                             .arg(takeTheGcds ? "Marvel" : "Marvel Comics Group")});
}

// Record > Series for a comic tied to its GCD issue: every issue, the owned ones counted.
void TestGcd::seriesOfTheCurrentComic() {
    GcdCopy gcd;
    test::MainFrmFixture f(false);
    programSettings().setValue(setting::GcdDataFile, gcd.file);
    f.dir.open().exec("INSERT INTO COMICS (Comic, Issue, Condition, \"GCD Issue\") VALUES "
                      "('Spider-Man', 2, 'Fine', 122)");
    f.window->records().refresh();
    test::child<QAction>(f.window.data(), "mnuRecordSeries")->trigger();
    auto* frm = f.window->findChild<SeriesFrm*>();
    QVERIFY(frm != nullptr);
    QCOMPARE(frm->windowTitle(), QStringLiteral("Series: The Amazing Spider-Man"));
    auto* issues = test::child<QTreeWidget>(frm, "grdSeriesIssues");
    QStringList rows;
    for (int i = 0; i < issues->topLevelItemCount(); ++i)
        rows << issues->topLevelItem(i)->text(0) + QLatin1Char('|') +
                    issues->topLevelItem(i)->text(3) + QLatin1Char('|') +
                    issues->topLevelItem(i)->text(4);
    QCOMPARE(rows, (QStringList{"1|missing|", "1||", "2|1 copy|Fine", "3|missing|"}));
    QCOMPARE(test::child<QLabel>(frm, "lblSeriesSummary")->text(),
             QStringLiteral("1 of 3 issues owned; 2 missing. Variants are listed under their "
                            "issue and not counted."));

    // With nothing chosen, every missing issue goes to the want list, one step to undo.
    test::child<QPushButton>(frm, "btnAddToWantList")->click();
    QCOMPARE(test::rows(f.dir.open(), "SELECT Title, Issues FROM WantList ORDER BY ID"),
             (QStringList{"Spider-Man|1", "Spider-Man|3"}));
    test::child<QAction>(f.window.data(), "mnuEditUndo")->trigger();
    QCOMPARE(test::rows(f.dir.open(), "SELECT count(*) FROM WantList"), QStringList{"0"});
}

void TestGcd::commandLine_data() {
    QTest::addColumn<QString>("gcdFile");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("said");
    const QString fixture = QStringLiteral(PULPORA_GCD_FIXTURE);
    QTest::newRow("candidates")
        << fixture << "Amazing Fantasy 15" << 0
        << "100\tAmazing Fantasy\t1962\tMarvel\t15\t\t1962-08-00\t0.12 USD\n"
           "141\tAmazing Fantasy\t2004-2006\tMarvel\t15\t\t2005-12-00\t"
           "2.99 USD; 4.25 CAD\n"
        << QString();
    QTest::newRow("a variant by barcode")
        << fixture << "75960620200300121" << 0
        << "121\tThe Amazing Spider-Man\t1999-2013\tMarvel\t1\tDynamic Forces Edition\t"
           "1999-01-00\t2.99 USD\n"
           "120\tThe Amazing Spider-Man\t1999-2013\tMarvel\t1\t\t1999-01-00\t"
           "2.99 USD; 4.25 CAD\n"
           "122\tThe Amazing Spider-Man\t1999-2013\tMarvel\t2\t\t1999-02-00\t"
           "1.99 USD; 2.99 CAD\n"
           "123\tThe Amazing Spider-Man\t1999-2013\tMarvel\t3\t\t1999-03-00\t"
           "1.99 USD; 2.99 CAD\n"
        << QString();
    QTest::newRow("none") << fixture << "Nonexistent 1" << 1 << QString() << QString();
    QTest::newRow("no such file") << "/nonexistent/current.db"
                                  << "Amazing Fantasy 15" << 2 << QString()
                                  << "\"/nonexistent/current.db\"";
    QTest::newRow("not a GCD file") << test::fixture(QStringLiteral("csv/collection.csv"))
                                    << "Amazing Fantasy 15" << 2 << QString() << "not a database";
}

void TestGcd::commandLine() {
    QFETCH(QString, gcdFile);
    QFETCH(QString, typed);
    QFETCH(int, status);
    QFETCH(QString, printed);
    QFETCH(QString, said);
    QVERIFY(!opensWindow({"pulpora", "--gcd", gcdFile, "--lookup", typed}));
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    QCOMPARE(runCommandLine({"pulpora", "--gcd", gcdFile, "--lookup", typed}, outStream, errStream),
             status);
    outStream.flush();
    errStream.flush();
    QCOMPARE(out, printed);
    if (!said.isEmpty())
        QVERIFY2(err.contains(said), qPrintable(err));
}

void TestGcd::commandLineTakesTheChosenFile() {
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    programSettings().setValue(QLatin1String(setting::GcdDataFile), QString());
    QCOMPARE(runCommandLine({"pulpora", "--lookup", "x 1"}, outStream, errStream), 2);
    errStream.flush();
    QVERIFY2(err.contains(QLatin1String("--gcd FILE")), qPrintable(err));
    programSettings().setValue(QLatin1String(setting::GcdDataFile),
                               QStringLiteral(PULPORA_GCD_DOWNLOAD));
    QCOMPARE(runCommandLine({"pulpora", "--lookup", "x 1"}, outStream, errStream), 0);
    outStream.flush();
    QCOMPARE(out, QStringLiteral("220\tX\t1994-1996\tDark Horse\t1\t\t1994-02-00\t2.00 USD\n"));
}

// The comic keeps the GCD issue it was filled from through an export and an import.
void TestGcd::gcdIssueGoesOutAndComesBackInCsv() {
    test::ProgramDir dir;
    dir.open().exec(
        "UPDATE COMICS SET \"GCD Issue\" = 100 WHERE ID = (SELECT min(ID) FROM COMICS)");
    const QString csv = dir.file(QStringLiteral("out.csv"));
    const QString target = dir.file(QStringLiteral("target.mdb"));
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    QCOMPARE(runCommandLine({"pulpora", "--export", csv, "--collection", dir.database()}, outStream,
                            errStream),
             0);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readLine().contains("GCD Issue"));
    QCOMPARE(
        runCommandLine({"pulpora", "--import", csv, "--collection", target}, outStream, errStream),
        0);
    QCOMPARE(test::rows(Database(target, Database::Mode::ReadOnly),
                        "SELECT \"GCD Issue\" FROM COMICS WHERE \"GCD Issue\" IS NOT NULL"),
             QStringList{"100"});
}

QTEST_MAIN(TestGcd)
#include "test_gcd.moc"
