#pragma once

#include "data/engine/Failure.h"

#include "data/collection/Covers.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace pulpora {

// The most pixels a cover may have: a 6000 x 8000 scan is 48 million.
inline constexpr qint64 MaxCoverPixels = 60'000'000;

// An image refused as a cover, with words for the user that name where it came from.
class CoverError : public Failure {
public:
    using Failure::Failure;
};

// Checks an image file and makes the cover the collection keeps of it: a JPEG, PNG or
// WebP image by its content (whatever the file is named), that decodes, of at most
// MaxCoverBytes and MaxCoverPixels. Throws CoverError.
Cover coverFromFile(const QString& path);
// The same as an import reads a cover column with: nothing, and why, for a refused file.
std::optional<Cover> readCoverFile(const QString& path, QString& why);
// The same for bytes from elsewhere; `origin` names them in a refusal ("the dropped file").
Cover coverFromBytes(const QByteArray& bytes, const QString& origin);
// An image without a file of its own (the clipboard's), kept as PNG so it loses nothing.
Cover coverFromImage(const QImage& image, const QString& origin);

// The stored image decoded, scaled down to fit `box` when one is given (a JPEG then
// decodes at the smaller size, which is much quicker). A null image when it cannot be read.
QImage decodeCover(const QByteArray& bytes, const QSize& box = {});

} // namespace pulpora
