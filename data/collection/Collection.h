#pragma once

#include "data/collection/History.h"
#include "data/engine/Sqlite.h"

#include <QList>
#include <QObject>
#include <QString>

namespace pulpora {

// What one committed write changed, for every view of the collection to follow.
struct CollectionChange {
    QString table; // the table whose rows changed: the comics' or the aliases'
    QList<qint64> changed;
    QList<qint64> added;
    QList<qint64> removed;
    QList<qint64> covers; // comics whose cover was set, replaced or taken off
    bool many = false;    // too many rows to follow one by one: the views read theirs anew

    bool isEmpty() const {
        return changed.isEmpty() && added.isEmpty() && removed.isEmpty() && covers.isEmpty() &&
               !many;
    }
    // What the step did, or what taking it back did.
    static CollectionChange of(const HistoryStep& step, bool undone = false);
};

// The open collection file: its one writing connection, its history, and the change signal
// every view follows. Each write the collector makes comes here once committed, so that
// it can be undone and every window shows it. Readers that want a connection of their own
// (a list, a background task) ask for one here.
class Collection : public QObject {
    Q_OBJECT
public:
    explicit Collection(QObject* parent = nullptr);
    ~Collection() override;

    // Opens the file at `path` in place of any open one; the history starts empty.
    // Throws DbError, leaving no collection open.
    void open(const QString& path);
    // Releases the file, so that upkeep may replace it; the history ends with it.
    void close();
    bool isOpen() const { return db_.isOpen(); }
    const QString& path() const { return path_; }

    // The writing connection, on the window's thread.
    const Database& database() const { return db_; }
    // A connection of the caller's own that only reads.
    Database openReader() const;
    // A writing connection of the caller's own, for work on another thread; what it
    // commits reaches the views through recordWrite or announce.
    Database openWriter() const;

    History& history() { return history_; }
    const History& history() const { return history_; }

    // A committed write: it becomes a step to undo, and every view hears of it.
    void recordWrite(HistoryStep step);
    // Takes back, or does again, the next step, and says what changed. See History.
    History::Outcome undo();
    History::Outcome redo();
    // The same on `db`, a connection of the caller's own (openWriter) on another thread, for
    // a step of many rows; what changed is said on the collection's thread.
    History::Outcome undoOn(const Database& db);
    History::Outcome redoOn(const Database& db);

    // Tells every view of a change made without a step of its own.
    void announce(const CollectionChange& change);

signals:
    void changed(const pulpora::CollectionChange& change);
    void opened();
    void closed();

private:
    History::Outcome apply(bool undo, const Database& db);

    QString path_;
    Database db_;
    History history_;
};

} // namespace pulpora
