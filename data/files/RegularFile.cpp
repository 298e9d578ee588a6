/*
 * Opens a path for reading without waiting on a pipe or starting on an endless device, and says in
 * words why it refused. The path is checked by name first, then what was opened is checked again
 * through its descriptor, which the QFile takes over. The zip test uses the same opening, so it
 * refuses the same things.
 */
#include "data/files/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace pulpora {

namespace {
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(RegularFile)
};

QString kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return Tr::tr("a folder");
    if (S_ISFIFO(mode))
        return Tr::tr("a named pipe (FIFO)");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return Tr::tr("a device");
    if (S_ISSOCK(mode))
        return Tr::tr("a socket");
    return Tr::tr("a special file");
}

QString notRegular(const QString& path, mode_t mode) {
    const QFileInfo link(path);
    // stat() follows links, so `mode` describes what the link leads to, not the link itself.
    if (link.isSymLink())
        return Tr::tr("it is a link to %1, which is %2, not a regular file")
            .arg(QDir::toNativeSeparators(link.symLinkTarget()), kindOf(mode));
    return Tr::tr("it is %1, not a regular file").arg(kindOf(mode));
}

} // namespace

QString openRegularFile(QFile& file, const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return qt_error_string(errno);
    if (!S_ISREG(status.st_mode))
        return notRegular(path, status.st_mode);
    // Should a pipe take the file's place after the check, the open does not wait for a
    // writer, and the check on what was opened refuses it. A regular file reads the same.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return qt_error_string(errno);
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return notRegular(path, status.st_mode);
    }
    file.setFileName(path);
    // From here the QFile closes the descriptor; if it does not take it, closing is still up to
    // this function.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    return {};
}

bool isZipArchive(const QString& path) {
    QFile file;
    // A path that cannot be opened, or a file of fewer than four bytes, gives false.
    return openRegularFile(file, path).isEmpty() && file.read(4) == QByteArrayLiteral("PK\x03\x04");
}

} // namespace pulpora
