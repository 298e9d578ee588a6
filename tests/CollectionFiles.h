#pragma once

#include "data/engine/Sqlite.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace pulpora::test {

// Every row of a table in ID order, each field with its storage class, so that a number
// stored as text or an amount changed in the last decimal shows.
QStringList snapshot(const Database& db, const QString& table);

// One page of a b-tree in a collection file, and for a table the rowids on it.
struct Page {
    int number = 0;
    QList<qint64> rowids;
};

// A leaf page from the middle of the table or index `btree`.
Page middleLeafPage(const QString& path, const QString& btree);
// Page `number` of the file, with its rowids when it is a table's leaf.
Page pageAt(const QString& path, int number);

// Replaces the whole content of a file, or makes it.
void writeFile(const QString& path, const QByteArray& bytes);

// Overwrites a whole page with garbage, as a bad sector would leave it.
void damagePage(const QString& path, int page);

// While it lives, the database engine finds the disk full: no file it writes may grow past
// `room` bytes. The engine sees exactly what a real full disk would have told it.
class FullDisk {
public:
    explicit FullDisk(qint64 room);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
};

} // namespace pulpora::test
