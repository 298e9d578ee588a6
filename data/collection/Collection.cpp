#include "data/collection/Collection.h"

#include "data/collection/Columns.h"
#include "data/collection/CopyNames.h"
#include "data/collection/Covers.h"

#include <QThread>

namespace pulpora {

namespace {

bool isTable(const HistoryStep& step, const char* table) {
    return step.table.compare(QLatin1String(table), Qt::CaseInsensitive) == 0;
}

// One row's part in the change: its cover, or its own row come or gone or changed.
void addRow(CollectionChange& change, const HistoryStep& row, bool undone) {
    if (isTable(row, CoversTable)) {
        change.covers << row.id;
        return;
    }
    const bool existedBefore = !(undone ? row.after : row.before).isEmpty();
    const bool existsNow = !(undone ? row.before : row.after).isEmpty();
    if (existedBefore && existsNow)
        change.changed << row.id;
    else if (existsNow)
        change.added << row.id;
    else if (existedBefore)
        change.removed << row.id;
}

} // namespace

CollectionChange CollectionChange::of(const HistoryStep& step, bool undone) {
    CollectionChange change;
    change.table = step.table;
    if (step.action == HistoryStep::Action::Import) {
        change.many = true;
        return change;
    }
    addRow(change, step, undone);
    for (const HistoryStep& row : step.linked)
        addRow(change, row, undone);
    return change;
}

Collection::Collection(QObject* parent) : QObject(parent) {}

Collection::~Collection() = default;

void Collection::open(const QString& path) {
    close();
    db_ = Database(path, Database::Mode::ReadWrite);
    path_ = path;
    emit opened();
}

void Collection::close() {
    if (!db_.isOpen())
        return;
    history_.clear();
    db_.close();
    emit closed();
}

Database Collection::openReader() const {
    return Database(path_, Database::Mode::ReadOnly);
}

Database Collection::openWriter() const {
    return Database(path_, Database::Mode::ReadWrite);
}

void Collection::recordWrite(HistoryStep step) {
    if (step.action != HistoryStep::Action::Import &&
        step.table.compare(QLatin1String(ComicsTable), Qt::CaseInsensitive) == 0) {
        try {
            step.caption = copyName(
                db_, CopyDetails::fromRow(
                         step.columns, (step.after.isEmpty() ? step.before : step.after).values()));
        } catch (const DbError&) {
            // The step keeps the name its row gives; the write itself is done.
        }
    }
    const CollectionChange change = CollectionChange::of(step);
    history_.record(std::move(step));
    announce(change);
}

History::Outcome Collection::undo() {
    return apply(true, db_);
}

History::Outcome Collection::redo() {
    return apply(false, db_);
}

History::Outcome Collection::undoOn(const Database& db) {
    return apply(true, db);
}

History::Outcome Collection::redoOn(const Database& db) {
    return apply(false, db);
}

History::Outcome Collection::apply(bool undo, const Database& db) {
    const HistoryStep* step = undo ? history_.nextUndo() : history_.nextRedo();
    if (step == nullptr)
        return History::Outcome::Nothing;
    const CollectionChange change = CollectionChange::of(*step, undo);
    const History::Outcome outcome = undo ? history_.undo(db) : history_.redo(db);
    if (outcome != History::Outcome::Done)
        return outcome;
    if (QThread::currentThread() == thread())
        announce(change);
    else // the views live on the collection's thread
        QMetaObject::invokeMethod(
            this, [this, change] { announce(change); }, Qt::QueuedConnection);
    return outcome;
}

void Collection::announce(const CollectionChange& change) {
    if (!change.isEmpty())
        emit changed(change);
}

} // namespace pulpora
