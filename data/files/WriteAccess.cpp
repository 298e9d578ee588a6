#include "data/files/WriteAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

namespace pulpora {

namespace {
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(WriteAccess)
};

// The kernel answers for the permission bits, an immutable file or folder and a read-only
// mount alike; any other refusal (a missing file) is not a matter of being read-only.
bool refusesWriting(const QString& path) {
    if (::access(QFile::encodeName(path).constData(), W_OK) == 0)
        return false;
    return errno == EACCES || errno == EPERM || errno == EROFS;
}
} // namespace

WriteAccess writeAccess(const QString& path) {
    if (refusesWriting(path))
        return WriteAccess::FileReadOnly;
    if (refusesWriting(QFileInfo(path).absolutePath()))
        return WriteAccess::FolderReadOnly;
    return WriteAccess::Writable;
}

QString readOnlyMessage(const QString& path) {
    const QString file = QDir::toNativeSeparators(path);
    if (writeAccess(path) == WriteAccess::FolderReadOnly)
        return Tr::tr("The folder \"%1\" that holds the collection file \"%2\" is read-only.")
            .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()), file);
    return Tr::tr("The collection file \"%1\" is read-only.").arg(file);
}

} // namespace pulpora
