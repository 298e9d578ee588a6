#pragma once

#include "data/engine/Sqlite.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>

#include <unordered_map>
#include <vector>

namespace pulpora {

class RecordSource;
struct ColumnInfo;

// Every comic of a record source as a read-only list, in the record source's order and
// in step with it: the record source gives the identifiers (its keyset), and the values
// are read by identifier a block at a time, on a read-only connection of the list's own,
// so that the list neither moves the record source's current row nor empties its cache.
class CollectionListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int IdRole = Qt::UserRole; // the comic's ID
    // The columns the list can show, in its order; the first DefaultColumns are shown
    // unless the user chose others.
    static const QStringList& columnNames();
    static constexpr int DefaultColumns = 6;

    // Throws DbError when the collection file cannot be opened.
    explicit CollectionListModel(const RecordSource& rows, QObject* parent = nullptr);

    const ColumnInfo& column(int column) const;
    // The first row, in the list's order, whose title is at or after `title`, letter case
    // aside; -1 when there is none. Throws DbError.
    int firstRowAtOrAfter(const QString& title) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    static constexpr int BlockSize = 64;
    static constexpr size_t CachedRows = 16 * BlockSize;

    const std::vector<QVariant>* rowValues(int row) const;
    void loadBlock(int row) const;
    void syncRows();

    QPointer<const RecordSource> rows_;
    std::vector<const ColumnInfo*> columns_;
    Database db_;
    mutable Statement fetch_;
    mutable std::unordered_map<qint64, std::vector<QVariant>> cache_;
    int count_ = 0;
};

} // namespace pulpora
