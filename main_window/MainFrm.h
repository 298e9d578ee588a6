#pragma once

#include "data/collection/Collection.h"
#include "data/collection/Covers.h"
#include "data/collection/RecordSource.h"
#include "data/collection/SortOrders.h"

#include <QMainWindow>
#include <QPointer>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QButtonGroup;
class QKeyEvent;
class QDataWidgetMapper;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace pulpora {

class ComboBox;
struct CollectionHold;
class CoverFrm;
class DataControl;
class DbError;
class FormattedBox;
class History;
struct HistoryStep;

// The start-up window: one comic at a time through controls bound to its navigator, and
// every command of the program.
class MainFrm : public QMainWindow {
    Q_OBJECT
public:
    // Makes the collection file at a path ready to be opened (converted, upgraded or
    // repaired, asking the collector where it must); false when it cannot be opened, having
    // said why. Without one, the window opens no other collection, and upkeep ends the
    // program once its work is done.
    using Preparer = std::function<bool(const QString& path)>;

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
    // Lets go of the collection file, for upkeep to work on it, and takes it up again:
    // false when it cannot be opened again (having said why).
    void releaseCollection();
    bool reopenCollection();

    // Checks every page of the collection in the background, and offers to repair it when
    // it is damaged where opening it did not look.
    void startCollectionCheck();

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

private slots:
    void onNew();
    void onEdit();
    void onSave();
    void onSortCommand(QAction* item);
    void onQuickSort(int slot);
    void onCriteriaChanged(const QString& text);
    void onFind();
    void onSearch();
    void onAlias();
    // File > New Collection: an empty collection where the collector chooses, then the
    // window on it; false when none was made or it could not be opened.
    bool onNewCollection();
    void onOpenCollection();
    void fillRecentMenu();
    void onCollectionList();
    void onStatistics();
    void onImport();
    void onExport();
    void onCompact();
    void onRepair();
    void onCollectionDamaged(const QString& finding);
    void onPrintSetup();
    void onCut();
    void onCopy();
    void onPaste();
    void onAbout();
    void onExit();
    void onUndo();
    void onRedo();
    void onCancelEdit();
    void onBackUp();
    void onSetCover();
    void onPasteCover();
    void onRemoveCover();
    void onShowCover();
    void updateClock();

private:
    void buildControls();
    void buildMenus();
    void buildStatusBar();
    void setTabOrder();
    void routeClipboardKeys();
    void bindControls();
    void showCurrent();
    void boxesFilled();
    void setStatusText(const QString& text);
    void showCollectionName();
    void setEditing(bool editing);
    void rememberLoadedValues();
    std::vector<int> fieldsToWrite() const;
    bool typedValuesAccepted(const std::vector<int>& fields);
    bool shortenedValuesAgreed(const std::vector<int>& fields);
    void sortBy(int order);
    void reportFailure(const QString& what, const DbError& error);
    // Undo and cancel.
    void applyStep(bool undo);
    void updateHistoryItems();
    void onStepRecorded(const HistoryStep& step);
    void routeCancelKey();
    void rememberShownValues();
    bool shownValuesChanged() const;
    bool historyEndsConfirmed(const QString& work);
    void setPendingCover(const std::optional<Cover>& cover);
    void clearPendingCover();
    RecordSource::AlsoWrite pendingCoverWrite() const;
    CollectionHold collectionHold();
    // Opens the collection at `path` under this window, in the order it shows.
    bool takeUpCollection(const QString& path);
    // Asks about a comic being edited; false while it is still being edited.
    bool confirmLeavingEdit();

    QAction* addItem(QMenu* menu, const char* name, const QString& caption,
                     const QKeySequence& shortcut = {});

