#include "widgets/CoverImage.h"

#include "data/files/RegularFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLocale>

#include <string_view>

namespace pulpora {

namespace {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(CoverImage)
};

struct Kind {
    const char* mime;
    const char* format; // QImageReader's name
    const char* name;   // for the user
};

// The image type by its first bytes, or null.
const Kind* kindOf(const QByteArray& bytes) {
    static const Kind jpeg{"image/jpeg", "jpeg", "JPEG"};
    static const Kind png{"image/png", "png", "PNG"};
    static const Kind webp{"image/webp", "webp", "WebP"};
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return &jpeg;
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return &png;
    if (bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return &webp;
    return nullptr;
}

QString megabytes(qint64 bytes) {
    return QLocale().toString(static_cast<double>(bytes) / (1024.0 * 1024.0), 'f', 1);
}

void checkSize(qint64 size, const QString& origin) {
    if (size > MaxCoverBytes)
        throw CoverError(Tr::tr("%1 is %2 MB; a cover may be at most %3 MB. Choose a smaller "
                                "image, or save this one at a lower quality first.")
                             .arg(origin, megabytes(size))
                             .arg(MaxCoverBytes / (1024 * 1024)));
}

QByteArray thumbnailOf(const QImage& image) {
    const QImage small = image.height() > ThumbnailHeight
                             ? image.scaledToHeight(ThumbnailHeight, Qt::SmoothTransformation)
                             : image;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // JPEG is a tenth of PNG's size for a picture; PNG keeps a transparent one as it is.
    if (small.hasAlphaChannel())
        small.save(&buffer, "PNG");
    else
        small.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", 85);
    return bytes;
}

// Qt's decoders tell a JPEG that stops early only to the log, filling the rest grey, so
// its segments are walked to its end marker. Segment payloads are skipped by their
// length: a thumbnail in the metadata has an end marker of its own.
bool reachesEndMarker(const QByteArray& jpeg) {
    const auto at = [&](qsizetype i) { return static_cast<uchar>(jpeg[i]); };
    qsizetype i = 2; // past the start marker
    while (i + 1 < jpeg.size()) {
        const uchar marker = at(i + 1);
        if (at(i) != 0xFF || marker == 0xFF) { // scan data, or fill before a marker
            ++i;
        } else if (marker == 0xD9) {
            return true;
        } else if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2; // a byte of scan data, or a marker without a length
        } else if (i + 3 < jpeg.size()) {
            i += 2 + ((at(i + 2) << 8) | at(i + 3));
        } else {
            return false;
        }
    }
    return false;
}

// Qt refuses to decode an image of over 128 MB, which a cover within MaxCoverPixels can
// be. The limit is the whole program's, so it is raised once, to what the largest cover
// takes at four bytes a pixel; a larger claimed size is refused before decoding.
void allowLargestCover() {
    [[maybe_unused]] static const bool raised = [] {
        constexpr int needed = static_cast<int>((MaxCoverPixels * 4 + (1 << 20) - 1) >> 20);
        if (QImageReader::allocationLimit() < needed)
            QImageReader::setAllocationLimit(needed);
        return true;
    }();
}

// An image reader over bytes in memory, turning the picture as its metadata says.
class BytesReader {
public:
    explicit BytesReader(const QByteArray& bytes, const QByteArray& format = {}) {
        allowLargestCover();
        buffer_.setData(bytes);
        buffer_.open(QIODevice::ReadOnly);
        reader_.setDevice(&buffer_);
        reader_.setFormat(format);
        reader_.setAutoTransform(true);
    }
    QImageReader& operator*() { return reader_; }
    QImageReader* operator->() { return &reader_; }

private:
    QBuffer buffer_;
    QImageReader reader_;
};

QString quoted(const QString& path) {
    return Tr::tr("The file \"%1\"").arg(QDir::toNativeSeparators(path));
}

} // namespace

Cover coverFromFile(const QString& path) {
    const QString origin = quoted(path);
    QFile file;
    if (const QString why = openRegularFile(file, path); !why.isEmpty())
        throw CoverError(Tr::tr("%1 cannot be read: %2.").arg(origin, why));
    checkSize(file.size(), origin); // before reading a huge file whole
    // No more than a cover may be, should the file have grown since.
    return coverFromBytes(file.read(MaxCoverBytes + 1), origin);
}

Cover coverFromBytes(const QByteArray& bytes, const QString& origin) {
    checkSize(bytes.size(), origin);
    const Kind* kind = kindOf(bytes);
    if (kind == nullptr)
        throw CoverError(
            Tr::tr("%1 is not a JPEG, PNG or WebP image, so it cannot be a cover.").arg(origin));
    if (!QImageReader::supportedImageFormats().contains(kind->format))
        throw CoverError(Tr::tr("%1 is a %2 image, which this system cannot read: install "
                                "Qt's image format plugins (qt6-image-formats-plugins).")
                             .arg(origin, QLatin1String(kind->name)));
    BytesReader reader(bytes, kind->format);
    // A few bytes can claim a picture too large to hold in memory; it is refused by its
    // size before it is decoded.
    const QSize claimed = reader->size();
    if (claimed.isValid() && qint64(claimed.width()) * claimed.height() > MaxCoverPixels)
        throw CoverError(Tr::tr("%1 is %2 × %3 pixels; a cover may have at most %4 million "
                                "pixels. Scale it down first.")
                             .arg(origin)
                             .arg(claimed.width())
                             .arg(claimed.height())
                             .arg(MaxCoverPixels / 1000000));
    const QImage image = reader->read();
    if (image.isNull())
        throw CoverError(Tr::tr("%1 is a %2 image that cannot be decoded: it may be damaged or "
                                "cut short.\n\n(%3)")
                             .arg(origin, QLatin1String(kind->name), reader->errorString()));
    if (kind->format == std::string_view("jpeg") && !reachesEndMarker(bytes))
        throw CoverError(Tr::tr("%1 is a JPEG image that is cut short: its end is missing, so "
                                "part of the picture would be grey. Copy or save it again from "
                                "where it came from.")
                             .arg(origin));
    return Cover{bytes, QLatin1String(kind->mime), image.width(), image.height(),
                 thumbnailOf(image)};
}

Cover coverFromImage(const QImage& image, const QString& origin) {
    if (image.isNull())
        throw CoverError(Tr::tr("%1 holds no picture.").arg(origin));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    checkSize(bytes.size(), origin);
    return Cover{bytes, QStringLiteral("image/png"), image.width(), image.height(),
                 thumbnailOf(image)};
}

QImage decodeCover(const QByteArray& bytes, const QSize& box) {
    BytesReader reader(bytes);
    const QSize size = reader->size();
    if (box.isValid() && size.isValid() &&
        (size.width() > box.width() || size.height() > box.height()))
        reader->setScaledSize(size.scaled(box, Qt::KeepAspectRatio));
    return reader->read();
}

std::optional<Cover> readCoverFile(const QString& path, QString& why) {
    try {
        return coverFromFile(path);
    } catch (const CoverError& refused) {
        why = refused.message();
        return std::nullopt;
    }
}

} // namespace pulpora
