/*
 * Shows the result of a saved table, a view or SQL text as a list of rows with a current position,
 * one edit buffer and change signals. Refresh() must come first: it works out the columns and base
 * table, then reads just the IDs, in source order, into keys_. Values come later, a block of rows
 * at a time, looked up by ID in the base table. Edit() or AddNew() fills the buffer, setValue()
 * changes it, and Update() writes it in a transaction. Writes then patch keys_ and drop the cached
 * block, so the list stays usable without a requery.
 */
#include "data/RecordSource.h"

#include "data/FaultPoint.h"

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

// Decides whether setValue() marks a field as changed. Null equals only null. Whole numbers and
// doubles compare by value, so 5 and 5.0 are the same, but text "5" and the number 5 differ
// because their types do.
bool sameValue(const QVariant& a, const QVariant& b) {
    const bool aNull = !a.isValid() || a.isNull();
    const bool bNull = !b.isValid() || b.isNull();
    if (aNull || bNull)
        return aNull == bNull;
    const auto numeric = [](const QVariant& v) {
        const int t = v.typeId();
        return t == QMetaType::LongLong || t == QMetaType::Int || t == QMetaType::Double;
    };
    if (numeric(a) && numeric(b))
        return a.toDouble() == b.toDouble();
    return a.toString() == b.toString() && a.typeId() == b.typeId();
}

// The text is later placed inside "SELECT ... FROM (...)", where a semicolon would end the
// statement too early. Trimming again after each cut also handles "SELECT 1 ; ;", which becomes
// "SELECT 1".
QString withoutTrailingSemicolon(QString sql) {
    sql = sql.trimmed();
    while (sql.endsWith(QLatin1Char(';')))
        sql = sql.chopped(1).trimmed();
    return sql;
}

} // namespace

RecordSource::RecordSource(QObject* parent) : QObject(parent) {}

RecordSource::~RecordSource() = default;

// A different path drops the connection and the rows at once; the new file is opened by the next
// Refresh().
void RecordSource::setDatabaseName(const QString& path) {
    if (path != path_)
        close();
    path_ = path;
}

// Stores the request and nothing more. The SQL in use is still that of the last Refresh(), while
// FindFirst() and orderedPlace() bind params_ to it, so a Refresh() has to follow before either is
// called.
void RecordSource::setRecordSource(const QString& source, const QVariantList& params) {
    source_ = source;
    params_ = params;
}

void RecordSource::close() {
    // The statement goes before its connection, since SQLite does not finish closing a connection
    // that still has live statements.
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
    const QVariant saved =
        db_.scalar("SELECT name FROM sqlite_master WHERE type IN ('view','table') AND name = ? "
                   "COLLATE NOCASE",
                   {source_});
    // The name as stored in the file is used, not as typed, because the lookup ignores case.
    sourceSql_ = saved.isValid()
                     ? QStringLiteral("SELECT * FROM ") + quoteIdentifier(saved.toString())
                     : withoutTrailingSemicolon(source_);
    // Preparing is enough to learn the columns; the query is not run here.
    Statement shape = db_.prepare(sourceSql_.toStdString());
    fields_.clear();
    baseTable_.clear();
    // Belongs to the previous base table; baseRow() fills it again when it is next needed.
    baseColumns_.clear();
    idField_ = -1;
    for (int i = 0; i < shape.columnCount(); ++i) {
        Field f;
        f.name = shape.columnName(i);
        const QString table = shape.tableName(i);
        // The first table that supplies a column becomes the base table, the one that is read and
        // written. Expressions and columns of other tables keep an empty origin, which makes them
        // read-only and, through fetch_, null in every block.
        if (!table.isEmpty() && (baseTable_.isEmpty() || baseTable_ == table)) {
            baseTable_ = table;
            f.origin = shape.originName(i);
        }
        if (baseTable_.compare(QLatin1String(ComicsTable), Qt::CaseInsensitive) == 0)
            f.kind = columnKind(f.origin.isEmpty() ? f.name : f.origin);
        // The first column that comes from the base table's ID is the key, whatever alias the
        // query gives it.
        if (f.origin.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0 && idField_ < 0) {
            idField_ = i;
            f.kind = ColumnKind::Id;
        }
        fields_.push_back(std::move(f));
    }
    // Rows are read, saved, deleted and found again by ID, so a source without one is refused.
    if (idField_ < 0)
        throw DbError(-1, Tr::tr("The record source \"%1\" has no ID column.").arg(source_), path_);
    // NULL stands in for columns without an origin so that positions stay aligned: field f is at
    // result column f + 1, after the leading ID.
    QStringList columns;
    for (const Field& f : fields_)
        columns << (f.origin.isEmpty() ? QStringLiteral("NULL") : quoteIdentifier(f.origin));
    // The number of marks is fixed so one prepared statement serves blocks of any length;
    // loadBlock() binds null to the spare ones, and null matches no ID.
    QStringList marks;
    for (int i = 0; i < BlockSize; ++i)
        marks << QStringLiteral("?");
    fetch_ = db_.prepare(QStringLiteral("SELECT ID, %1 FROM %2 WHERE ID IN (%3)")
                             .arg(columns.join(QLatin1String(", ")), quoteIdentifier(baseTable_),
                                  marks.join(QLatin1Char(',')))
                             .toStdString());
}

