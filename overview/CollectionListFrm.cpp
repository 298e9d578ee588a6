#include "overview/CollectionListFrm.h"

#include "data/collection/Collection.h"
#include "data/collection/CollectionListModel.h"
#include "data/collection/Columns.h"
#include "data/collection/CopyGroupModel.h"
#include "data/collection/Grades.h"
#include "data/collection/Locations.h"
#include "data/collection/RecordSource.h"
#include "data/collection/SortOrders.h"
#include "widgets/CoverView.h"
#include "widgets/Ui.h"
#include "widgets/UniformRowView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace pulpora {

// Typed letters add up to one title while they come quickly, as in any list; the title is
// looked up in the collection, not among the rows read so far.
class ComicListView : public UniformRowView {
public:
    ComicListView(std::function<void(const QString&)> search, QWidget* parent)
        : UniformRowView(parent), search_(std::move(search)) {}

    void keyboardSearch(const QString& text) override {
        if (!typing_.isValid() || typing_.elapsed() > QApplication::keyboardInputInterval())
            typed_.clear();
        typing_.start();
        typed_ += text;
        search_(typed_);
    }

    // Home and End go to the first and last comic, not along the row.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
        const int rows = model() != nullptr ? model()->rowCount() : 0;
        if ((action == MoveHome || action == MoveEnd) && rows > 0) {
            const int column = currentIndex().isValid() ? currentIndex().column() : 0;
            return model()->index(action == MoveHome ? 0 : rows - 1, column);
        }
        return UniformRowView::moveCursor(action, modifiers);
    }

private:
    std::function<void(const QString&)> search_;
    QElapsedTimer typing_;
    QString typed_;
};

namespace {

// Beside the main window where the screen has room, so that both can be seen at once;
// else against the screen's edge on the side with more room, covering the least of it.
void placeBeside(QWidget* window, const QWidget* main) {
    if (main == nullptr || main->screen() == nullptr)
        return;
    const QRect screen = main->screen()->availableGeometry();
    const QRect frame = main->frameGeometry();
    if (frame.right() + window->width() < screen.right())
        window->move(frame.right() + 1, frame.top());
    else if (frame.left() - window->width() > screen.left())
        window->move(frame.left() - window->width() - 1, frame.top());
    else if (screen.right() - frame.right() >= frame.left() - screen.left())
        window->move(screen.right() + 1 - window->width(), frame.top());
    else
        window->move(screen.left(), frame.top());
}

// A read-only list of whole rows, one chosen at a time.
void setUpList(UniformRowView* list) {
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setWordWrap(false);
    list->setAlternatingRowColors(true);
    list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 6);
}

} // namespace

