#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace pulpora {

// A barcode as the index keeps it: the UPC or EAN digits, and the add-on printed beside
// them (two or five digits), empty when there is none.
struct GcdCode {
    QString code;
    QString addon;
};
// The digits of a barcode as the GCD writes it or a scanner reads it; nothing when it
// holds too few digits to be one.
std::optional<GcdCode> barcodeCode(const QString& text);
// The ISBNs of a GCD isbn field (several are separated by ";"), each as its 13 digits.
QStringList isbnCodes(const QString& text);
// The 13 digits of an ISBN-10 or ISBN-13 with its hyphens, or nothing.
std::optional<QString> isbn13(const QString& text);

// An issue number as typed and as the GCD writes it compares in this form: no "#", no
// leading zeros, in lower case.
QString numberKey(const QString& number);

// The names of GCD credit or character fields ("Stan Lee; Steve Ditko"), once each, in
// order, joined with "; "; the "?" of an unknown credit is left out.
QString joinNames(const QStringList& fields);

// The amount of a GCD price ("0.12 USD; 0.15 CAD") in `currency`, as the collection keeps
// amounts; null when the price lists none in that currency.
QVariant priceIn(const QString& price, const QString& currency);

} // namespace pulpora
