// Comics entered by their barcodes: the barcode read from pictures of covers, the comics a
// run of scans adds (from the add-on, or the GCD file in the shape of
// tests/fixtures/gcd/make_gcd_fixture.py), the scan window and the main window's commands.
#include "data/engine/BackgroundTask.h"
#include "data/gcd/GcdIndex.h"
#include "data/gcd/GcdLookup.h"
#include "data/scan/BarcodeImage.h"
#include "data/scan/ScanRun.h"
#include "scan/ScanFrm.h"
#include "tests/BarcodePicture.h"
#include "tests/GridSupport.h"
#include "tests/MainFrmFixture.h"
#include "widgets/FileChooser.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace pulpora;

namespace {

// Each field is a QVariant so that a NULL column stays different from 0 or an empty text. The
// order of the fields is part of the contract with storedComic, which fills them by position.
struct StoredComic {
    QVariant issue;
    QVariant variant;
    QVariant printing;
    QVariant barcode;
    QVariant title;
    QVariant gcdIssue;
};

// Reads one comic back from the file, to check what was stored and not what the run reported. An
// id with no row gives a StoredComic of null values, which read as empty texts and 0.
StoredComic storedComic(const Database& db, qint64 id) {
    Statement row = db.prepare("SELECT Issue, Variant, Printing, Barcode, Comic, \"GCD Issue\" "
                               "FROM COMICS WHERE ID = ?");
    row.bindAll({id});
    if (!row.step())
        return {};
    // The values go in by position, so the SELECT above and the fields of StoredComic must be
    // changed together.
    return {row.value(0), row.value(1), row.value(2), row.value(3), row.value(4), row.value(5)};
}

qint64 comicCount(const Database& db) {
    return db.scalar("SELECT count(*) FROM COMICS").toLongLong();
}

// The index of the GCD fixture, built once.
const GcdLookup& fixtureLookup() {
    // Declared before the lookup because statics are destroyed in reverse order: the directory,
    // and the index in it, must outlast the GcdLookup that reads it.
    static QTemporaryDir dir;
    // The lambda runs at the first call alone. Later calls get the same lookup, so tests that use
    // it must not expect an index of their own.
    static const GcdLookup lookup = [] {
        const QString index = dir.filePath(QStringLiteral("index.sqlite"));
        BackgroundTask task;
        // prepareGcdIndex needs a TaskControl, which a BackgroundTask hands to its work. The
        // captures are by reference, which holds because this function waits for the task before
        // `index` goes out of scope.
        task.start([&](TaskControl& control) {
            prepareGcdIndex(QStringLiteral(PULPORA_GCD_FIXTURE), index, control);
        });
        task.waitServingEvents();
        task.result<void>();
        return GcdLookup(index);
    }();
    return lookup;
}

// A picture file of a cover with a barcode, for the commands that read one from a file.
QString coverFile(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("cover.png"));
    // The picture is written into the caller's directory and goes when that does, so the
    // QTemporaryDir must live until the command has read the file. A reader should get
    // "759606202003 00211" from it.
    test::coverPhoto(
        test::barcodeSticker(QStringLiteral("759606202003"), QStringLiteral("00211"), 3),
        {900, 1350})
        .save(path);
    return path;
}

} // namespace

// Qt Test runs each private slot as a test, once for each row where a slot of the same name ending
// in _data exists. The tests make their own collections and share nothing but the index of
// fixtureLookup.
class TestScan : public QObject {
    Q_OBJECT
private slots:
    // Runs before the first test. With the C locale, numbers and dates turned into text do not
    // depend on the settings of the computer.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void readsPictures_data();
    void readsPictures();
    void scanFills_data();
    void scanFills();
    void fillsFromGcd();
    void runIsOneStep();
    void windowListsScans();
    void noCamera();
    void scannerTypesIntoWindow();
    void readsBarcodeFromImage();
    void offersBarcodeOfCover();
};

