// The current value estimated from the near-mint value and the condition grade.
#include "main_window/MainFrm.h"

#include "data/Columns.h"
#include "data/Formats.h"
#include "data/Grades.h"
#include "main_window/FormattedBox.h"
#include "widgets/ComboBox.h"

#include <utility>

namespace pulpora {

namespace {
// By the grade's name; "Fair" has no factor.
constexpr std::pair<const char*, double> ConditionFactor[] = {
    {"Mint", 1.1},      {"Near Mint", 1.0}, {"Very Fine", 0.9}, {"Fine", 0.8},
    {"Very Good", 0.7}, {"Good", 0.6},      {"Poor", 0.5},      {"Very Poor", 0.4},
};
} // namespace

void MainFrm::estimateValue() {
    // The condition as typed ("VF/NM", "CGC 9.4") stands for one of the nine grades, or none.
    const auto index = conditionGradeIndex(Condition_->currentText());
    if (!index)
        return;
    const QString& condition = conditionGrades().at(*index);
    for (const auto& [grade, factor] : ConditionFactor) {
        if (condition != QLatin1String(grade))
            continue;
        // An empty or unreadable near-mint value leaves the current value as it is.
        const QVariant nearMint = NearMintValue_->value();
        if (!NearMintValue_->error().isEmpty() || !nearMint.isValid())
            return;
        // Kept to a currency column's four decimals: 10.00 x 0.7 is 7.00.
        CurrentValue_->setValue(roundAmount(nearMint.toDouble() * factor));
        return;
    }
}

} // namespace pulpora
