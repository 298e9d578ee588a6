#include "data/collection/RecordSource.h"

#include "data/collection/Collection.h"
#include "data/engine/FaultPoint.h"
#include "data/engine/StoredValue.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <unordered_map>

namespace pulpora {

namespace {
// The messages of this file, translatable like the windows'.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(RecordSource)
};
} // namespace

namespace {

QString withoutTrailingSemicolon(QString sql) {
    sql = sql.trimmed();
    while (sql.endsWith(QLatin1Char(';')))
        sql = sql.chopped(1).trimmed();
    return sql;
}

} // namespace

RecordSource::RecordSource(QObject* parent) : QObject(parent) {}

RecordSource::~RecordSource() = default;

void RecordSource::setDatabaseName(const QString& path) {
    if (path != path_)
        close();
    path_ = path;
}

void RecordSource::setCollection(Collection* collection) {
    if (collection_ != nullptr)
        disconnect(collection_, nullptr, this, nullptr);
    close();
    collection_ = collection;
    if (collection_ == nullptr)
        return;
    path_ = collection_->path();
    connect(collection_, &Collection::changed, this, &RecordSource::follow);
    connect(collection_, &Collection::opened, this, [this] { path_ = collection_->path(); });
    // Nothing may keep a statement on a connection that is about to close.
    connect(collection_, &Collection::closed, this, &RecordSource::close);
}

bool RecordSource::isOpen() const {
    return collection_ != nullptr ? collection_->isOpen() : db_.isOpen();
}

const Database& RecordSource::database() const {
    return collection_ != nullptr ? collection_->database() : db_;
}

void RecordSource::setRecordSource(const QString& source, const QVariantList& params) {
    source_ = source;
    params_ = params;
}

void RecordSource::close() {
    reread_.reset();
    fetch_ = Statement();
    db_.close();
    keys_.clear();
    fields_.clear();
    blockStart_ = -1;
    block_.clear();
    pos_ = -1;
    deleted_ = false;
    mode_ = EditMode::None;
}

void RecordSource::describe() {
    // A saved name selects its view or table; anything else is SQL text.
    const QVariant saved = database().scalar(
        "SELECT name FROM sqlite_master WHERE type IN ('view','table') AND name = ? "
        "COLLATE NOCASE",
        {source_});
    sourceSql_ = saved.isValid()
                     ? QStringLiteral("SELECT * FROM ") + quoteIdentifier(saved.toString())
                     : withoutTrailingSemicolon(source_);
    Statement shape = database().prepare(sourceSql_.toStdString());
    fields_.clear();
    baseTable_.clear();
    baseColumns_.clear();
    idField_ = -1;
    for (int i = 0; i < shape.columnCount(); ++i) {
        Field f;
        f.name = shape.columnName(i);
        const QString table = shape.tableName(i);
        if (!table.isEmpty() && (baseTable_.isEmpty() || baseTable_ == table)) {
            baseTable_ = table;
            f.origin = shape.originName(i);
        }
        if (baseTable_.compare(QLatin1String(ComicsTable), Qt::CaseInsensitive) == 0)
            f.kind = columnKind(f.origin.isEmpty() ? f.name : f.origin);
        if (f.origin.compare(QLatin1String(column::Id), Qt::CaseInsensitive) == 0 && idField_ < 0) {
            idField_ = i;
            f.kind = ColumnKind::Id;
        }
        fields_.push_back(std::move(f));
    }
    if (idField_ < 0)
        throw DbError(-1, Tr::tr("The record source \"%1\" has no ID column.").arg(source_), path_);
    QStringList columns;
    for (const Field& f : fields_)
        columns << (f.origin.isEmpty() ? QStringLiteral("NULL") : quoteIdentifier(f.origin));
    QStringList marks;
    for (int i = 0; i < BlockSize; ++i)
        marks << QStringLiteral("?");
    fetch_ = database().prepare(QStringLiteral("SELECT ID, %1 FROM %2 WHERE ID IN (%3)")
                                    .arg(columns.join(QLatin1String(", ")),
                                         quoteIdentifier(baseTable_), marks.join(QLatin1Char(',')))
                                    .toStdString());
}

