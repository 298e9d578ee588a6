#include "main_window/MainFrm.h"

#include "data/collection/Locations.h"

#include "data/collection/Columns.h"
#include "data/collection/History.h"
#include "data/collection/SearchField.h"
#include "data/collection/SortOrders.h"
#include "main_window/FormattedBox.h"
#include "widgets/ComboBox.h"
#include "widgets/DataControl.h"
#include "widgets/KeyState.h"
#include "widgets/Ui.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCompleter>
#include <QDataWidgetMapper>
#include <QDateTime>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>

namespace pulpora {

namespace {

constexpr double WindowWidth = 8910;
constexpr double ClientWidth = 8820;
constexpr double StatusTop = 6816;
constexpr double StatusHeight = 252;

QPushButton* button(QWidget* parent, const char* name, const QString& caption, double x, double y,
                    double w, double h) {
    auto* b = designControl<QPushButton>(parent, name, x, y, w, h, true);
    b->setText(caption);
    b->setAutoDefault(false);
    return b;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, double x, double y,
              double w, double h) {
    auto* l = designControl<QLabel>(parent, name, x, y, w, h, true);
    l->setText(caption);
    return l;
}

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption, double x, double y,
                 double w, double h) {
    auto* f = designControl<QGroupBox>(parent, name, x, y, w, h, true);
    f->setTitle(caption);
    return f;
}

// A box takes its accessible name from its label, which becomes its buddy.
template <typename W>
W* box(QWidget* parent, const char* name, QLabel* caption, double x, double y, double w, double h) {
    auto* b = designControl<W>(parent, name, x, y, w, h, false);
    if (caption != nullptr) {
        caption->setBuddy(b);
        b->setAccessibleName(caption->text());
    }
    return b;
}

FormattedBox* formatted(QWidget* parent, const char* name, QLabel* caption, ColumnKind kind,
                        double x, double y, double w, double h) {
    auto* b = new FormattedBox(kind, parent);
    b->setObjectName(QLatin1String(name));
    b->setFont(designFont(8.25, false));
    placeTwips(b, x, y, w, h);
    caption->setBuddy(b);
    b->setAccessibleName(caption->text());
    return b;
}

ComboBox* combo(QWidget* parent, const char* name, QLabel* caption, bool editable, double x,
                double y, double w, double h) {
    auto* c = box<ComboBox>(parent, name, caption, x, y, w, h);
    c->setEditable(editable);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

QPlainTextEdit* memo(QWidget* parent, const char* name, QLabel* caption, double x, double y,
                     double w, double h) {
    auto* m = box<QPlainTextEdit>(parent, name, caption, x, y, w, h);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded); // shows that there is more
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setTabChangesFocus(true);
    return m;
}

} // namespace

