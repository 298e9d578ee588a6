#include "data/collection/Locations.h"

#include "data/collection/Columns.h"
#include "data/files/ProgramDirectory.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace pulpora {

namespace {
constexpr qsizetype RecentCount = 8;

QString& chosenPath() {
    static QString path;
    return path;
}

QString absolute(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}
} // namespace

QString collectionPath() {
    return chosenPath().isEmpty() ? programDirectory() + QLatin1String(DatabaseFileName)
                                  : chosenPath();
}

void setCollectionPath(const QString& path) {
    chosenPath() = path.isEmpty() ? QString() : absolute(path);
}

QString userCollectionPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QLatin1String(DatabaseFileName));
}

QString defaultCollectionPath() {
    const QString beside = programDirectory() + QLatin1String(DatabaseFileName);
    return QFileInfo::exists(beside) ? beside : userCollectionPath();
}

QString workFileBeside(const QString& collection) {
    return QFileInfo(collection).dir().filePath(QLatin1String(WorkFileName));
}

namespace {
// The first of the places that holds the file, else the first place.
QString firstPresent(const QStringList& candidates) {
    for (const QString& candidate : candidates)
        if (QFileInfo::exists(candidate))
            return candidate;
    return candidates.first();
}
} // namespace

QString programDataFile(const QString& name) {
    return firstPresent({
        programDirectory() + name,
        // An installation keeps them in share/pulpora beside the bin folder.
        QDir::cleanPath(programDirectory() + QStringLiteral("../share/pulpora/") + name),
        QStringLiteral(PULPORA_DATA_DIR "/") + name,
    });
}

QString licenceFile() {
    const QString installed = QStringLiteral("doc/pulpora/copyright");
    return firstPresent({
        programDirectory() + QStringLiteral("LICENSE"),
        QDir::cleanPath(programDirectory() + QStringLiteral("../share/") + installed),
        QDir::cleanPath(QStringLiteral(PULPORA_DATA_DIR "/../") + installed),
    });
}

QSettings programSettings() {
    return QSettings(QStringLiteral("Pulpora"), QStringLiteral("Pulpora"));
}

QStringList recentCollections() {
    QStringList recent = programSettings().value(setting::RecentCollections).toStringList();
    // One moved or deleted since is no choice to offer.
    recent.removeIf([](const QString& path) { return !QFileInfo::exists(path); });
    return recent;
}

void rememberCollection(const QString& path) {
    QStringList recent = recentCollections();
    const QString entry = absolute(path);
    recent.removeAll(entry);
    recent.prepend(entry);
    programSettings().setValue(setting::RecentCollections, recent.mid(0, RecentCount));
}

} // namespace pulpora
