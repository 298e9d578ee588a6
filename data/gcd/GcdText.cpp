#include "data/gcd/GcdText.h"

#include "data/collection/Formats.h"

#include <QRegularExpression>

namespace pulpora {

namespace {
QString digitsOf(const QString& text) {
    QString digits;
    for (const QChar c : text)
        if (c.isDigit())
            digits += c;
    return digits;
}
} // namespace

std::optional<GcdCode> barcodeCode(const QString& text) {
    const QString digits = digitsOf(text);
    // UPC-A has 12 digits, EAN-13 13; what follows is the add-on.
    switch (digits.size()) {
    case 12:
    case 13:
        return GcdCode{digits, {}};
    case 14:
    case 17:
        return GcdCode{digits.left(12), digits.mid(12)};
    case 15:
    case 18:
        return GcdCode{digits.left(13), digits.mid(13)};
    default:
        return std::nullopt;
    }
}

std::optional<QString> isbn13(const QString& text) {
    QString t = text.trimmed().toUpper();
    t.remove(QLatin1Char('-'));
    t.remove(QLatin1Char(' '));
    static const QRegularExpression ten(QStringLiteral("^\\d{9}[\\dX]$"));
    static const QRegularExpression thirteen(QStringLiteral("^97[89]\\d{10}$"));
    if (thirteen.match(t).hasMatch())
        return t;
    if (!ten.match(t).hasMatch())
        return std::nullopt;
    // The ISBN-10's own check digit gives way to the EAN's.
    const QString body = QStringLiteral("978") + t.left(9);
    int sum = 0;
    for (qsizetype i = 0; i < body.size(); ++i)
        sum += body[i].digitValue() * (i % 2 == 0 ? 1 : 3);
    return body + QString::number((10 - sum % 10) % 10);
}

QStringList isbnCodes(const QString& text) {
    QStringList codes;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (const auto code = isbn13(part); code && !codes.contains(*code))
            codes << *code;
    return codes;
}

QString numberKey(const QString& number) {
    QString key = number.trimmed().toLower();
    while (!key.isEmpty() && (key.front() == QLatin1Char('#') || key.front() == QLatin1Char('0')))
        key.remove(0, 1);
    return key;
}

QString joinNames(const QStringList& fields) {
    QStringList names;
    for (const QString& field : fields)
        for (const QString& part : field.split(QLatin1Char(';'))) {
            const QString name = part.trimmed();
            if (!name.isEmpty() && name != QLatin1String("?") &&
                !names.contains(name, Qt::CaseInsensitive))
                names << name;
        }
    return names.join(QLatin1String("; "));
}

QVariant priceIn(const QString& price, const QString& currency) {
    static const QRegularExpression listed(
        QStringLiteral("^\\s*([0-9]+(?:\\.[0-9]+)?)\\s+([A-Z]{3})"));
    for (const QString& part : price.split(QLatin1Char(';'))) {
        const QRegularExpressionMatch m = listed.match(part);
        if (m.hasMatch() && m.captured(2) == currency)
            if (const Parsed amount = parseAmount(m.captured(1)); amount.ok())
                return amount.value;
    }
    return {};
}

} // namespace pulpora
