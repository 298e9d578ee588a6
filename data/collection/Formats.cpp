#include "data/collection/Formats.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace pulpora {

namespace {
// The messages of this file, translatable like the windows'.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Formats)
};
} // namespace

namespace {

const QLocale& english() {
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// A number written out exactly: ±digits × 10^exponent, the digits without leading zeros
// (none for zero). Amounts are reckoned on these, never on doubles.
struct Decimal {
    bool negative = false;
    QString digits;
    int exponent = 0;
};

Decimal normalized(Decimal d) {
    qsizetype lead = 0;
    while (lead < d.digits.size() && d.digits.at(lead) == QLatin1Char('0'))
        ++lead;
    d.digits.remove(0, lead);
    if (d.digits.isEmpty())
        return {};
    return d;
}

// "12", "-0.5", "1.25e-20": what QString::number writes, and plain typed decimals. Read
// by hand, since every amount shown passes here.
std::optional<Decimal> decimalFromText(QStringView text) {
    text = text.trimmed();
    Decimal d;
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        d.negative = text[i++] == u'-';
    qsizetype digits = 0;
    int decimals = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (text[i] == u'.' && !point) {
            point = true;
        } else if (text[i] >= u'0' && text[i] <= u'9') {
            d.digits.append(text[i]);
            ++digits;
            decimals += point ? 1 : 0;
        } else {
            break;
        }
    }
    int exponent = 0;
    if (digits > 0 && i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        bool ok = false;
        exponent = text.mid(i + 1).toInt(&ok);
        // Beyond a double's exponents nothing is a number to show as one.
        if (!ok || std::abs(exponent) > 400)
            return std::nullopt;
        i = text.size();
    }
    if (digits == 0 || i != text.size())
        return std::nullopt;
    d.exponent = exponent - decimals;
    return normalized(d);
}

// A stored or typed number exactly: a double as the shortest decimal that gives it back.
std::optional<Decimal> decimalOf(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::QString:
        return decimalFromText(value.toString());
    case QMetaType::Double:
        if (!std::isfinite(value.toDouble()))
            return std::nullopt;
        return decimalFromText(
            QString::number(value.toDouble(), 'e', QLocale::FloatingPointShortest));
    default:
        return std::nullopt;
    }
}

// Drops the last `cut` digits, rounding half to even or half away from zero.
Decimal dropDigits(Decimal d, int cut, bool halfEven) {
    if (cut <= 0 || d.digits.isEmpty())
        return d;
    const qsizetype size = d.digits.size();
    QString kept = cut < size ? d.digits.left(size - cut) : QString();
    const QString dropped = cut <= size ? d.digits.right(cut) : QString();
    bool up = false;
    if (cut <= size) { // a dropped digit beyond the first of the number is a zero
        const QChar first = dropped.at(0);
        const bool rest = std::any_of(dropped.begin() + 1, dropped.end(),
                                      [](QChar c) { return c != QLatin1Char('0'); });
        const bool odd = !kept.isEmpty() && (kept.back().digitValue() % 2 == 1);
        up = first > QLatin1Char('5') || (first == QLatin1Char('5') && (rest || !halfEven || odd));
    }
    for (qsizetype i = kept.size() - 1; up && i >= 0; --i) {
        const bool carry = kept.at(i) == QLatin1Char('9');
        kept[i] = carry ? QLatin1Char('0') : QChar(kept.at(i).unicode() + 1);
        up = carry;
    }
    if (up)
        kept.prepend(QLatin1Char('1'));
    d.digits = kept;
    d.exponent += cut;
    return normalized(d);
}

Decimal roundedToPlaces(const Decimal& d, int places, bool halfEven) {
    return dropDigits(d, -places - d.exponent, halfEven);
}

int significantDigits(const Decimal& d) {
    qsizetype size = d.digits.size();
    while (size > 0 && d.digits.at(size - 1) == QLatin1Char('0'))
        --size;
    return int(size);
}

// The ten-thousandths of an amount rounded to four decimals; none beyond the range.
std::optional<qint64> unitsOf(const Decimal& amount) {
    const Decimal d = roundedToPlaces(amount, 4, true);
    const int shift = d.exponent + 4;
    if (d.digits.size() + shift > 19)
        return std::nullopt;
    quint64 magnitude = 0;
    for (QChar c : d.digits + QString(shift, QLatin1Char('0'))) {
        if (__builtin_mul_overflow(magnitude, 10u, &magnitude) ||
            __builtin_add_overflow(magnitude, quint64(c.digitValue()), &magnitude))
            return std::nullopt;
    }
    const quint64 limit = quint64(std::numeric_limits<qint64>::max()) + (d.negative ? 1 : 0);
    if (magnitude > limit)
        return std::nullopt;
    return d.negative ? qint64(0 - magnitude) : qint64(magnitude);
}

