#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace pulpora {

// A comic's barcode as printed: a UPC-A (12 digits) or EAN-13 (13 digits), then perhaps its
// 2- or 5-digit add-on. Spaces and hyphens between the digits do not count. Stored as the
// main code's digits, one space and the add-on's ("759606089369 00111"); none when the
// text is no such code or its check digit is wrong. Empty text stores as empty.
std::optional<QString> storedBarcode(QStringView typed);
// What is wrong with a typed barcode, naming the Barcode box; empty when it can be stored.
QString barcodeProblem(QStringView typed);
// What a stored barcode's add-on says: a 5-digit one its issue, cover and printing ("Issue
// 12, cover 1, printing 1"), a 2-digit one the cover month of older books ("Cover month:
// March"); empty when it has none or it says neither.
QString barcodeAddOnText(QStringView barcode);

// The same read into numbers, each 0 where the add-on does not give it: a 5-digit add-on
// gives the issue, cover and printing, a 2-digit one the cover month (1 to 12).
struct BarcodeAddOn {
    int digits = 0; // 0 for none, 2 or 5
    int issue = 0;
    int cover = 0;
    int printing = 0;
    int coverMonth = 0;
};
BarcodeAddOn readBarcodeAddOn(QStringView barcode);

// An ISBN-10 (its check digit may be X) or ISBN-13, stored as its digits alone, X in upper
// case; none when it is neither or its check digit is wrong. Empty text stores as empty.
std::optional<QString> storedIsbn(QStringView typed);
// What is wrong with a typed ISBN, naming the ISBN box; empty when it can be stored.
QString isbnProblem(QStringView typed);

} // namespace pulpora
