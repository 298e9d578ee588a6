#pragma once

#include <QImage>
#include <QString>

namespace pulpora::test {

// A comic's barcode as printed: the main code (12 digits for UPC-A, 13 for EAN-13) drawn
// by ZXing's writer, and its 2- or 5-digit add-on, which the writer does not draw, composed
// here from the EAN-2 and EAN-5 tables. `module` is the width of the narrowest bar.
QImage barcodeSticker(const QString& main, const QString& addOn, int module);

// A cover of `size` with the sticker near its lower left corner (none when `sticker` is
// null), then turned by `degrees`, scaled by `scale` and blurred by a box of `blur` pixels,
// as a scan or a photo of a real cover would be.
QImage coverPhoto(const QImage& sticker, QSize size, double degrees = 0, double scale = 1,
                  int blur = 0);

} // namespace pulpora::test
