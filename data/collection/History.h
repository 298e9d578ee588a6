#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <deque>
#include <optional>
#include <vector>

namespace pulpora {

class Database;

// A row's values as the file stores them, packed: a step of an import holds one for every
// comic it brought in. Unpacked, each value has the type the engine gave it.
class StoredRow {
public:
    StoredRow() = default;
    StoredRow(const QVariantList& values); // NOLINT: a row is written as its values
    bool isEmpty() const { return bytes_.isEmpty(); }
    QVariantList values() const;

private:
    QByteArray bytes_;
};

// The rows an import added to one table, told by their IDs. While they are in the file the
// step keeps a fingerprint of each, enough to tell that none was changed since; once taken
// back it keeps their values, packed in one block, to bring them back.
class AddedRows {
public:
    AddedRows() = default;
    // Every row of `table` with an ID above `above`, as the file holds it now.
    AddedRows(const Database& db, const QString& table, const QStringList& columns, qint64 above);

    const QString& table() const { return table_; }
    qsizetype size() const { return qsizetype(ids_.size()); }

    // Deletes the rows (in the caller's transaction) and returns their values for
    // `takenBack`; nothing when any of them is not in the file as added, which then deletes
    // nothing.
    std::optional<QByteArray> takeBack(const Database& db) const;
    // Writes the taken-back rows again; false when a row of one of their IDs is in the
    // file, which leaves the caller's transaction to be rolled back.
    bool bringBack(const Database& db) const;
    // Once the caller's transaction is committed.
    void takenBack(QByteArray values);
    void broughtBack();

private:
    QString table_;
    QStringList columns_;
    std::vector<qint64> ids_;
    std::vector<size_t> fingerprints_; // while the rows are in the file
    QByteArray values_;                // while they are not
};

// One change to one row: the row as it was before and as the change left it, each the
// full set of the table's column values (an empty list where the row did not exist).
struct HistoryStep {
    // An import is one step of many rows: those it added, and those it changed (linked); it
    // has no row of its own.
    // A cover set, replaced or taken off alone is a step of its own: its row stays as it was
    // and its cover is linked.
    enum class Action { Save, Add, Delete, Import, Cover };

    Action action = Action::Save;
    QString table;
    qint64 id = 0;
    QStringList columns; // every column of the table, ID included, in the table's order
    StoredRow before;
    StoredRow after;
    // Rows of other tables that went with this one: the cover a comic's deletion took along.
    // They come back with it and go again with it.
    std::vector<HistoryStep> linked;
    // The rows an import added, each table's in a block: covers before comics, which is
    // also the order they are taken back and brought back in.
    std::vector<AddedRows> added;

    // What the collector knows the row by ("Batman 1"): its caption when it has one, else
    // from the row as it is shown.
    QString name() const;
    // A comic's name among the other copies of its issue, given when the step is recorded,
    // as only the file can tell the copies apart.
    QString caption = {};
    // How many rows of its own table an import brought in or changed.
    qsizetype importedRows() const;
};

// The changes made to the collection in this run, to undo and redo one at a time. Each
// undo or redo is one transaction that first checks that the file holds the row as the
// step left it, so a row another program changed since is never overwritten.
class History : public QObject {
    Q_OBJECT
public:
    static constexpr int Capacity = 500;

    explicit History(QObject* parent = nullptr);

    // A new change drops whatever could have been redone; the oldest go past Capacity.
    void record(HistoryStep step);
    void clear();

    const HistoryStep* nextUndo() const { return done_.empty() ? nullptr : &done_.back(); }
    const HistoryStep* nextRedo() const { return undone_.empty() ? nullptr : &undone_.back(); }
    int undoCount() const { return static_cast<int>(done_.size()); }
    int redoCount() const { return static_cast<int>(undone_.size()); }

    enum class Outcome { Done, Nothing, Conflict };
    // Writes the row back as it was before the next step to undo (or as the next step to
    // redo left it). On Conflict the file was not touched and the step is dropped, since
    // it can no longer apply; a DbError leaves both the file and the history as they were.
    Outcome undo(const Database& db);
    Outcome redo(const Database& db);

    // Every column of `table` in its order, and the row `id` of it (empty when absent).
    static QStringList columnsOf(const Database& db, const QString& table);
    static QVariantList readRow(const Database& db, const QString& table,
                                const QStringList& columns, qint64 id);
    // One step for the rows an import added (every row of `table` above the ID
    // `addedAbove`, read in one pass with their covers) and changed (from their previous
    // values of some columns), as they are now in `table`; in the import's own transaction.
    struct Previous {
        qint64 id = 0;
        QStringList columns;
        QVariantList values;
    };
    static HistoryStep importStep(const Database& db, const QString& table, qint64 addedAbove,
                                  const QList<Previous>& changed);
    // The rows that deleting the row `id` of `table` deletes along with it, as steps of
    // their own to go with the deletion's.
    static std::vector<HistoryStep> deletedWith(const Database& db, const QString& table,
                                                qint64 id);

signals:
    void changed();
    void recorded(const pulpora::HistoryStep& step);

private:
    Outcome apply(const Database& db, bool undo);
    // Writes one step's row; false when the file no longer holds the row as expected.
    static bool applyRow(const Database& db, const HistoryStep& step, bool undo);

    std::deque<HistoryStep> done_;
    std::deque<HistoryStep> undone_;
};

} // namespace pulpora
