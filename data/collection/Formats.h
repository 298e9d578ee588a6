#pragma once

#include "data/collection/Columns.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

namespace pulpora {

// Amounts are those of a currency column: ten-thousandths in a signed 64-bit integer,
// so that 10.00 x 0.7 is 7 and not 7.000000000000001. They are reckoned exactly, on
// decimal digits, and rounded half to even. The file keeps a whole amount as an integer
// and any other as a double: numbers, which the indexes of the saved orders compare
// exactly and any program reads as amounts. A double holds fifteen significant digits
// exactly, so an amount with more is refused where it is typed.
inline constexpr qint64 AmountScale = 10000;
// The exact ten-thousandths of a number (a double read as the shortest decimal that gives
// it back) or of a plain decimal text; nothing for anything else or beyond the range.
std::optional<qint64> amountUnits(const QVariant& value);
// The amount as the file keeps it: an integer when whole, else a double, else (beyond
// fifteen significant digits, as a sum can be) its exact decimal text.
QVariant amountFromUnits(qint64 units);
// The nearest amount within fifteen significant digits, toward zero.
qint64 keepableUnits(qint64 units);
double roundAmount(double value); // to the nearest ten-thousandth

// The currency whose prices a look-up takes, as ISO 4217 names it.
inline constexpr const char* CollectionCurrency = "USD";

// Display formats of the main window, as the region of QLocale() writes them: its currency
// symbol and its place, its separators and its month abbreviations. The file's values are
// the same in every region.
QString formatMoney(const QVariant& value);            // "$#,##0.00;($#,##0.00)"
QString formatShortDate(const QDate& date);            // "dd-mmm-yy"
QString formatMediumDate(const QDate& date);           // the grid's "Medium Date"
QString formatDateForEditing(const QDate& date);       // keeps the century
QString formatGeneralNumber(const QVariant& value);    // "1234.5", "1E+15", "0.00001"
QString formatAmountForEditing(const QVariant& value); // "1234.50", "0,1234": no groups
// `number` with the region's currency symbol on its side: "$12", "12 €".
QString withCurrencySymbol(const QString& number);

// Typed text to a column value. Empty text is no value. On failure the value is
// invalid and the reason says why, for a message that names the field.
struct Parsed {
    QVariant value;
    QString error; // empty when the text was accepted

    bool ok() const { return error.isEmpty(); }
};
// Month names in the region's language or in English; "5/3/94" in the region's order of day
// and month. Two-digit years read as 1930-2029.
std::optional<QDate> parseDate(const QString& text);
// A date as collectors write it, in the editor's boxes and in imported files alike: besides
// parseDate's forms, ISO dates and times, day.month.year, a month alone ("Jun 1994",
// "1994-06", "6/1994"), kept as its first day, and a year alone ("1994"), kept as 1 January.
enum class DatePrecision { Day, Month, Year };
struct WrittenDate {
    QDate date;
    DatePrecision precision = DatePrecision::Day;
};
std::optional<WrittenDate> readWrittenDate(const QString& text);
// "1,234.56" in every region, and the region's own form ("1.234,56 €") where it writes a
// decimal comma: a point alone is a decimal point there too.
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
