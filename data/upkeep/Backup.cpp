#include "data/upkeep/Backup.h"

#include "data/engine/FaultPoint.h"
#include "data/files/PartFiles.h"

#include "data/engine/Sqlite.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <future>

namespace pulpora {

namespace {
// The messages of this file, translatable like the windows'.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Backup)
};

// About a hundred steps, for a progress bar that moves evenly; not so small that the
// steps cost anything on a large collection.
int pagesPerStep(qint64 pages) {
    return static_cast<int>(std::clamp<qint64>(pages / 100, 64, 16384));
}

// The work copy, under a free name beside the target until it is checked, marked as being
// written for as long as this holds it open.
class WorkCopy {
public:
    explicit WorkCopy(const QString& target) {
        for (int n = 1;; ++n) {
            name_ = target + QStringLiteral(".%1.partial").arg(n);
            if (QFileInfo::exists(name_ + QLatin1String("-journal")))
                continue;
            fd_ = ::open(QFile::encodeName(name_).constData(),
                         O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0 || errno != EEXIST)
                break;
        }
        if (fd_ >= 0)
            lockAsWritten(fd_);
    }
    // Closed only once the engine has closed it too: closing any descriptor of a file ends
    // the engine's locks on it.
    ~WorkCopy() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    WorkCopy(const WorkCopy&) = delete;
    WorkCopy& operator=(const WorkCopy&) = delete;
    const QString& name() const { return name_; }

private:
    QString name_;
    int fd_ = -1;
};

// The work copies that stopped backups to `target` left beside it, and their journals.
void removeLeftoverWork(const QString& target) {
    const QFileInfo info(target);
    removeUnlockedFiles(info.absoluteDir(),
                        QRegularExpression(QStringLiteral("^%1\\.[0-9]+\\.partial$")
                                               .arg(QRegularExpression::escape(info.fileName()))));
}

BackupError explain(const DbError& error, const QString& source, const QString& target) {
    const bool fromCollection =
        QFileInfo(error.file()).absoluteFilePath() == QFileInfo(source).absoluteFilePath();
    QString what;
    if (fromCollection && !error.isBusy())
        what = Tr::tr("The collection file %1 could not be read, so no backup was written.")
                   .arg(quotedPath(source));
    else if (error.isFull())
        what = Tr::tr("There is not enough room on the disk for the backup %1.")
                   .arg(quotedPath(target));
    else if (error.isReadOnly() || error.isCantOpen())
        what = Tr::tr("The backup %1 cannot be written there: the folder is read-only or does not "
                      "exist. Choose another place.")
                   .arg(quotedPath(target));
    else if (error.isBusy())
        what = Tr::tr("The collection file %1 is locked by another program. Close that program "
                      "and try again.")
                   .arg(quotedPath(source));
    else
        what = Tr::tr("The backup %1 could not be written.").arg(quotedPath(target));
    return BackupError(what + QStringLiteral("\n\n(%1)").arg(error.message()));
}

// The number of rows of every table, which the copy must match.
class BackupHandle {
public:
    BackupHandle(const Database& to, const Database& from)
        : handle_(sqlite3_backup_init(to.handle(), "main", from.handle(), "main")) {
        if (handle_ == nullptr)
            throw DbError(sqlite3_extended_errcode(to.handle()),
                          QString::fromUtf8(sqlite3_errmsg(to.handle())), to.path());
    }
    ~BackupHandle() { finish(); }
    BackupHandle(const BackupHandle&) = delete;
    BackupHandle& operator=(const BackupHandle&) = delete;