CollectionListFrm::CollectionListFrm(RecordSource& records, QWidget* parent)
    : QWidget(parent, Qt::Window), records_(&records) {
    setObjectName(QStringLiteral("CollectionListFrm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Collection List"));
    setWindowIcon(programIcon());
    setFont(designFont(8.25, false));

    model_ = new CollectionListModel(records, this);
    // The list reads the file on a connection of its own, which goes with the collection.
    if (Collection* collection = records.collection())
        connect(collection, &Collection::closed, this, &QWidget::close);
    comicList_ = new ComicListView([this](const QString& title) { jumpTo(title); }, this);
    comicList_->setObjectName(QStringLiteral("grdComics"));
    comicList_->setAccessibleName(tr("Comics"));
    setUpList(comicList_);
    comicList_->setModel(model_);
    QHeaderView* header = comicList_->horizontalHeader();
    header->setSectionsMovable(true);
    header->setHighlightSections(false);
    header->setSectionsClickable(true);
    connect(header, &QHeaderView::sectionClicked, this, &CollectionListFrm::sortByColumn);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    header->setToolTip(tr("Right-click, or press the menu key, to choose the columns shown."));
    const QFontMetrics metrics = comicList_->fontMetrics();
    const auto widest = [&metrics](const QStringList& texts) {
        int most = 0;
        for (const QString& text : texts)
            most = std::max(most, metrics.horizontalAdvance(text));
        return most + 2 * metrics.averageCharWidth();
    };
    int shownWidth = 0;
    for (int c = 0; c < model_->columnCount(); ++c) {
        const QString name = CollectionListModel::columnNames()[c];
        // Titles are the longest text of a row: they get room to be read whole; the
        // offered publishers and grades are shown whole.
        const bool title = name == QLatin1String(column::Comic);
        int width = std::max(twips(model_->column(c).widthTwips * (title ? 1.8 : 1.0)),
                             sectionWidthForText(header, c));
        if (name == QLatin1String(column::Publisher))
            width = std::max(width, widest(publishers()));
        else if (name == QLatin1String(column::Condition))
            width = std::max(width, widest(shownGrades()));
        header->resizeSection(c, width);
        header->setSectionHidden(c, c >= CollectionListModel::DefaultColumns);
        if (c < CollectionListModel::DefaultColumns)
            shownWidth += width;
    }
    header->setStretchLastSection(true);

    statusLabel_ = new QLabel(this);
    statusLabel_->setObjectName(QStringLiteral("lblStatus"));

    groupList_ = new UniformRowView(this);
    groupList_->setObjectName(QStringLiteral("grdCopyGroups"));
    groupList_->setAccessibleName(tr("Issues and their copies"));
    setUpList(groupList_);
    groupList_->horizontalHeader()->setStretchLastSection(true);
    lists_ = new QStackedWidget(this);
    lists_->setObjectName(QStringLiteral("stkLists"));
    lists_->addWidget(comicList_);
    lists_->addWidget(groupList_);

    groupBox_ = new QCheckBox(tr("&Group Copies"), this);
    groupBox_->setObjectName(QStringLiteral("chkGroupCopies"));
    groupBox_->setToolTip(tr("One row per issue with its copies; open one to see its copies."));

    // The cover of the selected comic, beside the grid.
    coverView_ = new CoverView(records, this);
    coverView_->setFixedWidth(twips(2700));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    auto* row = new QHBoxLayout;
    row->addWidget(lists_, 1);
    row->addWidget(coverView_);
    layout->addLayout(row, 1);
    auto* foot = new QHBoxLayout;
    foot->addWidget(statusLabel_, 1);
    foot->addWidget(groupBox_);
    layout->addLayout(foot);

    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    connect(comicList_, &QAbstractItemView::activated, this, &CollectionListFrm::makeCurrent);
    // The columns are chosen from the header's menu, or from the keyboard's menu key.
    connect(header, &QWidget::customContextMenuRequested, this,
            [this, header](const QPoint& at) { showColumnMenu(header->mapToGlobal(at)); });
    comicList_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(comicList_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { showColumnMenu(comicList_->viewport()->mapToGlobal(at)); });
    connect(&records, &RecordSource::currentChanged, this, &CollectionListFrm::followCurrent);
    connect(comicList_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                coverView_->showComic(current.isValid()
                                          ? current.data(CollectionListModel::IdRole).toLongLong()
                                          : -1);
            });
    connect(groupBox_, &QCheckBox::toggled, this, &CollectionListFrm::showGroups);
    connect(groupList_, &QAbstractItemView::activated, this, &CollectionListFrm::openGroup);
    if (Collection* collection = records.collection())
        connect(collection, &Collection::changed, this, [this] {
            if (groupBox_->isChecked())
                readGroups();
        });
    connect(model_, &QAbstractItemModel::modelReset, this, &CollectionListFrm::showCount);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &CollectionListFrm::showCount);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &CollectionListFrm::showCount);

    const int frame = 2 * comicList_->frameWidth() + layout->contentsMargins().left() +
                      layout->contentsMargins().right() + coverView_->width() + layout->spacing();
    resize(shownWidth + frame + comicList_->verticalScrollBar()->sizeHint().width(), twips(7200));
    placeBeside(this, parent);
    restoreSettings();
    fitOnScreen(this);
    showCount();
    followCurrent();
}

CollectionListFrm::~CollectionListFrm() {
    saveSettings();
}

void CollectionListFrm::restoreSettings() {
    const QSettings s = programSettings();
    restoreGeometry(s.value(setting::CollectionListGeometry).toByteArray());
    QHeaderView* header = comicList_->horizontalHeader();
    const QByteArray columns = s.value(setting::CollectionListColumns).toByteArray();
    if (!columns.isEmpty() && header->restoreState(columns) &&
        header->hiddenSectionCount() == header->count()) {
        for (int c = 0; c < header->count(); ++c) // never a list with no column to read
            header->setSectionHidden(c, c >= CollectionListModel::DefaultColumns);
    }
    // Widths saved in another language may be too narrow for this one's captions.
    for (int c = 0; c < header->count(); ++c)
        header->resizeSection(c, std::max(header->sectionSize(c), sectionWidthForText(header, c)));
}

void CollectionListFrm::saveSettings() const {
    QSettings s = programSettings();
    s.setValue(setting::CollectionListGeometry, saveGeometry());
    s.setValue(setting::CollectionListColumns, comicList_->horizontalHeader()->saveState());
}

void CollectionListFrm::showColumnMenu(const QPoint& globalAt) {
    QHeaderView* header = comicList_->horizontalHeader();
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("mnuColumns"));
    for (int visual = 0; visual < header->count(); ++visual) {
        const int c = header->logicalIndex(visual);
        QAction* item = menu.addAction(model_->headerData(c, Qt::Horizontal).toString());
        item->setCheckable(true);
        item->setChecked(!header->isSectionHidden(c));
        // The last column shown stays, so that the list never goes blank.
        item->setEnabled(header->isSectionHidden(c) ||
                         header->count() - header->hiddenSectionCount() > 1);
        connect(item, &QAction::toggled, header,
                [header, c](bool shown) { header->setSectionHidden(c, !shown); });
    }
    menu.exec(globalAt);
}