Decimal decimalOfUnits(qint64 units) {
    Decimal d;
    d.negative = units < 0;
    d.digits = QString::number(d.negative ? 0 - quint64(units) : quint64(units));
    d.exponent = -4;
    return normalized(d);
}

// Written out in full, with at least `places` decimals, no more than it needs, and no
// separators.
QString plainText(const Decimal& d, int places = 0) {
    QString digits = d.digits.isEmpty() ? QStringLiteral("0") : d.digits;
    int exponent = d.digits.isEmpty() ? 0 : d.exponent;
    while (exponent < 0 && digits.size() > 1 && digits.back() == QLatin1Char('0')) {
        digits.chop(1);
        ++exponent;
    }
    if (exponent > 0) {
        digits.append(QString(exponent, QLatin1Char('0')));
        exponent = 0;
    }
    if (-exponent < places) {
        digits.append(QString(places + exponent, QLatin1Char('0')));
        exponent = -places;
    }
    if (digits.size() <= -exponent)
        digits.prepend(QString(-exponent - digits.size() + 1, QLatin1Char('0')));
    if (exponent < 0)
        digits.insert(digits.size() + exponent, QLatin1Char('.'));
    return (d.negative ? QStringLiteral("-") : QString()) + digits;
}

// The message when an amount cannot be kept, or nothing when it can.
QString amountRefusal(const Decimal& amount, const QString& typed, qint64* units) {
    const std::optional<qint64> exact = unitsOf(amount);
    if (!exact)
        return Tr::tr("\"%1\" is too large an amount: amounts run from -$922,337,203,685,477.5808 "
                      "to $922,337,203,685,477.5807.")
            .arg(typed);
    // The file keeps a fraction as a double, which holds fifteen digits exactly.
    if (*exact % AmountScale != 0 && significantDigits(decimalOfUnits(*exact)) > 15)
        return Tr::tr("\"%1\" has more digits than an amount keeps: fifteen at most, counted "
                      "from the first that is not zero.")
            .arg(typed);
    *units = *exact;
    return {};
}

Parsed parsedAmount(const Decimal& amount, const QString& typed) {
    qint64 units = 0;
    const QString refusal = amountRefusal(amount, typed, &units);
    if (!refusal.isEmpty())
        return {QVariant(), refusal};
    return {amountFromUnits(units), {}};
}

int fullYear(int year, int digits) {
    if (digits > 2)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

// A month's abbreviation without the point some regions end it with ("Dez.", "déc."),
// which "dd-mmm-yy" would otherwise set before its dash.
QString monthAbbreviation(const QLocale& locale, int month) {
    QString name = locale.monthName(month, QLocale::ShortFormat);
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name;
}

// English names are read in every region, as files and typists often write them.
std::optional<int> monthFromName(QString name) {
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    for (const QLocale& locale : {QLocale(), english()}) {
        for (int m = 1; m <= 12; ++m) {
            for (const QString& known :
                 {monthAbbreviation(locale, m), locale.monthName(m, QLocale::LongFormat),
                  locale.standaloneMonthName(m, QLocale::LongFormat)})
                if (name.compare(known, Qt::CaseInsensitive) == 0)
                    return m;
        }
    }
    return std::nullopt;
}

// The day comes first in the region's short dates ("dd.MM.yy", "d/M/yy").
bool dayFirst() {
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    const qsizetype day = format.indexOf(QLatin1Char('d'));
    return day >= 0 && day < format.indexOf(QLatin1Char('M'));
}

// A date as `pattern` writes it, with the region's month abbreviations for "MMM".
QString regionalDate(const QDate& date, QString pattern) {
    if (!date.isValid())
        return {};
    const QLocale locale;
    pattern.replace(QLatin1String("MMM"), QLatin1Char('\'') +
                                              monthAbbreviation(locale, date.month()) +
                                              QLatin1Char('\''));
    return locale.toString(date, pattern);
}

// Every three digits of the whole part take the region's group separator.
QString groupedAmount(const QString& plain, const QLocale& locale) {
    const qsizetype point = plain.indexOf(QLatin1Char('.'));
    QString whole = plain.left(point);
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, locale.groupSeparator());
    return point < 0 ? whole : whole + locale.decimalPoint() + plain.mid(point + 1);
}

} // namespace

