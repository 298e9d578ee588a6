#pragma once

#include <QTableView>

namespace pulpora {

// A table whose rows all have one height (its vertical header's default section size), so
// that where a row is drawn is reckoned, not stored. A plain table keeps an item for every
// row in its row header and sums their heights: megabytes, and a pass over every row, at a
// million comics. Its rows are never hidden, moved or resized, and it scrolls a row at a
// time; the header of its columns works as in any table. The table's own rowAt(),
// rowHeight() and rowViewportPosition() know no rows: indexAt() and visualRect() do.
class UniformRowView : public QTableView {
    Q_OBJECT
public:
    explicit UniformRowView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    int verticalOffset() const override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    int sizeHintForColumn(int column) const override;

private:
    int rowPitch() const;
    int rows() const;
    int topRow() const;
    // Whole rows the viewport has room for, at least one.
    int rowsOnScreen() const;
    // The visual position of the next shown column from `visual` in `step`'s direction,
    // `visual` itself when there is none.
    int nextShownColumn(int visual, int step) const;
    void drawGrid(QPainter& painter, const QStyleOptionViewItem& option, const QRect& dirty,
                  int lastRow) const;

    QList<QMetaObject::Connection> modelConnections_;
    bool settingGeometries_ = false;
};

} // namespace pulpora
