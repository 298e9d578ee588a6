#include "data/engine/PageScan.h"

#include "data/engine/Sqlite.h"

#include <QHash>

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>

namespace pulpora {

namespace {

constexpr qint64 Lowest = std::numeric_limits<qint64>::min();
constexpr qint64 Highest = std::numeric_limits<qint64>::max();

enum PageType : quint8 {
    IndexInterior = 0x02,
    TableInterior = 0x05,
    IndexLeaf = 0x0a,
    TableLeaf = 0x0d,
};

quint32 get16(QByteArrayView b, qsizetype at) {
    return (quint32(quint8(b[at])) << 8) | quint8(b[at + 1]);
}
quint32 get32(QByteArrayView b, qsizetype at) {
    return (get16(b, at) << 16) | get16(b, at + 2);
}

// A varint at `at`, which moves past it; none when it runs past `end`.
std::optional<quint64> varint(QByteArrayView b, qsizetype& at, qsizetype end) {
    quint64 value = 0;
    for (int i = 0; i < 9; ++i) {
        if (at >= end)
            return std::nullopt;
        const auto byte = quint8(b[at++]);
        if (i == 8)
            return (value << 8) | byte;
        value = (value << 7) | (byte & 0x7f);
        if ((byte & 0x80) == 0)
            return value;
    }
    return value;
}

// The header of a b-tree page, checked against the page's bounds.
struct Header {
    quint8 type = 0;
    qsizetype start = 0; // where the header begins: after the file header on page 1
    int cells = 0;
    quint32 rightChild = 0;
    bool interior() const { return type == IndexInterior || type == TableInterior; }
    qsizetype pointer(QByteArrayView page, int i) const {
        return get16(page, start + (interior() ? 12 : 8) + 2 * i);
    }
};

std::optional<Header> readHeader(const PageFile& file, int number) {
    const QByteArrayView page = file.page(number);
    if (page.isEmpty())
        return std::nullopt;
    Header h;
    h.start = number == 1 ? 100 : 0;
    h.type = quint8(page[h.start]);
    if (h.type != IndexInterior && h.type != TableInterior && h.type != IndexLeaf &&
        h.type != TableLeaf)
        return std::nullopt;
    h.cells = int(get16(page, h.start + 3));
    const qsizetype array = h.start + (h.interior() ? 12 : 8);
    if (array + 2 * qsizetype(h.cells) > file.usableSize())
        return std::nullopt;
    for (int i = 0; i < h.cells; ++i) {
        const qsizetype at = h.pointer(page, i);
        // An interior cell starts with its child's page number, 4 bytes, then a key.
        if (at < array + 2 * h.cells || at + (h.interior() ? 5 : 1) > file.usableSize())
            return std::nullopt;
    }
    if (h.interior()) {
        h.rightChild = get32(page, h.start + 8);
        if (h.rightChild < 2 || h.rightChild > quint32(file.pageCount()))
            return std::nullopt;
    }
    return h;
}

// A cell of a table's leaf: its rowid and its payload, followed through overflow pages.
struct Cell {
    qint64 rowid = 0;
    QByteArrayView payload;
    QList<int> overflow;
};

std::optional<Cell> readCell(const PageFile& file, QByteArrayView page, qsizetype at,
                             QByteArray& buffer) {
    const qsizetype usable = file.usableSize();
    const auto size = varint(page, at, usable);
    const auto rowid = varint(page, at, usable);
    if (!size || !rowid || *size > quint64(std::numeric_limits<int>::max()))
        return std::nullopt;
    Cell cell;
    cell.rowid = qint64(*rowid);
    const qsizetype total = qsizetype(*size);
    const qsizetype maxLocal = usable - 35;
    qsizetype local = total;
    if (total > maxLocal) {
        const qsizetype minLocal = (usable - 12) * 32 / 255 - 23;
        const qsizetype k = minLocal + (total - minLocal) % (usable - 4);
        local = k <= maxLocal ? k : minLocal;
    }
    if (at + local + (local < total ? 4 : 0) > usable)
        return std::nullopt;
    if (local == total) {
        cell.payload = page.sliced(at, local);
        return cell;
    }
    buffer = page.sliced(at, local).toByteArray();
    quint32 next = get32(page, at + local);
    while (buffer.size() < total) {
        if (next < 2 || next > quint32(file.pageCount()) || cell.overflow.contains(int(next)))
            return std::nullopt;
        cell.overflow << int(next);
        const QByteArrayView over = file.page(int(next));
        const qsizetype take = std::min(total - buffer.size(), usable - 4);
        buffer.append(over.sliced(4, take));
        next = get32(over, 0);
    }
    if (next != 0)
        return std::nullopt;
    cell.payload = buffer;
    return cell;
}

// The fields of a record; none when its header does not describe its payload exactly.
std::optional<QList<Field>> readRecord(QByteArrayView payload) {
    qsizetype at = 0;
    const auto headerSize = varint(payload, at, payload.size());
    if (!headerSize || *headerSize > quint64(payload.size()) || *headerSize < quint64(at))
        return std::nullopt;
    QList<Field> fields;
    qsizetype body = qsizetype(*headerSize);
    while (at < qsizetype(*headerSize)) {
        const auto type = varint(payload, at, qsizetype(*headerSize));
        if (!type || *type == 10 || *type == 11)
            return std::nullopt;
        Field field;
        qsizetype length = 0;
        if (*type == 0) {
        } else if (*type <= 6) {
            static const int lengths[] = {0, 1, 2, 3, 4, 6, 8};
            length = lengths[*type];
            field.kind = Field::Kind::Integer;
        } else if (*type == 7) {
            length = 8;
            field.kind = Field::Kind::Real;
        } else if (*type == 8 || *type == 9) {
            field.kind = Field::Kind::Integer;
            field.integer = *type == 9 ? 1 : 0;
        } else {
            if (*type > quint64(payload.size()) * 2 + 13)
                return std::nullopt;
            length = qsizetype((*type - 12) / 2);
            field.kind = *type % 2 ? Field::Kind::Text : Field::Kind::Blob;
        }
        if (body + length > payload.size())
            return std::nullopt;
        if (field.kind == Field::Kind::Integer && *type <= 6) {
            quint64 value = quint8(payload[body]) & 0x80 ? ~quint64(0) : 0;
            for (qsizetype i = 0; i < length; ++i)
                value = (value << 8) | quint8(payload[body + i]);
            field.integer = qint64(value);
        } else if (field.kind == Field::Kind::Real) {
            quint64 value = 0;
            for (qsizetype i = 0; i < 8; ++i)
                value = (value << 8) | quint8(payload[body + i]);
            field.real = std::bit_cast<double>(value);
        } else if (field.kind == Field::Kind::Text || field.kind == Field::Kind::Blob) {
            field.bytes = payload.sliced(body, length);
        }
        body += length;
        fields << field;
    }
    if (body != payload.size())
        return std::nullopt;
    return fields;
}

// Everything about one table leaf, read once: a page with any cell out of order, out of
// its bounds or not a whole record is not intact, and none of its rows is taken.
struct LeafRead {
    QList<qint64> rowids;
    QList<int> overflow;
    int widest = 0;            // the most fields of a record on it
    bool rowidSlotNull = true; // every record has NULL where `rowidColumn` would be
};

std::optional<LeafRead> inspectLeaf(const PageFile& file, int number, int rowidColumn,
                                    qint64 first = Lowest, qint64 last = Highest) {
    const std::optional<Header> h = readHeader(file, number);
    if (!h || h->type != TableLeaf)
        return std::nullopt;
    const QByteArrayView page = file.page(number);
    LeafRead read;
    QByteArray buffer;
    for (int i = 0; i < h->cells; ++i) {
        const std::optional<Cell> cell = readCell(file, page, h->pointer(page, i), buffer);
        if (!cell || cell->rowid < first || cell->rowid > last ||
            (!read.rowids.isEmpty() && cell->rowid <= read.rowids.last()))
            return std::nullopt;
        const std::optional<QList<Field>> fields = readRecord(cell->payload);
        if (!fields)
            return std::nullopt;
        read.rowids << cell->rowid;
        read.overflow << cell->overflow;
        read.widest = std::max(read.widest, int(fields->size()));
        if (rowidColumn >= 0 && rowidColumn < fields->size() &&
            (*fields)[rowidColumn].kind != Field::Kind::Null)
            read.rowidSlotNull = false;
    }
    return read;
}

enum class Use : quint8 { Unknown, Free, Overflow, Tree, DamagedInTree, Orphan, Other };

struct Planner {
    const PageFile& file;
    std::vector<Use> use;

