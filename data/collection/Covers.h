#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace pulpora {

class Database;
struct HistoryStep;

inline constexpr const char* CoversTable = "Covers";
// The largest image a cover may be, in bytes.
inline constexpr qint64 MaxCoverBytes = 20 * 1024 * 1024;

// A comic's cover as the collection keeps it: the image's bytes as they were given, never
// re-encoded, and a small picture made from it once.
struct Cover {
    QByteArray image;
    QString type; // "image/jpeg", "image/png" or "image/webp"
    int width = 0;
    int height = 0;
    QByteArray thumbnail; // a PNG or JPEG at most ThumbnailHeight pixels high
};

inline constexpr int ThumbnailHeight = 160;

// The file name suffix for a cover's type ("jpg", "png", "webp"), for writing it out.
QString coverSuffix(const QString& type);

// Writes go in the caller's transaction where there is one, else in one of their own, so
// that a comic and its cover can be written, deleted or brought back together.
// Gives the comic `id` this cover, in place of any it had. Throws DbError.
void setCover(const Database& db, qint64 id, const Cover& cover);
// Takes the comic's cover away; false when it had none.
bool removeCover(const Database& db, qint64 id);

// Gives the comic its cover, or with none takes it off, and returns the step of the cover's
// row, to join the comic's own.
HistoryStep changeCover(const Database& db, qint64 id, const std::optional<Cover>& cover);

std::optional<Cover> coverOf(const Database& db, qint64 id);
// The thumbnail alone, which is what browsing reads; empty when the comic has no cover.
QByteArray coverThumbnail(const Database& db, qint64 id);
bool hasCover(const Database& db, qint64 id);
// Whether any comic has a cover (none in a collection of a version without covers).
bool hasCovers(const Database& db);

// The column of a CSV file that holds each comic's cover as a path to its image file,
// relative to the file's own folder.
inline constexpr const char* CoverColumnHeader = "Cover";

} // namespace pulpora
