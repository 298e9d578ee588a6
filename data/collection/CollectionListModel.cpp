#include "data/collection/CollectionListModel.h"

#include "data/collection/Collection.h"
#include "data/collection/Columns.h"
#include "data/collection/Formats.h"
#include "data/collection/Grades.h"
#include "data/collection/RecordSource.h"

namespace pulpora {

const QStringList& CollectionListModel::columnNames() {
    using namespace column;
    static const QStringList names{
        Comic,   Issue,    Publisher, Date,       Condition,     CurrentValue, SeriesTitle,
        Part,    OfPart,   Edition,   Copies,     PurchasePrice, CoverPrice,   MintValue,
        Inker,   Penciler, Story,     Characters, Note,          Volume,       IssueLabel,
        Variant, Printing, Barcode,   Isbn,       Grader,        Certificate,  PurchaseDate,
        Seller,  Storage,  Signed};
    return names;
}

CollectionListModel::CollectionListModel(const RecordSource& rows, QObject* parent)
    : QAbstractTableModel(parent), rows_(&rows),
      db_(rows.collection() != nullptr ? rows.collection()->openReader()
                                       : Database(rows.databaseName(), Database::Mode::ReadOnly)),
      count_(rows.recordCount()) {
    QStringList selected;
    for (const QString& name : columnNames()) {
        columns_.push_back(findComicColumn(name));
        selected << quoteIdentifier(name);
    }
    const QString marks = QStringList(BlockSize, QStringLiteral("?")).join(QLatin1Char(','));
    fetch_ = db_.prepare(QStringLiteral("SELECT ID, %1 FROM %2 WHERE ID IN (%3)")
                             .arg(selected.join(QLatin1String(", ")),
                                  quoteIdentifier(QLatin1String(ComicsTable)), marks)
                             .toStdString());

    connect(&rows, &RecordSource::refreshed, this, [this] {
        beginResetModel();
        cache_.clear();
        count_ = rows_->recordCount();
        endResetModel();
    });
    connect(&rows, &RecordSource::rowChanged, this, [this](int row) {
        if (row < 0 || row >= rows_->recordCount())
            return;
        cache_.erase(rows_->idAt(row));
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
    connect(&rows, &RecordSource::rowAppended, this, [this] { syncRows(); });
    connect(&rows, &RecordSource::rowInserted, this, [this](int row) {
        if (row < 0 || row > count_)
            return syncRows();
        beginInsertRows({}, row, row);
        ++count_;
        endInsertRows();
        syncRows();
    });
    connect(&rows, &RecordSource::rowRemoved, this, [this](int row) {
        if (row < 0 || row >= count_)
            return syncRows();
        beginRemoveRows({}, row, row);
        --count_;
        endRemoveRows();
        syncRows();
    });
}

const ColumnInfo& CollectionListModel::column(int column) const {
    return *columns_.at(static_cast<size_t>(column));
}

void CollectionListModel::syncRows() {
    const int want = rows_ ? rows_->recordCount() : 0;
    if (want > count_) {
        beginInsertRows({}, count_, want - 1);
        count_ = want;
        endInsertRows();
    } else if (want < count_) {
        beginRemoveRows({}, want, count_ - 1);
        count_ = want;
        endRemoveRows();
    }
}

void CollectionListModel::loadBlock(int row) const {
    if (cache_.size() > CachedRows)
        cache_.clear();
    const int start = row - row % BlockSize;
    const int end = std::min(rows_->recordCount(), start + BlockSize);
    fetch_.reset();
    for (int i = 0; i < BlockSize; ++i)
        fetch_.bind(i + 1, start + i < end ? QVariant(rows_->idAt(start + i)) : QVariant());
    try {
        while (fetch_.step()) {
            std::vector<QVariant> values(columns_.size());
            for (size_t c = 0; c < columns_.size(); ++c)
                values[c] = fetch_.value(static_cast<int>(c) + 1);
            cache_[fetch_.int64(0)] = std::move(values);
        }
    } catch (const DbError&) {
        // The block shows empty, rather than each of its values waiting on the file in
        // turn; it is read again once the list changes.
    }
    fetch_.reset(); // a finished read holds no lock on the file
    for (int i = start; i < end; ++i)
        cache_.try_emplace(rows_->idAt(i), columns_.size()); // deleted elsewhere: empty
}

const std::vector<QVariant>* CollectionListModel::rowValues(int row) const {
    if (!rows_ || row < 0 || row >= count_ || row >= rows_->recordCount())
        return nullptr;
    const qint64 id = rows_->idAt(row);
    auto it = cache_.find(id);
    if (it == cache_.end()) {
        loadBlock(row);
        it = cache_.find(id);
    }
    return &it->second;
}

int CollectionListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count_;
}

int CollectionListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant CollectionListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const ColumnInfo& info = column(index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(info.alignment);
    if (role == IdRole)
        return rows_ && index.row() < rows_->recordCount() ? QVariant(rows_->idAt(index.row()))
                                                           : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    const std::vector<QVariant>* values = rowValues(index.row());
    if (values == nullptr)
        return {};
    const QVariant& stored = (*values)[static_cast<size_t>(index.column())];
    if (info.kind == ColumnKind::LongText) // one line a row
        return stored.toString().simplified();
    if (QLatin1String(info.name) == QLatin1String(column::Condition))
        return shownGrade(stored.toString());
    return displayText(info.kind, stored);
}

QVariant CollectionListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < columnCount())
        return columnHeading(column(section));
    return QAbstractTableModel::headerData(section, orientation, role);
}

int CollectionListModel::firstRowAtOrAfter(const QString& title) const {
    if (!rows_)
        return -1;
    const QVariantList params = rows_->parameters();
    const auto run = [&](const QString& sql) {
        Statement query = db_.prepare(sql.arg(rows_->sourceSql()).toStdString());
        query.bindAll(params);
        query.bind(static_cast<int>(params.size()) + 1, title);
        return query.step() ? query.value(0) : QVariant();
    };
    // As quick find does: whether any title is that far on is the index's to answer; only
    // then is the order walked.
    if (run(QStringLiteral("SELECT EXISTS (SELECT 1 FROM (%1) WHERE \"Comic\" >= ?)")).toInt() == 0)
        return -1;
    const QVariant id = run(QStringLiteral("SELECT ID FROM (%1) WHERE \"Comic\" >= ? LIMIT 1"));
    return id.isValid() ? rows_->rowOfId(id.toLongLong()) : -1;
}

} // namespace pulpora
