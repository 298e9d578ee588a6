/*
 * Builds barcode pictures in two stages: strings of modules, "1" for black and "0" for white, and
 * then pixels. barcodeSticker joins the main code's modules, read from ZXing's writer, to those of
 * an add-on spelled out from the tables, and paints a bar for each "1". coverPhoto takes the
 * finished sticker, lays it on drawn artwork, and turns, scales and blurs the result in that
 * order. The functions share only the constant tables.
 */
#include "tests/BarcodePicture.h"

#include <QPainter>
#include <QTransform>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

namespace pulpora::test {

namespace {

// The EAN tables: each digit's seven modules in the L (odd) and G (even) sets.
constexpr const char* LCodes[] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                  "0110001", "0101111", "0111011", "0110111", "0001011"};
constexpr const char* GCodes[] = {"0100111", "0110011", "0011011", "0100001", "0011101",
                                  "0111001", "0000101", "0010001", "0001001", "0010111"};
// The sets of an EAN-5's digits by its checksum, and of an EAN-2's by its value modulo 4.
constexpr const char* Ean5Parity[] = {"GGLLL", "GLGLL", "GLLGL", "GLLLG", "LGGLL",
                                      "LLGGL", "LLLGG", "LGLGL", "LGLLG", "LLGLG"};
constexpr const char* Ean2Parity[] = {"LL", "LG", "GL", "GG"};

// Spells an add-on as a start guard, then its digits with a separator between them. The checksum
// is not drawn as a digit: it shows only in which set each digit is taken from. An EAN-5 comes to
// 4 + 5 * 7 + 4 * 2 = 47 modules, an EAN-2 to 20. Any length but 5 is read as an EAN-2, so callers
// pass 2 or 5 digits.
QString addOnModules(const QString& addOn) {
    QList<int> digits;
    for (const QChar c : addOn)
        digits << c.digitValue();
    QString parity;
    if (digits.size() == 5) {
        // For "51299" the sum is 3 * (5 + 2 + 9) + 9 * (1 + 9) = 138, whose last digit 8 picks
        // "LGLLG".
        const int sum = 3 * (digits[0] + digits[2] + digits[4]) + 9 * (digits[1] + digits[3]);
        parity = QLatin1String(Ean5Parity[sum % 10]);
    } else {
        // "05" gives 5 % 4 = 1, so "LG": the 0 from the L set, the 5 from the G set.
        parity = QLatin1String(Ean2Parity[(digits[0] * 10 + digits[1]) % 4]);
    }
    QString modules = QStringLiteral("1011");
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0)
            modules += QStringLiteral("01");
        modules +=
            QLatin1String(parity[i] == QLatin1Char('L') ? LCodes[digits[i]] : GCodes[digits[i]]);
    }
    return modules;
}

QString mainModules(const QString& main) {
    const auto format =
        main.size() == 12 ? ZXing::BarcodeFormat::UPCA : ZXing::BarcodeFormat::EAN13;
    // With no margin, a width of 0 and a height of 1, the writer returns a single row with one
    // pixel to a module, 95 for either format. The quiet zones are added by barcodeSticker.
    const ZXing::BitMatrix bits =
        ZXing::MultiFormatWriter(format).setMargin(0).encode(main.toStdString(), 0, 1);
    QString modules;
    for (int x = 0; x < bits.width(); ++x)
        modules += bits.get(x, 0) ? QLatin1Char('1') : QLatin1Char('0');
    return modules;
}

} // namespace

QImage barcodeSticker(const QString& main, const QString& addOn, int module) {
    constexpr int Quiet = 11; // modules of white each side
    constexpr int Gap = 9;    // between the main code and its add-on
    const QString bars = mainModules(main);
    const QString extra =
        addOn.isEmpty() ? QString() : QString(Gap, QLatin1Char('0')) + addOnModules(addOn);
    // With a 13-digit code and an EAN-5 this is 11 + 95 + 9 + 47 + 11 = 173 modules; at 3 pixels a
    // module the sticker is 519 by 180.
    const QString all =
        QString(Quiet, QLatin1Char('0')) + bars + extra + QString(Quiet, QLatin1Char('0'));
    QImage sticker(int(all.size()) * module, 60 * module, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the white must be laid before the bars.
    sticker.fill(Qt::white);
    QPainter painter(&sticker);
    // This is where the gap begins, not the add-on's first bar, but the gap holds no "1", so only
    // the add-on's bars fall past it.
    const int addOnStart = Quiet + int(bars.size());
    for (qsizetype i = 0; i < all.size(); ++i)
        if (all[i] == QLatin1Char('1')) {
            // The add-on's bars stand lower, under its printed digits, as on a comic.
            const int top = i >= addOnStart ? 10 * module : 4 * module;
            painter.fillRect(int(i) * module, top, module, sticker.height() - top - 4 * module,
                             Qt::black);
        }
    return sticker;
}

QImage coverPhoto(const QImage& sticker, QSize size, double degrees, double scale, int blur) {
    QImage cover(size, QImage::Format_RGB32);
    QPainter painter(&cover);
    // Artwork: bands of colour, shapes and a masthead, busy as a cover is.
    for (int y = 0; y < size.height(); y += 8)
        painter.fillRect(0, y, size.width(), 8, QColor::fromHsv((y / 8 * 23) % 360, 160, 200));
    painter.setPen(QPen(Qt::black, 6));
    for (int i = 0; i < 12; ++i)
        painter.drawEllipse(QPoint((i * 97) % size.width(), (i * 151) % size.height()),
                            size.width() / 6, size.width() / 8);
    painter.setFont(QFont(QStringLiteral("Liberation Sans"), size.width() / 12, QFont::Bold));
    painter.drawText(QRect(0, 0, size.width(), size.height() / 4), Qt::AlignCenter,
                     QStringLiteral("AMAZING"));
    if (!sticker.isNull()) {
        // The sticker takes at most 45% of the cover's width and is never enlarged: 519 pixels on
        // a cover 800 wide shrink by 360 / 519 to 360.
        const double fit = std::min(1.0, size.width() * 0.45 / sticker.width());
        const QSize drawn = (QSizeF(sticker.size()) * fit).toSize();
        painter.drawImage(
            QRect(QPoint(size.width() / 20, size.height() - drawn.height() - size.height() / 20),
                  drawn),
            sticker);
    }
    painter.end();

    // Turning enlarges the picture to hold the tilted corners, so the photo's size differs from
    // `size` unless the angle leaves it alone.
    QImage photo = cover.transformed(QTransform().rotate(degrees), Qt::SmoothTransformation);
    if (scale != 1)
        photo = photo.scaled((QSizeF(photo.size()) * scale).toSize(), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    // A blur of 0 or 1 leaves the photo as it is. With 4, a photo of 800 by 1200 goes down to 200
    // by 300 and back.
    if (blur > 1) {
        // A box blur: down by the box's size and back up, smoothly.
        const QSize full = photo.size();
        photo = photo.scaled(full / blur, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .scaled(full, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return photo;
}

} // namespace pulpora::test