// The rows vary the turn, size and blur of the sticker on the cover. The expected text is the main
// code, one space and the add-on.
void TestScan::readsPictures_data() {
    QTest::addColumn<QString>("main");
    QTest::addColumn<QString>("addOn");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("blur");
    QTest::addColumn<QString>("expected"); // empty: no barcode read

    const QString upc = QStringLiteral("759606202003");
    QTest::newRow("cover scan, 5-digit add-on")
        << upc << "00211" << 0.0 << 1.0 << 0 << "759606202003 00211";
    QTest::newRow("turned a little") << upc << "01321" << 7.0 << 1.0 << 0 << "759606202003 01321";
    QTest::newRow("on its side, halved")
        << upc << "00211" << 90.0 << 0.5 << 0 << "759606202003 00211";
    QTest::newRow("upside down, blurred")
        << upc << "00211" << 180.0 << 1.0 << 3 << "759606202003 00211";
    QTest::newRow("small and blurred")
        << upc << "12511" << -4.0 << 0.75 << 2 << "759606202003 12511";
    QTest::newRow("2-digit add-on") << upc << "03" << 0.0 << 0.8 << 0 << "759606202003 03";
    // A 13-digit main code comes back with all its digits, not cut to the 12 of a UPC.
    QTest::newRow("EAN-13 with add-on") << "9771234567003"
                                        << "00111" << 3.0 << 1.0 << 2 << "9771234567003 00111";
    // Without an add-on the result must end at the main code, with no space after it.
    QTest::newRow("main code alone") << upc << "" << 0.0 << 1.0 << 0 << "759606202003";
    QTest::newRow("no barcode") << ""
                                << "" << 0.0 << 1.0 << 0 << "";
}

void TestScan::readsPictures() {
    QFETCH(QString, main);
    QFETCH(QString, addOn);
    QFETCH(double, degrees);
    QFETCH(double, scale);
    QFETCH(int, blur);
    QFETCH(QString, expected);
    // The row without a main code passes a null image in place of a sticker, which gives the cover
    // that nothing may be read from.
    const QImage sticker = main.isEmpty() ? QImage() : test::barcodeSticker(main, addOn, 3);
    const QImage photo = test::coverPhoto(sticker, {1200, 1800}, degrees, scale, blur);
    // The reader gives no value when it finds no barcode. That is turned into an empty text here,
    // so one comparison serves both outcomes.
    QCOMPARE(readBarcodeImage(photo).value_or(QString()), expected);
}

// A 5-digit add-on is split 3-1-1 into issue, cover and printing: 01221 is 012, 2 and 1, so issue
// 12, cover 2, printing 1. The typed texts differ in their separator, but the stored barcode has
// one form.
void TestScan::scanFills_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariant>("issue");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("printing");
    QTest::addColumn<QString>("barcode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("mainCodeOnly");

    QTest::newRow("issue 1") << "75960608936900111" << QVariant(1) << "1"
                             << "1"
                             << "759606089369 00111"
                             << "Issue 1, cover 1, printing 1" << false;
    QTest::newRow("issue 12, cover 2, with a gap") << "759606089369 01221" << QVariant(12) << "2"
                                                   << "1"
                                                   << "759606089369 01221"
                                                   << "Issue 12, cover 2, printing 1" << false;
    QTest::newRow("third printing") << "759606089369-13413" << QVariant(134) << "1"
                                    << "3"
                                    << "759606089369 13413"
                                    << "Issue 134, cover 1, printing 3" << false;
    // Two digits give a month for the name and nothing for the record: issue, variant and printing
    // must stay empty, not become 3.
    QTest::newRow("2-digit add-on: the cover month") << "75960608936903" << QVariant() << ""
                                                     << ""
                                                     << "759606089369 03"
                                                     << "Cover month: March" << false;
    QTest::newRow("main code alone") << "759606089369" << QVariant() << ""
                                     << ""
                                     << "759606089369"
                                     << "" << true;
}

void TestScan::scanFills() {
    QFETCH(QString, typed);
    QFETCH(QVariant, issue);
    QFETCH(QString, variant);
    QFETCH(QString, printing);
    QFETCH(QString, barcode);
    QFETCH(QString, name);
    QFETCH(bool, mainCodeOnly);
    test::ProgramDir dir(false);
    // With no lookup the fields can come from the typed barcode alone, which is why fromGcd must
    // be false in every row.
    ScanRun run(dir.collection(), nullptr);
    const ScannedComic scanned = run.add(typed);
    QCOMPARE(scanned.barcode, barcode);
    QCOMPARE(scanned.name, name);
    QCOMPARE(scanned.mainCodeOnly, mainCodeOnly);
    QVERIFY(!scanned.fromGcd);
    const StoredComic stored = storedComic(dir.open(), scanned.id);
    // Compared as texts, so a NULL column matches the empty value of the rows that expect no
    // issue.
    QCOMPARE(stored.issue.toString(), issue.toString());
    QCOMPARE(stored.variant.toString(), variant);
    QCOMPARE(stored.printing.toString(), printing);
    QCOMPARE(stored.barcode.toString(), barcode);
}

