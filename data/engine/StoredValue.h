#pragma once

#include <QVariant>

namespace pulpora {

// Whether two values are the same once stored, as SQLite's IS compares them: both null, or
// numbers of equal value (a column of numbers keeps 3.0 as 3), or the same type and equal.
bool sameStoredValue(const QVariant& a, const QVariant& b);

} // namespace pulpora
