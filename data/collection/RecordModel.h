#pragma once

#include "data/collection/RecordSource.h"

#include <QAbstractTableModel>

namespace pulpora {

// A table model over a record source, for bound boxes and grids. Edits go into the
// record source's pending row; submit() writes it. A pending new row shows after the
// last row, and so does an empty row for adding when that is allowed.
class RecordModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RecordModel(RecordSource& source, QObject* parent = nullptr);

    RecordSource& source() const { return source_; }
    void setEditable(bool editable) { editable_ = editable; }
    void setAllowAddNew(bool allow);
    // The row that stands for the current record, pending new row included; -1 for none.
    int currentRow() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

public slots:
    bool submit() override; // writes the pending row
    void revert() override;

signals:
    // A value its column cannot take, or a write the database refused.
    void valueRefused(const QString& column, const QString& reason);
    void writeFailed(const QString& reason);

private:
    int extraRows() const;
    bool isPendingRow(int row) const;
    void syncRows();
    QString heading(int field) const;

    RecordSource& source_;
    bool editable_ = true;
    bool allowAddNew_ = false;
    int rows_ = 0;
};

} // namespace pulpora
