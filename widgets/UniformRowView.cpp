#include "widgets/UniformRowView.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace pulpora {

namespace {

// A row header that never takes the model, so that it holds no section for any row; the
// view keeps it, hidden, for its default section size.
class NoRowsHeader : public QHeaderView {
public:
    explicit NoRowsHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {}
    void setModel(QAbstractItemModel* /*model*/) override {}
    void setSelectionModel(QItemSelectionModel* /*selectionModel*/) override {}
};

} // namespace

UniformRowView::UniformRowView(QWidget* parent) : QTableView(parent) {
    const int pitch = verticalHeader()->defaultSectionSize();
    setVerticalHeader(new NoRowsHeader(this));
    verticalHeader()->setDefaultSectionSize(pitch);
    verticalHeader()->hide();
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
}

void UniformRowView::setModel(QAbstractItemModel* model) {
    if (model == this->model())
        return;
    QTableView::setModel(model);
    for (const QMetaObject::Connection& connection : modelConnections_)
        disconnect(connection);
    modelConnections_.clear();
    if (model == nullptr)
        return;
    // The row header followed the rows' count; with none, the view follows it itself.
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        modelConnections_ << connect(model, signal, this, [this] {
            updateGeometries();
            viewport()->update();
        });
    modelConnections_ << connect(model, &QAbstractItemModel::modelReset, this,
                                 &UniformRowView::updateGeometries)
                      << connect(model, &QAbstractItemModel::layoutChanged, this,
                                 &UniformRowView::updateGeometries);
}

int UniformRowView::rowPitch() const {
    return std::max(1, verticalHeader()->defaultSectionSize());
}

int UniformRowView::rows() const {
    return model() != nullptr ? model()->rowCount(rootIndex()) : 0;
}

int UniformRowView::topRow() const {
    return verticalScrollBar()->value();
}

int UniformRowView::rowsOnScreen() const {
    return std::max(1, viewport()->height() / rowPitch());
}

int UniformRowView::verticalOffset() const {
    return topRow() * rowPitch();
}

QRect UniformRowView::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != model() || index.parent() != rootIndex() ||
        isColumnHidden(index.column()))
        return {};
    const int grid = showGrid() ? 1 : 0;
    return {columnViewportPosition(index.column()) + (showGrid() && isRightToLeft() ? 1 : 0),
            (index.row() - topRow()) * rowPitch(), columnWidth(index.column()) - grid,
            rowPitch() - grid};
}

QModelIndex UniformRowView::indexAt(const QPoint& point) const {
    if (point.y() < 0)
        return {};
    const int row = topRow() + point.y() / rowPitch();
    const int column = columnAt(point.x());
    if (row >= rows() || column < 0)
        return {};
    return model()->index(row, column, rootIndex());
}

void UniformRowView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid() || index.model() != model())
        return;
    if (!isColumnHidden(index.column())) {
        const QHeaderView* columns = horizontalHeader();
        const int x = columns->sectionPosition(index.column());
        const int width = columnWidth(index.column());
        const int offset = horizontalScrollBar()->value();
        if (x < offset || width > viewport()->width())
            horizontalScrollBar()->setValue(x);
        else if (x + width > offset + viewport()->width())
            horizontalScrollBar()->setValue(x + width - viewport()->width());
    }
    const int row = index.row();
    const int shown = rowsOnScreen();
    int top = topRow();
    switch (hint) {
    case PositionAtTop:
        top = row;
        break;
    case PositionAtBottom:
        top = row - shown + 1;
        break;
    case PositionAtCenter:
        top = row - (shown - 1) / 2;
        break;
    case EnsureVisible:
        if (row < top)
            top = row;
        else if (row >= top + shown)
            top = row - shown + 1;
        break;
    }
    verticalScrollBar()->setValue(top);
    update(index);
}

void UniformRowView::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, 0);
    if (dy != 0)
        viewport()->update();
}

