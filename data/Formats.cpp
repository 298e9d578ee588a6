/*
 * Turns column values into display text and typed text back into column values, according to the
 * kind of column. Typed input enters at parseForColumn, which hands text to parseDate, parseAmount
 * or parseNumber and returns a value, no value or an error; toStorage gives the form the file
 * holds. In the other direction displayText calls fromStorage first and then picks a formatter.
 * Money is rounded to whole ten-thousandths through amountUnits, and dates use English month names
 * both ways. The shared state is limited to a locale and patterns that are built on first use and
 * never change.
 */
#include "data/Formats.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace pulpora {

namespace {
// The messages of this file, translatable like the windows'.
struct Tr {
    // The name given here is the context under which translations are looked up, so renaming it
    // would detach the existing ones.
    Q_DECLARE_TR_FUNCTIONS(Formats)
};
} // namespace

namespace {

// Fixed instead of following the user's locale, so that a month name written by the formatters is
// recognised by monthFromName whatever language the system uses.
const QLocale& english() {
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

QString groupedUnits(qint64 units) { // "1,234.56" from ten-thousandths, rounded to cents
    // Halves round away from zero: 12345678 becomes 12345728 / 100 = 123457 cents, shown as
    // 1,234.57. formatMoney passes the magnitude and adds the sign itself.
    const qint64 cents = (units >= 0 ? units + 50 : units - 50) / 100;
    const qint64 whole = cents / 100;
    const int frac = static_cast<int>(cents % 100);
    QString digits = QString::number(whole);
    // Working from the right keeps the positions still to come valid: 1234567 becomes 1234,567 and
    // then 1,234,567.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return digits + QLatin1Char('.') + QStringLiteral("%1").arg(frac, 2, 10, QLatin1Char('0'));
}

// The number of digits typed decides, not the value: "29" is 2029 and "30" is 1930, but "0029"
// stays the year 29.
int fullYear(int year, int digits) {
    if (digits > 2)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

std::optional<int> monthFromName(const QString& name) {
    for (int m = 1; m <= 12; ++m) {
        if (name.compare(english().monthName(m, QLocale::ShortFormat), Qt::CaseInsensitive) == 0 ||
            name.compare(english().monthName(m, QLocale::LongFormat), Qt::CaseInsensitive) == 0)
            return m;
    }
    return std::nullopt;
}

} // namespace

qint64 amountUnits(double value) {
    return std::llround(value * AmountScale);
}

double amountFromUnits(qint64 units) {
    return static_cast<double>(units) / AmountScale;
}

double roundAmount(double value) {
    return amountFromUnits(amountUnits(value));
}

QString formatMoney(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return {};
    bool ok = false;
    const double number = value.toDouble(&ok);
    // llround has no defined result for infinity or NaN, so these are shown as plain text, like a
    // value that is not a number at all.
    if (!ok || !std::isfinite(number))
        return value.toString();
    const qint64 units = amountUnits(number);
    if (units < 0)
        return QStringLiteral("($") + groupedUnits(-units) + QLatin1Char(')');
    return QLatin1Char('$') + groupedUnits(units);
}

QString formatShortDate(const QDate& date) {
    return date.isValid() ? english().toString(date, QStringLiteral("dd-MMM-yy")) : QString();
}

QString formatMediumDate(const QDate& date) {
    return formatShortDate(date);
}

// The short form would show 1925 as 25, which parseDate reads back as 2025, so an unchanged date
// could move by a century.
QString formatDateForEditing(const QDate& date) {
    return date.isValid() ? english().toString(date, QStringLiteral("dd-MMM-yyyy")) : QString();
}

QString formatGeneralNumber(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return {};
    // Integers do not go through double, which cannot hold every whole number above 2^53 exactly.
    if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)
        return QString::number(value.toLongLong());
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok)
        return value.toString();
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 shows as 0.3.
    return QString::number(number, 'g', 15);
}

// The first pattern that fits decides the order of the parts, with no second try: "3/4/25" is
// March 4, 2025, never April 3.
std::optional<QDate> parseDate(const QString& text) {
    const QString t = text.trimmed();
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    static const QRegularExpression dayMonth(
        QStringLiteral("^(\\d{1,2})[- /.]([A-Za-z]+)[- /.,]+(\\d{2}|\\d{4})$"));
    static const QRegularExpression monthDay(
        QStringLiteral("^([A-Za-z]+)[- ./]+(\\d{1,2})[ ,/.-]+(\\d{2}|\\d{4})$"));
    static const QRegularExpression numeric(
        QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})$"));
    QDate date;
    if (auto m = iso.match(t); m.hasMatch()) {
        date = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    } else if (auto m = dayMonth.match(t); m.hasMatch()) {
        if (auto month = monthFromName(m.captured(2)))
            date = QDate(fullYear(m.captured(3).toInt(), int(m.captured(3).size())), *month,
                         m.captured(1).toInt());
    } else if (auto m = monthDay.match(t); m.hasMatch()) {
        if (auto month = monthFromName(m.captured(1)))
            date = QDate(fullYear(m.captured(3).toInt(), int(m.captured(3).size())), *month,
                         m.captured(2).toInt());
    } else if (auto m = numeric.match(t); m.hasMatch()) { // month/day/year
        date = QDate(fullYear(m.captured(3).toInt(), int(m.captured(3).size())),
                     m.captured(1).toInt(), m.captured(2).toInt());
    }
    // QDate turns down days that do not exist, and an unknown month name leaves the date unset, so
    // "31-Feb-99" and "5-Foo-99" both end here.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

