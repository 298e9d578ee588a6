#include "data/collection/Grades.h"

#include "data/collection/Columns.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>

namespace pulpora {

namespace {

// Places in conditionGrades().
enum GradeIndex : qsizetype { Mint, NearMint, VeryFine, Fine, VeryGood, Good, Fair, Poor };

struct Abbreviation {
    const char* text; // upper case, without spaces
    GradeIndex grade;
};

// "F" alone is Fine, but "F/G" is Fair/Good: combinations are looked up whole.
constexpr Abbreviation Abbreviations[] = {
    {"M", Mint},       {"MT", Mint},        {"NM", NearMint},   {"NM+", NearMint},
    {"NM-", NearMint}, {"NM/M", NearMint},  {"VF", VeryFine},   {"VF+", VeryFine},
    {"VF-", VeryFine}, {"VF/NM", VeryFine}, {"FN", Fine},       {"F", Fine},
    {"FN+", Fine},     {"FN-", Fine},       {"F+", Fine},       {"F-", Fine},
    {"FN/VF", Fine},   {"F/VF", Fine},      {"VG", VeryGood},   {"VG+", VeryGood},
    {"VG-", VeryGood}, {"VG/FN", VeryGood}, {"VG/F", VeryGood}, {"GD", Good},
    {"G", Good},       {"GD+", Good},       {"GD-", Good},      {"G+", Good},
    {"G-", Good},      {"GD/VG", Good},     {"G/VG", Good},     {"FR", Fair},
    {"FA", Fair},      {"FR/GD", Fair},     {"F/G", Fair},      {"PR", Poor},
    {"P", Poor},
};

// The numeric scale runs from 0.5 to 10.0 with gaps between the grades' ranges (9.8 and
// 9.9, 9.0 and 9.2, ...). A number in a gap goes to the nearer range, and one exactly
// half-way to the lower grade, as a copy that does not reach a grade is given the one below.
// The bounds are literals so that a typed "9.85" compares equal to its bound.
struct NumericRange {
    double above; // the grade holds numbers greater than this
    GradeIndex grade;
};
constexpr NumericRange NumericRanges[] = {
    {9.85, Mint},     {9.1, NearMint}, {7.25, VeryFine}, {5.25, Fine},
    {3.25, VeryGood}, {1.65, Good},    {0.75, Fair},
};
constexpr double LowestGrade = 0.5;
constexpr double HighestGrade = 10.0;

std::optional<qsizetype> numericGrade(double number) {
    if (number < LowestGrade || number > HighestGrade)
        return std::nullopt;
    for (const auto& [above, grade] : NumericRanges) {
        if (number > above)
            return grade;
    }
    return Poor;
}

} // namespace

const QStringList& offeredGraders() {
    static const QStringList graders{QString(), QStringLiteral("CGC"), QStringLiteral("CBCS"),
                                     QStringLiteral("PGX")};
    return graders;
}

std::optional<qsizetype> conditionGradeIndex(QStringView condition, QStringView grader) {
    // The nine names keep their exact comparison: "mint" or " Mint" is none of them.
    if (const qsizetype name = conditionGrades().indexOf(condition); name >= 0)
        return name;

    const QString written = condition.trimmed().toString().toUpper();
    static const QRegularExpression graded(
        QStringLiteral("^(?:(?:CGC|CBCS|PGX)\\s*)?(\\d{1,2}(?:\\.\\d+)?)$"));
    if (const auto match = graded.match(written); match.hasMatch())
        return numericGrade(match.captured(1).toDouble());
    // Another grader's name leads only its own number: "HGA" alone is no grade.
    const QString slab = grader.trimmed().toString().toUpper();
    if (!slab.isEmpty() && written.startsWith(slab)) {
        if (const auto match = graded.match(QStringView(written).mid(slab.size()).trimmed());
            match.hasMatch())
            return numericGrade(match.captured(1).toDouble());
    }

    static const QRegularExpression spacedSlash(QStringLiteral("\\s*/\\s*"));
    const QString abbreviation = QString(written).replace(spacedSlash, QStringLiteral("/"));
    for (const auto& [text, grade] : Abbreviations) {
        if (abbreviation == QLatin1String(text))
            return grade;
    }
    return std::nullopt;
}

QString shownGrade(const QString& stored) {
    if (!conditionGrades().contains(stored))
        return stored;
    return QCoreApplication::translate("Grades", stored.toUtf8().constData());
}

QStringList shownGrades() {
    QStringList shown;
    for (const QString& grade : conditionGrades())
        shown << shownGrade(grade);
    return shown;
}

} // namespace pulpora
