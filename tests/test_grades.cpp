// Conditions as collectors write them, read as one of the nine grades.
#include "data/collection/Columns.h"
#include "data/collection/Grades.h"

#include <QTest>

#include <utility>

using namespace pulpora;

// Checks how a condition as written turns into an index into conditionGrades(), first from the
// text alone and then with the copy's grader beside it. Each slot ending in _data fills a table,
// and Qt Test runs the slot of the same name once per row. An empty expected grade stands for "no
// index", so readings that must succeed and readings that must fail share one table and one
// comparison.
class TestGrades : public QObject {
    Q_OBJECT
private slots:
    void grade_data();
    void grade();
    void gradedCopy_data();
    void gradedCopy();
};

void TestGrades::grade_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("grade"); // empty: no grade

    // Each grade's full name must read as itself. The names come from conditionGrades(), so a name
    // changed there is tested without touching this loop.
    for (const QString& name : conditionGrades())
        QTest::newRow(qPrintable(name)) << name << name;

    // A pair with a slash is expected at its lower grade: VF/NM is Very Fine, GD/VG is Good. F
    // depends on its neighbour: alone and in F/VF it is Fine, but F/G is Fair.
    const std::pair<const char*, QStringList> notations[] = {
        {"Mint", {"M", "MT", "10.0", "9.9"}},
        {"Near Mint", {"NM", "NM+", "NM-", "NM/M", "9.8", "9.2"}},
        {"Very Fine", {"VF", "VF+", "VF-", "VF/NM", "9.0", "7.5"}},
        {"Fine", {"FN", "F", "FN+", "FN-", "F+", "F-", "FN/VF", "F/VF", "7.0", "5.5"}},
        {"Very Good", {"VG", "VG+", "VG-", "VG/FN", "VG/F", "5.0", "3.5"}},
        {"Good", {"GD", "G", "GD+", "GD-", "G+", "G-", "GD/VG", "G/VG", "3.0", "1.8"}},
        {"Fair", {"FR", "FA", "FR/GD", "F/G", "1.5", "1.0"}},
        {"Poor", {"PR", "P", "0.5"}},
    };
    for (const auto& [grade, writings] : notations) {
        for (const QString& written : writings) {
            QTest::newRow(qPrintable(written)) << written << grade;
            // Lowering "9.8" changes nothing and would add the same row under the same tag twice,
            // so numbers get no second row.
            if (written != written.toLower())
                QTest::newRow(qPrintable(written.toLower())) << written.toLower() << grade;
        }
    }

    // The half-way points follow from the numbers above: 9.8 is still Near Mint and 9.9 is Mint,
    // so 9.85 goes down and 9.86 up. Likewise 7.0 and 7.5 meet at 7.25, and 0.5 and 1.0 at 0.75.
    const std::pair<const char*, const char*> cases[] = {
        // The nine names are compared exactly.
        {"mint", ""},
        {" Mint", ""},
        {"NEAR MINT", ""},
        // Spaces around the notation, and around a slash, do not count.
        {"  vf/nm ", "Very Fine"},
        {"VF / NM", "Very Fine"},
        // A grader's name before the number.
        {"CGC 9.8", "Near Mint"},
        {"CBCS 7.0", "Fine"},
        {"PGX 5.0", "Very Good"},
        {"cgc 9.4", "Near Mint"},
        {"CGC9.6", "Near Mint"},
        {"10", "Mint"},
        {"9.40", "Near Mint"},
        // Between two ranges the nearer wins; half-way, the lower grade.
        {"9.85", "Near Mint"},
        {"9.86", "Mint"},
        {"9.15", "Near Mint"},
        {"9.1", "Very Fine"},
        {"7.25", "Fine"},
        {"7.3", "Very Fine"},
        {"7.2", "Fine"},
        {"1.65", "Fair"},
        {"1.7", "Good"},
        {"0.75", "Poor"},
        {"0.8", "Fair"},
        // Off the scale, incomplete or unknown.
        {"10.5", ""},
        {"10.01", ""},
        {"0.4", ""},
        {"0", ""},
        {"-1.0", ""},
        {"CGC", ""},
        {"VG/", ""},
        {"/VG", ""},
        {"VF NM", ""},
        {"NM++", ""},
        {"ABC 9.4", ""},
        {"CGC 9.4 NM", ""},
        {"9,4", ""},
        {"Fine Plus", ""},
        {"", ""},
    };
    for (const auto& [written, grade] : cases)
        QTest::newRow(written[0] ? written : "empty") << written << grade;
}

void TestGrades::grade() {
    QFETCH(QString, written);
    QFETCH(QString, grade);
    const auto index = conditionGradeIndex(written);
    // The index is dereferenced only when there is one. Otherwise an empty QString is compared,
    // which equals the empty grade of the table.
    QCOMPARE(index ? conditionGrades().at(*index) : QString(), grade);
}

// A slab's grader beside its condition: the number reads as it does with the grader's name
// before it, and another grader's name leads only its own number.
void TestGrades::gradedCopy_data() {
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QString>("grader");
    QTest::addColumn<QString>("grade");

    QTest::newRow("CGC, number alone") << "9.8"
                                       << "CGC"
                                       << "Near Mint";
    QTest::newRow("CGC, its name typed too") << "CGC 9.8"
                                             << "CGC"
                                             << "Near Mint";
    QTest::newRow("CBCS, number alone") << "7.0"
                                        << "CBCS"
                                        << "Fine";
    QTest::newRow("PGX, notation") << "VF/NM"
                                   << "PGX"
                                   << "Very Fine";
    // HGA is not read without help: the row "no grader" has the same condition and expects
    // nothing. Here the grader column is what makes the name acceptable before the number.
    QTest::newRow("another grader's name") << "HGA 9.4"
                                           << "HGA"
                                           << "Near Mint";
    // Case, the spaces around the grader and the missing space before the number must all be
    // ignored together.
    QTest::newRow("another grader, any case") << "hga9.6"
                                              << " Hga "
                                              << "Near Mint";
    QTest::newRow("another grader, number alone") << "5.0"
                                                  << "HGA"
                                                  << "Very Good";
    QTest::newRow("a name not the grader's") << "HGA 9.4"
                                             << "CGC"
                                             << "";
    QTest::newRow("the grader's name alone") << "HGA"
                                             << "HGA"
                                             << "";
    // Dropping the grader's name leaves 11, which is above the scale and must not be pulled down
    // to Mint.
    QTest::newRow("off the scale") << "HGA 11"
                                   << "HGA"
                                   << "";
    QTest::newRow("grade names stay exact") << "mint"
                                            << "CGC"
                                            << "";
    QTest::newRow("no grader") << "HGA 9.4"
                               << ""
                               << "";
}

void TestGrades::gradedCopy() {
    QFETCH(QString, condition);
    QFETCH(QString, grader);
    QFETCH(QString, grade);
    const auto index = conditionGradeIndex(condition, grader);
    QCOMPARE(index ? conditionGrades().at(*index) : QString(), grade);
}

// The guiless main makes no QApplication, so this test runs without a display; code that needs
// widgets cannot be tested here.
QTEST_GUILESS_MAIN(TestGrades)
#include "test_grades.moc"
