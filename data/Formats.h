#pragma once

#include "data/Columns.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

namespace pulpora {

// Amounts are kept as a currency column keeps them: to four decimals, so that
// 10.00 x 0.7 is 7 and not 7.000000000000001.
inline constexpr qint64 AmountScale = 10000;
qint64 amountUnits(double value); // nearest ten-thousandth
double amountFromUnits(qint64 units);
double roundAmount(double value);

// Display formats of the main window.
QString formatMoney(const QVariant& value);      // "$#,##0.00;($#,##0.00)"
QString formatShortDate(const QDate& date);      // "dd-mmm-yy"
QString formatMediumDate(const QDate& date);     // the grid's "Medium Date"
QString formatDateForEditing(const QDate& date); // keeps the century
QString formatGeneralNumber(const QVariant& value);

// Typed text to a column value. Empty text is no value. On failure the value is
// invalid and the reason says why, for a message that names the field.
struct Parsed {
    QVariant value;
    QString error; // empty when the text was accepted

    bool ok() const { return error.isEmpty(); }
};
std::optional<QDate> parseDate(const QString& text); // two-digit years read as 1930-2029
Parsed parseAmount(const QString& text);
Parsed parseNumber(const QString& text);
Parsed parseForColumn(ColumnKind kind, const QVariant& typed);

// Between what the file holds and what a box edits: dates are ISO text in the file
// and QDate in a box; amounts are rounded to four decimals on the way in.
QVariant fromStorage(ColumnKind kind, const QVariant& stored);
QVariant toStorage(ColumnKind kind, const QVariant& edited);

// A column value as the main window shows it.
QString displayText(ColumnKind kind, const QVariant& stored);

} // namespace pulpora
