#include "data/collection/CopyGroupModel.h"

#include "data/collection/Columns.h"
#include "data/collection/CopyNames.h"
#include "data/collection/Formats.h"

namespace pulpora {

namespace {

constexpr size_t CachedRows = 1024;

// The issue's columns, in the order of its grouping and of the title order's index.
const char* const IssueKey = R"("Comic", "Volume", "Issue", "Issue Label")";

QString text(const QVariant& value) {
    return value.isNull() ? QString() : value.toString().trimmed();
}

} // namespace

CopyGroupModel::CopyGroupModel(Database db, QObject* parent)
    : QAbstractTableModel(parent), db_(std::move(db)) {}

void CopyGroupModel::reload() {
    beginResetModel();
    groups_.clear();
    cache_.clear();
    try {
        Statement query = db_.prepare(QStringLiteral("SELECT MIN(ID), COUNT(*) FROM COMICS "
                                                     "GROUP BY %1 ORDER BY %1")
                                          .arg(QLatin1String(IssueKey))
                                          .toStdString());
        while (query.step())
            groups_.push_back({query.int64(0), query.int64(1)});
    } catch (const DbError&) {
        groups_.clear();
        endResetModel();
        throw;
    }
    endResetModel();
}

const CopyGroupModel::Shown& CopyGroupModel::shown(int row) const {
    if (const auto found = cache_.find(row); found != cache_.end())
        return found->second;
    if (cache_.size() > CachedRows)
        cache_.clear();
    Shown texts(ColumnCount);
    const Group& group = groups_[size_t(row)];
    try {
        Statement key = db_.prepare(
            QStringLiteral("SELECT %1 FROM COMICS WHERE ID = ?").arg(IssueKey).toStdString());
        key.bind(1, group.firstId);
        if (key.step()) {
            const QString label = text(key.value(3));
            texts[Title] = text(key.value(0));
            texts[Volume] = displayText(ColumnKind::Number, key.value(1));
            texts[Issue] = label.isEmpty() ? displayText(ColumnKind::Number, key.value(2)) : label;
            Statement copies = db_.prepare(
                "SELECT Condition, Grader, SUM(\"Purchase Price\") OVER () FROM COMICS "
                "WHERE Comic IS ? AND Volume IS ? AND Issue IS ? AND \"Issue Label\" IS ?");
            copies.bindAll({key.value(0), key.value(1), key.value(2), key.value(3)});
            pulpora::BestGrade best;
            while (copies.step()) {
                best.add(text(copies.value(1)), text(copies.value(0)));
                texts[Paid] = copies.value(2).isNull() ? QString() : formatMoney(copies.value(2));
            }
            texts[BestGrade] = best.text();
        }
    } catch (const DbError&) {
        // The row shows what was read; it is read again once the list is reloaded.
    }
    texts[Copies] = copiesText(group.copies);
    return cache_.emplace(row, std::move(texts)).first->second;
}

int CopyGroupModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(groups_.size());
}

int CopyGroupModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CopyGroupModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == IdRole)
        return groups_[size_t(index.row())].firstId;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(index.column() == Title || index.column() == BestGrade
                                       ? Qt::AlignLeft | Qt::AlignVCenter
                                       : Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    return shown(index.row())[size_t(index.column())];
}

QVariant CopyGroupModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Title:
        return tr("Comic");
    case Volume:
        return tr("Vol");
    case Issue:
        return tr("Issue");
    case Copies:
        return tr("Copies");
    case BestGrade:
        return tr("Best Grade");
    case Paid:
        return tr("Paid");
    default:
        return {};
    }
}

} // namespace pulpora
