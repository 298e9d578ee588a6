// Dates, amounts, numbers and grades typed into the boxes and grids: any text is either a
// value or a reason, an accepted value shows again as the same value, and a grade is one of
// the nine.
#include "data/Formats.h"
#include "data/Grades.h"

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
    const Parsed amount = parseAmount(text);
    if (amount.ok() && amount.value.isValid()) {
        const double value = amount.value.toDouble();
        if (roundAmount(value) != value)
            __builtin_trap();
    }
    const Parsed number = parseNumber(text);
    if (number.ok() == !number.error.isEmpty())
        __builtin_trap();
    if (const auto grade = conditionGradeIndex(text)) {
        if (*grade < 0 || *grade >= conditionGrades().size())
            __builtin_trap();
    }
    return 0;
}