    sqlite3_backup* get() const { return handle_; }
    int finish() {
        const int rc = handle_ != nullptr ? sqlite3_backup_finish(handle_) : SQLITE_OK;
        handle_ = nullptr;
        return rc;
    }

private:
    sqlite3_backup* handle_;
};

// Copies every page through the engine's online backup; false when the user stopped it.
bool backUpPages(const QString& work, const Database& from, int pages,
                 const BackupProgress& progress) {
    Database to(work, Database::Mode::Create);
    // No journal and no flush while the copy is made: until it is renamed it is no
    // one's file, and it is flushed once at the end.
    // A defensive connection refuses to go without a journal; the empty copy holds
    // no schema yet, so it is set aside for this one pragma.
    sqlite3_db_config(to.handle(), SQLITE_DBCONFIG_DEFENSIVE, 0, nullptr);
    to.exec("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF");
    sqlite3_db_config(to.handle(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    BackupHandle backup(to, from);
    for (;;) {
        const int rc = sqlite3_backup_step(backup.get(), pages);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            QThread::msleep(10);
            continue;
        }
        if (rc != SQLITE_OK && rc != SQLITE_DONE) {
            backup.finish();
            throw DbError(sqlite3_extended_errcode(to.handle()),
                          QString::fromUtf8(sqlite3_errstr(rc)), to.path());
        }
        const int total = sqlite3_backup_pagecount(backup.get());
        if (progress && !progress(total - sqlite3_backup_remaining(backup.get()), total))
            return false;
        if (rc == SQLITE_DONE)
            break;
    }
    const int rc = backup.finish();
    if (rc != SQLITE_OK)
        throw DbError(rc, QString::fromUtf8(sqlite3_errstr(rc)), to.path());
    // A backup is one file, whatever journal the collection keeps.
    to.exec("PRAGMA journal_mode = DELETE");
    return true;
}

// One file of the engine's file layer, opened for writing, so that the copy meets the disk
// as the engine's own writes do.
class LayerFile {
public:
    LayerFile(sqlite3_vfs* vfs, const QString& path)
        : path_(path), name_(QFile::encodeName(path)),
          file_(static_cast<sqlite3_file*>(::operator new(size_t(vfs->szOsFile)))) {
        const int rc =
            vfs->xOpen(vfs, name_.constData(), file_,
                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MAIN_DB, nullptr);
        if (rc != SQLITE_OK) {
            if (file_->pMethods != nullptr)
                file_->pMethods->xClose(file_);
            ::operator delete(file_);
            throw DbError(rc, QString::fromUtf8(sqlite3_errstr(rc)), path);
        }
    }
    ~LayerFile() {
        file_->pMethods->xClose(file_);
        ::operator delete(file_);
    }
    LayerFile(const LayerFile&) = delete;
    LayerFile& operator=(const LayerFile&) = delete;

    void write(const char* data, int amount, qint64 offset) {
        // The layer takes no more than a large page in one write.
        constexpr int Most = 65536;
        for (int at = 0; at < amount; at += Most) {
            const int rc =
                file_->pMethods->xWrite(file_, data + at, std::min(Most, amount - at), offset + at);
            if (rc != SQLITE_OK)
                throw DbError(rc, QString::fromUtf8(sqlite3_errstr(rc)), path_);
        }
    }

private:
    QString path_;
    QByteArray name_;
    sqlite3_file* file_;
};

// Copies the collection's file as it stands, `pages` pages of `pageSize` bytes, in steps
// of `step` pages; false when the user stopped it. Only for a collection without a
// write-ahead log: `from`'s read transaction then keeps every writer out of the file.
bool copyFile(const QString& work, const Database& from, qint64 pages, int pageSize, int step,
              const BackupProgress& progress) {
    sqlite3_file* source = nullptr;
    sqlite3_vfs* vfs = nullptr;
    sqlite3_file_control(from.handle(), "main", SQLITE_FCNTL_FILE_POINTER, &source);
    sqlite3_file_control(from.handle(), "main", SQLITE_FCNTL_VFS_POINTER, &vfs);
    LayerFile to(vfs, work);
    QByteArray buffer;
    for (qint64 done = 0; done < pages;) {
        const int count = int(std::min<qint64>(step, pages - done));
        const qint64 offset = done * pageSize;
        const int amount = count * pageSize;
        // Straight from the engine's mapping of the file where it has one, else read.
        void* mapped = nullptr;
        if (source->pMethods->iVersion >= 3)
            source->pMethods->xFetch(source, offset, amount, &mapped);
        if (mapped != nullptr) {
            to.write(static_cast<const char*>(mapped), amount, offset);
            source->pMethods->xUnfetch(source, offset, mapped);
        } else {
            buffer.resize(amount);
            const int rc = source->pMethods->xRead(source, buffer.data(), amount, offset);
            if (rc != SQLITE_OK)
                throw DbError(rc, QString::fromUtf8(sqlite3_errstr(rc)), from.path());
            to.write(buffer.constData(), amount, offset);
        }
        done += count;
        if (progress && !progress(int(done), int(pages)))
            return false;
    }
    return true;
}

// Flushes the copy to the disk; the error text, or empty once it is there.
QString flushToDisk(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        const QString error = QString::fromLocal8Bit(std::strerror(errno));
        if (fd >= 0)
            ::close(fd);
        return error;
    }
    ::close(fd);
    return {};
}

} // namespace