void TestScan::fillsFromGcd() {
    test::ProgramDir dir(false);
    ScanRun run(dir.collection(), &fixtureLookup());
    // One UPC for the series: the add-on tells issue 2 (GCD issue 122) from issue 1.
    const ScannedComic second = run.add(QStringLiteral("75960620200300211"));
    QVERIFY(second.fromGcd);
    const StoredComic stored = storedComic(dir.open(), second.id);
    // The title shows that the GCD was used, since an add-on can give an issue but no title.
    QCOMPARE(stored.title.toString(), QStringLiteral("The Amazing Spider-Man"));
    QCOMPARE(stored.issue.toString(), QStringLiteral("2"));
    QCOMPARE(stored.gcdIssue.toLongLong(), 122);
    QCOMPARE(stored.barcode.toString(), QStringLiteral("759606202003 00211"));
    // A main code alone names more than one issue: the comic keeps the barcode alone.
    const ScannedComic alone = run.add(QStringLiteral("759606202003"));
    QVERIFY(!alone.fromGcd);
    QVERIFY(alone.mainCodeOnly);
    // A null title shows that no issue was picked from among the several that share the main code.
    QVERIFY(storedComic(dir.open(), alone.id).title.isNull());
    // The GCD does not know it: the add-on fills it.
    const ScannedComic unknown = run.add(QStringLiteral("759606089369 00711"));
    QVERIFY(!unknown.fromGcd);
    QCOMPARE(storedComic(dir.open(), unknown.id).issue.toLongLong(), 7);
}

void TestScan::runIsOneStep() {
    test::ProgramDir dir;
    Collection& collection = dir.collection();
    // The collection has comics of its own before the run, so the later counts are taken relative
    // to this one.
    const qint64 before = comicCount(dir.open());
    {
        // The block sets the end of the run. Its comics are stored as they are scanned, but the
        // step to undo appears when the ScanRun is destroyed.
        ScanRun run(collection, nullptr);
        for (const char* typed : {"75960608936900111", "75960608936900211", "759606089369"})
            QVERIFY(run.add(QLatin1String(typed)).id > 0);
        // For 75960608936 the sum is 3 x 31 + 28 = 121, so the check digit must be 9, not 8. The
        // refused scan gives -1 and adds no comic, as the count of 3 below confirms.
        QCOMPARE(run.add(QStringLiteral("759606089368")).id, -1); // a wrong check digit
        QCOMPARE(collection.history().undoCount(), 0);
    }
    QCOMPARE(comicCount(dir.open()), before + 3);
    QCOMPARE(collection.history().undoCount(), 1);
    QCOMPARE(collection.history().nextUndo()->importedRows(), 3);
    // One undo must take back all three comics, including the one with a main code alone.
    QCOMPARE(collection.undo(), History::Outcome::Done);
    QCOMPARE(comicCount(dir.open()), before);
}

void TestScan::windowListsScans() {
    test::ProgramDir dir(false);
    // Two comics with the barcode of the first scan, so that the window has copies to report.
    dir.collection().database().exec(
        "INSERT INTO COMICS (Comic, Barcode) VALUES ('Owned', '759606089369 00111'), "
        "('Owned', '759606089369 00111')");
    ScanFrm frm(nullptr, dir.collection(), nullptr);
    frm.show();
    auto* box = test::child<QLineEdit>(&frm, "ScanBox");
    auto* list = test::child<QTreeWidget>(&frm, "ScanList");
    for (const char* typed : {"759606089369 00111", "759606089369", "12345"}) {
        box->setText(QLatin1String(typed));
        QTest::keyClick(box, Qt::Key_Return);
    }
    QCOMPARE(list->topLevelItemCount(), 3);
    // The comic just scanned has the same barcode but is not counted: the text speaks of the two
    // owned before.
    QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("you have 2 copies"));
    QCOMPARE(list->topLevelItem(1)->text(2), QStringLiteral("no add-on: type the issue"));
    // A refused text still gets a line in the list, with the reason, though it adds no comic.
    QVERIFY(list->topLevelItem(2)->text(2).startsWith(QStringLiteral("The Barcode \"12345\"")));
    // The last text was the refused one, so the box is emptied after a failure too and the next
    // scan does not run on from it.
    QVERIFY(box->text().isEmpty());
    // Leaving the window ends the run but does not throw its comics away: two owned and two
    // scanned make the 4 counted below.
    frm.reject();
    QCOMPARE(dir.collection().history().undoCount(), 1);
    QCOMPARE(comicCount(dir.open()), 4);
}