std::optional<qint64> amountUnits(const QVariant& value) {
    // An amount of four places at most, as the file keeps them, scales to a double within
    // rounding of a whole number: that number is its exact units, with no decimal reading.
    if (value.typeId() == QMetaType::Double) {
        const double scaled = value.toDouble() * AmountScale;
        const double whole = std::nearbyint(scaled);
        if (std::abs(scaled - whole) < 1e-6 && std::abs(whole) < 1e15)
            return static_cast<qint64>(whole);
    }
    const std::optional<Decimal> d = decimalOf(value);
    return d ? unitsOf(*d) : std::nullopt;
}

QVariant amountFromUnits(qint64 units) {
    if (units % AmountScale == 0)
        return QVariant(qint64(units / AmountScale));
    // Within fifteen significant digits of a count of units that a double holds exactly, the
    // division rounds as reading the decimal text would: an import's every amount comes
    // here, and needs no text.
    constexpr qint64 Exact = qint64(1) << 53;
    if (units > -Exact && units < Exact) {
        qint64 significant = units < 0 ? -units : units;
        while (significant % 10 == 0)
            significant /= 10;
        if (significant < 1'000'000'000'000'000)
            return double(units) / double(AmountScale);
    }
    const Decimal amount = decimalOfUnits(units);
    const QString text = plainText(amount);
    if (significantDigits(amount) > 15)
        return text;
    return QLocale::c().toDouble(text);
}

qint64 keepableUnits(qint64 units) {
    // A whole amount is an integer in the file; only the decimals are cut, toward zero.
    const qsizetype digits = QString::number(units).remove(QLatin1Char('-')).size();
    qint64 step = 1;
    for (qsizetype i = 15; i < digits; ++i)
        step *= 10;
    return units - units % step;
}

double roundAmount(double value) {
    const std::optional<Decimal> d = decimalOf(value);
    if (!d)
        return value;
    return QLocale::c().toDouble(plainText(roundedToPlaces(*d, 4, true)));
}

QString formatMoney(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return {};
    const std::optional<Decimal> number = decimalOf(value);
    if (!number)
        return value.toString();
    const Decimal amount = roundedToPlaces(*number, 4, true);
    Decimal cents = roundedToPlaces(amount, 2, false);
    cents.negative = false;
    const QString money = withCurrencySymbol(groupedAmount(plainText(cents, 2), QLocale()));
    if (amount.negative)
        return QLatin1Char('(') + money + QLatin1Char(')');
    return money;
}

QString withCurrencySymbol(const QString& number) {
    // The region's pattern for one unit, with its spacing.
    const QLocale locale;
    QString money = locale.toCurrencyString(qlonglong(1));
    return money.replace(money.indexOf(locale.toString(1)), 1, number);
}

QString formatAmountForEditing(const QVariant& value) {
    const std::optional<qint64> units = amountUnits(value);
    if (!units)
        return value.toString();
    QString text = plainText(decimalOfUnits(*units), 2);
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString formatShortDate(const QDate& date) {
    return regionalDate(date, QStringLiteral("dd-MMM-yy"));
}

QString formatMediumDate(const QDate& date) {
    return formatShortDate(date);
}

QString formatDateForEditing(const QDate& date) {
    return regionalDate(date, QStringLiteral("dd-MMM-yyyy"));
}

QString formatGeneralNumber(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return {};
    std::optional<Decimal> number;
    if (value.typeId() == QMetaType::Double && std::isfinite(value.toDouble()))
        number = decimalFromText(QString::number(value.toDouble(), 'e', 14));
    else if (value.typeId() != QMetaType::Double)
        number = decimalOf(value);
    if (!number)
        return value.toString();
    // Fifteen significant digits, written out while they fit in fifteen places either
    // side of the point, else with a bare exponent: "1E+15", "1.25E-20".
    Decimal d = dropDigits(*number, int(number->digits.size()) - 15, false);
    const int kept = significantDigits(d);
    d.exponent += int(d.digits.size()) - kept;
    d.digits.truncate(kept);
    const int power = d.exponent + kept - 1;
    if (d.digits.isEmpty() || (power < 15 && -d.exponent <= 15))
        return plainText(d);
    QString mantissa = d.digits.left(1);
    if (kept > 1)
        mantissa += QLatin1Char('.') + d.digits.mid(1);
    return (d.negative ? QStringLiteral("-") : QString()) + mantissa +
           (power < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) +
           QString::number(std::abs(power));
}

std::optional<QDate> parseDate(const QString& text) {
    const QString t = text.trimmed();
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    static const QRegularExpression dayMonth(
        QStringLiteral("^(\\d{1,2})[- /.](\\p{L}+)[- /.,]+(\\d{2}|\\d{4})$"));
    static const QRegularExpression monthDay(
        QStringLiteral("^(\\p{L}+)[- ./]+(\\d{1,2})[ ,/.-]+(\\d{2}|\\d{4})$"));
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
    } else if (auto m = numeric.match(t); m.hasMatch()) { // in the region's order
        const int first = m.captured(1).toInt();
        const int second = m.captured(2).toInt();
        date = QDate(fullYear(m.captured(3).toInt(), int(m.captured(3).size())),
                     dayFirst() ? second : first, dayFirst() ? first : second);
    }
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<WrittenDate> readWrittenDate(const QString& text) {
    const QString t = text.trimmed();
    if (t.size() == 10 && t[4] == QLatin1Char('-') && t[7] == QLatin1Char('-')) {
        const QDate iso = QDate::fromString(t, Qt::ISODate); // as the program's own export has it
        if (iso.isValid())
            return WrittenDate{iso, DatePrecision::Day};
    }
    if (auto date = parseDate(t))
        return WrittenDate{*date, DatePrecision::Day};
    static const QRegularExpression dotted(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    static const QRegularExpression isoTime(
        QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})[T ]\\d{1,2}:\\d{2}(:\\d{2}(\\.\\d+)?)?$"));
    static const QRegularExpression namedMonth(
        QStringLiteral("^(\\p{L}+)\\.?[ ,/-]*(\\d{4}|'?\\d{2})$"));
    static const QRegularExpression isoMonth(QStringLiteral("^(\\d{4})-(\\d{1,2})$"));
    static const QRegularExpression slashMonth(QStringLiteral("^(\\d{1,2})/(\\d{4})$"));
    static const QRegularExpression year(QStringLiteral("^(\\d{4})$"));
    const auto valid = [](QDate date, DatePrecision precision) {
        return date.isValid() ? std::optional(WrittenDate{date, precision}) : std::nullopt;
    };
    if (auto m = dotted.match(t); m.hasMatch()) // day.month.year, as Europe writes it
        return valid(QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt()),
                     DatePrecision::Day);
    if (auto m = isoTime.match(t); m.hasMatch())
        return valid(QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()),
                     DatePrecision::Day);
    if (auto m = namedMonth.match(t); m.hasMatch()) {
        const auto month = monthFromName(m.captured(1));
        if (!month)
            return std::nullopt;
        const QString digits = m.captured(2).remove(QLatin1Char('\''));
        return valid(QDate(fullYear(digits.toInt(), int(digits.size())), *month, 1),
                     DatePrecision::Month);
    }
    if (auto m = isoMonth.match(t); m.hasMatch())
        return valid(QDate(m.captured(1).toInt(), m.captured(2).toInt(), 1), DatePrecision::Month);
    if (auto m = slashMonth.match(t); m.hasMatch())
        return valid(QDate(m.captured(2).toInt(), m.captured(1).toInt(), 1), DatePrecision::Month);
    if (auto m = year.match(t); m.hasMatch()) {
        const int y = m.captured(1).toInt();
        if (y >= 1800 && y <= 2200)
            return valid(QDate(y, 1, 1), DatePrecision::Year);
    }
    return std::nullopt;
}

