// The current value estimated from the near-mint value and the condition grade.
#include "main_window/MainFrm.h"

#include "data/collection/Columns.h"
#include "data/collection/Formats.h"
#include "data/collection/Grades.h"
#include "main_window/FormattedBox.h"
#include "widgets/ComboBox.h"

#include <cstdlib>

#include <utility>

namespace pulpora {

namespace {
// By the grade's name; "Fair" has no factor.
// Factors in tenths, so that the estimate is reckoned exactly.
constexpr std::pair<const char*, int> ConditionFactor[] = {
    {"Mint", 11},     {"Near Mint", 10}, {"Very Fine", 9}, {"Fine", 8},
    {"Very Good", 7}, {"Good", 6},       {"Poor", 5},      {"Very Poor", 4},
};
} // namespace

void MainFrm::estimateValue() {
    // The condition as typed ("VF/NM", "CGC 9.4") stands for one of the nine grades, or none.
    const auto index = conditionGradeIndex(conditionBox_->currentText());
    if (!index)
        return;
    const QString& condition = conditionGrades().at(*index);
    for (const auto& [grade, tenths] : ConditionFactor) {
        if (condition != QLatin1String(grade))
            continue;
        // An empty or unreadable near-mint value leaves the current value as it is.
        const std::optional<qint64> nearMint = amountUnits(nearMintValueBox_->value());
        if (!nearMintValueBox_->error().isEmpty() || !nearMint)
            return;
        // Kept to a currency column's four decimals, half to even: 10.00 x 0.7 is 7.00.
        // Tens first, so that only an estimate beyond the largest amount overflows; that
        // one leaves the current value as it is too, as it comes with the focus, where a
        // message would come back with every return to the box.
        const qint64 part = (*nearMint % 10) * tenths; // of the same sign as the amount
        qint64 units = 0;
        if (__builtin_mul_overflow(*nearMint / 10, qint64(tenths), &units) ||
            __builtin_add_overflow(units, part / 10, &units))
            return;
        const qint64 rest = part % 10;
        if (std::abs(rest) > 5 || (std::abs(rest) == 5 && units % 2 != 0))
            units += rest < 0 ? -1 : 1;
        currentValueBox_->setValue(amountFromUnits(keepableUnits(units)));
        return;
    }
}

} // namespace pulpora
