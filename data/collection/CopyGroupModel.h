#pragma once

#include "data/engine/Sqlite.h"

#include <QAbstractTableModel>

#include <unordered_map>
#include <vector>

namespace pulpora {

// The collection as one row per issue (title, volume, issue and issue label) with its
// copies: how many, the best grade among them and what they cost together. The issues come
// in the Comic Title order from one grouped read of the title order's index, which holds
// each issue's first copy and its count; what a row shows is read when it is first shown.
class CopyGroupModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int IdRole = Qt::UserRole; // the ID of the issue's first copy
    enum Column { Title, Volume, Issue, Copies, BestGrade, Paid, ColumnCount };

    // Reads on `db`, a connection of its own; empty until reload().
    explicit CopyGroupModel(Database db, QObject* parent = nullptr);

    // Reads the issues anew. Throws DbError, leaving the model empty.
    void reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    struct Group {
        qint64 firstId = 0;
        qint64 copies = 0;
    };
    using Shown = std::vector<QString>; // one text a column

    const Shown& shown(int row) const;

    Database db_;
    std::vector<Group> groups_;
    mutable std::unordered_map<int, Shown> cache_;
};

} // namespace pulpora
