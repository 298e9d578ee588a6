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

// The start-up window: one comic at a time through controls bound to `Data1`, and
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

    DataControl* data1() const { return data1_; }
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

    // Controls, named as in the window design.
    QPushButton* btnPrint_ = nullptr;
    QPushButton* btnNew_ = nullptr;
    QPushButton* btnEdit_ = nullptr;
    QPushButton* btnSave_ = nullptr;
    QPushButton* btnDelete_ = nullptr;
    QPushButton* btnSearch_ = nullptr;
    QPushButton* btnAlias_ = nullptr;
    QGroupBox* Frame1_ = nullptr;
    QGroupBox* Frame2_ = nullptr;
    QGroupBox* Frame3_ = nullptr;
    QGroupBox* Frame4_ = nullptr;
    QGroupBox* Frame5_ = nullptr;
    ComboBox* ByCombo_ = nullptr;
    QLineEdit* Criteria_ = nullptr;
    QPushButton* btnFind_ = nullptr;
    QButtonGroup* Option1_ = nullptr;
    QRadioButton* Option1Buttons_[QuickSortSlots] = {};
    QLineEdit* Comic_ = nullptr;
    DataControl* data1_ = nullptr;
    QPlainTextEdit* Character_ = nullptr;
    QPlainTextEdit* Note_ = nullptr;
    QLineEdit* Issue_ = nullptr;
    FormattedBox* Date_ = nullptr;
    QLineEdit* Edition_ = nullptr;
    QLineEdit* Copies_ = nullptr;
    ComboBox* PublisherCombo_ = nullptr;
    QLineEdit* Inker_ = nullptr;
    QLineEdit* Penciler_ = nullptr;
    QLineEdit* Story_ = nullptr;
    QLineEdit* SeriesTitle_ = nullptr;
    QLineEdit* Part_ = nullptr;
    QLineEdit* OfPart_ = nullptr;
    ComboBox* Condition_ = nullptr;
    FormattedBox* PurchasePrice_ = nullptr;
    FormattedBox* CoverPrice_ = nullptr;
    FormattedBox* NearMintValue_ = nullptr;
    FormattedBox* CurrentValue_ = nullptr;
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
    QMenu* mnuFile_ = nullptr;
    QMenu* mnuFileRecent_ = nullptr;
    QMenu* mnuEdit_ = nullptr;
    QMenu* mnuRecord_ = nullptr;
    QMenu* mnuSort_ = nullptr;
    QMenu* mnuHelp_ = nullptr;
    QAction* mnuRecordNew_ = nullptr;
    QAction* mnuRecordEdit_ = nullptr;
    QAction* mnuRecordUpdate_ = nullptr;
    QAction* mnuRecordDelete_ = nullptr;
    QAction* mnuRecordFind_ = nullptr;
    QAction* mnuRecordCancel_ = nullptr;
    QAction* mnuEditUndo_ = nullptr;
    QAction* mnuEditRedo_ = nullptr;
    QAction* mnuRecordSetCover_ = nullptr;
    QAction* mnuRecordPasteCover_ = nullptr;
    QAction* mnuRecordRemoveCover_ = nullptr;
    QAction* mnuRecordShowCover_ = nullptr;
    QList<QAction*> sortItems_;
};

} // namespace pulpora
