#pragma once

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QStackedWidget;

namespace pulpora {

class CollectionListModel;
class ComicListView;
class CopyGroupModel;
class CoverView;
class RecordSource;
class UniformRowView;

// Every comic of the main window's record source as a list, in its order and in step
// with it; read-only. Typing jumps to the first title at or after what is typed, and Enter
// or a double-click makes the comic current in the main window; a click on a heading sorts
// the main window by that column. Its size and columns are kept between runs. Group Copies
// shows one row per issue with its copies instead; opening one goes back to the comics at
// the first copy, its other copies beside it in the Comic Title order.
class CollectionListFrm : public QWidget {
    Q_OBJECT
public:
    // Throws DbError when the collection file cannot be read.
    CollectionListFrm(RecordSource& records, QWidget* parent);
    ~CollectionListFrm() override;

    // Selects the first comic whose title is at or after `title`; false when none is.
    bool jumpTo(const QString& title);

private:
    // False, saying why, while the main window's comic is being edited.
    bool mayChooseAnother();
    void makeCurrent(const QModelIndex& index);
    void showGroups(bool grouped);
    void readGroups();
    void openGroup(const QModelIndex& index);
    // Sorts the main window in the order of the column, where there is one.
    void sortByColumn(int column);
    void followCurrent();
    int firstShownColumn() const;
    void showColumnMenu(const QPoint& globalAt);
    void showCount();
    void restoreSettings();
    void saveSettings() const;

    // Object names of the design:   grdComics -> comicList_, lblStatus -> statusLabel_,
    // mnuColumns -> the menu of showColumnMenu(); and stkLists -> lists_, grdCopyGroups ->
    // groupList_, chkGroupCopies -> groupBox_.
    QPointer<RecordSource> records_;
    CollectionListModel* model_ = nullptr;
    ComicListView* comicList_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QStackedWidget* lists_ = nullptr;
    CopyGroupModel* groupModel_ = nullptr; // once the copies are first grouped
    UniformRowView* groupList_ = nullptr;
    QCheckBox* groupBox_ = nullptr;
    CoverView* coverView_ = nullptr;
};

} // namespace pulpora
