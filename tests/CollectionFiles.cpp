/*
 * Looks at and alters collection files beneath SQL, and puts a disk without room under the engine.
 * The page functions ask SQLite for the page size or a page's number, then read or overwrite the
 * file's bytes directly. FullDisk registers a wrapper around the system's VFS as the default:
 * opening a file through it sets up a ShimFile, whose calls go on to the real file except for
 * writes past the limit. That limit and the VFS tables are globals of this file, so only one
 * FullDisk may live at a time.
 */
#include "tests/CollectionFiles.h"

#include "tests/TestSupport.h"

#include <QFile>

#include <sqlite3.h>

namespace pulpora::test {

QStringList snapshot(const Database& db, const QString& table) {
    Statement stmt = db.prepare(
        QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(quoteIdentifier(table)).toStdString());
    QStringList out;
    while (stmt.step()) {
        QStringList cells;
        // The prefix is SQLite's type code, so the integer 7 gives "1:7" and the text "7" gives
        // "3:7", which would otherwise look alike.
        for (int i = 0; i < stmt.columnCount(); ++i)
            cells << QStringLiteral("%1:%2")
                         .arg(sqlite3_column_type(stmt.handle(), i))
                         .arg(stmt.value(i).toString());
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

namespace {
// Reads SQLite's variable-length integer: seven bits a byte, highest first, with the top bit set
// while more follow; a ninth byte gives all its eight bits. 0x81 0x01 is (1 << 7) | 1 = 129. `at`
// is left just past the number, so that calls can follow one another.
qint64 varint(const QByteArray& bytes, int& at) {
    quint64 value = 0;
    for (int i = 0; i < 9; ++i) {
        const auto byte = static_cast<quint8>(bytes[at++]);
        if (i == 8)
            return static_cast<qint64>((value << 8) | byte);
        value = (value << 7) | (byte & 0x7f);
        if ((byte & 0x80) == 0)
            break;
    }
    return static_cast<qint64>(value);
}
} // namespace

// Ordering by dbstat's path puts the leaves in key order, so the middle one has neighbours on both
// sides when there are three or more: of 9 leaves, the one at index 4. The name must be that of an
// existing b-tree, as an empty list has no middle.
Page middleLeafPage(const QString& path, const QString& btree) {
    const QStringList leaves =
        rows(Database(path, Database::Mode::ReadOnly),
             QStringLiteral("SELECT pageno FROM dbstat WHERE name = '%1' AND pagetype = "
                            "'leaf' ORDER BY path")
                 .arg(btree));
    return pageAt(path, leaves.at(leaves.size() / 2).toInt());
}

Page pageAt(const QString& path, int number) {
    Page page;
    page.number = number;
    const int size = Database(path, Database::Mode::ReadOnly).scalar("PRAGMA page_size").toInt();
    // Pages count from 1: with 4096-byte pages, page 3 starts at byte 8192.
    const QByteArray bytes = fileBytes(path).mid(qsizetype(page.number - 1) * size, size);
    if (static_cast<quint8>(bytes[0]) == 0x0d) { // a table's leaf: cells of payload size, rowid
        // The count of cells is a big-endian number at byte 3 of the page's 8-byte header.
        // Two-byte cell offsets follow the header in key order, so the rowids come out ascending.
        const int cells = (static_cast<quint8>(bytes[3]) << 8) | static_cast<quint8>(bytes[4]);
        for (int i = 0; i < cells; ++i) {
            int at = (static_cast<quint8>(bytes[8 + 2 * i]) << 8) |
                     static_cast<quint8>(bytes[9 + 2 * i]);
            // The payload's size comes before the rowid and is read only to step over it.
            varint(bytes, at);
            page.rowids << varint(bytes, at);
        }
    }
    return page;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

void damagePage(const QString& path, int page) {
    // The page size is read and the connection closed before the file is written beneath the
    // engine.
    Database db(path, Database::Mode::ReadOnly);
    const int size = db.scalar("PRAGMA page_size").toInt();
    db.close();
    QFile file(path);
    // ReadWrite keeps the rest of the file; WriteOnly alone would truncate it.
    if (!file.open(QIODevice::ReadWrite) || !file.seek(qint64(page - 1) * size) ||
        file.write(QByteArray(size, '\x5a')) != size)
        qFatal("cannot damage %s", qPrintable(path));
}

namespace {
// Each file of the full disk wraps a file of the system's, held in the same allocation.
struct ShimFile {
    // Must stay first: SQLite knows only a sqlite3_file*, which is cast back to the ShimFile
    // around it.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_vfs* systemVfs = nullptr;
sqlite3_vfs fullVfs;
sqlite3_io_methods fullMethods;
sqlite3_int64 room = 0;

template <auto Slot> struct Forward;
// Takes the return type and arguments from the slot's own type, so one template serves every
// method that is passed on unchanged. The real file must be handed over in place of the shim,
// since the system's methods expect their own structure.
template <typename R, typename... A, R (*sqlite3_io_methods::*Slot)(sqlite3_file*, A...)>
struct Forward<Slot> {
    static R call(sqlite3_file* file, A... args) {
        sqlite3_file* real = reinterpret_cast<ShimFile*>(file)->real;
        return (real->pMethods->*Slot)(real, args...);
    }
};

// The system's file layer says SQLITE_FULL when the disk has no room left.
int writeToFullDisk(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    // The limit holds for each file by itself, not for their sum. With a room of 8192, 4096 bytes
    // at offset 4096 still fit; at 8192 they are refused whole.
    if (offset + amount > room)
        return SQLITE_FULL;
    return Forward<&sqlite3_io_methods::xWrite>::call(file, data, amount, offset);
}

int openOnFullDisk(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags,
                   int* outFlags) {
    auto* shim = reinterpret_cast<ShimFile*>(file);
    // SQLite allocates szOsFile bytes for a file, which the constructor sets to hold both
    // structures, the real one right behind the shim.
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    const int rc = systemVfs->xOpen(systemVfs, name, shim->real, flags, outFlags);
    // SQLite calls xClose after an open, even a failed one, when pMethods is set; copying whether
    // the real file has methods keeps that rule.
    file->pMethods = shim->real->pMethods != nullptr ? &fullMethods : nullptr;
    return rc;
}
} // namespace

FullDisk::FullDisk(qint64 bytes) {
    room = bytes;
    systemVfs = sqlite3_vfs_find(nullptr);
    fullVfs = *systemVfs;
    fullVfs.zName = "fulldisk";
    fullVfs.pNext = nullptr;
    fullVfs.szOsFile = int(sizeof(ShimFile)) + systemVfs->szOsFile;
    fullVfs.xOpen = openOnFullDisk;
    // The entries are positional and must follow the order of sqlite3_io_methods; version 3 is the
    // one that includes xFetch and xUnfetch.
    fullMethods = {3,
                   Forward<&sqlite3_io_methods::xClose>::call,
                   Forward<&sqlite3_io_methods::xRead>::call,
                   writeToFullDisk,
                   Forward<&sqlite3_io_methods::xTruncate>::call,
                   Forward<&sqlite3_io_methods::xSync>::call,
                   Forward<&sqlite3_io_methods::xFileSize>::call,
                   Forward<&sqlite3_io_methods::xLock>::call,
                   Forward<&sqlite3_io_methods::xUnlock>::call,
                   Forward<&sqlite3_io_methods::xCheckReservedLock>::call,
                   Forward<&sqlite3_io_methods::xFileControl>::call,
                   Forward<&sqlite3_io_methods::xSectorSize>::call,
                   Forward<&sqlite3_io_methods::xDeviceCharacteristics>::call,
                   Forward<&sqlite3_io_methods::xShmMap>::call,
                   Forward<&sqlite3_io_methods::xShmLock>::call,
                   Forward<&sqlite3_io_methods::xShmBarrier>::call,
                   Forward<&sqlite3_io_methods::xShmUnmap>::call,
                   Forward<&sqlite3_io_methods::xFetch>::call,
                   Forward<&sqlite3_io_methods::xUnfetch>::call};
    // The 1 makes it the default, used by connections opened from now on without naming a VFS;
    // those already open keep theirs.
    sqlite3_vfs_register(&fullVfs, 1);
}

FullDisk::~FullDisk() {
    // The system's VFS becomes the default again first, as SQLite would otherwise choose a
    // replacement itself when the default is unregistered.
    sqlite3_vfs_register(systemVfs, 1);
    sqlite3_vfs_unregister(&fullVfs);
}

} // namespace pulpora::test
