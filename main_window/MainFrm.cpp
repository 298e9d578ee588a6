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
    findButton_->setEnabled(false);
    conditionBox_->addItems(conditionGrades());
    publisherBox_->addItems(publishers());
    findFieldBox_->addItems(searchFieldNames());
    findFieldBox_->model()->sort(0); // the box keeps its entries sorted
    findFieldBox_->setCurrentText(QStringLiteral("Comic Title"));
    showCurrent();
    setEditing(false);
}

MainFrm::~MainFrm() = default;

RecordSource& MainFrm::records() const {
    return navigator_->recordSource();
}

void MainFrm::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twips(ClientWidth), twips(StatusTop));
    setCentralWidget(client);

    printButton_ = button(client, "btnPrint", tr("Print"), 240, 120, 852, 372);
    newButton_ = button(client, "btnNew", tr("New"), 1560, 120, 852, 372);
    editButton_ = button(client, "btnEdit", tr("Edit"), 2400, 120, 852, 372);
    saveButton_ = button(client, "btnSave", tr("Save"), 3240, 120, 852, 372);
    saveButton_->setEnabled(false);
    deleteButton_ = button(client, "btnDelete", tr("Delete"), 4080, 120, 852, 372);
    searchButton_ = button(client, "btnSearch", tr("Search"), 5400, 120, 852, 372);
    aliasButton_ = button(client, "btnAlias", tr("Aliases"), 7800, 120, 852, 372);

    quickFindFrame_ = frame(client, "Frame2", tr("Quick Find Comic..."), 240, 600, 6012, 1092);
    QLabel* findFieldLabel = label(quickFindFrame_, "Label19", tr("Search By"), 240, 360, 972, 252);
    findFieldBox_ = combo(quickFindFrame_, "ByCombo", findFieldLabel, false, 240, 600, 1812, 315);
    QLabel* findTextLabel =
        label(quickFindFrame_, "Label20", tr("Search For"), 2280, 360, 972, 252);
    findTextBox_ = box<QLineEdit>(quickFindFrame_, "Criteria", findTextLabel, 2280, 600, 2412, 288);
    findButton_ = button(quickFindFrame_, "btnFind", tr("Find It!"), 4920, 360, 852, 492);

    quickSortFrame_ = frame(client, "Frame4", tr("Quick Sort"), 6480, 600, 2172, 1092);
    quickSortGroup_ = new QButtonGroup(this);
    quickSortGroup_->setObjectName(QStringLiteral("Option1"));
    for (int i = 0; i < QuickSortSlots; ++i) {
        const QByteArray name = "Option1(" + QByteArray::number(i) + ')';
        auto* option = designControl<QRadioButton>(quickSortFrame_, name.constData(), 240,
                                                   240 + 240.0 * i, 1812, 252, true);
        if (const SortOrder* order = quickSortOrder(i))
            option->setText(quickSortCaption(*order));
        option->setChecked(quickSortOrder(i) == sortOrders().data());
        quickSortGroup_->addButton(option, i);
        quickSortButtons_[i] = option;
    }

    QLabel* titleLabel = label(client, "Label5", tr("Comic"), 240, 1800, 612, 252);
    // The navigator takes part of the title's width, for a caption such as "1234 of 5678".
    titleBox_ = box<QLineEdit>(client, "Comic", titleLabel, 240, 2040, 3492, 288);
    navigator_ = new DataControl(client);
    navigator_->setObjectName(QStringLiteral("Data1"));
    navigator_->setFont(designFont(8.25, false));
    navigator_->setNewRowCaption(tr("New comic"));
    placeTwips(navigator_, 3840, 2040, 2412, 300);
    QLabel* charactersLabel =
        label(client, "Label21", tr("Characters In Comic"), 6480, 1800, 2052, 252);
    charactersBox_ = memo(client, "Character", charactersLabel, 6480, 2040, 2172, 2172);
    QLabel* noteLabel = label(client, "Label14", tr("Notes"), 6480, 4320, 972, 252);
    noteBox_ = memo(client, "Note", noteLabel, 6480, 4560, 2172, 2052);

    issueFrame_ = frame(client, "Frame5", QString(), 240, 2520, 2772, 4092);
    QLabel* issueLabel = label(issueFrame_, "Label6", tr("Issue"), 240, 240, 612, 252);
    issueBox_ = box<QLineEdit>(issueFrame_, "Issue", issueLabel, 240, 480, 735, 285);
    QLabel* issueDateLabel = label(issueFrame_, "Label8", tr("Issue Date"), 1200, 240, 972, 252);
    issueDateBox_ =
        formatted(issueFrame_, "Date", issueDateLabel, ColumnKind::Date, 1200, 480, 1332, 300);
    QLabel* editionLabel = label(issueFrame_, "Label7", tr("Edition"), 240, 840, 732, 252);
    editionBox_ = box<QLineEdit>(issueFrame_, "Edition", editionLabel, 240, 1080, 735, 285);
    QLabel* copiesLabel = label(issueFrame_, "Label9", tr("Copies"), 1200, 840, 732, 252);
    copiesBox_ = box<QLineEdit>(issueFrame_, "Copies", copiesLabel, 1200, 1080, 735, 285);
    QLabel* publisherLabel = label(issueFrame_, "Label10", tr("Publisher"), 240, 1560, 972, 252);
    publisherBox_ =
        combo(issueFrame_, "PublisherCombo", publisherLabel, true, 240, 1800, 2292, 315);
    QLabel* inkerLabel = label(issueFrame_, "Label11", tr("Inked By"), 240, 2160, 972, 252);
    inkerBox_ = box<QLineEdit>(issueFrame_, "Inker", inkerLabel, 240, 2400, 2292, 288);
    QLabel* pencilerLabel = label(issueFrame_, "Label12", tr("Penciled By"), 240, 2760, 1212, 252);
    pencilerBox_ = box<QLineEdit>(issueFrame_, "Penciler", pencilerLabel, 240, 3000, 2292, 288);
    QLabel* writerLabel = label(issueFrame_, "Label13", tr("Written By"), 240, 3360, 972, 252);
    writerBox_ = box<QLineEdit>(issueFrame_, "Story", writerLabel, 240, 3600, 2292, 288);

    seriesFrame_ = frame(client, "Frame3", QString(), 3240, 2520, 3012, 1572);
    QLabel* seriesTitleLabel =
        label(seriesFrame_, "Label15", tr("Series Title"), 240, 360, 1092, 252);
    seriesTitleBox_ =
        box<QLineEdit>(seriesFrame_, "SeriesTitle", seriesTitleLabel, 240, 600, 2592, 288);
    QLabel* partLabel = label(seriesFrame_, "Label16", tr("Part"), 240, 1080, 492, 252);
    partBox_ = box<QLineEdit>(seriesFrame_, "Part", partLabel, 840, 1080, 612, 288);
    QLabel* partCountLabel = label(seriesFrame_, "Label17", tr("Of"), 1680, 1080, 372, 252);
    partCountBox_ = box<QLineEdit>(seriesFrame_, "OfPart", partCountLabel, 2160, 1080, 672, 288);
    partCountBox_->setAccessibleName(tr("Of Part"));

    valueFrame_ = frame(client, "Frame1", QString(), 3240, 4200, 3012, 2412);
    QLabel* conditionLabel = label(valueFrame_, "Label18", tr("Condition"), 240, 240, 972, 252);
    conditionBox_ = combo(valueFrame_, "Condition", conditionLabel, true, 240, 480, 2592, 315);
    // A grade stays as typed, letter case included: the value estimate compares it exactly.
    conditionBox_->completer()->setCaseSensitivity(Qt::CaseSensitive);
    // The amounts take the width their labels leave, so that $99,999,999.99 shows whole.
    QLabel* purchasePriceLabel =
        label(valueFrame_, "Label4", tr("Purchase Price"), 240, 960, 1272, 252);
    purchasePriceBox_ = formatted(valueFrame_, "PurchasePrice", purchasePriceLabel,
                                  ColumnKind::Money, 1560, 960, 1272, 252);
    QLabel* coverPriceLabel = label(valueFrame_, "Label1", tr("Cover Price"), 240, 1320, 1272, 252);
    coverPriceBox_ = formatted(valueFrame_, "CoverPrice", coverPriceLabel, ColumnKind::Money, 1560,
                               1320, 1272, 252);
    QLabel* nearMintValueLabel =
        label(valueFrame_, "Label2", tr("Near Mint Value"), 240, 1680, 1272, 252);
    nearMintValueBox_ = formatted(valueFrame_, "NearMintValue", nearMintValueLabel,
                                  ColumnKind::Money, 1560, 1680, 1272, 252);
    QLabel* currentValueLabel =
        label(valueFrame_, "Label3", tr("Current Value"), 240, 2040, 1272, 252);
    currentValueBox_ = formatted(valueFrame_, "CurrentValue", currentValueLabel, ColumnKind::Money,
                                 1560, 2040, 1272, 252);
    // Browsing only shows the stored value; the estimate is made while editing.
    connect(currentValueBox_, &FormattedBox::gotFocus, this, [this] {
        if (!currentValueBox_->isReadOnly())
            estimateValue();
    });

    connect(newButton_, &QPushButton::clicked, this, &MainFrm::onNew);
    connect(editButton_, &QPushButton::clicked, this, &MainFrm::onEdit);
    connect(saveButton_, &QPushButton::clicked, this, &MainFrm::onSave);
    connect(deleteButton_, &QPushButton::clicked, this, &MainFrm::deleteCurrent);
    connect(printButton_, &QPushButton::clicked, this, &MainFrm::printReport);
    connect(searchButton_, &QPushButton::clicked, this, &MainFrm::onSearch);
    connect(aliasButton_, &QPushButton::clicked, this, &MainFrm::onAlias);
    connect(findButton_, &QPushButton::clicked, this, &MainFrm::onFind);
    connect(findTextBox_, &QLineEdit::textChanged, this, &MainFrm::onCriteriaChanged);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this), &QShortcut::activated, this,
            [this] { findTextBox_->setFocus(Qt::ShortcutFocusReason); });
    connect(quickSortGroup_, &QButtonGroup::idClicked, this, &MainFrm::onQuickSort);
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
    fileMenu_ = bar->addMenu(tr("&File"));
    fileMenu_->setObjectName(QStringLiteral("mnuFile"));
    connect(addItem(fileMenu_, "mnuFileNew", tr("&New Collection...")), &QAction::triggered, this,
            &MainFrm::onNewCollection);
    connect(addItem(fileMenu_, "mnuFileOpen", tr("&Open Collection..."),
                    QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, this, &MainFrm::onOpenCollection);
    recentMenu_ = fileMenu_->addMenu(tr("Open Recen&t"));
    recentMenu_->setObjectName(QStringLiteral("mnuFileRecent"));
    connect(recentMenu_, &QMenu::aboutToShow, this, &MainFrm::fillRecentMenu);
    fillRecentMenu();
    connect(addItem(fileMenu_, "mnuFileImport", tr("&Import Comics...")), &QAction::triggered, this,
            &MainFrm::onImport);
    connect(addItem(fileMenu_, "mnuFileExport", tr("&Export Comics...")), &QAction::triggered, this,
            &MainFrm::onExport);
    fileMenu_->addSeparator();
    connect(addItem(fileMenu_, "mnuFileCompact", tr("&Compact Database")), &QAction::triggered,
            this, &MainFrm::onCompact);
    connect(addItem(fileMenu_, "mnuFileRepair", tr("&Repair Database")), &QAction::triggered, this,
            &MainFrm::onRepair);
    connect(addItem(fileMenu_, "mnuFileBackUp", tr("&Back Up Collection...")), &QAction::triggered,
            this, &MainFrm::onBackUp);
    fileMenu_->addSeparator();
    connect(addItem(fileMenu_, "mnuFileSetup", tr("Print &Setup...")), &QAction::triggered, this,
            &MainFrm::onPrintSetup);
    connect(addItem(fileMenu_, "mnuFilePrint", tr("&Print Report...")), &QAction::triggered, this,
            &MainFrm::printReport);
    fileMenu_->addSeparator();
    connect(addItem(fileMenu_, "mnuFileExit", tr("E&xit")), &QAction::triggered, this,
            &MainFrm::onExit);

    editMenu_ = bar->addMenu(tr("&Edit"));
    editMenu_->setObjectName(QStringLiteral("mnuEdit"));
    undoItem_ = addItem(editMenu_, "mnuEditUndo", tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoItem_ = addItem(editMenu_, "mnuEditRedo", tr("&Redo"));
    redoItem_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(undoItem_, &QAction::triggered, this, &MainFrm::onUndo);
    connect(redoItem_, &QAction::triggered, this, &MainFrm::onRedo);
    editMenu_->addSeparator();
    connect(addItem(editMenu_, "mnuEditCut", tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X)),
            &QAction::triggered, this, &MainFrm::onCut);
    connect(addItem(editMenu_, "mnuEditCopy", tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C)),
            &QAction::triggered, this, &MainFrm::onCopy);
    connect(addItem(editMenu_, "mnuEditPaste", tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V)),
            &QAction::triggered, this, &MainFrm::onPaste);

    recordMenu_ = bar->addMenu(tr("&Record"));
    recordMenu_->setObjectName(QStringLiteral("mnuRecord"));
    newItem_ = addItem(recordMenu_, "mnuRecordNew", tr("&New"), QKeySequence(Qt::Key_F5));
    editItem_ = addItem(recordMenu_, "mnuRecordEdit", tr("&Edit"), QKeySequence(Qt::Key_F6));
    updateItem_ = addItem(recordMenu_, "mnuRecordUpdate", tr("&Update"), QKeySequence(Qt::Key_F7));
    updateItem_->setEnabled(false);
    cancelItem_ =
        addItem(recordMenu_, "mnuRecordCancel", tr("&Cancel Edit"), QKeySequence(Qt::Key_Escape));
    cancelItem_->setEnabled(false);
    deleteItem_ = addItem(recordMenu_, "mnuRecordDelete", tr("&Delete"), QKeySequence(Qt::Key_F8));
    recordMenu_->addSeparator();
    setCoverItem_ = addItem(recordMenu_, "mnuRecordSetCover", tr("Se&t Cover..."));
    pasteCoverItem_ = addItem(recordMenu_, "mnuRecordPasteCover", tr("&Paste Cover"),
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    removeCoverItem_ = addItem(recordMenu_, "mnuRecordRemoveCover", tr("Re&move Cover"));
    for (QAction* item : {setCoverItem_, pasteCoverItem_, removeCoverItem_})
        item->setEnabled(false); // a cover is changed while its comic is edited
    showCoverItem_ = addItem(recordMenu_, "mnuRecordShowCover", tr("Show C&over"),
                             QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(setCoverItem_, &QAction::triggered, this, &MainFrm::onSetCover);
    connect(pasteCoverItem_, &QAction::triggered, this, &MainFrm::onPasteCover);
    connect(removeCoverItem_, &QAction::triggered, this, &MainFrm::onRemoveCover);
    connect(showCoverItem_, &QAction::triggered, this, &MainFrm::onShowCover);
    recordMenu_->addSeparator();
    searchItem_ =
        addItem(recordMenu_, "mnuRecordFind", tr("&Advanced Search..."), QKeySequence(Qt::Key_F9));
    connect(newItem_, &QAction::triggered, this, &MainFrm::onNew);
    connect(editItem_, &QAction::triggered, this, &MainFrm::onEdit);
    connect(updateItem_, &QAction::triggered, this, &MainFrm::onSave);
    connect(cancelItem_, &QAction::triggered, this, &MainFrm::onCancelEdit);
    connect(deleteItem_, &QAction::triggered, this, &MainFrm::deleteCurrent);
    connect(searchItem_, &QAction::triggered, this, &MainFrm::onSearch);
    recordMenu_->addSeparator();
    connect(addItem(recordMenu_, "mnuRecordList", tr("Collection &List"),
                    QKeySequence(Qt::CTRL | Qt::Key_L)),
            &QAction::triggered, this, &MainFrm::onCollectionList);
    connect(addItem(recordMenu_, "mnuRecordStatistics", tr("&Statistics")), &QAction::triggered,
            this, &MainFrm::onStatistics);

    sortMenu_ = bar->addMenu(tr("&Sort"));
    sortMenu_->setObjectName(QStringLiteral("mnuSort"));
    for (const SortOrder& order : sortOrders()) {
        QAction* item = addItem(sortMenu_, order.menuName, sortCaption(order));
        item->setCheckable(true);
        sortItems_ << item;
    }
    sortItems_.first()->setChecked(true);
    connect(sortMenu_, &QMenu::triggered, this, &MainFrm::onSortCommand);

    helpMenu_ = bar->addMenu(tr("&Help"));
    helpMenu_->setObjectName(QStringLiteral("mnuHelp"));
    connect(addItem(helpMenu_, "mnuHelpContents", tr("&Contents"), QKeySequence(Qt::Key_F1)),
            &QAction::triggered, this, &MainFrm::showHelp);
    helpMenu_->addSeparator();
    connect(addItem(helpMenu_, "mnuHelpAbout", tr("&About")), &QAction::triggered, this,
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
    setTabChain({findFieldBox_,
                 findTextBox_,
                 findButton_,
                 titleBox_,
                 issueBox_,
                 issueDateBox_,
                 editionBox_,
                 copiesBox_,
                 publisherBox_,
                 inkerBox_,
                 pencilerBox_,
                 writerBox_,
                 seriesTitleBox_,
                 partBox_,
                 partCountBox_,
                 conditionBox_,
                 purchasePriceBox_,
                 coverPriceBox_,
                 nearMintValueBox_,
                 currentValueBox_,
                 charactersBox_,
                 noteBox_,
                 quickSortButtons_[0],
                 quickSortButtons_[1],
                 quickSortButtons_[2],
                 printButton_,
                 newButton_,
                 editButton_,
                 saveButton_,
                 deleteButton_,
                 searchButton_,
                 aliasButton_});
}

void MainFrm::bindControls() {
    mapper_ = new QDataWidgetMapper(this);
    mapper_->setModel(&navigator_->model());
    mapper_->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    const std::pair<QWidget*, const char*> bindings[] = {{titleBox_, column::Comic},
                                                         {issueBox_, column::Issue},
                                                         {issueDateBox_, column::Date},
                                                         {editionBox_, column::Edition},
                                                         {copiesBox_, column::Copies},
                                                         {publisherBox_, column::Publisher},
                                                         {inkerBox_, column::Inker},
                                                         {pencilerBox_, column::Penciler},
                                                         {writerBox_, column::Story},
                                                         {seriesTitleBox_, column::SeriesTitle},
                                                         {partBox_, column::Part},
                                                         {partCountBox_, column::OfPart},
                                                         {conditionBox_, column::Condition},
                                                         {purchasePriceBox_, column::PurchasePrice},
                                                         {coverPriceBox_, column::CoverPrice},
                                                         {nearMintValueBox_, column::MintValue},
                                                         {currentValueBox_, column::CurrentValue},
                                                         {charactersBox_, column::Characters},
                                                         {noteBox_, column::Note}};
    for (const auto& [widget, column] : bindings) {
        const int field = records().fieldIndex(QString::fromLatin1(column));
        if (field >= 0)
            mapper_->addMapping(widget, field);
    }
    connect(&records(), &RecordSource::currentChanged, this, &MainFrm::showCurrent);
    // After the mapper, which fills the boxes from the same signal.
    connect(&navigator_->model(), &QAbstractItemModel::dataChanged, this, &MainFrm::boxesFilled);
}

void MainFrm::showCurrent() {
    const int row = navigator_->model().currentRow();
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