namespace {
// "1,234.56" or "1234.5" read as `shape` (its whole part, its groups and its decimals) has it.
std::optional<Decimal> shapedAmount(const QString& t, const QRegularExpression& shape,
                                    const QRegularExpression& group) {
    const auto m = shape.match(t);
    if (t.isEmpty() || !m.hasMatch() || (m.captured(1).isEmpty() && m.captured(4).isEmpty()))
        return std::nullopt;
    Decimal amount;
    amount.digits = m.captured(1).remove(group) + m.captured(4);
    amount.exponent = -int(m.captured(4).size());
    return amount;
}

// The region's own way, as formatMoney writes it: "1.234,56", "1 234,56".
std::optional<Decimal> regionalAmount(const QString& t, const QLocale& locale) {
    const QString decimal = locale.decimalPoint();
    if (decimal == QLatin1String(".") || !t.contains(decimal))
        return std::nullopt;
    // A space groups as well as the region's narrow or no-break one, which few can type.
    const QString group = locale.groupSeparator().at(0).isSpace()
                              ? QStringLiteral("[\\s\\x{A0}\\x{202F}]")
                              : QRegularExpression::escape(locale.groupSeparator());
    const QRegularExpression shape(QStringLiteral("^(\\d{1,3}(%1\\d{3})+|\\d+)?(%2(\\d*))?$")
                                       .arg(group, QRegularExpression::escape(decimal)));
    return shapedAmount(t, shape, QRegularExpression(group));
}
} // namespace

