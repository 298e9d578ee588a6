// Dates, amounts, numbers and grades typed into the boxes and grids: any text is either a
// value or a reason, an accepted value shows again as the same value, and a grade is one of
// the nine.
#include "data/collection/Formats.h"
#include "data/collection/Grades.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    using namespace pulpora;
    if (const auto date = parseDate(text)) {
        if (!date->isValid() || parseDate(formatDateForEditing(*date)) != date)
            __builtin_trap();
    }
    // An accepted amount is exact to the ten-thousandth and reads back as itself, from
    // its editing form and from its double alike; shown, it is never a bare number.
    const Parsed amount = parseAmount(text);
    if (amount.ok() == !amount.error.isEmpty())
        __builtin_trap();
    if (amount.ok() && amount.value.isValid()) {
        const std::optional<qint64> units = amountUnits(amount.value);
        if (!units || amountUnits(parseAmount(formatAmountForEditing(amount.value)).value) != units)
            __builtin_trap();
        if (amount.value.typeId() == QMetaType::Double &&
            roundAmount(amount.value.toDouble()) != amount.value.toDouble())
            __builtin_trap();
        if (!formatMoney(amount.value).contains(QLatin1Char('$')))
            __builtin_trap();
    }
    const Parsed number = parseNumber(text);
    if (number.ok() == !number.error.isEmpty())
        __builtin_trap();
    if (const auto grade = conditionGradeIndex(text)) {
        if (*grade < 0 || *grade >= conditionGrades().size())
            __builtin_trap();
    }
    if (number.ok() && number.value.isValid() && formatGeneralNumber(number.value).isEmpty())
        __builtin_trap();
    return 0;
}
