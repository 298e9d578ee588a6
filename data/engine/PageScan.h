#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace pulpora {

// A collection file read page by page, beneath the engine, so that a repair finds every
// row of every intact leaf page of a table even where the table's tree cannot be walked.
class PageFile {
public:
    // Maps the file for reading. Throws DbError when it cannot be read or is no database.
    explicit PageFile(const QString& path);
    PageFile(const PageFile&) = delete;
    PageFile& operator=(const PageFile&) = delete;

    int pageCount() const { return pageCount_; }
    int pageSize() const { return pageSize_; }
    int usableSize() const { return usable_; }
    int textEncoding() const { return encoding_; } // 1 UTF-8, 2 UTF-16le, 3 UTF-16be
    // The bytes of page `number` (from 1); empty past the end of the file.
    QByteArrayView page(int number) const;

private:
    QFile file_;
    const uchar* bytes_ = nullptr;
    qint64 size_ = 0;
    int pageSize_ = 0;
    int usable_ = 0;
    int pageCount_ = 0;
    int encoding_ = 1;
};

// One value of a stored row, as the record format holds it.
struct Field {
    enum class Kind { Null, Integer, Real, Text, Blob } kind = Kind::Null;
    qint64 integer = 0;
    double real = 0;
    QByteArrayView bytes; // text in the file's encoding, or a blob
};

// What a table's tree on the page file was found to hold.
struct TableShape {
    QString name;
    int rootPage = 0;
    int columns = 0;
    int rowidColumn = -1; // the INTEGER PRIMARY KEY column, stored as NULL in the record
    bool user = true;     // a table of the collection's, not one the engine keeps
    // The highest rowid its counter ever handed out, when it has one: no row above it,
    // nor below 1, was ever lost.
    std::optional<qint64> counter;
};

// The rows a repair can keep of one table, and the rowids of those it cannot.
struct TableSalvage {
    struct Leaf {
        int page = 0;
        bool everyRow = true; // a leaf of the tree; else an orphan, of which only `rowids`
        QSet<qint64> rowids;
    };
    QList<Leaf> leaves;
    QList<std::pair<qint64, qint64>> lost; // first and last rowid of each stretch
    qint64 rows = 0;
};

// Reads every page of the file and sorts out, for each table, the intact leaf pages
// that hold its rows: those its tree reaches, and orphans (leaves cut off from the tree
// by a damaged page above them) whose rows fall where the tree is damaged and match the
// table's shape. A rowid seen on two pages is kept from the tree's page, else from the
// first orphan in file order: nothing in a page says which of two copies is newer. Pages
// on the list of free pages are not read for rows: they hold deleted rows and copies left
// behind when rows moved. `tables` and the result are in the same order.
QList<TableSalvage> planSalvage(const PageFile& file, const QList<TableShape>& tables,
                                const QList<int>& indexRoots);

// Calls `row` for every row on leaf page `page` (one planSalvage chose), with its fields.
void readLeaf(const PageFile& file, int page,
              const std::function<void(qint64 rowid, const QList<Field>& fields)>& row);

} // namespace pulpora
