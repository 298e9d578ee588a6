#include "data/collection/Barcode.h"

#include <QCoreApplication>
#include <QLocale>

namespace pulpora {

namespace {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Barcode)
};

// The characters of a typed code, without the spaces and hyphens printed between groups.
QString withoutSeparators(QStringView typed) {
    QString kept;
    for (const QChar c : typed)
        if (!c.isSpace() && c != QLatin1Char('-'))
            kept += c;
    return kept;
}

bool allDigits(QStringView text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

int digit(QChar c) {
    return c.unicode() - '0';
}

// UPC-A and EAN-13 weigh the digits 3 and 1 alternately from the one before the check digit.
int modulo10Check(QStringView digits) {
    int sum = 0;
    for (qsizetype i = 0; i < digits.size(); ++i)
        sum += digit(digits[digits.size() - 1 - i]) * (i % 2 == 0 ? 3 : 1);
    return (10 - sum % 10) % 10;
}

struct Split {
    QString main;
    QString addOn;
};

// A gap typed after the 12th or 13th digit ends the main code; without one, the length says
// which code and add-on it is: 12, 13, 12 + 2, 13 + 2, 12 + 5 or 13 + 5.
std::optional<Split> splitBarcode(QStringView typed) {
    const QString digits = withoutSeparators(typed);
    if (!allDigits(digits))
        return std::nullopt;
    qsizetype main = 0;
    qsizetype counted = 0;
    for (const QChar c : typed.trimmed()) {
        if (c.isDigit())
            ++counted;
        else if (counted == 12 || counted == 13)
            main = counted;
    }
    for (const qsizetype length : {12, 13}) {
        if (main == 0 && (digits.size() - length == 0 || digits.size() - length == 2 ||
                          digits.size() - length == 5))
            main = length;
    }
    const qsizetype addOn = digits.size() - main;
    if (main == 0 || (addOn != 0 && addOn != 2 && addOn != 5))
        return std::nullopt;
    return Split{digits.left(main), digits.mid(main)};
}

enum class Fault { None, Shape, CheckDigit };

Fault barcodeFault(QStringView typed) {
    const auto split = splitBarcode(typed);
    if (!split)
        return Fault::Shape;
    const QStringView main = split->main;
    return modulo10Check(main.chopped(1)) == digit(main.back()) ? Fault::None : Fault::CheckDigit;
}

Fault isbnFault(QStringView typed) {
    const QString code = withoutSeparators(typed);
    // An ISBN-13 is an EAN-13 of the book prefixes 978 and 979.
    if (code.size() == 13)
        return !allDigits(code) || !(code.startsWith(u"978") || code.startsWith(u"979"))
                   ? Fault::Shape
               : modulo10Check(code.chopped(1)) == digit(code.back()) ? Fault::None
                                                                      : Fault::CheckDigit;
    const bool tenX = code.size() == 10 && code.back().toUpper() == QLatin1Char('X');
    if (code.size() != 10 || !allDigits(tenX ? code.chopped(1) : code))
        return Fault::Shape;
    // Weights 10 down to 1, the check digit X standing for 10; the sum is a multiple of 11.
    int sum = tenX ? 10 : digit(code.back());
    for (int i = 0; i < 9; ++i)
        sum += digit(code[i]) * (10 - i);
    return sum % 11 == 0 ? Fault::None : Fault::CheckDigit;
}

QString problem(QStringView typed, Fault (*fault)(QStringView), const QString& shape,
                const QString& checkDigit) {
    switch (withoutSeparators(typed).isEmpty() ? Fault::None : fault(typed)) {
    case Fault::None:
        return {};
    case Fault::Shape:
        return shape.arg(typed.trimmed());
    case Fault::CheckDigit:
        break;
    }
    return checkDigit.arg(typed.trimmed());
}

} // namespace

std::optional<QString> storedBarcode(QStringView typed) {
    if (withoutSeparators(typed).isEmpty())
        return QString();
    if (barcodeFault(typed) != Fault::None)
        return std::nullopt;
    const Split split = *splitBarcode(typed);
    return split.addOn.isEmpty() ? split.main : split.main + QLatin1Char(' ') + split.addOn;
}

QString barcodeProblem(QStringView typed) {
    return problem(typed, barcodeFault,
                   Tr::tr("The Barcode \"%1\" is not a UPC-A (12 digits) or EAN-13 (13 digits), "
                          "with or without its 2- or 5-digit add-on."),
                   Tr::tr("The Barcode \"%1\" has a wrong check digit: one of its digits is "
                          "mistyped."));
}

BarcodeAddOn readBarcodeAddOn(QStringView barcode) {
    const auto split = barcodeFault(barcode) == Fault::None ? splitBarcode(barcode) : std::nullopt;
    BarcodeAddOn read;
    if (!split)
        return read;
    const QStringView addOn = split->addOn;
    read.digits = int(addOn.size());
    if (addOn.size() == 5) {
        read.issue = addOn.left(3).toInt();
        read.cover = digit(addOn[3]);
        read.printing = digit(addOn[4]);
    } else if (addOn.size() == 2 && addOn.toInt() >= 1 && addOn.toInt() <= 12) {
        read.coverMonth = addOn.toInt();
    }
    return read;
}

QString barcodeAddOnText(QStringView barcode) {
    const BarcodeAddOn read = readBarcodeAddOn(barcode);
    if (read.coverMonth != 0)
        return Tr::tr("Cover month: %1").arg(QLocale().monthName(read.coverMonth));
    if (read.digits == 5)
        return Tr::tr("Issue %1, cover %2, printing %3")
            .arg(read.issue)
            .arg(read.cover)
            .arg(read.printing);
    return {};
}

std::optional<QString> storedIsbn(QStringView typed) {
    const QString code = withoutSeparators(typed).toUpper();
    if (code.isEmpty())
        return QString();
    return isbnFault(code) == Fault::None ? std::optional(code) : std::nullopt;
}

QString isbnProblem(QStringView typed) {
    return problem(
        typed, isbnFault,
        Tr::tr("The ISBN \"%1\" is not an ISBN-10 (10 digits, the last perhaps X) or an "
               "ISBN-13 (13 digits from 978 or 979)."),
        Tr::tr("The ISBN \"%1\" has a wrong check digit: one of its digits is mistyped."));
}

} // namespace pulpora
