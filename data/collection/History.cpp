#include "data/collection/History.h"

#include "data/engine/FaultPoint.h"

#include "data/collection/Columns.h"
#include "data/collection/CopyNames.h"
#include "data/collection/Covers.h"
#include "data/engine/Sqlite.h"
#include "data/engine/StoredValue.h"

#include <algorithm>
#include <cstring>

namespace pulpora {

namespace {

bool sameRow(const QVariantList& a, const QVariantList& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!sameStoredValue(a[i], b[i]))
            return false;
    return true;
}

// The ID and `columns` of the rows of `table` that `condition` picks.
Statement selectRows(const Database& db, const QString& table, const QStringList& columns,
                     const char* condition) {
    QStringList quoted;
    for (const QString& column : columns)
        quoted << quoteIdentifier(column);
    return db.prepare(
        QStringLiteral("SELECT ID, %1 FROM %2 WHERE %3")
            .arg(quoted.join(QLatin1String(", ")), quoteIdentifier(table), QLatin1String(condition))
            .toStdString());
}

QVariantList valuesAfterId(const Statement& row) {
    QVariantList values;
    values.reserve(row.columnCount() - 1);
    for (int i = 1; i < row.columnCount(); ++i)
        values << row.value(i);
    return values;
}

// An INSERT (or `verb`) of every one of `columns`, to bind their values to.
Statement insertStatement(const Database& db, const QString& table, const QStringList& columns,
                          const char* verb = "INSERT") {
    QStringList quoted;
    for (const QString& column : columns)
        quoted << quoteIdentifier(column);
    return db.prepare(
        QStringLiteral("%1 INTO %2 (%3) VALUES (%4)")
            .arg(QLatin1String(verb), quoteIdentifier(table), quoted.join(QLatin1String(", ")),
                 QStringList(quoted.size(), QStringLiteral("?")).join(QLatin1String(", ")))
            .toStdString());
}

QString valueText(const QVariant& value) {
    return value.isNull() ? QString() : value.toString().trimmed();
}

enum Tag : char { Null, Integer, Real, Text, Blob };

void putSize(QByteArray& out, quint64 size) {
    do { // seven bits at a time, the high bit saying that more follow
        out += char((size & 0x7f) | (size > 0x7f ? 0x80 : 0));
        size >>= 7;
    } while (size != 0);
}

quint64 takeSize(const char*& at) {
    quint64 size = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*at++);
        size |= quint64(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0)
            return size;
    }
}

void putBytes(QByteArray& out, Tag tag, const QByteArray& bytes) {
    out += tag;
    putSize(out, quint64(bytes.size()));
    out += bytes;
}

QByteArray takeBytes(const char*& at) {
    const quint64 size = takeSize(at);
    QByteArray bytes(at, qsizetype(size));
    at += size;
    return bytes;
}

template <typename T> void putFixed(QByteArray& out, Tag tag, T value) {
    out += tag;
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <typename T> T takeFixed(const char*& at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    at += sizeof value;
    return value;
}

QByteArray packed(const QVariantList& values) {
    QByteArray bytes;
    for (const QVariant& value : values) {
        if (!value.isValid() || value.isNull()) {
            bytes += Null;
            continue;
        }
        switch (value.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
            putFixed(bytes, Integer, value.toLongLong());
            break;
        case QMetaType::Double:
            putFixed(bytes, Real, value.toDouble());
            break;
        case QMetaType::QByteArray:
            putBytes(bytes, Blob, value.toByteArray());
            break;
        default:
            putBytes(bytes, Text, value.toString().toUtf8());
            break;
        }
    }
    return bytes;
}

QVariantList unpacked(const char* at, const char* end) {
    QVariantList values;
    while (at < end) {
        switch (*at++) {
        case Integer:
            values << QVariant(takeFixed<qint64>(at));
            break;
        case Real:
            values << QVariant(takeFixed<double>(at));
            break;
        case Text:
            values << QVariant(QString::fromUtf8(takeBytes(at)));
            break;
        case Blob:
            values << QVariant(takeBytes(at));
            break;
        default:
            values << QVariant();
            break;
        }
    }
    return values;
}

// Tells a row from any other it could have been changed into, within one run.
size_t fingerprint(QByteArrayView row) {
    return qHashBits(row.data(), size_t(row.size()), 0);
}

// Each row of a block of packed rows, each after its size, in turn.
template <typename Visit> void forEachPackedRow(const QByteArray& block, Visit visit) {
    const char* at = block.constData();
    const char* const end = at + block.size();
    while (at < end) {
        const auto size = qsizetype(takeSize(at));
        visit(QByteArrayView(at, size));
        at += size;
    }
}

} // namespace

// An empty row (no row at all) packs to nothing; a row of values never does.
StoredRow::StoredRow(const QVariantList& values) : bytes_(packed(values)) {
    bytes_.squeeze();
}

QVariantList StoredRow::values() const {
    return unpacked(bytes_.constData(), bytes_.constData() + bytes_.size());
}