void UniformRowView::updateGeometries() {
    if (settingGeometries_)
        return;
    settingGeometries_ = true;
    const int top = topRow();
    // The table lays out the headers, then sets the rows' scroll bar to the no rows of its
    // row header: a bar that is needed stays shown meanwhile, so that the columns are laid
    // out for the viewport they will have.
    const Qt::ScrollBarPolicy policy = verticalScrollBarPolicy();
    if (policy == Qt::ScrollBarAsNeeded &&
        verticalScrollBar()->maximum() > verticalScrollBar()->minimum())
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QTableView::updateGeometries();
    const QSize laidOut = viewport()->size();
    horizontalScrollBar()->setPageStep(laidOut.width());
    horizontalScrollBar()->setSingleStep(std::max(2, laidOut.width() / 8));
    horizontalScrollBar()->setRange(0, std::max(0, horizontalHeader()->length() - laidOut.width()));
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setPageStep(rowsOnScreen());
    verticalScrollBar()->setRange(0, std::max(0, rows() - rowsOnScreen()));
    verticalScrollBar()->setValue(top);
    settingGeometries_ = false;
    setVerticalScrollBarPolicy(policy);
    if (viewport()->size() != laidOut) // a scroll bar came or went
        updateGeometries();
}

int UniformRowView::nextShownColumn(int visual, int step) const {
    const QHeaderView* columns = horizontalHeader();
    for (int v = visual + step; v >= 0 && v < columns->count(); v += step)
        if (!columns->isSectionHidden(columns->logicalIndex(v)))
            return v;
    return visual;
}

QModelIndex UniformRowView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QHeaderView* columns = horizontalHeader();
    const int last = rows() - 1;
    const int firstColumn = nextShownColumn(-1, 1);
    const int lastColumn = nextShownColumn(columns->count(), -1);
    if (last < 0 || firstColumn < 0 || firstColumn >= columns->count())
        return {};
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return model()->index(0, columns->logicalIndex(firstColumn), rootIndex());
    if (isRightToLeft() && (action == MoveLeft || action == MoveRight))
        action = action == MoveLeft ? MoveRight : MoveLeft;
    int row = current.row();
    int visual = columns->visualIndex(current.column());
    switch (action) {
    case MoveUp:
        row = std::max(0, row - 1);
        break;
    case MoveDown:
        row = std::min(last, row + 1);
        break;
    case MoveLeft:
        visual = nextShownColumn(visual, -1);
        break;
    case MoveRight:
        visual = nextShownColumn(visual, 1);
        break;
    case MovePrevious:
        if (visual != firstColumn)
            visual = nextShownColumn(visual, -1);
        else if (row > 0) {
            --row;
            visual = lastColumn;
        }
        break;
    case MoveNext:
        if (visual != lastColumn)
            visual = nextShownColumn(visual, 1);
        else if (row < last) {
            ++row;
            visual = firstColumn;
        }
        break;
    case MoveHome:
        visual = firstColumn;
        if (modifiers & Qt::ControlModifier)
            row = 0;
        break;
    case MoveEnd:
        visual = lastColumn;
        if (modifiers & Qt::ControlModifier)
            row = last;
        break;
    case MovePageUp:
        row = std::max(0, row - rowsOnScreen());
        break;
    case MovePageDown:
        row = std::min(last, row + rowsOnScreen());
        break;
    }
    return model()->index(row, columns->logicalIndex(visual), rootIndex());
}

void UniformRowView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    const QRect area = rect.normalized();
    const QModelIndex from = indexAt(isRightToLeft() ? area.topRight() : area.topLeft());
    const QModelIndex to = indexAt(isRightToLeft() ? area.bottomLeft() : area.bottomRight());
    if (selectionModel() == nullptr || !from.isValid() || !to.isValid())
        return;
    const QModelIndex topLeft = model()->index(std::min(from.row(), to.row()),
                                               std::min(from.column(), to.column()), rootIndex());
    const QModelIndex bottomRight = model()->index(
        std::max(from.row(), to.row()), std::max(from.column(), to.column()), rootIndex());
    selectionModel()->select(QItemSelection(topLeft, bottomRight), command);
}

