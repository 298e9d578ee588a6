#include "data/collection/Covers.h"

#include "data/collection/History.h"
#include "data/engine/Sqlite.h"

#include <sqlite3.h>

#include <optional>

namespace pulpora {

namespace {

// A transaction of our own unless the caller holds one.
class Write {
public:
    explicit Write(const Database& db) {
        if (sqlite3_get_autocommit(db.handle()) != 0)
            transaction_.emplace(db);
    }
    void commit() {
        if (transaction_)
            transaction_->commit();
    }

private:
    std::optional<Transaction> transaction_;
};

} // namespace

QString coverSuffix(const QString& type) {
    if (type == QLatin1String("image/png"))
        return QStringLiteral("png");
    if (type == QLatin1String("image/webp"))
        return QStringLiteral("webp");
    return QStringLiteral("jpg");
}

void setCover(const Database& db, qint64 id, const Cover& cover) {
    Write write(db);
    Statement insert = db.prepare("INSERT OR REPLACE INTO Covers (ID, Image, Type, Width, Height, "
                                  "Thumbnail) VALUES (?, ?, ?, ?, ?, ?)");
    insert.bindAll({id, cover.image, cover.type, cover.width, cover.height, cover.thumbnail});
    insert.step();
    write.commit();
}

bool removeCover(const Database& db, qint64 id) {
    Write write(db);
    Statement remove = db.prepare("DELETE FROM Covers WHERE ID = ?");
    remove.bind(1, id);
    remove.step();
    const bool removed = db.changes() > 0;
    write.commit();
    return removed;
}

HistoryStep changeCover(const Database& db, qint64 id, const std::optional<Cover>& cover) {
    const QString table = QLatin1String(CoversTable);
    const QStringList columns = History::columnsOf(db, table);
    QVariantList before = History::readRow(db, table, columns, id);
    if (cover)
        setCover(db, id, *cover);
    else
        removeCover(db, id);
    QVariantList after = History::readRow(db, table, columns, id);
    const auto action = before.isEmpty()  ? HistoryStep::Action::Add
                        : after.isEmpty() ? HistoryStep::Action::Delete
                                          : HistoryStep::Action::Save;
    return {action, table, id, columns, std::move(before), std::move(after), {}, {}};
}

std::optional<Cover> coverOf(const Database& db, qint64 id) {
    Statement read =
        db.prepare("SELECT Image, Type, Width, Height, Thumbnail FROM Covers WHERE ID = ?");
    read.bind(1, id);
    if (!read.step())
        return std::nullopt;
    return Cover{read.value(0).toByteArray(), read.value(1).toString(), read.value(2).toInt(),
                 read.value(3).toInt(), read.value(4).toByteArray()};
}

QByteArray coverThumbnail(const Database& db, qint64 id) {
    Statement read = db.prepare("SELECT Thumbnail FROM Covers WHERE ID = ?");
    read.bind(1, id);
    return read.step() ? read.value(0).toByteArray() : QByteArray();
}

bool hasCover(const Database& db, qint64 id) {
    return db.scalar("SELECT count(*) FROM Covers WHERE ID = ?", {id}).toInt() > 0;
}

bool hasCovers(const Database& db) {
    return hasSchemaObject(db, "table", QLatin1String(CoversTable)) &&
           db.scalar("SELECT EXISTS (SELECT 1 FROM Covers)").toInt() > 0;
}

} // namespace pulpora
