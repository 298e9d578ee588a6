#include "data/files/PartFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pulpora {

namespace {
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(PartFiles)
};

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

// Opens `path` and, where no running program holds its lock, calls `remove` holding it.
template <typename Remove> void removeIfUnlocked(const QString& path, int flags, Remove remove) {
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return;
    if (lock(fd))
        remove();
    ::close(fd);
}

std::filesystem::path fsPath(const QString& name) {
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

QString randomName(const QString& target) {
    static constexpr char letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = target + PartMark;
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
    return name;
}

// Makes, with `make`, something new under a free name beside `target`, and locks it as being
// written: its descriptor, or -1 with `error` saying why none could be made. `make` returns
// a descriptor, or -1 with errno set (EEXIST tries another name).
template <typename Make>
int makeBeside(const QString& target, QString& name, QString& error, Make make) {
    for (int tries = 0; tries < 100; ++tries) {
        name = randomName(target);
        const int fd = make(QFile::encodeName(name));
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            error = systemError();
            return -1;
        }
        lockAsWritten(fd);
        return fd;
    }
    error = Tr::tr("no free name");
    return -1;
}

// Swaps the two names in one step. Where the file system cannot, three renames do it, with
// a moment in which `b` is missing.
int exchange(const QString& a, const QString& b) {
    const QByteArray from = QFile::encodeName(a);
    const QByteArray to = QFile::encodeName(b);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    const QByteArray aside = QFile::encodeName(randomName(b));
    if (::rename(to.constData(), aside.constData()) != 0)
        return -1;
    if (::rename(from.constData(), to.constData()) != 0) {
        const int why = errno;
        ::rename(aside.constData(), to.constData());
        errno = why;
        return -1;
    }
    return ::rename(aside.constData(), from.constData());
}

} // namespace

PartFile::~PartFile() {
    if (file_.isOpen() && !committed_)
        QFile::remove(name_); // while still locked
}

bool PartFile::open() {
    removeLeftoverParts(target_);
    // Made with the default permissions that the user's umask allows, as any new file.
    const int fd = makeBeside(target_, name_, error_, [](const QByteArray& name) {
        return ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    });
    if (fd < 0)
        return false;
    file_.open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
    if (const QFileInfo target(target_); target.exists())
        QFile::setPermissions(name_, target.permissions());
    return true;
}

QString PartFile::sync() {
    if (!file_.flush())
        return file_.errorString();
    if (::fsync(file_.handle()) != 0)
        return systemError();
    return {};
}

QString PartFile::commit() {
    if (const QString why = sync(); !why.isEmpty())
        return why;
    std::error_code error;
    std::filesystem::rename(fsPath(name_), fsPath(target_), error);
    if (error)
        return QString::fromStdString(error.message());
    committed_ = true;
    return {};
}

PartFolder::~PartFolder() {
    if (fd_ < 0)
        return;
    // The folder it replaced or the one never placed, while the lock still holds.
    std::error_code ignored;
    std::filesystem::remove_all(fsPath(name_), ignored);
    ::close(fd_);
}

bool PartFolder::open() {
    const QFileInfo target(target_);
    removeUnlockedFolders(target.absoluteDir(),
                          QRegularExpression(QStringLiteral("^%1%2[A-Za-z0-9]{6}$")
                                                 .arg(QRegularExpression::escape(target.fileName()),
                                                      QRegularExpression::escape(PartMark))));
    fd_ = makeBeside(target_, name_, error_, [](const QByteArray& name) {
        if (::mkdir(name.constData(), 0777) != 0)
            return -1;
        return ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    });
    return fd_ >= 0;
}

QString PartFolder::place() {
    if (::syncfs(fd_) != 0)
        return systemError();
    if (const QFileInfo target(target_); target.isDir())
        QFile::setPermissions(name_, target.permissions());
    if (exchange(name_, target_) == 0) {
        replaced_ = true;
        return {};
    }
    if (errno != ENOENT ||
        ::rename(QFile::encodeName(name_).constData(), QFile::encodeName(target_).constData()) != 0)
        return systemError();
    return {};
}

void PartFolder::takeBack() {
    if (replaced_)
        exchange(name_, target_);
    else
        ::rename(QFile::encodeName(target_).constData(), QFile::encodeName(name_).constData());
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
        removeIfUnlocked(path, O_RDONLY, [&] {
            QFile::remove(path + JournalSuffix);
            QFile::remove(path);
        });
    }
}

void removeUnlockedFolders(const QDir& folder, const QRegularExpression& shape) {
    const QStringList names =
        folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden);
    for (const QString& name : names) {
        if (!shape.match(name).hasMatch())
            continue;
        const QString path = folder.filePath(name);
        removeIfUnlocked(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW, [&] {
            std::error_code ignored;
            std::filesystem::remove_all(fsPath(path), ignored);
        });
    }
}

} // namespace pulpora
