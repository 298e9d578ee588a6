#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QTableView;

namespace pulpora {

class CollectionListModel;
class ComicListView;
class CoverView;
class RecordSource;

// Every comic of the main window's record source as a list, in its order and in step
// with it; read-only. Typing jumps to the first title at or after what is typed, and Enter
// or a double-click makes the comic current in the main window; a click on a heading sorts
// the main window by that column. Its size and columns are kept between runs.
class CollectionListFrm : public QWidget {
    Q_OBJECT
public:
    // Throws DbError when the collection file cannot be read.
    CollectionListFrm(RecordSource& records, QWidget* parent);
    ~CollectionListFrm() override;

    // Selects the first comic whose title is at or after `title`; false when none is.
    bool jumpTo(const QString& title);

private:
    void makeCurrent(const QModelIndex& index);
    // Sorts the main window in the order of the column, where there is one.
    void sortByColumn(int column);
    void followCurrent();
    int firstShownColumn() const;
    void showColumnMenu(const QPoint& globalAt);
    void showCount();
    void restoreSettings();
    void saveSettings() const;

    // Object names of the design:   grdComics -> comicList_, lblStatus -> statusLabel_,
    // mnuColumns -> the menu of showColumnMenu().
    QPointer<RecordSource> records_;
    CollectionListModel* model_ = nullptr;
    ComicListView* comicList_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    CoverView* coverView_ = nullptr;
};

} // namespace pulpora