QString defaultBackupName() {
    return QStringLiteral("Comic Collection %1.mdb")
        .arg(QDate::currentDate().toString(Qt::ISODate));
}

bool backUpCollection(const QString& source, const QString& target,
                      const BackupProgress& progress) {
    removeLeftoverWork(target);
    const WorkCopy copy(target);
    const QString& work = copy.name();
    try {
        Database from(source, Database::Mode::ReadOnly);
        // Read through a mapping: the pages go to the copy without passing a cache.
        from.exec("PRAGMA mmap_size = 4294967296");
        // One read transaction for the copy and its row counts: both see the same moment of
        // the collection, whatever other programs write meanwhile.
        from.exec("BEGIN");
        const QList<QPair<QString, qint64>> counts = rowCounts(from);
        const qint64 pages = from.scalar("PRAGMA page_count").toLongLong();
        const int step = pagesPerStep(pages);
        // A collection with a write-ahead log keeps recent pages outside its file, which
        // only the engine puts together.
        const bool copied = from.scalar("PRAGMA journal_mode").toString() == QLatin1String("wal")
                                ? backUpPages(work, from, step, progress)
                                : copyFile(work, from, pages,
                                           from.scalar("PRAGMA page_size").toInt(), step, progress);
        if (copied) {
            faultPoint("backup.copied");
            // Checked as any reader will find the file, not from the pages the copy left in
            // memory; the disk writes meanwhile.
            auto flushed = std::async(std::launch::async, flushToDisk, work);
            QString check;
            bool sameRows = false;
            try {
                const Database written(work, Database::Mode::ReadOnly);
                check = written.scalar("PRAGMA quick_check").toString();
                sameRows = rowCounts(written) == counts;
            } catch (const DbError& unreadable) {
                check = unreadable.message();
            }
            const QString flushError = flushed.get();
            if (check != QLatin1String("ok") || !sameRows) {
                removeDatabaseFiles(work);
                throw BackupError(Tr::tr("The backup %1 did not hold what the collection %2 "
                                         "holds, so it was not kept. Try again.\n\n(%3)")
                                      .arg(quotedPath(target), quotedPath(source), check));
            }
            if (!flushError.isEmpty()) {
                removeDatabaseFiles(work);
                throw BackupError(Tr::tr("The backup %1 could not be written to the disk.\n\n(%2)")
                                      .arg(quotedPath(target), flushError));
            }
        }
        from.exec("COMMIT");
        if (!copied) {
            removeDatabaseFiles(work);
            return false;
        }
    } catch (const DbError& error) {
        removeDatabaseFiles(work);
        throw explain(error, source, target);
    }
    faultPoint("backup.checked");
    std::error_code failed;
    std::filesystem::rename(QFile::encodeName(work).toStdString(),
                            QFile::encodeName(target).toStdString(), failed);
    faultPoint("backup.named");
    if (failed) {
        removeDatabaseFiles(work);
        throw BackupError(Tr::tr("The backup could not be given the name %1.\n\n(%2)")
                              .arg(quotedPath(target), QString::fromStdString(failed.message())));
    }
    return true;
}

} // namespace pulpora