AddedRows::AddedRows(const Database& db, const QString& table, const QStringList& columns,
                     qint64 above)
    : table_(table), columns_(columns) {
    Statement rows = selectRows(db, table, columns, "ID > ? ORDER BY ID");
    rows.bind(1, above);
    while (rows.step()) {
        ids_.push_back(rows.int64(0));
        const QByteArray row = packed(valuesAfterId(rows));
        fingerprints_.push_back(fingerprint(row));
    }
    ids_.shrink_to_fit();
    fingerprints_.shrink_to_fit();
}

std::optional<QByteArray> AddedRows::takeBack(const Database& db) const {
    QByteArray values;
    if (ids_.empty())
        return values;
    Statement rows = selectRows(db, table_, columns_, "ID BETWEEN ? AND ? ORDER BY ID");
    rows.bind(1, ids_.front());
    rows.bind(2, ids_.back());
    size_t next = 0;
    while (next < ids_.size() && rows.step()) {
        const qint64 id = rows.int64(0);
        if (id < ids_[next])
            continue; // a row another program added among them
        if (id > ids_[next])
            return std::nullopt; // deleted since
        const QByteArray row = packed(valuesAfterId(rows));
        if (fingerprint(row) != fingerprints_[next])
            return std::nullopt;
        putSize(values, quint64(row.size()));
        values += row;
        ++next;
    }
    if (next < ids_.size())
        return std::nullopt;
    Statement remove = db.prepare(
        QStringLiteral("DELETE FROM %1 WHERE ID = ?").arg(quoteIdentifier(table_)).toStdString());
    for (const qint64 id : ids_) {
        remove.bind(1, id);
        remove.step();
        remove.reset();
    }
    values.squeeze();
    return values;
}

bool AddedRows::bringBack(const Database& db) const {
    Statement insert = insertStatement(db, table_, columns_, "INSERT OR IGNORE");
    bool written = true;
    forEachPackedRow(values_, [&](QByteArrayView row) {
        if (!written)
            return;
        insert.bindAll(unpacked(row.data(), row.data() + row.size()));
        insert.step();
        written = db.changes() == 1; // else the ID is taken
        insert.reset();
    });
    return written;
}

void AddedRows::takenBack(QByteArray values) {
    values_ = std::move(values);
    fingerprints_ = {};
}

void AddedRows::broughtBack() {
    fingerprints_.reserve(ids_.size());
    forEachPackedRow(values_,
                     [&](QByteArrayView row) { fingerprints_.push_back(fingerprint(row)); });
    values_ = {};
}

QString HistoryStep::name() const {
    if (!caption.isEmpty())
        return caption;
    const QVariantList row = (after.isEmpty() ? before : after).values();
    if (table.compare(QLatin1String(ComicsTable), Qt::CaseInsensitive) == 0)
        return copyName(CopyDetails::fromRow(columns, row), {});
    // Any other table (the aliases): its first column, with its second in brackets.
    QStringList texts;
    for (qsizetype i = 0; i < columns.size() && i < row.size(); ++i)
        if (columns[i].compare(QLatin1String(column::Id), Qt::CaseInsensitive) != 0)
            texts << valueText(row[i]);
    if (texts.isEmpty())
        return {};
    if (texts.size() > 1 && !texts[1].isEmpty())
        return texts[0].isEmpty() ? texts[1] : QStringLiteral("%1 (%2)").arg(texts[0], texts[1]);
    return texts[0];
}

qsizetype HistoryStep::importedRows() const {
    qsizetype rows = std::count_if(linked.begin(), linked.end(),
                                   [&](const HistoryStep& row) { return row.table == table; });
    for (const AddedRows& block : added)
        if (block.table() == table)
            rows += block.size();
    return rows;
}

History::History(QObject* parent) : QObject(parent) {}

void History::record(HistoryStep step) {
    undone_.clear();
    done_.push_back(std::move(step));
    while (done_.size() > static_cast<size_t>(Capacity))
        done_.pop_front();
    emit recorded(done_.back());
    emit changed();
}

void History::clear() {
    done_.clear();
    undone_.clear();
    emit changed();
}

History::Outcome History::undo(const Database& db) {
    return apply(db, true);
}

History::Outcome History::redo(const Database& db) {
    return apply(db, false);
}

QStringList History::columnsOf(const Database& db, const QString& table) {
    Statement info = db.prepare("SELECT name FROM pragma_table_info(?) ORDER BY cid");
    info.bind(1, table);
    QStringList columns;
    while (info.step())
        columns << info.value(0).toString();
    return columns;
}

QVariantList History::readRow(const Database& db, const QString& table, const QStringList& columns,
                              qint64 id) {
    Statement read = selectRows(db, table, columns, "ID = ?");
    read.bind(1, id);
    return read.step() ? valuesAfterId(read) : QVariantList();
}