MainFrm::MainFrm(Preparer prepare, QWidget* parent)
    : QMainWindow(parent), prepare_(std::move(prepare)) {
    setObjectName(QStringLiteral("MainFrm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(programIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(designFont(8.25, false));
    buildControls();
    buildMenus();
    buildStatusBar();
    setTabOrder();
    routeClipboardKeys();

    // Start-up.
    RecordSource& data = records();
    connect(&collection_, &Collection::opened, this, &MainFrm::showCollectionName);
    collection_.open(collectionPath());
    data.setCollection(&collection_);
    requeryRecordSource(data, QLatin1String(sortOrders().front().source));
    connect(&collection_.history(), &History::changed, this, &MainFrm::updateHistoryItems);
    connect(&collection_.history(), &History::recorded, this, &MainFrm::onStepRecorded);
    updateHistoryItems();
    bindControls();
    routeCancelKey();
    layout()->activate();
    setFixedSize(sizeHint());
    centerOnScreen(this);
    btnFind_->setEnabled(false);
    Condition_->addItems(conditionGrades());
    PublisherCombo_->addItems(publishers());
    ByCombo_->addItems(searchFieldNames());
    ByCombo_->model()->sort(0); // the box keeps its entries sorted
    ByCombo_->setCurrentText(QStringLiteral("Comic Title"));
    showCurrent();
    setEditing(false);
}

MainFrm::~MainFrm() = default;

RecordSource& MainFrm::records() const {
    return data1_->recordSource();
}

void MainFrm::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twips(ClientWidth), twips(StatusTop));
    setCentralWidget(client);

    btnPrint_ = button(client, "btnPrint", tr("Print"), 240, 120, 852, 372);
    btnNew_ = button(client, "btnNew", tr("New"), 1560, 120, 852, 372);
    btnEdit_ = button(client, "btnEdit", tr("Edit"), 2400, 120, 852, 372);
    btnSave_ = button(client, "btnSave", tr("Save"), 3240, 120, 852, 372);
    btnSave_->setEnabled(false);
    btnDelete_ = button(client, "btnDelete", tr("Delete"), 4080, 120, 852, 372);
    btnSearch_ = button(client, "btnSearch", tr("Search"), 5400, 120, 852, 372);
    btnAlias_ = button(client, "btnAlias", tr("Aliases"), 7800, 120, 852, 372);

    Frame2_ = frame(client, "Frame2", tr("Quick Find Comic..."), 240, 600, 6012, 1092);
    QLabel* label19 = label(Frame2_, "Label19", tr("Search By"), 240, 360, 972, 252);
    ByCombo_ = combo(Frame2_, "ByCombo", label19, false, 240, 600, 1812, 315);
    QLabel* label20 = label(Frame2_, "Label20", tr("Search For"), 2280, 360, 972, 252);
    Criteria_ = box<QLineEdit>(Frame2_, "Criteria", label20, 2280, 600, 2412, 288);
    btnFind_ = button(Frame2_, "btnFind", tr("Find It!"), 4920, 360, 852, 492);

    Frame4_ = frame(client, "Frame4", tr("Quick Sort"), 6480, 600, 2172, 1092);
    Option1_ = new QButtonGroup(this);
    Option1_->setObjectName(QStringLiteral("Option1"));
    for (int i = 0; i < QuickSortSlots; ++i) {
        const QByteArray name = "Option1(" + QByteArray::number(i) + ')';
        auto* option = designControl<QRadioButton>(Frame4_, name.constData(), 240, 240 + 240.0 * i,
                                                   1812, 252, true);
        if (const SortOrder* order = quickSortOrder(i))
            option->setText(quickSortCaption(*order));
        option->setChecked(quickSortOrder(i) == sortOrders().data());
        Option1_->addButton(option, i);
        Option1Buttons_[i] = option;
    }

    QLabel* label5 = label(client, "Label5", tr("Comic"), 240, 1800, 612, 252);
    // The navigator takes part of the title's width, for a caption such as "1234 of 5678".
    Comic_ = box<QLineEdit>(client, "Comic", label5, 240, 2040, 3492, 288);
    data1_ = new DataControl(client);
    data1_->setObjectName(QStringLiteral("Data1"));
    data1_->setFont(designFont(8.25, false));
    data1_->setNewRowCaption(tr("New comic"));
    placeTwips(data1_, 3840, 2040, 2412, 300);
    QLabel* label21 = label(client, "Label21", tr("Characters In Comic"), 6480, 1800, 2052, 252);
    Character_ = memo(client, "Character", label21, 6480, 2040, 2172, 2172);
    QLabel* label14 = label(client, "Label14", tr("Notes"), 6480, 4320, 972, 252);
    Note_ = memo(client, "Note", label14, 6480, 4560, 2172, 2052);

    Frame5_ = frame(client, "Frame5", QString(), 240, 2520, 2772, 4092);
    QLabel* label6 = label(Frame5_, "Label6", tr("Issue"), 240, 240, 612, 252);
    Issue_ = box<QLineEdit>(Frame5_, "Issue", label6, 240, 480, 735, 285);
    QLabel* label8 = label(Frame5_, "Label8", tr("Issue Date"), 1200, 240, 972, 252);
    Date_ = formatted(Frame5_, "Date", label8, ColumnKind::Date, 1200, 480, 1332, 300);
    QLabel* label7 = label(Frame5_, "Label7", tr("Edition"), 240, 840, 732, 252);
    Edition_ = box<QLineEdit>(Frame5_, "Edition", label7, 240, 1080, 735, 285);
    QLabel* label9 = label(Frame5_, "Label9", tr("Copies"), 1200, 840, 732, 252);
    Copies_ = box<QLineEdit>(Frame5_, "Copies", label9, 1200, 1080, 735, 285);
    QLabel* label10 = label(Frame5_, "Label10", tr("Publisher"), 240, 1560, 972, 252);
    PublisherCombo_ = combo(Frame5_, "PublisherCombo", label10, true, 240, 1800, 2292, 315);
    QLabel* label11 = label(Frame5_, "Label11", tr("Inked By"), 240, 2160, 972, 252);
    Inker_ = box<QLineEdit>(Frame5_, "Inker", label11, 240, 2400, 2292, 288);
    QLabel* label12 = label(Frame5_, "Label12", tr("Penciled By"), 240, 2760, 1212, 252);
    Penciler_ = box<QLineEdit>(Frame5_, "Penciler", label12, 240, 3000, 2292, 288);
    QLabel* label13 = label(Frame5_, "Label13", tr("Written By"), 240, 3360, 972, 252);
    Story_ = box<QLineEdit>(Frame5_, "Story", label13, 240, 3600, 2292, 288);

    Frame3_ = frame(client, "Frame3", QString(), 3240, 2520, 3012, 1572);
    QLabel* label15 = label(Frame3_, "Label15", tr("Series Title"), 240, 360, 1092, 252);
    SeriesTitle_ = box<QLineEdit>(Frame3_, "SeriesTitle", label15, 240, 600, 2592, 288);
    QLabel* label16 = label(Frame3_, "Label16", tr("Part"), 240, 1080, 492, 252);
    Part_ = box<QLineEdit>(Frame3_, "Part", label16, 840, 1080, 612, 288);
    QLabel* label17 = label(Frame3_, "Label17", tr("Of"), 1680, 1080, 372, 252);
    OfPart_ = box<QLineEdit>(Frame3_, "OfPart", label17, 2160, 1080, 672, 288);
    OfPart_->setAccessibleName(tr("Of Part"));

    Frame1_ = frame(client, "Frame1", QString(), 3240, 4200, 3012, 2412);
    QLabel* label18 = label(Frame1_, "Label18", tr("Condition"), 240, 240, 972, 252);
    Condition_ = combo(Frame1_, "Condition", label18, true, 240, 480, 2592, 315);
    // A grade stays as typed, letter case included: the value estimate compares it exactly.
    Condition_->completer()->setCaseSensitivity(Qt::CaseSensitive);
    // The amounts take the width their labels leave, so that $99,999,999.99 shows whole.
    QLabel* label4 = label(Frame1_, "Label4", tr("Purchase Price"), 240, 960, 1272, 252);
    PurchasePrice_ =
        formatted(Frame1_, "PurchasePrice", label4, ColumnKind::Money, 1560, 960, 1272, 252);
    QLabel* label1 = label(Frame1_, "Label1", tr("Cover Price"), 240, 1320, 1272, 252);
    CoverPrice_ =
        formatted(Frame1_, "CoverPrice", label1, ColumnKind::Money, 1560, 1320, 1272, 252);
    QLabel* label2 = label(Frame1_, "Label2", tr("Near Mint Value"), 240, 1680, 1272, 252);
    NearMintValue_ =
        formatted(Frame1_, "NearMintValue", label2, ColumnKind::Money, 1560, 1680, 1272, 252);
    QLabel* label3 = label(Frame1_, "Label3", tr("Current Value"), 240, 2040, 1272, 252);
    CurrentValue_ =
        formatted(Frame1_, "CurrentValue", label3, ColumnKind::Money, 1560, 2040, 1272, 252);
    // Browsing only shows the stored value; the estimate is made while editing.
    connect(CurrentValue_, &FormattedBox::gotFocus, this, [this] {
        if (!CurrentValue_->isReadOnly())
            estimateValue();
    });

    connect(btnNew_, &QPushButton::clicked, this, &MainFrm::onNew);
    connect(btnEdit_, &QPushButton::clicked, this, &MainFrm::onEdit);
    connect(btnSave_, &QPushButton::clicked, this, &MainFrm::onSave);
    connect(btnDelete_, &QPushButton::clicked, this, &MainFrm::deleteCurrent);
    connect(btnPrint_, &QPushButton::clicked, this, &MainFrm::printReport);
    connect(btnSearch_, &QPushButton::clicked, this, &MainFrm::onSearch);
    connect(btnAlias_, &QPushButton::clicked, this, &MainFrm::onAlias);
    connect(btnFind_, &QPushButton::clicked, this, &MainFrm::onFind);
    connect(Criteria_, &QLineEdit::textChanged, this, &MainFrm::onCriteriaChanged);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this), &QShortcut::activated, this,
            [this] { Criteria_->setFocus(Qt::ShortcutFocusReason); });
    connect(Option1_, &QButtonGroup::idClicked, this, &MainFrm::onQuickSort);
}

