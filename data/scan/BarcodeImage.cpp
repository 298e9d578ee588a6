#include "data/scan/BarcodeImage.h"

#include "data/collection/Barcode.h"

#include <QImage>

#include <ZXing/ReadBarcode.h>

namespace pulpora {

std::optional<QString> readBarcodeImage(const QImage& image) {
    if (image.isNull())
        return std::nullopt;
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(),
                                ZXing::ImageFormat::Lum, int(grey.bytesPerLine()));
    auto hints = ZXing::DecodeHints()
                     .setFormats(ZXing::BarcodeFormat::EAN13 | ZXing::BarcodeFormat::UPCA)
                     .setEanAddOnSymbol(ZXing::EanAddOnSymbol::Read);
    ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return std::nullopt;
    // An add-on's bars stand lower than the main code's, so the lines above them read as a
    // code alone: a code found alone is looked for again with its add-on.
    if (result.text().size() <= 13) {
        ZXing::Result withAddOn =
            ZXing::ReadBarcode(view, hints.setEanAddOnSymbol(ZXing::EanAddOnSymbol::Require));
        if (withAddOn.isValid())
            result = std::move(withAddOn);
    }
    // The reader gives the main code and the add-on apart, as storedBarcode reads them.
    const auto stored = storedBarcode(QString::fromStdString(result.text()));
    return stored && !stored->isEmpty() ? stored : std::nullopt;
}

} // namespace pulpora