QRegion UniformRowView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const int top = topRow();
    const int bottom = top + rowsOnScreen();
    for (const QItemSelectionRange& range : selection) {
        if (range.parent() != rootIndex() || range.model() != model())
            continue;
        const int from = std::max(range.top(), top);
        const int to = std::min(range.bottom(), bottom);
        if (from > to)
            continue;
        for (int column = range.left(); column <= range.right(); ++column)
            if (!isColumnHidden(column))
                region += QRect(columnViewportPosition(column), (from - top) * rowPitch(),
                                columnWidth(column), (to - from + 1) * rowPitch());
    }
    return region;
}

int UniformRowView::sizeHintForColumn(int column) const {
    if (model() == nullptr)
        return -1;
    ensurePolished();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int widest = 0;
    const int end = std::min(rows(), topRow() + rowsOnScreen() + 1);
    for (int row = topRow(); row < end; ++row) {
        const QModelIndex index = model()->index(row, column, rootIndex());
        widest = std::max(widest, itemDelegateForIndex(index)->sizeHint(option, index).width());
    }
    return showGrid() ? widest + 1 : widest;
}

void UniformRowView::paintEvent(QPaintEvent* event) {
    const QHeaderView* columns = horizontalHeader();
    const int count = rows();
    if (count == 0 || columns->count() == 0)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int pitch = rowPitch();
    const int top = topRow();
    const QModelIndex current = currentIndex();
    const bool focused = hasFocus() || viewport()->hasFocus();
    QPainter painter(viewport());
    for (const QRect& dirty : event->region()) {
        const int first = top + std::max(0, dirty.top()) / pitch;
        const int last = std::min(count - 1, top + std::max(0, dirty.bottom()) / pitch);
        int left = columns->visualIndexAt(dirty.left());
        int right = columns->visualIndexAt(dirty.right());
        if (isRightToLeft())
            std::swap(left, right);
        left = std::max(left, 0);
        if (right < 0)
            right = columns->count() - 1;
        for (int row = first; row <= last; ++row) {
            for (int visual = left; visual <= right; ++visual) {
                const int column = columns->logicalIndex(visual);
                if (columns->isSectionHidden(column))
                    continue;
                const QModelIndex index = model()->index(row, column, rootIndex());
                QStyleOptionViewItem cell = option;
                cell.rect = visualRect(index);
                cell.features.setFlag(QStyleOptionViewItem::Alternate,
                                      alternatingRowColors() && (row & 1) != 0);
                if (selectionModel() != nullptr && selectionModel()->isSelected(index))
                    cell.state |= QStyle::State_Selected;
                if (cell.state & QStyle::State_Enabled) {
                    const bool enabled = (model()->flags(index) & Qt::ItemIsEnabled) != 0;
                    cell.state.setFlag(QStyle::State_Enabled, enabled);
                    cell.palette.setCurrentColorGroup(enabled ? QPalette::Normal
                                                              : QPalette::Disabled);
                }
                if (focused && index == current)
                    cell.state |= QStyle::State_HasFocus;
                style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &cell, &painter, this);
                itemDelegateForIndex(index)->paint(&painter, cell, index);
            }
        }
        if (showGrid())
            drawGrid(painter, option, dirty, last);
    }
}

void UniformRowView::drawGrid(QPainter& painter, const QStyleOptionViewItem& option,
                              const QRect& dirty, int lastRow) const {
    const auto color =
        static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this));
    const QPen old = painter.pen();
    painter.setPen(QPen(QColor::fromRgba(color), 1, gridStyle()));
    const int pitch = rowPitch();
    const int bottom = std::min(dirty.bottom(), (lastRow - topRow() + 1) * pitch - 1);
    for (int y = (std::max(0, dirty.top()) / pitch + 1) * pitch - 1; y <= bottom; y += pitch)
        painter.drawLine(dirty.left(), y, dirty.right(), y);
    const QHeaderView* columns = horizontalHeader();
    for (int visual = 0; visual < columns->count(); ++visual) {
        const int column = columns->logicalIndex(visual);
        if (columns->isSectionHidden(column))
            continue;
        const int x =
            columnViewportPosition(column) + (isRightToLeft() ? 0 : columnWidth(column) - 1);
        if (x >= dirty.left() && x <= dirty.right())
            painter.drawLine(x, dirty.top(), x, bottom);
    }
    painter.setPen(old);
}

} // namespace pulpora
