#pragma once

#include "data/collection/Columns.h"
#include "data/collection/History.h"
#include "data/engine/BackgroundTask.h"
#include "data/engine/Sqlite.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <vector>

namespace pulpora {

class Collection;
struct CollectionChange;

// A dynaset over one database file: a record source (a saved view's name or an SQL
// text with bound parameters), the identifiers of its rows in the source's order, and a
// current row. Rows are read by identifier when asked for, through a small cache, and
// written to their base table by identifier, each write in one transaction.
// Values are in the form the file holds them (dates as ISO text, amounts as numbers).
class RecordSource : public QObject {
    Q_OBJECT
public:
    enum class EditMode { None, Edit, AddNew };

    explicit RecordSource(QObject* parent = nullptr);
    ~RecordSource() override;

    // The file is opened at the next refresh(), on a connection of the record source's own.
    void setDatabaseName(const QString& path);
    // Reads and writes through the open collection instead: each write becomes a step of
    // its history, and the rows follow every change the collection announces.
    void setCollection(Collection* collection);
    Collection* collection() const { return collection_; }
    QString databaseName() const { return path_; }
    void setRecordSource(const QString& source, const QVariantList& params = {});
    QString recordSource() const { return source_; }
    QVariantList parameters() const { return params_; }
    // The query the rows come from (a saved view's SELECT, or the SQL text), as of the
    // last refresh(); its parameters are parameters().
    QString sourceSql() const { return sourceSql_; }
    // Re-reads the rows; the first in the source's order becomes current.
    void refresh();
    // Releases the file; the next refresh() opens it again.
    void close();
    bool isOpen() const;
    const Database& database() const;

    int fieldCount() const { return static_cast<int>(fields_.size()); }
    QString fieldName(int field) const;
    int fieldIndex(QStringView name) const; // -1 when the source has no such field
    ColumnKind fieldKind(int field) const;
    bool isFieldWritable(int field) const;
    QString baseTable() const { return baseTable_; }

    int recordCount() const { return static_cast<int>(keys_.size()); }
    // The current row's place, or -1 when no row is current.
    int absolutePosition() const;
    bool hasCurrent() const { return absolutePosition() >= 0; }
    // BOF and EOF of the engine (EOF is a C library macro, hence the names).
    bool isBOF() const;
    bool isEOF() const;
    void moveFirst();
    void movePrevious();
    void moveNext();
    void moveLast();
    void move(int position); // clamped to the rows

    qint64 idAt(int row) const { return keys_.at(static_cast<size_t>(row)); }
    int rowOfId(qint64 id) const; // -1 when not in the rows
    QVariant valueAt(int row, int field) const;
    // The current row's value, or the pending one while editing or adding.
    QVariant value(int field) const;
    QVariant value(QStringView name) const;
    void setValue(int field, const QVariant& value);
    void setValue(QStringView name, const QVariant& value);

    EditMode editMode() const { return mode_; }
    bool isModified() const;
    void edit();
    void addNew();
    // Writes the pending edit; `alsoWrite`, where given, writes more in the same
    // transaction (the comic's cover) and returns those rows' steps, which join the edit's
    // one. An edit that changed no field but wrote more is a step of its own.
    using AlsoWrite = std::function<std::vector<HistoryStep>(const Database& db, qint64 id)>;
    void update(const AlsoWrite& alsoWrite = {});
    void cancelUpdate();
    void remove();
    // Makes current the first row, in the source's order, that satisfies the condition
    // (SQL with its own bound parameters). False, and nothing moves, when none does.
    bool findFirst(const QString& condition, const QVariantList& params = {});

    // After the row `id` was changed behind the rows (an undo): puts it where it now
    // belongs in the source's order, or takes it out when it is gone or no longer in the
    // source, and makes current the row at that place.
    void placeRow(qint64 id);
    // Follows a change of the collection made here or elsewhere: rows gone leave, rows
    // added join in the source's order, changed rows are read again where they stand, and
    // many changed rows are read anew; the current comic stays current where it remains.
    void follow(const CollectionChange& change);

signals:
    void refreshed();
    void currentChanged();
    void editModeChanged();
    void rowChanged(int row);
    void rowAppended(int row);
    void rowInserted(int row);
    void rowRemoved(int row);

private:
    struct Field {
        QString name;
        QString origin; // column in the base table; empty when not writable
        ColumnKind kind = ColumnKind::Text;
    };
    static constexpr int BlockSize = 64;

    void describe();
    void loadBlock(int row) const;
    void invalidateRow(int row) const;
    void retryFailedRead() const;
    void setCurrent(int position);
    [[noreturn]] void noCurrent() const;
    QVariantList baseRow(qint64 id);
    void recordStep(HistoryStep::Action action, qint64 id, QVariantList before, QVariantList after,
                    std::vector<HistoryStep> linked = {});
    void removeKey(int row);
    void followRows(const CollectionChange& change);
    QString keysetSql() const;
    void rereadInBackground();
    void takeReread();
    int orderedPlace(qint64 id);

    QString path_;
    QString source_;
    QVariantList params_;
    Database db_;
    QString sourceSql_;
    QString baseTable_;
    int idField_ = -1;
    std::vector<Field> fields_;
    std::vector<qint64> keys_;
    // Many rows changed: the keyset is read anew beside the window's thread, and taken in
    // when no row came or went here meanwhile.
    std::unique_ptr<BackgroundTask> reread_;
    quint64 keysetChanges_ = 0;
    quint64 rereadFrom_ = 0;
    bool rereadSuperseded_ = false; // a requery since read the rows itself
    int pos_ = -1;
    bool deleted_ = false; // the current row was deleted: none is current until a move

    Collection* collection_ = nullptr;
    QStringList baseColumns_; // every column of the base table, for the history

    EditMode mode_ = EditMode::None;
    std::vector<QVariant> buffer_;
    std::vector<bool> changed_;

    mutable int blockStart_ = -1;
    mutable bool blockFailed_ = false; // the block could not be read: its rows stand empty
    mutable std::vector<std::vector<QVariant>> block_;
    mutable Statement fetch_;
};

// Every change of record source goes this way: set it, then refresh.
void requeryRecordSource(RecordSource& data, const QString& source,
                         const QVariantList& params = {});

} // namespace pulpora
