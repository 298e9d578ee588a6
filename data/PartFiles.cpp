#include "data/PartFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace pulpora {

namespace {

constexpr QLatin1String PartMark(".pulpora-");
constexpr QLatin1String JournalSuffix("-journal");

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The name alone could be a collector's; what tells a part still being written from one a
// stopped run left is a lock its writer holds. flock() locks go with the process however it
// ends, and are apart from the fcntl() locks SQLite takes on the same file.
bool lock(int fd) {
    return flock(fd, LOCK_EX | LOCK_NB) == 0;
}

QString randomName(const QString& target) {
    static constexpr char letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = target + PartMark;
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
    return name;
}

} // namespace

PartFile::~PartFile() {
    if (file_.isOpen() && !committed_)
        QFile::remove(name_); // while still locked
}

bool PartFile::open() {
    removeLeftoverParts(target_);
    for (int tries = 0; tries < 100; ++tries) {
        const QString name = randomName(target_);
        // Made with the default permissions that the user's umask allows, as any new file.
        const int fd = ::open(QFile::encodeName(name).constData(),
                              O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            error_ = systemError();
            return false;
        }
        lockAsWritten(fd);
        name_ = name;
        file_.open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
        if (const QFileInfo target(target_); target.exists())
            QFile::setPermissions(name_, target.permissions());
        return true;
    }
    error_ = QStringLiteral("no free name");
    return false;
}

QString PartFile::commit() {
    if (!file_.flush())
        return file_.errorString();
    if (::fsync(file_.handle()) != 0)
        return systemError();
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(name_).toStdString()),
                            std::filesystem::path(QFile::encodeName(target_).toStdString()), error);
    if (error)
        return QString::fromStdString(error.message());
    committed_ = true;
    return {};
}

void removeLeftoverParts(const QString& target) {
    static const QRegularExpression shape(
        QStringLiteral("^.+%1[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(PartMark)));
    removeUnlockedFiles(QFileInfo(target).absoluteDir(), shape);
}

void lockAsWritten(int fd) {
    lock(fd); // where the file system has no locks, no cleanup can take it either
}

void removeUnlockedFiles(const QDir& folder, const QRegularExpression& shape) {
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QString path = folder.filePath(name);
        if (name.endsWith(JournalSuffix)) {
            // A part's journal lives only as long as its part is written.
            const QString part = name.chopped(JournalSuffix.size());
            if (shape.match(part).hasMatch() && !QFileInfo::exists(folder.filePath(part)))
                QFile::remove(path);
            continue;
        }
        if (!shape.match(name).hasMatch())
            continue;
        QFile part(path);
        if (!part.open(QIODevice::ReadOnly) || !lock(part.handle()))
            continue;
        QFile::remove(path + JournalSuffix);
        QFile::remove(path);
    }
}

} // namespace pulpora
