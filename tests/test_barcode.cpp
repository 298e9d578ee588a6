// Barcodes and ISBNs as printed on comics and books, checked by their check digits.
#include "data/collection/Barcode.h"

#include <QLocale>
#include <QTest>

using namespace pulpora;

namespace {
// A refusal's message starts with `expected`; an empty one means none.
bool saysProblem(const QString& message, const QString& expected) {
    return expected.isEmpty() ? message.isEmpty() : message.startsWith(expected);
}
} // namespace

class TestBarcode : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void barcode_data();
    void barcode();
    void isbn_data();
    void isbn();
};

// Check digits worked by hand. UPC-A: three times the digits in odd places plus those in
// even places, then up to the next ten. 036000291452 is the standard's own example:
// 3 x (0+6+0+2+1+5) + (3+0+0+9+4) = 58, check 2. 75960608936 (a Marvel-shaped code):
// 3 x (7+9+0+0+9+6) + (5+6+6+8+3) = 121, check 9. EAN-13: weights 1 and 3 from the left;
// 4006381333931 is the standard's example: (4+0+3+1+3+9) + 3 x (0+6+8+3+3+3) = 89, check 1.
void TestBarcode::barcode_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // "-": refused
    QTest::addColumn<QString>("addOn");
    QTest::addColumn<QString>("problem"); // the start of the message

    const QString shape = QStringLiteral("The Barcode \"%1\" is not a UPC-A");
    const QString check = QStringLiteral("The Barcode \"%1\" has a wrong check digit");
    QTest::newRow("empty") << ""
                           << ""
                           << ""
                           << "";
    QTest::newRow("UPC-A") << "036000291452"
                           << "036000291452"
                           << ""
                           << "";
    QTest::newRow("UPC-A as printed") << "0 36000 29145 2"
                                      << "036000291452"
                                      << ""
                                      << "";
    QTest::newRow("EAN-13") << "4006381333931"
                            << "4006381333931"
                            << ""
                            << "";
    QTest::newRow("five-digit add-on spaced") << "759606089369 00111"
                                              << "759606089369 00111"
                                              << "Issue 1, cover 1, printing 1"
                                              << "";
    QTest::newRow("five-digit add-on hyphened") << "759606089369-01232"
                                                << "759606089369 01232"
                                                << "Issue 12, cover 3, printing 2"
                                                << "";
    QTest::newRow("five-digit add-on joined") << "75960608936925021"
                                              << "759606089369 25021"
                                              << "Issue 250, cover 2, printing 1"
                                              << "";
    QTest::newRow("EAN-13 with five-digit add-on") << "4006381333931 00411"
                                                   << "4006381333931 00411"
                                                   << "Issue 4, cover 1, printing 1"
                                                   << "";
    QTest::newRow("two-digit add-on: month") << "036000291452 03"
                                             << "036000291452 03"
                                             << "Cover month: March"
                                             << "";
    QTest::newRow("two-digit add-on: no month") << "036000291452 40"
                                                << "036000291452 40"
                                                << ""
                                                << "";
    QTest::newRow("wrong check digit") << "759606089368"
                                       << "-"
                                       << "" << check.arg("759606089368");
    QTest::newRow("wrong check digit with add-on") << "036000291453 00111"
                                                   << "-"
                                                   << "" << check.arg("036000291453 00111");
    QTest::newRow("eleven digits") << "75960608936"
                                   << "-"
                                   << "" << shape.arg("75960608936");
    QTest::newRow("three-digit add-on") << "036000291452 001"
                                        << "-"
                                        << "" << shape.arg("036000291452 001");
    QTest::newRow("letters") << "03600029145X"
                             << "-"
                             << "" << shape.arg("03600029145X");
}

void TestBarcode::barcode() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, addOn);
    QFETCH(QString, problem);
    const auto kept = storedBarcode(typed);
    QCOMPARE(kept ? *kept : QStringLiteral("-"), stored);
    QCOMPARE(barcodeAddOnText(typed), addOn);
    QVERIFY2(saysProblem(barcodeProblem(typed), problem) && problem.isEmpty() == kept.has_value(),
             qPrintable(barcodeProblem(typed)));
}

// 0-306-40615-2 is the published ISBN-10 example: 10x0 + 9x3 + 8x0 + 7x6 + 6x4 + 5x0 + 4x6 +
// 3x1 + 2x5 = 130, and 130 + 2 = 132 = 12 x 11. Its ISBN-13 978-0-306-40615-7: (9+8+3+6+0+1)
// + 3 x (7+0+0+4+6+5) = 27 + 66 = 93, check 7. 0-8044-2957-X: 10x0 + 9x8 + 8x0 + 7x4 + 6x4 +
// 5x2 + 4x9 + 3x5 + 2x7 = 199, and 199 + 10 = 209 = 19 x 11.
void TestBarcode::isbn_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // "-": refused
    QTest::addColumn<QString>("problem");

    const QString shape = QStringLiteral("The ISBN \"%1\" is not an ISBN-10");
    const QString check = QStringLiteral("The ISBN \"%1\" has a wrong check digit");
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    QTest::newRow("ISBN-10") << "0-306-40615-2"
                             << "0306406152"
                             << "";
    QTest::newRow("ISBN-10 with X") << "0-8044-2957-X"
                                    << "080442957X"
                                    << "";
    QTest::newRow("ISBN-10 with x") << "080442957x"
                                    << "080442957X"
                                    << "";
    QTest::newRow("ISBN-13") << "978-0-306-40615-7"
                             << "9780306406157"
                             << "";
    QTest::newRow("ISBN-13 spaced") << "978 0 306 40615 7"
                                    << "9780306406157"
                                    << "";
    QTest::newRow("ISBN-10 wrong") << "0-306-40615-3"
                                   << "-" << check.arg("0-306-40615-3");
    QTest::newRow("ISBN-13 wrong") << "9780306406158"
                                   << "-" << check.arg("9780306406158");
    QTest::newRow("X in ISBN-13") << "978030640615X"
                                  << "-" << shape.arg("978030640615X");
    QTest::newRow("X not last") << "03064X6152"
                                << "-" << shape.arg("03064X6152");
    QTest::newRow("EAN-13 not a book") << "4006381333931"
                                       << "-" << shape.arg("4006381333931");
    QTest::newRow("nine digits") << "030640615"
                                 << "-" << shape.arg("030640615");
}

void TestBarcode::isbn() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, problem);
    const auto kept = storedIsbn(typed);
    QCOMPARE(kept ? *kept : QStringLiteral("-"), stored);
    QVERIFY2(saysProblem(isbnProblem(typed), problem) && problem.isEmpty() == kept.has_value(),
             qPrintable(isbnProblem(typed)));
}

QTEST_GUILESS_MAIN(TestBarcode)
#include "test_barcode.moc"