    // Object names of the design:   btnPrint -> printButton_, btnNew -> newButton_,
    // btnEdit -> editButton_, btnSave -> saveButton_, btnDelete -> deleteButton_,
    // btnSearch -> searchButton_, btnAlias -> aliasButton_, Frame2 -> quickFindFrame_,
    // ByCombo -> findFieldBox_, Criteria -> findTextBox_, btnFind -> findButton_,
    // Frame4 -> quickSortFrame_, Option1 -> quickSortGroup_, Option1(i) -> quickSortButtons_,
    // Comic -> titleBox_, Data1 -> navigator_, Character -> charactersBox_, Note -> noteBox_,
    // Frame5 -> issueFrame_, Issue -> issueBox_, Date -> issueDateBox_,
    // Edition -> editionBox_, Copies -> copiesBox_, PublisherCombo -> publisherBox_,
    // Inker -> inkerBox_, Penciler -> pencilerBox_, Story -> writerBox_,
    // Frame3 -> seriesFrame_, SeriesTitle -> seriesTitleBox_, Part -> partBox_,
    // OfPart -> partCountBox_, Frame1 -> valueFrame_, Condition -> conditionBox_,
    // PurchasePrice -> purchasePriceBox_, CoverPrice -> coverPriceBox_,
    // NearMintValue -> nearMintValueBox_, CurrentValue -> currentValueBox_,
    // StatusBar1 -> statusBar(), Panel1..Panel5 -> panels_, mnuFile -> fileMenu_, mnuFileRecent ->
    // recentMenu_, mnuEdit -> editMenu_, mnuEditUndo -> undoItem_, mnuEditRedo -> redoItem_,
    // mnuRecord -> recordMenu_, mnuRecordNew -> newItem_, mnuRecordEdit -> editItem_,
    // mnuRecordUpdate -> updateItem_, mnuRecordCancel -> cancelItem_,
    // mnuRecordDelete -> deleteItem_, mnuRecordSetCover -> setCoverItem_,
    // mnuRecordPasteCover -> pasteCoverItem_, mnuRecordRemoveCover -> removeCoverItem_,
    // mnuRecordShowCover -> showCoverItem_, mnuRecordFind -> searchItem_,
    // mnuSort -> sortMenu_ (its items -> sortItems_), mnuHelp -> helpMenu_.
    // The labels Label1..Label21 are locals of buildControls() named after their boxes.
    QPushButton* printButton_ = nullptr;
    QPushButton* newButton_ = nullptr;
    QPushButton* editButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* searchButton_ = nullptr;
    QPushButton* aliasButton_ = nullptr;
    QGroupBox* valueFrame_ = nullptr;
    QGroupBox* quickFindFrame_ = nullptr;
    QGroupBox* seriesFrame_ = nullptr;
    QGroupBox* quickSortFrame_ = nullptr;
    QGroupBox* issueFrame_ = nullptr;
    ComboBox* findFieldBox_ = nullptr;
    QLineEdit* findTextBox_ = nullptr;
    QPushButton* findButton_ = nullptr;
    QButtonGroup* quickSortGroup_ = nullptr;
    QRadioButton* quickSortButtons_[QuickSortSlots] = {};
    QLineEdit* titleBox_ = nullptr;
    DataControl* navigator_ = nullptr;
    QPlainTextEdit* charactersBox_ = nullptr;
    QPlainTextEdit* noteBox_ = nullptr;
    QLineEdit* issueBox_ = nullptr;
    FormattedBox* issueDateBox_ = nullptr;
    QLineEdit* editionBox_ = nullptr;
    QLineEdit* copiesBox_ = nullptr;
    ComboBox* publisherBox_ = nullptr;
    QLineEdit* inkerBox_ = nullptr;
    QLineEdit* pencilerBox_ = nullptr;
    QLineEdit* writerBox_ = nullptr;
    QLineEdit* seriesTitleBox_ = nullptr;
    QLineEdit* partBox_ = nullptr;
    QLineEdit* partCountBox_ = nullptr;
    ComboBox* conditionBox_ = nullptr;
    FormattedBox* purchasePriceBox_ = nullptr;
    FormattedBox* coverPriceBox_ = nullptr;
    FormattedBox* nearMintValueBox_ = nullptr;
    FormattedBox* currentValueBox_ = nullptr;
    QLabel* panels_[5] = {};
    QTimer* clock_ = nullptr;
    QDataWidgetMapper* mapper_ = nullptr;
    // What each bound box showed when its comic was loaded, by field, so that a save
    // writes only the boxes the collector changed; and the length of a value that its
    // box could show only in part (-1 when it showed it whole).
    struct LoadedBox {
        QVariant shown;
        qsizetype cutLength = -1;
    };
    std::vector<LoadedBox> loaded_;
    // A cover set or taken off while editing, written with the comic's other changes.
    bool coverChanged_ = false;
    std::optional<Cover> pendingCover_;
    QPointer<CoverFrm> coverFrm_;
    Preparer prepare_;
    Collection collection_;
    bool editing_ = false;
    QVariantList valuesAtEdit_; // the boxes as the edit began, to tell whether it changed

    // Menus and their items.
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
    QAction* setCoverItem_ = nullptr;
    QAction* pasteCoverItem_ = nullptr;
    QAction* removeCoverItem_ = nullptr;
    QAction* showCoverItem_ = nullptr;
    QList<QAction*> sortItems_;
};

} // namespace pulpora
