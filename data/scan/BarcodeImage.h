#pragma once

#include <QString>

#include <optional>

class QImage;

namespace pulpora {

// The comic barcode (UPC-A or EAN-13, with its 2- or 5-digit add-on where the picture shows
// one) found in a cover scan, a photo or a camera's frame, as the Barcode column stores it;
// none when the picture shows no such code.
std::optional<QString> readBarcodeImage(const QImage& image);

} // namespace pulpora