QAction* MainFrm::addItem(QMenu* menu, const char* name, const QString& caption,
                          const QKeySequence& shortcut) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    item->setShortcut(shortcut);
    return item;
}

void MainFrm::buildMenus() {
    QMenuBar* bar = menuBar();
    mnuFile_ = bar->addMenu(tr("&File"));
    mnuFile_->setObjectName(QStringLiteral("mnuFile"));
    connect(addItem(mnuFile_, "mnuFileNew", tr("&New Collection...")), &QAction::triggered, this,
            &MainFrm::onNewCollection);
    connect(addItem(mnuFile_, "mnuFileOpen", tr("&Open Collection..."),
                    QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, this, &MainFrm::onOpenCollection);
    mnuFileRecent_ = mnuFile_->addMenu(tr("Open Recen&t"));
    mnuFileRecent_->setObjectName(QStringLiteral("mnuFileRecent"));
    connect(mnuFileRecent_, &QMenu::aboutToShow, this, &MainFrm::fillRecentMenu);
    fillRecentMenu();
    connect(addItem(mnuFile_, "mnuFileImport", tr("&Import Comics...")), &QAction::triggered, this,
            &MainFrm::onImport);
    connect(addItem(mnuFile_, "mnuFileExport", tr("&Export Comics...")), &QAction::triggered, this,
            &MainFrm::onExport);
    mnuFile_->addSeparator();
    connect(addItem(mnuFile_, "mnuFileCompact", tr("&Compact Database")), &QAction::triggered, this,
            &MainFrm::onCompact);
    connect(addItem(mnuFile_, "mnuFileRepair", tr("&Repair Database")), &QAction::triggered, this,
            &MainFrm::onRepair);
    connect(addItem(mnuFile_, "mnuFileBackUp", tr("&Back Up Collection...")), &QAction::triggered,
            this, &MainFrm::onBackUp);
    mnuFile_->addSeparator();
    connect(addItem(mnuFile_, "mnuFileSetup", tr("Print &Setup...")), &QAction::triggered, this,
            &MainFrm::onPrintSetup);
    connect(addItem(mnuFile_, "mnuFilePrint", tr("&Print Report...")), &QAction::triggered, this,
            &MainFrm::printReport);
    mnuFile_->addSeparator();
    connect(addItem(mnuFile_, "mnuFileExit", tr("E&xit")), &QAction::triggered, this,
            &MainFrm::onExit);

    mnuEdit_ = bar->addMenu(tr("&Edit"));
    mnuEdit_->setObjectName(QStringLiteral("mnuEdit"));
    mnuEditUndo_ =
        addItem(mnuEdit_, "mnuEditUndo", tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuEditRedo_ = addItem(mnuEdit_, "mnuEditRedo", tr("&Redo"));
    mnuEditRedo_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(mnuEditUndo_, &QAction::triggered, this, &MainFrm::onUndo);
    connect(mnuEditRedo_, &QAction::triggered, this, &MainFrm::onRedo);
    mnuEdit_->addSeparator();
    connect(addItem(mnuEdit_, "mnuEditCut", tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X)),
            &QAction::triggered, this, &MainFrm::onCut);
    connect(addItem(mnuEdit_, "mnuEditCopy", tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C)),
            &QAction::triggered, this, &MainFrm::onCopy);
    connect(addItem(mnuEdit_, "mnuEditPaste", tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V)),
            &QAction::triggered, this, &MainFrm::onPaste);

    mnuRecord_ = bar->addMenu(tr("&Record"));
    mnuRecord_->setObjectName(QStringLiteral("mnuRecord"));
    mnuRecordNew_ = addItem(mnuRecord_, "mnuRecordNew", tr("&New"), QKeySequence(Qt::Key_F5));
    mnuRecordEdit_ = addItem(mnuRecord_, "mnuRecordEdit", tr("&Edit"), QKeySequence(Qt::Key_F6));
    mnuRecordUpdate_ =
        addItem(mnuRecord_, "mnuRecordUpdate", tr("&Update"), QKeySequence(Qt::Key_F7));
    mnuRecordUpdate_->setEnabled(false);
    mnuRecordCancel_ =
        addItem(mnuRecord_, "mnuRecordCancel", tr("&Cancel Edit"), QKeySequence(Qt::Key_Escape));
    mnuRecordCancel_->setEnabled(false);
    mnuRecordDelete_ =
        addItem(mnuRecord_, "mnuRecordDelete", tr("&Delete"), QKeySequence(Qt::Key_F8));
    mnuRecord_->addSeparator();
    mnuRecordSetCover_ = addItem(mnuRecord_, "mnuRecordSetCover", tr("Se&t Cover..."));
    mnuRecordPasteCover_ = addItem(mnuRecord_, "mnuRecordPasteCover", tr("&Paste Cover"),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    mnuRecordRemoveCover_ = addItem(mnuRecord_, "mnuRecordRemoveCover", tr("Re&move Cover"));
    for (QAction* item : {mnuRecordSetCover_, mnuRecordPasteCover_, mnuRecordRemoveCover_})
        item->setEnabled(false); // a cover is changed while its comic is edited
    mnuRecordShowCover_ = addItem(mnuRecord_, "mnuRecordShowCover", tr("Show C&over"),
                                  QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(mnuRecordSetCover_, &QAction::triggered, this, &MainFrm::onSetCover);
    connect(mnuRecordPasteCover_, &QAction::triggered, this, &MainFrm::onPasteCover);
    connect(mnuRecordRemoveCover_, &QAction::triggered, this, &MainFrm::onRemoveCover);
    connect(mnuRecordShowCover_, &QAction::triggered, this, &MainFrm::onShowCover);
    mnuRecord_->addSeparator();
    mnuRecordFind_ =
        addItem(mnuRecord_, "mnuRecordFind", tr("&Advanced Search..."), QKeySequence(Qt::Key_F9));
    connect(mnuRecordNew_, &QAction::triggered, this, &MainFrm::onNew);
    connect(mnuRecordEdit_, &QAction::triggered, this, &MainFrm::onEdit);
    connect(mnuRecordUpdate_, &QAction::triggered, this, &MainFrm::onSave);
    connect(mnuRecordCancel_, &QAction::triggered, this, &MainFrm::onCancelEdit);
    connect(mnuRecordDelete_, &QAction::triggered, this, &MainFrm::deleteCurrent);
    connect(mnuRecordFind_, &QAction::triggered, this, &MainFrm::onSearch);
    mnuRecord_->addSeparator();
    connect(addItem(mnuRecord_, "mnuRecordList", tr("Collection &List"),
                    QKeySequence(Qt::CTRL | Qt::Key_L)),
            &QAction::triggered, this, &MainFrm::onCollectionList);
    connect(addItem(mnuRecord_, "mnuRecordStatistics", tr("&Statistics")), &QAction::triggered,
            this, &MainFrm::onStatistics);

    mnuSort_ = bar->addMenu(tr("&Sort"));
    mnuSort_->setObjectName(QStringLiteral("mnuSort"));
    for (const SortOrder& order : sortOrders()) {
        QAction* item = addItem(mnuSort_, order.menuName, sortCaption(order));
        item->setCheckable(true);
        sortItems_ << item;
    }
    sortItems_.first()->setChecked(true);
    connect(mnuSort_, &QMenu::triggered, this, &MainFrm::onSortCommand);

    mnuHelp_ = bar->addMenu(tr("&Help"));
    mnuHelp_->setObjectName(QStringLiteral("mnuHelp"));
    connect(addItem(mnuHelp_, "mnuHelpContents", tr("&Contents"), QKeySequence(Qt::Key_F1)),
            &QAction::triggered, this, &MainFrm::showHelp);
    mnuHelp_->addSeparator();
    connect(addItem(mnuHelp_, "mnuHelpAbout", tr("&About")), &QAction::triggered, this,
            &MainFrm::onAbout);
}

void MainFrm::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    // The key, time and date panels are half their designed widths, so that all five fit
    // the fixed window with the status text at its minimum width.
    const double widths[5] = {5292, 705.5, 705.5, 1058.5, 1058.5};
    const QString purposes[5] = {tr("Status"), tr("Caps Lock"), tr("Num Lock"), tr("Time"),
                                 tr("Date")};
    for (int i = 0; i < 5; ++i) {
        auto* panel = new QLabel(bar);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setFont(designFont(8.25, false));
        panel->setMinimumWidth(twips(widths[i]));
        // A panel is read by its text, which Qt announces as its name whenever it changes
        // (a key light by its state, below); what the panel is, is its description.
        panel->setAccessibleDescription(purposes[i]);
        panel->setFocusPolicy(Qt::NoFocus);
        if (i > 0)
            panel->setAlignment(Qt::AlignCenter);
        bar->addPermanentWidget(panel, i == 0 ? 1 : 0);
        panels_[i] = panel;
    }
    // Never lower than the panels' text and frames with the bar's own margins.
    bar->setFixedHeight(std::max(twips(StatusHeight), bar->sizeHint().height()));
    panels_[1]->setText(QStringLiteral("CAPS"));
    panels_[2]->setText(QStringLiteral("NUM"));
    clock_ = new QTimer(this);
    connect(clock_, &QTimer::timeout, this, &MainFrm::updateClock);
    clock_->start(1000);
    updateClock();
}