    explicit Planner(const PageFile& f) : file(f), use(std::size_t(f.pageCount()) + 1) {}

    bool fresh(quint32 page) const {
        return page >= 1 && page <= quint32(file.pageCount()) && use[page] == Use::Unknown;
    }

    void markFreeList(quint32 trunk) {
        const int perTrunk = file.usableSize() / 4 - 2;
        while (trunk != 0 && fresh(trunk)) {
            use[trunk] = Use::Free;
            const QByteArrayView page = file.page(int(trunk));
            const quint32 leaves = get32(page, 4);
            if (leaves > quint32(perTrunk))
                return;
            for (quint32 i = 0; i < leaves; ++i)
                if (const quint32 leaf = get32(page, 8 + 4 * i); fresh(leaf))
                    use[leaf] = Use::Free;
            trunk = get32(page, 0);
        }
    }

    // Marks the pages of an index's tree, which holds no rows of its own.
    void walkIndex(int root) {
        QList<int> pending{root};
        while (!pending.isEmpty()) {
            const int number = pending.takeLast();
            if (!fresh(quint32(number)))
                continue;
            const std::optional<Header> h = readHeader(file, number);
            if (!h || (h->type != IndexInterior && h->type != IndexLeaf)) {
                // A page of a table that a damaged index points at is left to its table.
                if (!h)
                    use[number] = Use::DamagedInTree;
                continue;
            }
            use[number] = Use::Tree;
            if (h->type != IndexInterior)
                continue;
            const QByteArrayView page = file.page(number);
            for (int i = 0; i < h->cells; ++i)
                pending << int(get32(page, h->pointer(page, i)));
            pending << int(h->rightChild);
        }
    }

