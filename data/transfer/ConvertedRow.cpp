/*
 * Answers what a converted row holds for a column by scanning its few values by name, with title
 * and issue as fixed lookups.
 */
#include "data/transfer/ConvertedRow.h"

#include "data/collection/Columns.h"

#include <algorithm>

namespace pulpora {

// Tells a column set to a null value from one not set, which value() returns alike.
bool ConvertedRow::sets(QAnyStringView column) const {
    return std::any_of(values.begin(), values.end(), [&](const ColumnValue& v) {
        return QAnyStringView::equal(v.column, column);
    });
}

QVariant ConvertedRow::value(QAnyStringView column) const {
    for (const ColumnValue& v : values)
        if (QAnyStringView::equal(v.column, column))
            return v.value;
    return {};
}

QString ConvertedRow::title() const {
    // A row without a title gives an empty string.
    return value(column::Comic).toString();
}

QVariant ConvertedRow::issue() const {
    return value(column::Issue);
}

} // namespace pulpora
