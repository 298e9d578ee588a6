#pragma once

#include "data/collection/Collection.h"
#include "data/collection/RecordSource.h"
#include "data/collection/Schema.h"
#include "data/collection/SortOrders.h"

#include <QMainWindow>

#include <functional>
#include <optional>

class QAction;
class QButtonGroup;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTimer;

namespace pulpora {

class BackupCommand;
class ClipboardCommands;
class ComboBox;
class CoverCommands;
class DbError;
class GcdCommands;
class HistoryCommands;
class OverviewCommands;
class ScanCommands;
class RecordEditor;
class TransferCommands;
class UpkeepCommands;
class WantListCommands;

// The start-up window: the menus, buttons and status bar of every command of the program,
// around the record editor that shows one comic at a time.
class MainFrm : public QMainWindow {
    Q_OBJECT
public:
    // Makes the collection file at a path ready to be opened (converted, upgraded or
    // repaired, asking the collector where it must); false when it cannot be opened, having
    // said why. Without one, the window opens no other collection, and upkeep ends the
    // program once its work is done.
    using Preparer = std::function<std::optional<Upgrade>(const QString& path)>;

    // Loads the window: opens the collection in "ByComic" order and fills its lists.
    // Throws DbError when the collection cannot be opened.
    explicit MainFrm(Preparer prepare = {}, QWidget* parent = nullptr);
    ~MainFrm() override;

    RecordSource& records() const;
    Collection& collection() { return collection_; }
    // The changes made to the collection since it was opened, the grids' included.
    History& history() { return collection_.history(); }

    // Asks first about a comic being edited, then puts the collection at `path` in place of
    // this one under the same window; where that cannot be opened, this one comes back.
    void openCollection(const QString& path);
    // Checks every page of the collection in the background, and offers to repair it when
    // it is damaged where opening it did not look.
    void startCollectionCheck();
    // Puts the open collection first among the recent ones once the window is drawn: the
    // settings' flush to the disk would otherwise hold up the first sight of it.
    void rememberCollectionWhenDrawn();
    // What an upgrade of the open collection leaves to the collector: the issues that
    // earlier imports kept in the Notes, offered for moving once.
    void afterUpgrade(const Upgrade& upgrade);

public slots:
    // The six procedures the handlers share.
    void estimateValue();
    void enterEditMode();
    void showHelp();
    void deleteCurrent();
    void saveEdit();
    void printReport();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void rememberPendingCollection();
    void buildControls();
    void buildMenus();
    void buildStatusBar();
    void setTabOrder();
    void updateClock();
    void setStatusText(const QString& text);
    void showCollectionName();
    // Browse or edit mode for the buttons and menus, as the record editor switches.
    void onEditingChanged(bool editing);
    void onSortCommand(QAction* item);
    void onQuickSort(int slot);
    void sortBy(int order);
    void onCriteriaChanged(const QString& text);
    void onFind();
    void onSearch();
    void onAlias();
    void onAbout();
    void onPrintSetup();
    // File > New Collection: an empty collection where the collector chooses, then the
    // window on it; false when none was made or it could not be opened.
    bool onNewCollection();
    void onOpenCollection();
    void fillRecentMenu();
    // Lets go of the collection file, for upkeep to work on it, and takes it up again:
    // false when it cannot be opened again (having said why).
    void releaseCollection();
    bool reopenCollection();
    // Opens the collection at `path` under this window, in the order it shows.
    bool takeUpCollection(const QString& path);
    void reportFailure(const QString& what, const DbError& error);

    QAction* addItem(QMenu* menu, const char* name, const QString& caption,
                     const QKeySequence& shortcut = {});

    // Object names of the design: btnPrint -> printButton_, btnNew -> newButton_,
    // btnEdit -> editButton_, btnSave -> saveButton_, btnDelete -> deleteButton_,
    // btnSearch -> searchButton_, btnAlias -> aliasButton_, Frame2 -> quickFindFrame_,
    // ByCombo -> findFieldBox_, Criteria -> findTextBox_, btnFind -> findButton_,
    // Frame4 -> quickSortFrame_, Option1 -> quickSortGroup_, Option1(i) -> quickSortButtons_,
    // StatusBar1 -> statusBar(), Panel1..Panel5 -> panels_, mnuFile -> fileMenu_,
    // mnuFileRecent -> recentMenu_, mnuEdit -> editMenu_, mnuEditUndo -> undoItem_,
    // mnuEditRedo -> redoItem_, mnuRecord -> recordMenu_, mnuRecordNew -> newItem_,
    // mnuRecordEdit -> editItem_, mnuRecordUpdate -> updateItem_,
    // mnuRecordCancel -> cancelItem_, mnuRecordDelete -> deleteItem_,
    // mnuRecordFind -> searchItem_, mnuRecordLookUp -> lookUpItem_, mnuRecordSetCover,
    // mnuRecordPasteCover, mnuRecordRemoveCover and mnuRecordShowCover -> the cover commands',
    // mnuSort -> sortMenu_ (its items -> sortItems_), mnuHelp -> helpMenu_. The labels Label19 and
    // Label20 are locals of buildControls() named after their boxes; the comic's boxes are the
    // record editor's.
    QPushButton* printButton_ = nullptr;
    QPushButton* newButton_ = nullptr;
    QPushButton* editButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* searchButton_ = nullptr;
    QPushButton* aliasButton_ = nullptr;
    QGroupBox* quickFindFrame_ = nullptr;
    QGroupBox* quickSortFrame_ = nullptr;
    ComboBox* findFieldBox_ = nullptr;
    QLineEdit* findTextBox_ = nullptr;
    QPushButton* findButton_ = nullptr;
    QButtonGroup* quickSortGroup_ = nullptr;
    QRadioButton* quickSortButtons_[QuickSortSlots] = {};
    QLabel* panels_[5] = {};
    QTimer* clock_ = nullptr;

    QMenu* fileMenu_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QMenu* recordMenu_ = nullptr;
    QMenu* sortMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QAction* newItem_ = nullptr;
    QAction* editItem_ = nullptr;
    QAction* updateItem_ = nullptr;
    QAction* deleteItem_ = nullptr;
    QAction* searchItem_ = nullptr;
    QAction* cancelItem_ = nullptr;
    QAction* undoItem_ = nullptr;
    QAction* redoItem_ = nullptr;
    QAction* lookUpItem_ = nullptr;
    QList<QAction*> sortItems_;

    Preparer prepare_;
    Collection collection_;
    QString unremembered_; // the collection still to be put among the recent ones
    // The record editor and the window's features, each its own object.
    RecordEditor* editor_ = nullptr;
    ClipboardCommands* clipboard_ = nullptr;
    HistoryCommands* history_ = nullptr;
    CoverCommands* covers_ = nullptr;
    TransferCommands* transfer_ = nullptr;
    BackupCommand* backup_ = nullptr;
    UpkeepCommands* upkeep_ = nullptr;
    OverviewCommands* overview_ = nullptr;
    GcdCommands* gcd_ = nullptr;
    ScanCommands* scan_ = nullptr;
    WantListCommands* wantList_ = nullptr;
};

} // namespace pulpora