Parsed parseAmount(const QString& text) {
    QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    bool negative = false;
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) {
        negative = true;
        t = t.mid(1, t.size() - 2).trimmed();
    }
    if (t.startsWith(QLatin1Char('-'))) {
        negative = !negative;
        t = t.mid(1).trimmed();
    }
    const QLocale locale;
    for (const QString& symbol : {QStringLiteral("$"), locale.currencySymbol()}) {
        if (t.startsWith(symbol))
            t = t.mid(symbol.size()).trimmed();
        else if (t.endsWith(symbol))
            t = t.chopped(symbol.size()).trimmed();
    }
    // The program's own form ("1,234.56") is read in every region.
    static const QRegularExpression shape(
        QStringLiteral("^(\\d{1,3}(,\\d{3})+|\\d+)?(\\.(\\d*))?$"));
    static const QRegularExpression comma(QStringLiteral(","));
    std::optional<Decimal> amount = regionalAmount(t, locale);
    if (!amount)
        amount = shapedAmount(t, shape, comma);
    if (!amount)
        return {QVariant(), Tr::tr("\"%1\" is not an amount of money.").arg(text.trimmed())};
    amount->negative = negative;
    // The fifth decimal and beyond round the fourth, half to even, as a currency column does.
    return parsedAmount(normalized(*amount), text.trimmed());
}

Parsed parseNumber(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    bool ok = false;
    const qint64 whole = t.toLongLong(&ok);
    if (ok)
        return {QVariant(whole), {}};
    double number = QLocale::c().toDouble(t, &ok);
    if (!ok) // "12,5" where the region writes a decimal comma
        number = QLocale::c().toDouble(
            QString(t).replace(QLocale().decimalPoint(), QStringLiteral(".")), &ok);
    if (!ok || !std::isfinite(number))
        return {QVariant(), Tr::tr("\"%1\" is not a number.").arg(t)};
    return {QVariant(number), {}};
}

Parsed parseForColumn(ColumnKind kind, const QVariant& typed) {
    if (!typed.isValid() || typed.isNull())
        return {};
    switch (kind) {
    case ColumnKind::Date: {
        if (typed.typeId() == QMetaType::QDate)
            return {typed.toDate().isValid() ? typed : QVariant(), {}};
        const QString text = typed.toString().trimmed();
        if (text.isEmpty())
            return {};
        if (auto written = readWrittenDate(text))
            return {QVariant(written->date), {}};
        return {QVariant(), Tr::tr("\"%1\" is not a date.").arg(text)};
    }
    case ColumnKind::Money:
        if (typed.typeId() == QMetaType::Double || typed.typeId() == QMetaType::LongLong ||
            typed.typeId() == QMetaType::Int) {
            const std::optional<Decimal> number = decimalOf(typed);
            if (!number)
                return {QVariant(),
                        Tr::tr("\"%1\" is not an amount of money.").arg(typed.toString())};
            return parsedAmount(*number, typed.toString());
        }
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
    const QString text = typed.toString();
    return {text.isEmpty() ? QVariant() : QVariant(text), {}};
}

QVariant fromStorage(ColumnKind kind, const QVariant& stored) {
    if (kind == ColumnKind::Date && stored.typeId() == QMetaType::QString) {
        const QDate date = QDate::fromString(stored.toString(), Qt::ISODate);
        return date.isValid() ? QVariant(date) : stored;
    }
    return stored;
}

QVariant toStorage(ColumnKind kind, const QVariant& edited) {
    if (kind == ColumnKind::Date && edited.typeId() == QMetaType::QDate)
        return edited.toDate().toString(Qt::ISODate);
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
