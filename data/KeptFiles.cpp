/*
 * Keeps a file's contents under a second name beside it. keptNameBeside picks a name not in use
 * without creating anything; keepUnderSecondName then creates it and returns an empty string on
 * success, or the reason.
 */
#include "data/KeptFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace pulpora {

QString keptNameBeside(const QString& path, const QString& what) {
    const QFileInfo info(path);
    const QString stem = info.dir().filePath(info.completeBaseName() + QStringLiteral(" (") + what);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    // With `what` as "old", "a.mdb" gives "a (old).mdb", then "a (old 2).mdb" if that is taken.
    QString name = stem + QLatin1Char(')') + suffix;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = stem + QStringLiteral(" %1)").arg(n) + suffix;
    return name;
}

QString keepUnderSecondName(const QString& path, const QString& kept) {
    std::error_code error;
    std::filesystem::create_hard_link(std::filesystem::path(QFile::encodeName(path).toStdString()),
                                      std::filesystem::path(QFile::encodeName(kept).toStdString()),
                                      error);
    // A hard link outlives a rename over `path`, but shares any write made in place. Copying is
    // the fallback where linking fails; the reason returned is the link's.
    if (!error || QFile::copy(path, kept))
        return {};
    return QString::fromStdString(error.message());
}

} // namespace pulpora