void RecordSource::Refresh() {
    if (!db_.isOpen() || db_.path() != path_) {
        close();
        db_ = Database(path_, Database::Mode::ReadWrite);
    }
    // A pending edit is dropped here without being written.
    mode_ = EditMode::None;
    buffer_.clear();
    changed_.clear();
    blockStart_ = -1;
    block_.clear();
    describe();
    Statement keyset = db_.prepare(
        QStringLiteral("SELECT %1 FROM (%2)")
            .arg(quoteIdentifier(fields_[static_cast<size_t>(idField_)].name), sourceSql_)
            .toStdString());
    keyset.bindAll(params_);
    // Collected apart and moved in at the end, so a read that fails midway leaves keys_ as it was.
    std::vector<qint64> keys;
    while (keyset.step())
        keys.push_back(keyset.int64(0));
    keys_ = std::move(keys);
    deleted_ = false;
    pos_ = keys_.empty() ? -1 : 0;
    emit refreshed();
    emit currentChanged();
    emit editModeChanged();
}

QString RecordSource::fieldName(int field) const {
    return fields_.at(static_cast<size_t>(field)).name;
}

// Ignores case, and the first of several equal names wins. An unknown name gives -1, which value()
// answers with an empty value and setValue() with an error.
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

// Gives -1 before the first row, after the last, and on a row just deleted until the next move.
// value() passes this on to valueAt(), which returns an empty value for it.
int RecordSource::AbsolutePosition() const {
    if (deleted_ || pos_ < 0 || pos_ >= RecordCount())
        return -1;
    return pos_;
}

bool RecordSource::isBOF() const {
    return keys_.empty() || pos_ < 0;
}

bool RecordSource::isEOF() const {
    return keys_.empty() || pos_ >= RecordCount();
}

// After a failed read the block counts as loaded, with empty rows. Forgetting its start makes the
// next loadBlock() ask the file again.
void RecordSource::retryFailedRead() const {
    if (blockFailed_) {
        blockFailed_ = false;
        blockStart_ = -1;
    }
}

// Does not check the range: callers pass -1 (before the first row) up to RecordCount() (after the
// last). It signals even when the position stays the same, since the row there may be another one.
void RecordSource::setCurrent(int position) {
    retryFailedRead();
    deleted_ = false;
    pos_ = position;
    emit currentChanged();
}

void RecordSource::MoveFirst() {
    setCurrent(keys_.empty() ? -1 : 0);
}

void RecordSource::MoveLast() {
    setCurrent(RecordCount() - 1);
}

void RecordSource::MovePrevious() {
    if (keys_.empty())
        return setCurrent(-1);
    setCurrent(std::max(-1, pos_ - 1));
}

void RecordSource::MoveNext() {
    if (keys_.empty())
        return setCurrent(-1);
    // After a deletion the successor already stands at the deleted row's place.
    setCurrent(std::min(RecordCount(), deleted_ ? pos_ : pos_ + 1));
}

void RecordSource::Move(int position) {
    if (keys_.empty())
        return setCurrent(-1);
    setCurrent(std::clamp(position, 0, RecordCount() - 1));
}

int RecordSource::rowOfId(qint64 id) const {
    const auto it = std::find(keys_.begin(), keys_.end(), id);
    return it == keys_.end() ? -1 : static_cast<int>(it - keys_.begin());
}

// Loads the block that holds `row`, which must be a valid row. Were BlockSize 100 with 250 rows,
// row 230 would give start 200 and end 250, and the last 50 marks would be bound to null.
void RecordSource::loadBlock(int row) const {
    const int start = row - row % BlockSize;
    if (start == blockStart_)
        return;
    const int end = std::min(RecordCount(), start + BlockSize);
    // SQLite takes new bindings only on a reset statement; this also clears up after a step that
    // threw last time.
    fetch_.reset();
    for (int i = 0; i < BlockSize; ++i)
        fetch_.bind(i + 1,
                    start + i < end ? QVariant(keys_[static_cast<size_t>(start + i)]) : QVariant());
    // An IN lookup returns rows in no promised order, so they are gathered by ID and then laid out
    // in the order of keys_.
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
    if (row < 0 || row >= RecordCount() || field < 0 || field >= fieldCount())
        return {};
    loadBlock(row);
    return block_[static_cast<size_t>(row - blockStart_)][static_cast<size_t>(field)];
}