// The main window sorts, through its Sort menu, and the list follows its record source.
void CollectionListFrm::sortByColumn(int column) {
    const QString name = CollectionListModel::columnNames().value(column);
    const auto orders = sortOrders();
    const auto order = std::find_if(orders.begin(), orders.end(), [&name](const SortOrder& o) {
        return name == QLatin1String(o.columns.front());
    });
    QAction* item = order == orders.end() || parentWidget() == nullptr
                        ? nullptr
                        : parentWidget()->findChild<QAction*>(QLatin1String(order->menuName));
    if (item == nullptr)
        return;
    if (records_ && records_->editMode() != RecordSource::EditMode::None) {
        statusLabel_->setText(tr("Save the comic being edited in the main window before sorting."));
        return;
    }
    item->trigger();
}

int CollectionListFrm::firstShownColumn() const {
    const QHeaderView* header = comicList_->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual)
        if (!header->isSectionHidden(header->logicalIndex(visual)))
            return header->logicalIndex(visual);
    return 0;
}

bool CollectionListFrm::jumpTo(const QString& title) {
    int row = -1;
    try {
        row = model_->firstRowAtOrAfter(title);
    } catch (const DbError& error) {
        // Said in the status line: a message box at every letter typed would stop the typing.
        statusLabel_->setText(
            tr("The collection file \"%1\" could not be searched: %2")
                .arg(QDir::toNativeSeparators(records_->databaseName()), error.message()));
        return false;
    }
    if (row < 0) {
        statusLabel_->setText(tr("No title at or after \"%1\".").arg(title));
        return false;
    }
    comicList_->setCurrentIndex(model_->index(row, firstShownColumn()));
    comicList_->scrollTo(comicList_->currentIndex(), QAbstractItemView::PositionAtCenter);
    showCount();
    return true;
}

bool CollectionListFrm::mayChooseAnother() {
    if (records_->editMode() == RecordSource::EditMode::None)
        return true;
    statusLabel_->setText(
        tr("Save the comic being edited in the main window before choosing another."));
    return false;
}

void CollectionListFrm::makeCurrent(const QModelIndex& index) {
    if (!records_ || !index.isValid())
        return;
    if (!mayChooseAnother())
        return;
    records_->move(index.row());
}

// The main window's comic is the one selected here.
void CollectionListFrm::followCurrent() {
    if (!records_)
        return;
    const int row = records_->absolutePosition();
    if (row < 0 || row >= model_->rowCount())
        return;
    const int column = comicList_->currentIndex().isValid() ? comicList_->currentIndex().column()
                                                            : firstShownColumn();
    comicList_->setCurrentIndex(model_->index(row, column));
    comicList_->scrollTo(comicList_->currentIndex());
}

void CollectionListFrm::showGroups(bool grouped) {
    if (grouped && groupModel_ == nullptr) {
        groupModel_ =
            new CopyGroupModel(records_->collection() != nullptr
                                   ? records_->collection()->openReader()
                                   : Database(records_->databaseName(), Database::Mode::ReadOnly),
                               this);
        groupList_->setModel(groupModel_);
        const int widths[CopyGroupModel::ColumnCount] = {4000, 500, 900, 1000, 1200, 1100};
        for (int c = 0; c < CopyGroupModel::ColumnCount; ++c)
            groupList_->horizontalHeader()->resizeSection(
                c,
                std::max(twips(widths[c]), sectionWidthForText(groupList_->horizontalHeader(), c)));
        connect(groupList_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex& current) {
                    coverView_->showComic(
                        current.isValid() ? current.data(CopyGroupModel::IdRole).toLongLong() : -1);
                });
    }
    if (grouped)
        readGroups();
    lists_->setCurrentWidget(grouped ? static_cast<QWidget*>(groupList_) : comicList_);
    lists_->currentWidget()->setFocus();
    if (!grouped)
        followCurrent();
    showCount();
}

void CollectionListFrm::readGroups() {
    try {
        groupModel_->reload();
    } catch (const DbError& error) {
        statusLabel_->setText(
            tr("The copies of the collection file \"%1\" could not be grouped: %2")
                .arg(QDir::toNativeSeparators(records_->databaseName()), error.message()));
        return;
    }
    if (groupModel_->rowCount() > 0)
        groupList_->setCurrentIndex(groupModel_->index(0, 0));
    showCount();
}

void CollectionListFrm::openGroup(const QModelIndex& index) {
    if (!records_ || !index.isValid())
        return;
    if (!mayChooseAnother())
        return;
    const int row = records_->rowOfId(index.data(CopyGroupModel::IdRole).toLongLong());
    if (row >= 0)
        records_->move(row);
    groupBox_->setChecked(false);
}

void CollectionListFrm::showCount() {
    if (groupBox_->isChecked() && groupModel_ != nullptr) {
        const int issues = groupModel_->rowCount();
        statusLabel_->setText(tr("%Ln issues", nullptr, issues));
        return;
    }
    const int count = model_->rowCount();
    statusLabel_->setText(tr("%Ln comics", nullptr, count));
}

} // namespace pulpora