void RecordSource::refresh() {
    if (collection_ != nullptr) {
        if (!collection_->isOpen())
            throw DbError(-1, Tr::tr("No collection is open."), path_);
    } else if (!db_.isOpen() || db_.path() != path_) {
        close();
        db_ = Database(path_, Database::Mode::ReadWrite);
    }
    mode_ = EditMode::None;
    buffer_.clear();
    changed_.clear();
    blockStart_ = -1;
    block_.clear();
    describe();
    Statement keyset = database().prepare(keysetSql().toStdString());
    keyset.bindAll(params_);
    std::vector<qint64> keys;
    while (keyset.step())
        keys.push_back(keyset.int64(0));
    keys_ = std::move(keys);
    ++keysetChanges_;
    rereadSuperseded_ = reread_ != nullptr; // what it reads is no newer than this
    deleted_ = false;
    pos_ = keys_.empty() ? -1 : 0;
    emit refreshed();
    emit currentChanged();
    emit editModeChanged();
}

QString RecordSource::fieldName(int field) const {
    return fields_.at(static_cast<size_t>(field)).name;
}

int RecordSource::fieldIndex(QStringView name) const {
    for (size_t i = 0; i < fields_.size(); ++i)
        if (name.compare(fields_[i].name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

ColumnKind RecordSource::fieldKind(int field) const {
    return fields_.at(static_cast<size_t>(field)).kind;
}

bool RecordSource::isFieldWritable(int field) const {
    return field != idField_ && !fields_.at(static_cast<size_t>(field)).origin.isEmpty();
}

int RecordSource::absolutePosition() const {
    if (deleted_ || pos_ < 0 || pos_ >= recordCount())
        return -1;
    return pos_;
}

bool RecordSource::isBOF() const {
    return keys_.empty() || pos_ < 0;
}

bool RecordSource::isEOF() const {
    return keys_.empty() || pos_ >= recordCount();
}

void RecordSource::retryFailedRead() const {
    if (blockFailed_) {
        blockFailed_ = false;
        blockStart_ = -1;
    }
}

void RecordSource::setCurrent(int position) {
    retryFailedRead();
    deleted_ = false;
    pos_ = position;
    emit currentChanged();
}

void RecordSource::moveFirst() {
    setCurrent(keys_.empty() ? -1 : 0);
}

void RecordSource::moveLast() {
    setCurrent(recordCount() - 1);
}

void RecordSource::movePrevious() {
    if (keys_.empty())
        return setCurrent(-1);
    setCurrent(std::max(-1, pos_ - 1));
}

void RecordSource::moveNext() {
    if (keys_.empty())
        return setCurrent(-1);
    // After a deletion the successor already stands at the deleted row's place.
    setCurrent(std::min(recordCount(), deleted_ ? pos_ : pos_ + 1));
}

void RecordSource::move(int position) {
    if (keys_.empty())
        return setCurrent(-1);
    setCurrent(std::clamp(position, 0, recordCount() - 1));
}

int RecordSource::rowOfId(qint64 id) const {
    const auto it = std::find(keys_.begin(), keys_.end(), id);
    return it == keys_.end() ? -1 : static_cast<int>(it - keys_.begin());
}

void RecordSource::loadBlock(int row) const {
    const int start = row - row % BlockSize;
    if (start == blockStart_)
        return;
    const int end = std::min(recordCount(), start + BlockSize);
    fetch_.reset();
    for (int i = 0; i < BlockSize; ++i)
        fetch_.bind(i + 1,
                    start + i < end ? QVariant(keys_[static_cast<size_t>(start + i)]) : QVariant());
    std::unordered_map<qint64, std::vector<QVariant>> rows;
    block_.assign(static_cast<size_t>(end - start), std::vector<QVariant>(fields_.size()));
    try {
        while (fetch_.step()) {
            std::vector<QVariant> values(fields_.size());
            for (size_t f = 0; f < fields_.size(); ++f)
                values[f] = fetch_.value(static_cast<int>(f) + 1);
            rows.emplace(fetch_.int64(0), std::move(values));
        }
    } catch (const DbError&) {
        // The rows stand empty until the next move or edit tries again, so that a file
        // locked by another program costs one wait, not one for every value shown.
        blockStart_ = start;
        blockFailed_ = true;
        throw;
    }
    fetch_.reset();
    for (int i = start; i < end; ++i) {
        auto it = rows.find(keys_[static_cast<size_t>(i)]);
        if (it != rows.end()) // a row deleted elsewhere shows empty
            block_[static_cast<size_t>(i - start)] = std::move(it->second);
    }
    blockStart_ = start;
}

void RecordSource::invalidateRow(int row) const {
    if (blockStart_ >= 0 && row >= blockStart_ && row < blockStart_ + BlockSize)
        blockStart_ = -1;
}

QVariant RecordSource::valueAt(int row, int field) const {
    if (row < 0 || row >= recordCount() || field < 0 || field >= fieldCount())
        return {};
    loadBlock(row);
    return block_[static_cast<size_t>(row - blockStart_)][static_cast<size_t>(field)];
}

QVariant RecordSource::value(int field) const {
    if (mode_ != EditMode::None && field >= 0 && field < fieldCount())
        return buffer_[static_cast<size_t>(field)];
    return valueAt(absolutePosition(), field);
}

QVariant RecordSource::value(QStringView name) const {
    return value(fieldIndex(name));
}

void RecordSource::setValue(int field, const QVariant& value) {
    if (mode_ == EditMode::None)
        throw DbError(-1, Tr::tr("The record is not being edited."), path_);
    if (field < 0 || field >= fieldCount() || !isFieldWritable(field))
        throw DbError(-1, Tr::tr("The field cannot be changed."), path_);
    const auto f = static_cast<size_t>(field);
    const QVariant stored = mode_ == EditMode::Edit ? valueAt(pos_, field) : QVariant();
    buffer_[f] = value;
    changed_[f] = !sameStoredValue(stored, value);
}

void RecordSource::setValue(QStringView name, const QVariant& value) {
    setValue(fieldIndex(name), value);
}

bool RecordSource::isModified() const {
    return mode_ == EditMode::AddNew ||
           std::find(changed_.begin(), changed_.end(), true) != changed_.end();
}

void RecordSource::noCurrent() const {
    throw DbError(-1, Tr::tr("There is no current record."), path_);
}

void RecordSource::edit() {
    if (!hasCurrent())
        noCurrent();
    retryFailedRead();
    buffer_.assign(fields_.size(), QVariant());
    for (int f = 0; f < fieldCount(); ++f)
        buffer_[static_cast<size_t>(f)] = valueAt(pos_, f);
    changed_.assign(fields_.size(), false);
    mode_ = EditMode::Edit;
    emit editModeChanged();
}

void RecordSource::addNew() {
    if (!isOpen())
        noCurrent();
    buffer_.assign(fields_.size(), QVariant());
    changed_.assign(fields_.size(), false);
    mode_ = EditMode::AddNew;
    emit editModeChanged();
}

void RecordSource::cancelUpdate() {
    if (mode_ == EditMode::None)
        return;
    mode_ = EditMode::None;
    buffer_.clear();
    changed_.clear();
    emit editModeChanged();
    emit currentChanged();
}

void RecordSource::update(const AlsoWrite& alsoWrite) {
    if (mode_ == EditMode::None)
        return;
    QStringList columns;
    QVariantList values;
    for (size_t f = 0; f < fields_.size(); ++f) {
        if (changed_[f]) {
            columns << quoteIdentifier(fields_[f].origin);
            values << buffer_[f];
        }
    }
    const Database& db = database();
    const QString table = quoteIdentifier(baseTable_);
    if (mode_ == EditMode::Edit) {
        const qint64 id = keys_[static_cast<size_t>(pos_)];
        QVariantList before;
        QVariantList after;
        std::vector<HistoryStep> linked;
        if (!columns.isEmpty() || alsoWrite) {
            faultPoint("update.before");
            Transaction tx(db);
            before = baseRow(id);
            if (!columns.isEmpty()) {
                Statement update = db.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE ID = ?")
                                                  .arg(table, columns.join(QLatin1String(" = ?, ")))
                                                  .toStdString());
                update.bindAll(values);
                update.bind(static_cast<int>(values.size()) + 1, id);
                update.step();
                if (db.changes() != 1)
                    throw DbError(-1, Tr::tr("The record was deleted by another window."), path_);
            }
            if (alsoWrite)
                linked = alsoWrite(db, id);
            after = baseRow(id);
            faultPoint("update.uncommitted");
            tx.commit();
            faultPoint("update.committed");
            invalidateRow(pos_);
        }
        mode_ = EditMode::None;
        buffer_.clear();
        changed_.clear();
        emit rowChanged(pos_);
        // A cover alone is a step of its own; an edit that wrote nothing is none.
        if (!columns.isEmpty() || !linked.empty())
            recordStep(columns.isEmpty() ? HistoryStep::Action::Cover : HistoryStep::Action::Save,
                       id, std::move(before), std::move(after), std::move(linked));
    } else {
        faultPoint("insert.before");
        Transaction tx(db);
        QString sql = columns.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                                        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                              .arg(table, columns.join(QLatin1String(", ")),
                                                   QStringList(columns.size(), QStringLiteral("?"))
                                                       .join(QLatin1String(", ")));
        Statement insert = db.prepare(sql.toStdString());
        insert.bindAll(values);
        insert.step();
        const qint64 id = db.lastInsertId();
        std::vector<HistoryStep> linked =
            alsoWrite ? alsoWrite(db, id) : std::vector<HistoryStep>{};
        QVariantList after = baseRow(id);
        faultPoint("insert.uncommitted");
        tx.commit();
        faultPoint("insert.committed");
        mode_ = EditMode::None;
        buffer_.clear();
        changed_.clear();
        keys_.push_back(id); // a new row joins the end until the next requery
        ++keysetChanges_;
        invalidateRow(recordCount() - 1); // the cached block may end just before it
        emit rowAppended(recordCount() - 1);
        setCurrent(recordCount() - 1);
        recordStep(HistoryStep::Action::Add, id, {}, std::move(after), std::move(linked));
    }
    emit editModeChanged();
}

void RecordSource::remove() {
    if (!hasCurrent() || mode_ != EditMode::None)
        noCurrent();
    const Database& db = database();
    const qint64 id = keys_[static_cast<size_t>(pos_)];
    faultPoint("delete.before");
    Transaction tx(db);
    QVariantList before = baseRow(id);
    std::vector<HistoryStep> linked;
    if (collection_ != nullptr)
        linked = History::deletedWith(db, baseTable_, id);
    Statement remove = db.prepare(QStringLiteral("DELETE FROM %1 WHERE ID = ?")
                                      .arg(quoteIdentifier(baseTable_))
                                      .toStdString());
    remove.bind(1, id);
    remove.step();
    faultPoint("delete.uncommitted");
    tx.commit();
    faultPoint("delete.committed");
    removeKey(pos_);
    deleted_ = true;
    emit currentChanged();
    recordStep(HistoryStep::Action::Delete, id, std::move(before), {}, std::move(linked));
}

void RecordSource::removeKey(int row) {
    ++keysetChanges_;
    keys_.erase(keys_.begin() + row);
    blockStart_ = -1;
    emit rowRemoved(row);
}

bool RecordSource::findFirst(const QString& condition, const QVariantList& params) {
    const auto run = [&](const QString& sql) {
        Statement stmt = database().prepare(sql.toStdString());
        stmt.bindAll(params_);
        stmt.bindAll(params, static_cast<int>(params_.size()) + 1);
        return stmt.step() ? stmt.value(0) : QVariant();
    };
    // Whether any row matches needs no order, so the engine can answer it from an index
    // on the condition's column; only then is the source walked in its order.
    if (run(QStringLiteral("SELECT EXISTS (SELECT 1 FROM (%1) WHERE %2)")
                .arg(sourceSql_, condition))
            .toInt() == 0)
        return false;
    const QVariant id = run(QStringLiteral("SELECT %1 FROM (%2) WHERE %3 LIMIT 1")
                                .arg(quoteIdentifier(fields_[static_cast<size_t>(idField_)].name),
                                     sourceSql_, condition));
    const int row = id.isValid() ? rowOfId(id.toLongLong()) : -1;
    if (row < 0)
        return false;
    setCurrent(row);
    return true;
}

// The whole row of the base table, read in the write's own transaction, so the step holds
// exactly what the file held; nothing is read outside a collection, which keeps no history.
QVariantList RecordSource::baseRow(qint64 id) {
    if (collection_ == nullptr)
        return {};
    if (baseColumns_.isEmpty())
        baseColumns_ = History::columnsOf(database(), baseTable_);
    return History::readRow(database(), baseTable_, baseColumns_, id);
}

void RecordSource::recordStep(HistoryStep::Action action, qint64 id, QVariantList before,
                              QVariantList after, std::vector<HistoryStep> linked) {
    if (collection_ == nullptr || (before.isEmpty() && after.isEmpty()))
        return;
    collection_->recordWrite({action,
                              baseTable_,
                              id,
                              baseColumns_,
                              std::move(before),
                              std::move(after),
                              std::move(linked),
                              {}});
}

// The place of the row `id` among the rows, by halving: the source itself, asked for the
// row and one other by ID, returns the two in its order. Each question is two lookups by
// ID, so a million rows cost about twenty of them instead of a requery.
int RecordSource::orderedPlace(qint64 id) {
    const QString idName = quoteIdentifier(fields_[static_cast<size_t>(idField_)].name);
    Statement pair = database().prepare(QStringLiteral("SELECT %1 FROM (%2) WHERE %1 IN (?, ?)")
                                            .arg(idName, sourceSql_)
                                            .toStdString());
    const auto inOrder = [&](qint64 first, qint64 second) {
        pair.reset();
        pair.bindAll(params_);
        pair.bind(static_cast<int>(params_.size()) + 1, first);
        pair.bind(static_cast<int>(params_.size()) + 2, second);
        QList<qint64> found;
        while (pair.step())
            found << pair.int64(0);
        return found;
    };
    if (!inOrder(id, id).contains(id))
        return -1; // gone, or no longer in the source
    int low = 0;
    int high = recordCount();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        const QList<qint64> found = inOrder(id, keys_[static_cast<size_t>(middle)]);
        // A row deleted elsewhere is not found; the search passes over it.
        if (found.size() == 2 && found.first() == id)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

void RecordSource::placeRow(qint64 id) {
    retryFailedRead();
    const int old = rowOfId(id);
    if (old >= 0)
        removeKey(old);
    const int row = orderedPlace(id);
    if (row >= 0) {
        keys_.insert(keys_.begin() + row, id);
        ++keysetChanges_;
        blockStart_ = -1;
        emit rowInserted(row);
        setCurrent(row);
    } else if (old >= 0 || deleted_) { // gone: the row that took its place is current
        const int at = old >= 0 ? old : pos_;
        setCurrent(recordCount() == 0 ? -1 : std::min(at, recordCount() - 1));
    }
}

void RecordSource::follow(const CollectionChange& change) {
    if (!isOpen() || fields_.empty() || change.table.compare(baseTable_, Qt::CaseInsensitive) != 0)
        return;
    try {
        followRows(change);
    } catch (const DbError&) {
        // The write itself was committed; rows that cannot be read now show empty and are
        // read again at the next move or requery.
        blockStart_ = -1;
    }
}

void RecordSource::followRows(const CollectionChange& change) {
    retryFailedRead();
    if (change.many) {
        if (mode_ != EditMode::None)
            return; // the edit keeps its rows; the next requery reads them anew
        rereadInBackground();
        return;
    }
    const qint64 current = hasCurrent() ? keys_[static_cast<size_t>(pos_)] : -1;
    for (qint64 id : change.removed)
        if (const int row = rowOfId(id); row >= 0) {
            removeKey(row);
            if (id == current) { // its successor stands at its place, as after a deletion
                deleted_ = true;
                pos_ = row;
                emit currentChanged();
            } else if (row < pos_) {
                --pos_;
            }
        }
    for (qint64 id : change.added)
        if (rowOfId(id) < 0)
            if (const int row = orderedPlace(id); row >= 0) {
                keys_.insert(keys_.begin() + row, id);
                ++keysetChanges_;
                blockStart_ = -1;
                if (row <= pos_ && pos_ >= 0)
                    ++pos_;
                emit rowInserted(row);
            }
    for (qint64 id : change.changed + change.covers)
        if (const int row = rowOfId(id); row >= 0) {
            invalidateRow(row);
            emit rowChanged(row);
        }
}

QString RecordSource::keysetSql() const {
    return QStringLiteral("SELECT %1 FROM (%2)")
        .arg(quoteIdentifier(fields_[static_cast<size_t>(idField_)].name), sourceSql_);
}

// A million rows take longer to list than the window's thread may be kept: they are read on
// a connection of the collection's that only reads, while the rows shown stay as they were.
void RecordSource::rereadInBackground() {
    reread_ = std::make_unique<BackgroundTask>();
    rereadFrom_ = keysetChanges_;
    rereadSuperseded_ = false;
    connect(reread_.get(), &BackgroundTask::finished, this, &RecordSource::takeReread);
    reread_->start([collection = collection_, sql = keysetSql().toStdString(),
                    params = params_](TaskControl&) {
        const Database db = collection->openReader();
        Statement keyset = db.prepare(sql);
        keyset.bindAll(params);
        std::vector<qint64> keys;
        while (keyset.step())
            keys.push_back(keyset.int64(0));
        return keys;
    });
}

void RecordSource::takeReread() {
    // It sent this call, so it goes once the call is over.
    BackgroundTask* task = reread_.release();
    task->deleteLater();
    // An edit begun meanwhile keeps its rows, as it does when many change during it.
    if (rereadSuperseded_ || mode_ != EditMode::None)
        return;
    if (rereadFrom_ != keysetChanges_) {
        rereadInBackground(); // rows came or went here since: read them again
        return;
    }
    std::vector<qint64> keys;
    try {
        keys = task->result<std::vector<qint64>>();
    } catch (const DbError&) {
        return; // the rows shown stay; the next requery reads them anew
    }
    const qint64 current = hasCurrent() ? keys_[static_cast<size_t>(pos_)] : -1;
    keys_ = std::move(keys);
    ++keysetChanges_;
    blockStart_ = -1;
    deleted_ = false;
    const int row = rowOfId(current);
    pos_ = row >= 0 ? row : (keys_.empty() ? -1 : std::min(std::max(pos_, 0), recordCount() - 1));
    emit refreshed();
    emit currentChanged();
}

void requeryRecordSource(RecordSource& data, const QString& source, const QVariantList& params) {
    data.setRecordSource(source, params);
    data.refresh();
}

} // namespace pulpora