// During an edit the buffer answers, so unsaved values show; valueAt() gives what was read from
// the file.
QVariant RecordSource::value(int field) const {
    if (mode_ != EditMode::None && field >= 0 && field < fieldCount())
        return buffer_[static_cast<size_t>(field)];
    return valueAt(AbsolutePosition(), field);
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
    // The comparison is with the stored row, not the buffer, so typing the old value back clears
    // the mark. For a new row it is with null: a field set to null stays out of the INSERT and
    // gets the column's default.
    const QVariant stored = mode_ == EditMode::Edit ? valueAt(pos_, field) : QVariant();
    buffer_[f] = value;
    changed_[f] = !sameValue(stored, value);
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

void RecordSource::Edit() {
    if (!hasCurrent())
        noCurrent();
    // Values left empty by a failed read must not become the start of an edit. If reading fails
    // again, the error leaves before mode_ changes.
    retryFailedRead();
    buffer_.assign(fields_.size(), QVariant());
    for (int f = 0; f < fieldCount(); ++f)
        buffer_[static_cast<size_t>(f)] = valueAt(pos_, f);
    changed_.assign(fields_.size(), false);
    mode_ = EditMode::Edit;
    emit editModeChanged();
}

void RecordSource::AddNew() {
    if (!db_.isOpen())
        noCurrent();
    buffer_.assign(fields_.size(), QVariant());
    changed_.assign(fields_.size(), false);
    mode_ = EditMode::AddNew;
    emit editModeChanged();
}

void RecordSource::CancelUpdate() {
    if (mode_ == EditMode::None)
        return;
    mode_ = EditMode::None;
    buffer_.clear();
    changed_.clear();
    emit editModeChanged();
    emit currentChanged();
}

void RecordSource::Update() {
    if (mode_ == EditMode::None)
        return;
    QStringList columns;
    QVariantList values;
    // Only changed columns are written, so what another program stored in the other columns is
    // kept.
    for (size_t f = 0; f < fields_.size(); ++f) {
        if (changed_[f]) {
            columns << quoteIdentifier(fields_[f].origin);
            values << buffer_[f];
        }
    }
    const QString table = quoteIdentifier(baseTable_);
    if (mode_ == EditMode::Edit) {
        if (!columns.isEmpty()) {
            const qint64 id = keys_[static_cast<size_t>(pos_)];
            faultPoint("update.before");
            Transaction tx(db_);
            QVariantList before = baseRow(id);
            // The join puts " = ?, " between names and the template adds the last " = ?". With
            // columns A and B the marks are A, B and ID, so the ID is bound at 3.
            Statement update = db_.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE ID = ?")
                                               .arg(table, columns.join(QLatin1String(" = ?, ")))
                                               .toStdString());
            update.bindAll(values);
            update.bind(static_cast<int>(values.size()) + 1, id);
            update.step();
            // No row with this ID is left to change. The error leaves before the commit and before
            // the buffer is cleared, so the edit stays open with its values.
            if (db_.changes() != 1)
                throw DbError(-1, Tr::tr("The record was deleted by another window."), path_);
            QVariantList after = baseRow(id);
            faultPoint("update.uncommitted");
            tx.commit();
            faultPoint("update.committed");
            invalidateRow(pos_);
            recordStep(HistoryStep::Action::Save, id, std::move(before), std::move(after));
        }
        mode_ = EditMode::None;
        buffer_.clear();
        changed_.clear();
        emit rowChanged(pos_);
    } else {
        faultPoint("insert.before");
        Transaction tx(db_);
        QString sql = columns.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                                        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                              .arg(table, columns.join(QLatin1String(", ")),
                                                   QStringList(columns.size(), QStringLiteral("?"))
                                                       .join(QLatin1String(", ")));
        Statement insert = db_.prepare(sql.toStdString());
        insert.bindAll(values);
        insert.step();
        const qint64 id = db_.lastInsertId();
        QVariantList after = baseRow(id);
        faultPoint("insert.uncommitted");
        tx.commit();
        faultPoint("insert.committed");
        recordStep(HistoryStep::Action::Add, id, {}, std::move(after));
        // The edit ends before the signals go out, so a listener calling value() gets the stored
        // row rather than the buffer.
        mode_ = EditMode::None;
        buffer_.clear();
        changed_.clear();
        keys_.push_back(id);              // a new row joins the end until the next requery
        invalidateRow(RecordCount() - 1); // the cached block may end just before it
        emit rowAppended(RecordCount() - 1);
        setCurrent(RecordCount() - 1);
    }
    emit editModeChanged();
}

