#include "data/collection/RecordModel.h"

#include "data/collection/Formats.h"

namespace pulpora {

RecordModel::RecordModel(RecordSource& source, QObject* parent)
    : QAbstractTableModel(parent), source_(source), rows_(source.recordCount()) {
    connect(&source_, &RecordSource::refreshed, this, [this] {
        beginResetModel();
        rows_ = source_.recordCount() + extraRows();
        endResetModel();
    });
    connect(&source_, &RecordSource::rowChanged, this,
            [this](int row) { emit dataChanged(index(row, 0), index(row, columnCount() - 1)); });
    connect(&source_, &RecordSource::rowAppended, this, [this](int row) {
        syncRows();
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
    connect(&source_, &RecordSource::rowInserted, this, [this](int row) {
        beginInsertRows({}, row, row);
        ++rows_;
        endInsertRows();
        syncRows();
    });
    connect(&source_, &RecordSource::rowRemoved, this, [this](int row) {
        beginRemoveRows({}, row, row);
        --rows_;
        endRemoveRows();
        syncRows();
    });
    connect(&source_, &RecordSource::editModeChanged, this, [this] {
        syncRows();
        if (rows_ > 0)
            emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
    });
}

void RecordModel::setAllowAddNew(bool allow) {
    allowAddNew_ = allow;
    syncRows();
}

int RecordModel::extraRows() const {
    return (allowAddNew_ || source_.editMode() == RecordSource::EditMode::AddNew) ? 1 : 0;
}

void RecordModel::syncRows() {
    const int want = source_.recordCount() + extraRows();
    if (want > rows_) {
        beginInsertRows({}, rows_, want - 1);
        rows_ = want;
        endInsertRows();
    } else if (want < rows_) {
        beginRemoveRows({}, want, rows_ - 1);
        rows_ = want;
        endRemoveRows();
    }
}

int RecordModel::currentRow() const {
    if (source_.editMode() == RecordSource::EditMode::AddNew)
        return source_.recordCount();
    return source_.absolutePosition();
}

bool RecordModel::isPendingRow(int row) const {
    return source_.editMode() != RecordSource::EditMode::None && row == currentRow();
}

int RecordModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int RecordModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : source_.fieldCount();
}

QVariant RecordModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_)
        return {};
    const int field = index.column();
    const ColumnKind kind = source_.fieldKind(field);
    if (role == Qt::TextAlignmentRole) {
        const ColumnInfo* info = findComicColumn(source_.fieldName(field));
        return QVariant::fromValue(info != nullptr ? info->alignment
                                                   : (Qt::AlignLeft | Qt::AlignVCenter));
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    QVariant stored;
    try {
        if (isPendingRow(index.row()))
            stored = source_.value(field);
        else if (index.row() < source_.recordCount())
            stored = source_.valueAt(index.row(), field);
    } catch (const DbError&) {
        // A row that cannot be read now (the file locked by another program) shows empty;
        // the record source tries again at the next move, and an edit reports the failure.
        return {};
    }
    const QVariant value = fromStorage(kind, stored);
    if (role == Qt::EditRole)
        return value;
    switch (kind) { // the grid's formats: "Medium Date", plain numbers
    case ColumnKind::Date:
        return value.typeId() == QMetaType::QDate ? formatMediumDate(value.toDate()) : value;
    case ColumnKind::Money:
    case ColumnKind::Number:
    case ColumnKind::Id:
        return formatGeneralNumber(value);
    case ColumnKind::Text:
    case ColumnKind::LongText:
        break;
    }
    return value;
}

QString RecordModel::heading(int field) const {
    return fieldHeading(source_.fieldName(field));
}

QVariant RecordModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < columnCount())
        return heading(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags RecordModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (editable_ && index.isValid() && source_.isFieldWritable(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool RecordModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !source_.isFieldWritable(index.column()))
        return false;
    const int field = index.column();
    const Parsed parsed = parseForColumn(source_.fieldKind(field), value);
    if (!parsed.ok()) {
        emit valueRefused(heading(field), parsed.error);
        return false;
    }
    const int row = index.row();
    if (!isPendingRow(row)) {
        if (source_.editMode() != RecordSource::EditMode::None && !submit())
            return false; // the row being left could not be written
        try {
            if (row >= source_.recordCount()) {
                source_.addNew();
            } else {
                source_.move(row);
                source_.edit(); // reads the row afresh, which a lock can refuse
            }
        } catch (const DbError& e) {
            emit writeFailed(e.message());
            return false;
        }
    }
    source_.setValue(field, toStorage(source_.fieldKind(field), parsed.value));
    emit dataChanged(index, index);
    return true;
}

bool RecordModel::removeRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || count != 1 || row < 0 || row >= source_.recordCount())
        return false;
    if (source_.editMode() != RecordSource::EditMode::None)
        source_.cancelUpdate();
    try {
        source_.move(row);
        source_.remove();
    } catch (const DbError& e) {
        emit writeFailed(e.message());
        return false;
    }
    return true;
}

bool RecordModel::submit() {
    if (source_.editMode() == RecordSource::EditMode::None)
        return true;
    try {
        source_.update();
    } catch (const DbError& e) {
        emit writeFailed(e.message());
        return false;
    }
    return true;
}

void RecordModel::revert() {
    source_.cancelUpdate();
}

} // namespace pulpora