Parsed parseAmount(const QString& text) {
    QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    bool negative = false;
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) {
        negative = true;
        t = t.mid(1, t.size() - 2).trimmed();
    }
    // A minus flips the sign set by parentheses, so "(-5)" is 5. The dollar sign is looked for
    // afterwards: "-$5" is accepted, "$-5" is not.
    if (t.startsWith(QLatin1Char('-'))) {
        negative = !negative;
        t = t.mid(1).trimmed();
    }
    if (t.startsWith(QLatin1Char('$')))
        t = t.mid(1).trimmed();
    // Commas must part groups of three, so "1,234" fits and "12,34" does not. Digits may be
    // missing on one side of the point but not on both: "5." and ".5" pass, "." is refused below.
    static const QRegularExpression shape(
        QStringLiteral("^(\\d{1,3}(,\\d{3})+|\\d+)?(\\.(\\d*))?$"));
    const auto m = shape.match(t);
    if (t.isEmpty() || !m.hasMatch() || (m.captured(1).isEmpty() && m.captured(4).isEmpty()))
        return {QVariant(), Tr::tr("\"%1\" is not an amount of money.").arg(text.trimmed())};
    const QString whole = m.captured(1).remove(QLatin1Char(','));
    QString frac = m.captured(4);
    // The fifth decimal rounds the fourth, as a currency column does.
    const bool roundUp = frac.size() > 4 && frac.at(4) >= QLatin1Char('5');
    frac = frac.left(4).leftJustified(4, QLatin1Char('0'));
    constexpr qint64 limit = std::numeric_limits<qint64>::max() / AmountScale - 1;
    // At most 14 digits times 10000 stays below 10^18, so the sum below cannot overflow a qint64.
    if (whole.size() > 14 || whole.toLongLong() > limit)
        return {QVariant(), Tr::tr("\"%1\" is too large an amount.").arg(text.trimmed())};
    // The sum is done in integers so that rounding carries: "0.99995" gives 0 + 9999 + 1 = 10000
    // units, which is 1. The sign comes last, so negative amounts round away from zero too.
    qint64 units = whole.toLongLong() * AmountScale + frac.toLongLong() + (roundUp ? 1 : 0);
    if (negative)
        units = -units;
    return {QVariant(amountFromUnits(units)), {}};
}

Parsed parseNumber(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    bool ok = false;
    // Whole numbers are tried first to keep them exact as qint64; decimals, and integers too long
    // for it, fall through to double.
    const qint64 whole = t.toLongLong(&ok);
    if (ok)
        return {QVariant(whole), {}};
    const double number = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(number))
        return {QVariant(), Tr::tr("\"%1\" is not a number.").arg(t)};
    return {QVariant(number), {}};
}

Parsed parseForColumn(ColumnKind kind, const QVariant& typed) {
    if (!typed.isValid() || typed.isNull())
        return {};
    switch (kind) {
    case ColumnKind::Date: {
        // An invalid QDate counts as no value, not as an error.
        if (typed.typeId() == QMetaType::QDate)
            return {typed.toDate().isValid() ? typed : QVariant(), {}};
        const QString text = typed.toString().trimmed();
        if (text.isEmpty())
            return {};
        if (auto date = parseDate(text))
            return {QVariant(*date), {}};
        return {QVariant(), Tr::tr("\"%1\" is not a date.").arg(text)};
    }
    case ColumnKind::Money:
        // Values that are already numbers skip the text parser, but are still rounded to four
        // decimals.
        if (typed.typeId() == QMetaType::Double || typed.typeId() == QMetaType::LongLong ||
            typed.typeId() == QMetaType::Int)
            return {QVariant(roundAmount(typed.toDouble())), {}};
        return parseAmount(typed.toString());
    case ColumnKind::Number:
    case ColumnKind::Id:
        if (typed.typeId() == QMetaType::Double || typed.typeId() == QMetaType::LongLong ||
            typed.typeId() == QMetaType::Int)
            return {typed, {}};
        return parseNumber(typed.toString());
    case ColumnKind::Text:
    case ColumnKind::LongText:
        break;
    }
    // Text keeps its surrounding spaces, unlike the other kinds; only a wholly empty string
    // becomes no value.
    const QString text = typed.toString();
    return {text.isEmpty() ? QVariant() : QVariant(text), {}};
}

QVariant fromStorage(ColumnKind kind, const QVariant& stored) {
    if (kind == ColumnKind::Date && stored.typeId() == QMetaType::QString) {
        const QDate date = QDate::fromString(stored.toString(), Qt::ISODate);
        // Text that is not an ISO date comes back unchanged, so displayText still shows what the
        // file holds.
        return date.isValid() ? QVariant(date) : stored;
    }
    return stored;
}

QVariant toStorage(ColumnKind kind, const QVariant& edited) {
    if (kind == ColumnKind::Date && edited.typeId() == QMetaType::QDate)
        return edited.toDate().toString(Qt::ISODate);
    // Integers pass through as they are, having no decimals to round.
    if (kind == ColumnKind::Money && (edited.typeId() == QMetaType::Double))
        return roundAmount(edited.toDouble());
    return edited;
}

QString displayText(ColumnKind kind, const QVariant& stored) {
    const QVariant v = fromStorage(kind, stored);
    switch (kind) {
    case ColumnKind::Date:
        return v.typeId() == QMetaType::QDate ? formatShortDate(v.toDate()) : v.toString();
    case ColumnKind::Money:
        return formatMoney(v);
    case ColumnKind::Number:
    case ColumnKind::Id:
        return formatGeneralNumber(v);
    case ColumnKind::Text:
    case ColumnKind::LongText:
        break;
    }
    return v.toString();
}

} // namespace pulpora
