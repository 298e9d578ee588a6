#include "widgets/DataGrid.h"

#include "data/collection/Locations.h"

#include "data/collection/Collection.h"
#include "data/collection/Columns.h"
#include "data/collection/Formats.h"
#include "data/engine/Sqlite.h"
#include "widgets/DataControl.h"
#include "widgets/Messages.h"
#include "widgets/Ui.h"

#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

namespace pulpora {

// Cells are typed as text, as in the main window's boxes, and parsed by the model: a
// date keeps its century while it is edited.
class CellDelegate : public QStyledItemDelegate {
    static constexpr char StoredLength[] = "storedLength";

public:
    explicit CellDelegate(DataGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        grid_->editor_ = editor;
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        const QVariant value = index.data(Qt::EditRole);
        auto* box = static_cast<QLineEdit*>(editor);
        const QString text = value.typeId() == QMetaType::QDate
                                 ? formatDateForEditing(value.toDate())
                                 : index.data(Qt::DisplayRole).toString();
        box->setText(text);
        box->setModified(false);
        // The cell shows only the start of a longer value; its length is kept to ask about.
        box->setProperty(StoredLength, text.size() > box->maxLength() ? text.size() : -1);
    }

    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override {
        const auto* box = static_cast<QLineEdit*>(editor);
        if (!box->isModified())
            return;
        const qsizetype stored = box->property(StoredLength).toLongLong();
        if (stored > box->maxLength())
            grid_->holdShortened(index, box->text(), stored, box->maxLength());
        else
            grid_->commitText(index, box->text());
    }

private:
    DataGrid* grid_;
};

DataGrid::DataGrid(DataControl& data, QWidget* parent) : QTableView(parent), model_(data.model()) {
    setModel(&model_);
    setItemDelegate(new CellDelegate(this));
    setFont(designFont(8.25, false));
    horizontalHeader()->setFont(designFont(8.25, false));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // One line a row, as tall as the text, until the user drags it taller.
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    // The view's own submit on every row change would also fire when the user is taken
    // back to a row that could not be written; the row is submitted here instead.
    disconnect(selectionModel(), SIGNAL(currentRowChanged(QModelIndex, QModelIndex)), &model_,
               SLOT(submit()));
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { leaveRow(current); });
    // Said once the cell or row change that caused it is over.
    connect(&model_, &RecordModel::valueRefused, this, &DataGrid::reportRefusedValue,
            Qt::QueuedConnection);
    connect(&model_, &RecordModel::writeFailed, this, &DataGrid::reportFailedWrite,
            Qt::QueuedConnection);
}

void DataGrid::showColumn(int column, double widthTwips) {
    if (widthTwips <= 0) {
        setColumnHidden(column, true);
        return;
    }
    setColumnHidden(column, false);
    setColumnWidth(column,
                   std::max(twips(widthTwips), sectionWidthForText(horizontalHeader(), column)));
}

void DataGrid::goToFirstCell() {
    for (int column = 0; column < model_.columnCount(); ++column) {
        if (!isColumnHidden(column)) {
            setCurrentIndex(model_.index(0, column));
            return;
        }
    }
}

bool DataGrid::isPending() const {
    return model_.source().editMode() != RecordSource::EditMode::None;
}

void DataGrid::commitText(const QModelIndex& index, const QString& text) {
    refusedAt_ = index;
    refusedText_ = text;
    if (model_.setData(index, text))
        refusedAt_ = QPersistentModelIndex();
}

void DataGrid::holdShortened(const QModelIndex& index, const QString& text, qsizetype stored,
                             int shown) {
    shortened_ = {index, text, stored, shown};
    // Asked once the editor is gone: a question shown while it is open would take its focus
    // and commit it again.
    QMetaObject::invokeMethod(this, &DataGrid::answerShortened, Qt::QueuedConnection);
}

// True when the held value was agreed to and taken into its row (and the row written, if the
// collector has left it); false, with the cell open again on what was typed, otherwise.
bool DataGrid::answerShortened() {
    if (!shortened_.at.isValid())
        return true;
    const Shortened held = std::exchange(shortened_, {});
    const QString heading = model_.headerData(held.at.column(), Qt::Horizontal).toString();
    if (!agreeToShortenedValue(window(), window()->windowTitle(), tr("The %1 cell").arg(heading),
                               held.stored, held.shown, held.text)) {
        reopenCell(held.at, held.text);
        return false;
    }
    commitText(held.at, held.text);
    if (refusedAt_.isValid())
        return false;
    if (isPending() && currentIndex().row() != held.at.row())
        return model_.submit();
    return true;
}

