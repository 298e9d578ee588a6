#pragma once

#include <QStringView>

#include <optional>

namespace pulpora {

// The grade a condition stands for, as its place in conditionGrades() (best first): one of
// the nine names written exactly, or a collector's notation in any letter case, such as
// "VF", "VF/NM" or a graded copy's "CGC 9.4". None for any other text.
std::optional<qsizetype> conditionGradeIndex(QStringView condition);

} // namespace pulpora