void TestScan::noCamera() {
    test::ProgramDir dir(false);
    ScanFrm frm(nullptr, dir.collection(), nullptr);
    frm.show();
    test::child<QPushButton>(&frm, "CameraButton")->click();
    QVERIFY(test::child<QLabel>(&frm, "ScanStatus")
                ->text()
                .startsWith(QStringLiteral("No camera is connected to this computer")));
    // Looked up with findChild directly, since here the widget is expected to be absent.
    QVERIFY(frm.findChild<QWidget*>(QStringLiteral("CameraPreview")) == nullptr);
}

void TestScan::scannerTypesIntoWindow() {
    test::MainFrmFixture main(false);
    // Set up before the command is triggered, because a modal window holds up the trigger until it
    // is closed. The lambda closes it at its end for the same reason.
    test::onModal(QStringLiteral("ScanFrm"), [](QDialog* frm) {
        auto* box = test::child<QLineEdit>(frm, "ScanBox");
        // A keyboard wedge: the digits as key presses, then Enter.
        for (const char* scanned : {"75960608936900111", "75960608936900211"}) {
            QTest::keyClicks(box, QLatin1String(scanned));
            // This is the Enter of the number pad, a different key code from the Return used in
            // windowListsScans. Both must take the scan.
            QTest::keyClick(box, Qt::Key_Enter);
        }
        QCOMPARE(test::child<QTreeWidget>(frm, "ScanList")->topLevelItemCount(), 2);
        test::child<QPushButton>(frm, "CloseButton")->click();
    });
    main.child<QAction>("mnuRecordScanBarcodes")->trigger();
    QCOMPARE(main.comics().size(), 2);
    QCOMPARE(main.window->collection().history().undoCount(), 1);
    QCOMPARE(main.window->collection().history().nextUndo()->importedRows(), 2);
}

void TestScan::readsBarcodeFromImage() {
    test::MainFrmFixture main(false);
    QTemporaryDir dir;
    const QString path = coverFile(dir);
    // Answers the file chooser, which would otherwise wait for a user. It is cleared after the
    // command so that it does not answer for a later test.
    setFileResponder([path](const FileRequest&) { return path; });
    main.child<QAction>("mnuRecordReadBarcode")->trigger();
    setFileResponder({});
    QVERIFY(main.child<QAction>("mnuRecordUpdate")->isEnabled()); // a new comic, being edited
    // Read from the form, before the update has stored anything.
    QCOMPARE(main.typed("Barcode"), QStringLiteral("759606202003 00211"));
    main.child<QAction>("mnuRecordUpdate")->trigger();
    // The collection began empty, so the query needs no ID to find the new comic.
    QCOMPARE(main.dir.open().scalar("SELECT Barcode FROM COMICS").toString(),
             QStringLiteral("759606202003 00211"));
}

void TestScan::offersBarcodeOfCover() {
    test::MainFrmFixture main(false);
    QTemporaryDir dir;
    const QString path = coverFile(dir);
    // The answer has to be in place before the cover is set, as the offer is made during that
    // command.
    main.log.setAnswer(QMessageBox::Yes);
    main.child<QAction>("mnuRecordNew")->trigger();
    setFileResponder([path](const FileRequest&) { return path; });
    main.child<QAction>("mnuRecordSetCover")->trigger();
    setFileResponder({});
    QVERIFY(main.log.lastText().contains(QStringLiteral("759606202003 00211")));
    // Agreeing puts the barcode into the form of the comic being edited. This test does not go on
    // to save it.
    QCOMPARE(main.typed("Barcode"), QStringLiteral("759606202003 00211"));
}

QTEST_MAIN(TestScan)
#include "test_scan.moc"