void DataGrid::reopenCell(const QModelIndex& at, const QString& text) {
    setCurrentIndex(at);
    edit(at);
    if (editor_ != nullptr) {
        editor_->setText(text);
        editor_->setModified(true);
    }
}

void DataGrid::leaveRow(const QModelIndex& current) {
    if (isPending() && current.row() != model_.currentRow())
        model_.submit();
}

bool DataGrid::submitPending() {
    if (editor_ != nullptr) {
        commitData(editor_);
        closeEditor(editor_, QAbstractItemDelegate::NoHint);
    }
    return answerShortened() && model_.submit();
}

void DataGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (editor == editor_)
        editor_ = nullptr;
    // A row is written when it is left and undone with Esc as a whole, not per cell.
    if (hint == QAbstractItemDelegate::SubmitModelCache ||
        hint == QAbstractItemDelegate::RevertModelCache)
        hint = QAbstractItemDelegate::NoHint;
    QTableView::closeEditor(editor, hint);
}

void DataGrid::keyPressEvent(QKeyEvent* event) {
    if (state() != EditingState) {
        if (event->key() == Qt::Key_Delete && selectionModel()->hasSelection() &&
            !selectionModel()->selectedRows().isEmpty()) {
            deleteSelectedRows();
            return;
        }
        if (event->key() == Qt::Key_Escape && isPending()) {
            model_.revert();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void DataGrid::deleteSelectedRows() {
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end(), std::greater<>());
    const int pending = isPending() ? model_.currentRow() : -1;
    if (pending >= 0) {
        // A pending row that is not being deleted is written first, so nothing is lost.
        const bool deleting = std::find(rows.begin(), rows.end(), pending) != rows.end();
        if (!deleting && !model_.submit())
            return;
        if (deleting)
            model_.revert();
    }
    for (int row : rows)
        if (row < model_.source().recordCount() && !model_.removeRows(row, 1))
            return;
}

void DataGrid::reportRefusedValue(const QString& column, const QString& reason) {
    showMessage(window(), QMessageBox::Warning, window()->windowTitle(),
                tr("The %1 column cannot take this value. %2").arg(column, reason));
    if (!refusedAt_.isValid())
        return;
    // The cell opens again with what was typed, to be corrected.
    const QModelIndex at = refusedAt_;
    refusedAt_ = QPersistentModelIndex();
    reopenCell(at, refusedText_);
}

void DataGrid::reportFailedWrite(const QString& reason) {
    QString text = tr("The change could not be saved in the collection file \"%1\".")
                       .arg(QDir::toNativeSeparators(model_.source().databaseName()));
    if (isPending())
        text += tr(" It is kept here: try again, or press Esc to undo it.");
    showMessage(window(), QMessageBox::Warning, window()->windowTitle(),
                text + QStringLiteral("\n\n(%1)").arg(reason));
    if (isPending()) { // back to the row that was not written
        const int column = currentIndex().isValid() ? currentIndex().column() : 0;
        setCurrentIndex(model_.index(model_.currentRow(), column));
    }
}

GridDialog::GridDialog(Collection& collection, QWidget* parent, const char* name,
                       const QString& caption)
    : QDialog(parent), collection_(collection) {
    setObjectName(QLatin1String(name));
    setModal(true);
    setWindowTitle(caption);
    setWindowIcon(programIcon());
    setFont(designFont(8.25, false));

    navigator_ = new DataControl(this);
    navigator_->setObjectName(QStringLiteral("Data1"));
    navigator_->hide();
    grid_ = new DataGrid(*navigator_, this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setAccessibleName(caption);
    okButton_ = new QPushButton(tr("&Ok"), this);
    okButton_->setObjectName(QStringLiteral("btnOk"));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    QWidget::setTabOrder(grid_, okButton_);
}

void GridDialog::placeControls(const QRectF& grid, const QRectF& data, const QRectF& ok) {
    placeTwips(grid_, grid.x(), grid.y(), grid.width(), grid.height());
    placeTwips(navigator_, data.x(), data.y(), data.width(), data.height());
    placeTwips(okButton_, ok.x(), ok.y(), ok.width(), ok.height());
}

void GridDialog::requery(const QString& source, const QVariantList& params) {
    RecordSource& data = navigator_->recordSource();
    data.setCollection(&collection_);
    requeryRecordSource(data, source, params);
}

void GridDialog::done(int result) {
    if (grid_->submitPending())
        QDialog::done(result);
}

void GridDialog::reportLoadFailure(QWidget* parent, const QString& title, const QString& failure,
                                   const DbError& error) {
    const QString file = QDir::toNativeSeparators(collectionPath());
    showMessage(parent, QMessageBox::Warning, title,
                failure.arg(file) + QStringLiteral("\n\n(%1)").arg(error.message()));
}

} // namespace pulpora
