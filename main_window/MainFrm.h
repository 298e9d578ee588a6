#pragma once

#include "data/SortOrders.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QButtonGroup;
class QKeyEvent;
class QComboBox;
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

class DataControl;
class DbError;
class FormattedBox;
class RecordSource;

// The start-up window: one comic at a time through controls bound to `Data1`, and
// every command of the program.
class MainFrm : public QMainWindow {
    Q_OBJECT
public:
    // Opens the main window anew once compaction or repair has replaced the collection;
    // null when it cannot be opened. Without one, the program ends after that work.
    using Reopener = std::function<QWidget*()>;

    // Loads the window: opens the collection in "ByComic" order and fills its lists.
    // Throws DbError when the collection cannot be opened.
    explicit MainFrm(Reopener reopen = {}, QWidget* parent = nullptr);
    ~MainFrm() override;

    DataControl* data1() const { return data1_; }
    RecordSource& records() const;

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
    void onImport();
    void onExport();
    void onCompact();
    void onRepair();
    void onPrintSetup();
    void onCut();
    void onCopy();
    void onPaste();
    void onAbout();
    void onExit();
    void updateClock();

private:
    void buildControls();
    void buildMenus();
    void buildStatusBar();
    void setTabOrder();
    void routeClipboardKeys();
    void bindControls();
    void showCurrent();
    void setStatusText(const QString& text);
    void setEditing(bool editing);
    bool typedValuesAccepted();
    void sortBy(int order);
    void reportFailure(const QString& what, const DbError& error);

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
    QComboBox* ByCombo_ = nullptr;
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
    QComboBox* PublisherCombo_ = nullptr;
    QLineEdit* Inker_ = nullptr;
    QLineEdit* Penciler_ = nullptr;
    QLineEdit* Story_ = nullptr;
    QLineEdit* SeriesTitle_ = nullptr;
    QLineEdit* Part_ = nullptr;
    QLineEdit* OfPart_ = nullptr;
    QComboBox* Condition_ = nullptr;
    FormattedBox* PurchasePrice_ = nullptr;
    FormattedBox* CoverPrice_ = nullptr;
    FormattedBox* NearMintValue_ = nullptr;
    FormattedBox* CurrentValue_ = nullptr;
    QLabel* panels_[5] = {};
    QTimer* clock_ = nullptr;
    QDataWidgetMapper* mapper_ = nullptr;
    Reopener reopen_;

    // Menus and their items.
    QMenu* mnuFile_ = nullptr;
    QMenu* mnuEdit_ = nullptr;
    QMenu* mnuRecord_ = nullptr;
    QMenu* mnuSort_ = nullptr;
    QMenu* mnuHelp_ = nullptr;
    QAction* mnuRecordNew_ = nullptr;
    QAction* mnuRecordEdit_ = nullptr;
    QAction* mnuRecordUpdate_ = nullptr;
    QAction* mnuRecordDelete_ = nullptr;
    QAction* mnuRecordFind_ = nullptr;
    QList<QAction*> sortItems_;
};

} // namespace pulpora