History::Outcome History::apply(const Database& db, bool undo) {
    std::deque<HistoryStep>& from = undo ? done_ : undone_;
    std::deque<HistoryStep>& to = undo ? undone_ : done_;
    if (from.empty())
        return Outcome::Nothing;
    HistoryStep& step = from.back();

    faultPoint("history.before");
    Transaction tx(db);
    // The row first when it comes back, its linked rows first when they go again (the
    // comic's deletion takes its cover along).
    bool applied = true;
    if (!undo)
        for (const HistoryStep& linked : step.linked)
            applied = applied && applyRow(db, linked, undo);
    if (step.action != HistoryStep::Action::Import)
        applied = applied && applyRow(db, step, undo);
    std::vector<QByteArray> takenBack;
    for (const AddedRows& rows : step.added) {
        if (!applied)
            break;
        if (!undo) {
            applied = rows.bringBack(db);
        } else if (std::optional<QByteArray> values = rows.takeBack(db)) {
            takenBack.push_back(std::move(*values));
        } else {
            applied = false;
        }
    }
    if (undo)
        for (const HistoryStep& linked : step.linked)
            applied = applied && applyRow(db, linked, undo);
    if (!applied) { // rolled back: nothing was changed
        from.pop_back();
        emit changed();
        return Outcome::Conflict;
    }
    faultPoint("history.uncommitted");
    tx.commit();
    faultPoint("history.committed");
    for (size_t i = 0; i < step.added.size(); ++i) {
        if (undo)
            step.added[i].takenBack(std::move(takenBack[i]));
        else
            step.added[i].broughtBack();
    }
    to.push_back(std::move(step));
    from.pop_back();
    emit changed();
    return Outcome::Done;
}

bool History::applyRow(const Database& db, const HistoryStep& step, bool undo) {
    const QVariantList expected = (undo ? step.after : step.before).values();
    const QVariantList wanted = (undo ? step.before : step.after).values();
    const QString table = quoteIdentifier(step.table);
    const QVariantList current = readRow(db, step.table, step.columns, step.id);
    if (!sameRow(current, expected))
        return false;
    if (wanted.isEmpty()) {
        Statement remove =
            db.prepare(QStringLiteral("DELETE FROM %1 WHERE ID = ?").arg(table).toStdString());
        remove.bind(1, step.id);
        remove.step();
    } else if (current.isEmpty()) {
        Statement insert = insertStatement(db, step.table, step.columns);
        insert.bindAll(wanted);
        insert.step();
    } else {
        // Only the columns the step changed are written.
        QStringList assignments;
        QVariantList values;
        for (qsizetype i = 0; i < step.columns.size(); ++i) {
            if (!sameStoredValue(current[i], wanted[i])) {
                assignments << quoteIdentifier(step.columns[i]) + QStringLiteral(" = ?");
                values << wanted[i];
            }
        }
        if (!assignments.isEmpty()) {
            Statement update = db.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE ID = ?")
                                              .arg(table, assignments.join(QLatin1String(", ")))
                                              .toStdString());
            update.bindAll(values);
            update.bind(static_cast<int>(values.size()) + 1, step.id);
            update.step();
        }
    }
    return true;
}

HistoryStep History::importStep(const Database& db, const QString& table, qint64 addedAbove,
                                const QList<Previous>& changed) {
    HistoryStep step{HistoryStep::Action::Import, table, 0, columnsOf(db, table), {}, {}, {}, {}};
    // The covers the import gave its new comics come first: taken back before their comics
    // (whose deletion would take them along), and brought back before them too.
    if (table.compare(QLatin1String(ComicsTable), Qt::CaseInsensitive) == 0)
        if (const QStringList covers = columnsOf(db, QLatin1String(CoversTable)); !covers.isEmpty())
            step.added.emplace_back(db, QLatin1String(CoversTable), covers, addedAbove);
    step.added.emplace_back(db, table, step.columns, addedAbove);
    for (const Previous& previous : changed) {
        QVariantList now = readRow(db, table, step.columns, previous.id);
        QVariantList before = now;
        for (qsizetype i = 0; i < previous.columns.size(); ++i) {
            const qsizetype at = step.columns.indexOf(previous.columns[i]);
            if (at >= 0 && i < previous.values.size())
                before[at] = previous.values[i];
        }
        step.linked.push_back({HistoryStep::Action::Save,
                               table,
                               previous.id,
                               step.columns,
                               std::move(before),
                               std::move(now),
                               {},
                               {}});
    }
    return step;
}

std::vector<HistoryStep> History::deletedWith(const Database& db, const QString& table, qint64 id) {
    std::vector<HistoryStep> rows;
    if (table.compare(QLatin1String(ComicsTable), Qt::CaseInsensitive) != 0)
        return rows;
    const QString covers = QLatin1String(CoversTable);
    const QStringList columns = columnsOf(db, covers);
    if (columns.isEmpty())
        return rows; // a collection of a version without covers
    QVariantList cover = readRow(db, covers, columns, id);
    if (!cover.isEmpty())
        rows.push_back(
            {HistoryStep::Action::Delete, covers, id, columns, std::move(cover), {}, {}, {}});
    return rows;
}

} // namespace pulpora