void MainFrm::updateClock() {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    panels_[3]->setText(locale.toString(now.time(), QLocale::ShortFormat));
    panels_[4]->setText(locale.toString(now.date(), QLocale::ShortFormat));
    // Greyed when off, as a key light; left readable where the state cannot be known. A
    // screen reader hears the state, which the grey alone does not tell.
    const auto showLight = [](QLabel* panel, std::optional<bool> lit, const QString& on,
                              const QString& off, const QString& unknown) {
        panel->setEnabled(lit.value_or(true));
        const QString spoken = !lit.has_value() ? unknown : *lit ? on : off;
        if (panel->accessibleName() != spoken)
            panel->setAccessibleName(spoken); // announced as a change of name
    };
    showLight(panels_[1], capsLockOn(), tr("Caps Lock on"), tr("Caps Lock off"), tr("Caps Lock"));
    showLight(panels_[2], numLockOn(), tr("Num Lock on"), tr("Num Lock off"), tr("Num Lock"));
}

void MainFrm::showCollectionName() {
    QString name = QFileInfo(collection_.path()).fileName();
    if (name.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive))
        name.chop(4);
    setWindowTitle(tr("%1 — Pulpora").arg(name));
}

void MainFrm::setStatusText(const QString& text) {
    panels_[0]->setText(text);
}