    // Walks a table's tree: every leaf reached is kept whole, and each page that cannot be
    // read leaves the stretch of rowids below it to be found among the orphans.
    void walkTable(const TableShape& table, TableSalvage& salvage,
                   QList<std::pair<qint64, qint64>>& damaged) {
        struct Step {
            int page;
            qint64 first, last;
        };
        QList<Step> pending{{table.rootPage, Lowest, Highest}};
        while (!pending.isEmpty()) {
            const Step step = pending.takeLast();
            if (!fresh(quint32(step.page))) {
                damaged << std::pair{step.first, step.last};
                continue;
            }
            const std::optional<Header> h = readHeader(file, step.page);
            if (h && h->type == TableLeaf) {
                const std::optional<LeafRead> leaf =
                    inspectLeaf(file, step.page, table.rowidColumn, step.first, step.last);
                if (leaf && leaf->widest <= table.columns) {
                    use[step.page] = Use::Tree;
                    for (int over : leaf->overflow)
                        use[over] = Use::Overflow;
                    salvage.leaves << TableSalvage::Leaf{step.page, true, {}};
                    salvage.rows += leaf->rowids.size();
                    continue;
                }
            } else if (h && h->type == TableInterior) {
                const QByteArrayView page = file.page(step.page);
                QList<Step> children;
                qint64 first = step.first;
                bool sound = true;
                for (int i = 0; i < h->cells && sound; ++i) {
                    qsizetype at = h->pointer(page, i) + 4;
                    const auto key = varint(page, at, file.usableSize());
                    sound = key && at <= file.usableSize() && qint64(*key) >= first &&
                            qint64(*key) <= step.last;
                    if (sound) {
                        children << Step{int(get32(page, h->pointer(page, i))), first,
                                         qint64(*key)};
                        first = qint64(*key) == Highest ? Highest : qint64(*key) + 1;
                    }
                }
                if (sound) {
                    use[step.page] = Use::Tree;
                    children << Step{int(h->rightChild), first, step.last};
                    std::reverse(children.begin(), children.end()); // taken from the end
                    pending << children;
                    continue;
                }
            }
            // A page that reads as a page may belong elsewhere, where a damaged parent
            // pointed wrongly: it is left for the orphans.
            if (!h)
                use[step.page] = Use::DamagedInTree;
            damaged << std::pair{step.first, step.last};
        }
    }
};

} // namespace

PageFile::PageFile(const QString& path) : file_(path) {
    if (!file_.open(QIODevice::ReadOnly))
        throw DbError(SQLITE_CANTOPEN, file_.errorString(), path);
    size_ = file_.size();
    bytes_ = size_ >= 100 ? file_.map(0, size_) : nullptr;
    if (size_ >= 100 && bytes_ == nullptr)
        throw DbError(SQLITE_IOERR, file_.errorString(), path);
    const QByteArrayView all(reinterpret_cast<const char*>(bytes_), size_);
    if (size_ < 100 || !all.startsWith(QByteArrayView("SQLite format 3\0", 16)))
        throw DbError(SQLITE_NOTADB, QStringLiteral("file is not a database"), path);
    pageSize_ = int(get16(all, 16));
    if (pageSize_ == 1)
        pageSize_ = 65536;
    usable_ = pageSize_ - quint8(all[20]);
    encoding_ = int(get32(all, 56));
    if (pageSize_ < 512 || (pageSize_ & (pageSize_ - 1)) != 0 || usable_ < 480 || encoding_ < 1 ||
        encoding_ > 3)
        throw DbError(SQLITE_CORRUPT, QStringLiteral("database header is malformed"), path);
    pageCount_ = int(std::min<qint64>(size_ / pageSize_, std::numeric_limits<int>::max()));
    if (pageCount_ < 1)
        throw DbError(SQLITE_CORRUPT, QStringLiteral("database is shorter than one page"), path);
}

QByteArrayView PageFile::page(int number) const {
    if (number < 1 || number > pageCount_)
        return {};
    return QByteArrayView(reinterpret_cast<const char*>(bytes_) + qint64(number - 1) * pageSize_,
                          pageSize_);
}

QList<TableSalvage> planSalvage(const PageFile& file, const QList<TableShape>& tables,
                                const QList<int>& indexRoots) {
    Planner planner(file);
    // The page that holds the locks of the engine, where the file reaches it, holds nothing.
    const qint64 lockPage = 0x40000000 / file.pageSize() + 1;
    if (lockPage <= file.pageCount())
        planner.use[lockPage] = Use::Other;
    // The tables' trees first, whose pages nothing else may claim; then the indexes and
    // the list of free pages, whose damage must not take a page from a table.
    {
        TableSalvage schema;
        QList<std::pair<qint64, qint64>> unread; // the engine has read the schema already
        TableShape table;
        table.name = QStringLiteral("sqlite_schema");
        table.rootPage = 1;
        table.columns = 5;
        table.user = false;
        planner.walkTable(table, schema, unread);
    }
    QList<TableSalvage> salvage(tables.size());
    QList<QList<std::pair<qint64, qint64>>> damaged(tables.size());
    for (qsizetype t = 0; t < tables.size(); ++t)
        planner.walkTable(tables[t], salvage[t], damaged[t]);
    for (int root : indexRoots)
        planner.walkIndex(root);
    planner.markFreeList(get32(file.page(1), 32));

    // Orphans first, with the overflow pages they use; only then is a page that is none
    // of these known for garbage.
    struct Orphan {
        int page;
        LeafRead read;
    };
    QList<Orphan> orphans;
    for (int number = 1; number <= file.pageCount(); ++number) {
        if (planner.use[number] != Use::Unknown)
            continue;
        if (std::optional<LeafRead> leaf = inspectLeaf(file, number, -1);
            leaf && !leaf->rowids.isEmpty()) {
            planner.use[number] = Use::Orphan;
            for (int over : leaf->overflow)
                planner.use[over] = Use::Overflow;
            orphans << Orphan{number, *leaf};
        }
    }
    int garbage = 0;
    for (int number = 1; number <= file.pageCount(); ++number)
        if (planner.use[number] == Use::Unknown) {
            const std::optional<Header> h = readHeader(file, number);
            // A table's leaf that is not intact counts too.
            if (!h || (h->type == TableLeaf && !inspectLeaf(file, number, -1)))
                ++garbage;
        }

    const auto within = [](const QList<std::pair<qint64, qint64>>& stretches, qint64 rowid) {
        return std::any_of(stretches.begin(), stretches.end(), [rowid](const auto& s) {
            return rowid >= s.first && rowid <= s.second;
        });
    };
    QList<QSet<qint64>> taken(tables.size());
    QList<QList<std::pair<qint64, qint64>>> spans(tables.size()); // of the orphans kept
    for (const Orphan& orphan : orphans) {
        // The table whose damaged stretch it falls in and whose rows it can hold, a table
        // of exactly its width first.
        qsizetype best = -1;
        int bestScore = 0;
        for (qsizetype t = 0; t < tables.size(); ++t) {
            const TableShape& table = tables[t];
            if (!table.user || orphan.read.widest > table.columns ||
                std::none_of(orphan.read.rowids.begin(), orphan.read.rowids.end(),
                             [&](qint64 rowid) { return within(damaged[t], rowid); }))
                continue;
            if (table.rowidColumn >= 0) {
                const std::optional<LeafRead> again =
                    inspectLeaf(file, orphan.page, table.rowidColumn);
                if (!again || !again->rowidSlotNull)
                    continue;
            }
            const int score = orphan.read.widest == table.columns ? 2 : 1;
            if (score > bestScore) {
                best = t;
                bestScore = score;
            }
        }
        if (best < 0)
            continue;
        TableSalvage::Leaf leaf{orphan.page, false, {}};
        for (qint64 rowid : orphan.read.rowids)
            if (within(damaged[best], rowid) && !taken[best].contains(rowid)) {
                taken[best].insert(rowid);
                leaf.rowids.insert(rowid);
            }
        if (leaf.rowids.isEmpty())
            continue;
        salvage[best].rows += leaf.rowids.size();
        salvage[best].leaves << leaf;
        spans[best] << std::pair{orphan.read.rowids.first(), orphan.read.rowids.last()};
    }

    // Rows still standing on free pages were deleted (a row that moved stands on a live
    // page too); and the widest hole between the rows of one intact leaf shows how far
    // apart deletions have left neighbouring rows.
    QList<std::pair<int, QList<qint64>>> freed; // width and rowids of each free leaf
    qint64 hole = 0;
    for (int number = 1; number <= file.pageCount(); ++number) {
        if (planner.use[number] != Use::Free && planner.use[number] != Use::Tree &&
            planner.use[number] != Use::Orphan)
            continue;
        const std::optional<LeafRead> leaf = inspectLeaf(file, number, -1);
        if (!leaf)
            continue;
        if (planner.use[number] == Use::Free) {
            freed << std::pair{leaf->widest, leaf->rowids};
            continue;
        }
        for (qsizetype i = 1; i < leaf->rowids.size(); ++i)
            hole = std::max(hole, leaf->rowids[i] - leaf->rowids[i - 1] - 1);
    }

    // What is really gone: a damaged stretch no orphan filled; and where orphans filled
    // part of one, and some page of the file is garbage that could have been a leaf, the
    // gaps between them that deletions do not explain. Where every gap seems explained,
    // all are named rather than a loss kept quiet.
    for (qsizetype t = 0; t < tables.size(); ++t) {
        if (!tables[t].user)
            continue;
        std::sort(spans[t].begin(), spans[t].end());
        QSet<qint64> deleted;
        for (const auto& [width, rowids] : freed)
            if (width == tables[t].columns)
                for (qint64 rowid : rowids)
                    deleted.insert(rowid);
        for (auto [first, last] : damaged[t]) {
            if (tables[t].counter) {
                first = std::max<qint64>(first, 1);
                last = std::min(last, *tables[t].counter);
                if (first > last)
                    continue;
            }
            QList<std::pair<qint64, qint64>> inside;
            for (const auto& span : spans[t])
                if (span.second >= first && span.first <= last)
                    inside << span;
            if (inside.isEmpty()) {
                salvage[t].lost << std::pair{first, last};
                continue;
            }
            if (garbage == 0)
                continue;
            QList<std::pair<qint64, qint64>> gaps;
            const auto gap = [&](qint64 from, qint64 to) {
                // Split where a deleted row stands, when the gap is narrow enough to walk.
                if (quint64(to) - quint64(from) > 100000 || deleted.isEmpty()) {
                    gaps << std::pair{from, to};
                    return;
                }
                for (qint64 id = from; id <= to; ++id) {
                    if (deleted.contains(id))
                        continue;
                    if (!gaps.isEmpty() && gaps.last().second == id - 1 && id != from)
                        gaps.last().second = id;
                    else
                        gaps << std::pair{id, id};
                }
            };
            qint64 from = first; // the first rowid no orphan has covered yet
            bool covered = false;
            for (const auto& [spanFirst, spanLast] : inside) {
                if (spanFirst > from)
                    gap(from, std::min(spanFirst - 1, last));
                if (spanLast >= last) {
                    covered = true;
                    break;
                }
                from = std::max(from, spanLast + 1);
            }
            if (!covered)
                gap(from, last);
            QList<std::pair<qint64, qint64>> unexplained;
            for (const auto& [gapFirst, gapLast] : gaps)
                if (gapFirst == Lowest || gapLast == Highest || gapLast - gapFirst + 1 > hole)
                    unexplained << std::pair{gapFirst, gapLast};
            salvage[t].lost << (unexplained.isEmpty() ? gaps : unexplained);
        }
        std::sort(salvage[t].lost.begin(), salvage[t].lost.end());
    }
    return salvage;
}

void readLeaf(const PageFile& file, int page,
              const std::function<void(qint64 rowid, const QList<Field>& fields)>& row) {
    const std::optional<Header> h = readHeader(file, page);
    if (!h || h->type != TableLeaf)
        return;
    const QByteArrayView bytes = file.page(page);
    QByteArray buffer;
    for (int i = 0; i < h->cells; ++i)
        if (const std::optional<Cell> cell = readCell(file, bytes, h->pointer(bytes, i), buffer))
            if (const std::optional<QList<Field>> fields = readRecord(cell->payload))
                row(cell->rowid, *fields);
}

} // namespace pulpora