void RecordSource::Delete() {
    if (!hasCurrent() || mode_ != EditMode::None)
        noCurrent();
    const qint64 id = keys_[static_cast<size_t>(pos_)];
    faultPoint("delete.before");
    Transaction tx(db_);
    QVariantList before = baseRow(id);
    // Gathered before the DELETE, while the row is still in the file.
    std::vector<HistoryStep> linked;
    if (history_ != nullptr)
        linked = History::deletedWith(db_, baseTable_, id);
    Statement remove = db_.prepare(QStringLiteral("DELETE FROM %1 WHERE ID = ?")
                                       .arg(quoteIdentifier(baseTable_))
                                       .toStdString());
    remove.bind(1, id);
    remove.step();
    faultPoint("delete.uncommitted");
    tx.commit();
    faultPoint("delete.committed");
    recordStep(HistoryStep::Action::Delete, id, std::move(before), {}, std::move(linked));
    const int row = pos_;
    keys_.erase(keys_.begin() + row);
    // Rows after the deleted one move up by one, so the whole block is stale. pos_ stays: after
    // deleting row 2, MoveNext() goes to 2 again, where the former row 3 now is.
    blockStart_ = -1;
    deleted_ = true;
    emit rowRemoved(row);
    emit currentChanged();
}

// Moves to the first match and returns true. The current row stays when nothing matches or when
// the match is not in keys_, such as a row added elsewhere since the last Refresh().
bool RecordSource::FindFirst(const QString& condition, const QVariantList& params) {
    const auto run = [&](const QString& sql) {
        Statement stmt = db_.prepare(sql.toStdString());
        stmt.bindAll(params_);
        // The source's marks come first in the text, so the condition's values are bound after
        // them.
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
// exactly what the file held; nothing is read when no history is kept.
QVariantList RecordSource::baseRow(qint64 id) {
    if (history_ == nullptr)
        return {};
    if (baseColumns_.isEmpty())
        baseColumns_ = History::columnsOf(db_, baseTable_);
    return History::readRow(db_, baseTable_, baseColumns_, id);
}

void RecordSource::recordStep(HistoryStep::Action action, qint64 id, QVariantList before,
                              QVariantList after, std::vector<HistoryStep> linked) {
    // With both images empty there is nothing to undo or redo, so no step is kept.
    if (history_ == nullptr || (before.isEmpty() && after.isEmpty()))
        return;
    history_->record({action, baseTable_, id, baseColumns_, std::move(before), std::move(after),
                      std::move(linked)});
}

// The place of the row `id` among the rows, by halving: the source itself, asked for the
// row and one other by ID, returns the two in its order. Each question is two lookups by
// ID, so a million rows cost about twenty of them instead of a requery.
int RecordSource::orderedPlace(qint64 id) {
    const QString idName = quoteIdentifier(fields_[static_cast<size_t>(idField_)].name);
    Statement pair = db_.prepare(QStringLiteral("SELECT %1 FROM (%2) WHERE %1 IN (?, ?)")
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
    // Both marks get the same ID, so this asks just whether the source still yields the row.
    if (!inOrder(id, id).contains(id))
        return -1; // gone, or no longer in the source
    // Needs keys_ in source order and without `id` itself. For keys 10, 20, 30 and a row that
    // belongs after 20: middle 1 finds 20 first, so low becomes 2; middle 2 finds the row first,
    // so high becomes 2, the place returned.
    int low = 0;
    int high = RecordCount();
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

// Puts a row where the source now orders it, whether it is new to the list or already there. It is
// taken out first because orderedPlace() compares it with the others, and each signal is sent once
// keys_ matches it.
void RecordSource::placeRow(qint64 id) {
    retryFailedRead();
    const int old = rowOfId(id);
    if (old >= 0) {
        keys_.erase(keys_.begin() + old);
        blockStart_ = -1;
        emit rowRemoved(old);
    }
    const int row = orderedPlace(id);
    if (row >= 0) {
        keys_.insert(keys_.begin() + row, id);
        blockStart_ = -1;
        emit rowInserted(row);
        setCurrent(row);
    } else if (old >= 0) {
        // The row has left the source, so its successor becomes current, or the last row if it had
        // none: old place 4 with 4 rows left gives 3.
        setCurrent(RecordCount() == 0 ? -1 : std::min(old, RecordCount() - 1));
    }
}

void requeryRecordSource(RecordSource& data, const QString& source, const QVariantList& params) {
    data.setRecordSource(source, params);
    data.Refresh();
}

} // namespace pulpora