void MainFrm::setTabOrder() {
    setTabChain({ByCombo_,
                 Criteria_,
                 btnFind_,
                 Comic_,
                 Issue_,
                 Date_,
                 Edition_,
                 Copies_,
                 PublisherCombo_,
                 Inker_,
                 Penciler_,
                 Story_,
                 SeriesTitle_,
                 Part_,
                 OfPart_,
                 Condition_,
                 PurchasePrice_,
                 CoverPrice_,
                 NearMintValue_,
                 CurrentValue_,
                 Character_,
                 Note_,
                 Option1Buttons_[0],
                 Option1Buttons_[1],
                 Option1Buttons_[2],
                 btnPrint_,
                 btnNew_,
                 btnEdit_,
                 btnSave_,
                 btnDelete_,
                 btnSearch_,
                 btnAlias_});
}

void MainFrm::bindControls() {
    mapper_ = new QDataWidgetMapper(this);
    mapper_->setModel(&data1_->model());
    mapper_->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    const std::pair<QWidget*, const char*> bindings[] = {{Comic_, "Comic"},
                                                         {Issue_, "Issue"},
                                                         {Date_, "Date"},
                                                         {Edition_, "Edition"},
                                                         {Copies_, "Copies"},
                                                         {PublisherCombo_, "Publisher"},
                                                         {Inker_, "Inker"},
                                                         {Penciler_, "Penciler"},
                                                         {Story_, "Story"},
                                                         {SeriesTitle_, "Series Title"},
                                                         {Part_, "Part"},
                                                         {OfPart_, "Of Part"},
                                                         {Condition_, "Condition"},
                                                         {PurchasePrice_, PurchasePriceColumn},
                                                         {CoverPrice_, "Cover Price"},
                                                         {NearMintValue_, "Mint Value"},
                                                         {CurrentValue_, "Current Value"},
                                                         {Character_, "Characters"},
                                                         {Note_, "Note"}};
    for (const auto& [widget, column] : bindings) {
        const int field = records().fieldIndex(QString::fromLatin1(column));
        if (field >= 0)
            mapper_->addMapping(widget, field);
    }
    connect(&records(), &RecordSource::currentChanged, this, &MainFrm::showCurrent);
    // After the mapper, which fills the boxes from the same signal.
    connect(&data1_->model(), &QAbstractItemModel::dataChanged, this, &MainFrm::boxesFilled);
}

void MainFrm::showCurrent() {
    const int row = data1_->model().currentRow();
    if (row >= 0) {
        mapper_->setCurrentIndex(row);
    } else { // no current comic: the boxes stand empty
        for (int field = 0; field < records().fieldCount(); ++field) {
            if (QWidget* widget = mapper_->mappedWidgetAt(field)) {
                const QByteArray property = mapper_->mappedPropertyName(widget);
                widget->setProperty(property.constData(), QVariant(QString()));
            }
        }
    }
    boxesFilled();
}

void MainFrm::boxesFilled() {
    // A value longer than its box shows its start, as it is read, not the end setText leaves.
    for (int field = 0; field < records().fieldCount(); ++field) {
        QWidget* widget = mapper_->mappedWidgetAt(field);
        auto* line = qobject_cast<QLineEdit*>(widget);
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            line = combo->lineEdit();
        if (line != nullptr)
            line->setCursorPosition(0);
    }
    rememberLoadedValues();
}

} // namespace pulpora
