#pragma once

#include <QStringList>
#include <QStringView>

#include <optional>

namespace pulpora {

// The grade a condition stands for, as its place in conditionGrades() (best first): one of
// the nine names written exactly, or a collector's notation in any letter case, such as
// "VF", "VF/NM" or a graded copy's "CGC 9.4". None for any other text. A slab's `grader`
// may lead the number too ("HGA 9.4" for the grader HGA); a number alone reads the same.
std::optional<qsizetype> conditionGradeIndex(QStringView condition, QStringView grader = {});

// A grade's name (one of conditionGrades()) in the collector's own words; any other
// condition as it is.
QString shownGrade(const QString& stored);
// Each of conditionGrades() in the collector's own words, in its order.
QStringList shownGrades();

// The graders the Grader box offers, the empty one (ungraded) first; any other name may be
// typed.
const QStringList& offeredGraders();

} // namespace pulpora
