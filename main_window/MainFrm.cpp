#include "main_window/MainFrm.h"

#include "data/collection/Locations.h"
#include "data/collection/Schema.h"
#include "data/collection/SearchField.h"
#include "main_window/BackupCommand.h"
#include "main_window/ClipboardCommands.h"
#include "main_window/CoverCommands.h"
#include "main_window/DatabaseFailure.h"
#include "main_window/FormControls.h"
#include "main_window/GcdCommands.h"
#include "main_window/HistoryCommands.h"
#include "main_window/OverviewCommands.h"
#include "main_window/RecordEditor.h"
#include "main_window/ScanCommands.h"
#include "main_window/TransferCommands.h"
#include "main_window/UpkeepCommands.h"
#include "main_window/WantListCommands.h"
#include "search/SearchFrm.h"
#include "side_windows/AboutFrm.h"
#include "side_windows/AliasFrm.h"
#include "side_windows/HelpFrm.h"
#include "side_windows/ReportEngine.h"
#include "widgets/ComboBox.h"
#include "widgets/FileChooser.h"
#include "widgets/KeyState.h"
#include "widgets/Messages.h"
#include "widgets/Ui.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>

namespace pulpora {

namespace {

// The design's form, and the copy's own boxes beside it.
constexpr double ClientWidth = 12060;
constexpr double StatusTop = 6816;
constexpr double StatusHeight = 252;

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
    clipboard_ = new ClipboardCommands(this);
    transfer_ =
        new TransferCommands(this, collection_, *editor_, [this] { return onNewCollection(); });
    backup_ = new BackupCommand(this, editor_->records());
    overview_ = new OverviewCommands(this, editor_->records());
    gcd_ = new GcdCommands(this, *editor_);
    wantList_ = new WantListCommands(this, collection_, editor_->records());
    buildMenus();
    upkeep_ = new UpkeepCommands(
        this, collection_, *editor_, *history_,
        {[this] { releaseCollection(); }, [this] { return reopenCollection(); }}, bool(prepare_));
    buildStatusBar();
    setTabOrder();
    connect(editor_, &RecordEditor::statusChanged, this, &MainFrm::setStatusText);
    connect(history_, &HistoryCommands::statusChanged, this, &MainFrm::setStatusText);
    connect(backup_, &BackupCommand::statusChanged, this, &MainFrm::setStatusText);
    connect(upkeep_, &UpkeepCommands::statusChanged, this, &MainFrm::setStatusText);
    connect(gcd_, &GcdCommands::statusChanged, this, &MainFrm::setStatusText);
    connect(wantList_, &WantListCommands::statusChanged, this, &MainFrm::setStatusText);
    connect(editor_, &RecordEditor::editingChanged, this, &MainFrm::onEditingChanged);

    // Start-up.
    connect(&collection_, &Collection::opened, this, &MainFrm::showCollectionName);
    collection_.open(collectionPath());
    editor_->open(collection_, QLatin1String(sortOrders().front().source));
    history_->updateItems();
    widenToText(centralWidget());
    layout()->activate();
    setFixedSize(sizeHint());
    centerOnScreen(this);
    findButton_->setEnabled(false);
    findFieldBox_->addItems(searchFieldNames());
    findFieldBox_->model()->sort(0); // the box keeps its entries sorted
    findFieldBox_->setCurrentText(searchFieldNames().first());
    editor_->setEditing(false);
    // A program that ends without closing the window still remembers its collection.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            &MainFrm::rememberPendingCollection);
}

MainFrm::~MainFrm() {
    rememberPendingCollection();
}

RecordSource& MainFrm::records() const {
    return editor_->records();
}

void MainFrm::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twips(ClientWidth), twips(StatusTop));
    setCentralWidget(client);

    printButton_ = formButton(client, "btnPrint", tr("Print"), 240, 120, 852, 372);
    // The four record buttons side by side take the room the longest translation needs.
    newButton_ = formButton(client, "btnNew", tr("New"), 1380, 120, 930, 372);
    editButton_ = formButton(client, "btnEdit", tr("Edit"), 2310, 120, 930, 372);
    saveButton_ = formButton(client, "btnSave", tr("Save"), 3240, 120, 930, 372);
    saveButton_->setEnabled(false);
    deleteButton_ = formButton(client, "btnDelete", tr("Delete"), 4170, 120, 930, 372);
    searchButton_ = formButton(client, "btnSearch", tr("Search"), 5400, 120, 852, 372);
    aliasButton_ = formButton(client, "btnAlias", tr("Aliases"), 7800, 120, 852, 372);

    quickFindFrame_ = formFrame(client, "Frame2", tr("Quick Find Comic..."), 240, 600, 6012, 1092);
    QLabel* findFieldLabel =
        formLabel(quickFindFrame_, "Label19", tr("Search By"), 240, 360, 972, 252);
    findFieldBox_ =
        comboBox(quickFindFrame_, "ByCombo", findFieldLabel, false, 240, 600, 1812, 315);
    QLabel* findTextLabel =
        formLabel(quickFindFrame_, "Label20", tr("Search For"), 2280, 360, 972, 252);
    findTextBox_ =
        formBox<QLineEdit>(quickFindFrame_, "Criteria", findTextLabel, 2280, 600, 2412, 288);
    findButton_ = formButton(quickFindFrame_, "btnFind", tr("Find It!"), 4920, 360, 852, 492);

    quickSortFrame_ = formFrame(client, "Frame4", tr("Quick Sort"), 6480, 600, 2172, 1092);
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

    editor_ = new RecordEditor(client);

    connect(newButton_, &QPushButton::clicked, editor_, &RecordEditor::addNew);
    connect(editButton_, &QPushButton::clicked, editor_, &RecordEditor::edit);
    connect(saveButton_, &QPushButton::clicked, this, &MainFrm::saveEdit);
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
    connect(addItem(fileMenu_, "mnuFileImport", tr("&Import Comics...")), &QAction::triggered,
            transfer_, &TransferCommands::importComics);
    connect(addItem(fileMenu_, "mnuFileExport", tr("&Export Comics...")), &QAction::triggered,
            transfer_, &TransferCommands::exportComics);
    fileMenu_->addSeparator();
    connect(addItem(fileMenu_, "mnuFileCompact", tr("Co&mpact Database")), &QAction::triggered,
            this, [this] { upkeep_->compact(); });
    connect(addItem(fileMenu_, "mnuFileRepair", tr("&Repair Database")), &QAction::triggered, this,
            [this] { upkeep_->repair(); });
    connect(addItem(fileMenu_, "mnuFileBackUp", tr("&Back Up Collection...")), &QAction::triggered,
            backup_, &BackupCommand::backUp);
    QMenu* comicDatabaseMenu = fileMenu_->addMenu(tr("Comic &Database"));
    comicDatabaseMenu->setObjectName(QStringLiteral("mnuFileComicDatabase"));
    connect(addItem(comicDatabaseMenu, "mnuFileUseGcd", tr("&Use GCD Data File...")),
            &QAction::triggered, gcd_, &GcdCommands::useDataFile);
    fileMenu_->addSeparator();
    connect(addItem(fileMenu_, "mnuFileSetup", tr("Print &Setup...")), &QAction::triggered, this,
            &MainFrm::onPrintSetup);
    connect(addItem(fileMenu_, "mnuFilePrint", tr("&Print Report...")), &QAction::triggered, this,
            &MainFrm::printReport);
    connect(addItem(fileMenu_, "mnuFileChecklist", tr("Print &Checklist...")), &QAction::triggered,
            wantList_, &WantListCommands::printChecklist);
    fileMenu_->addSeparator();
    connect(addItem(fileMenu_, "mnuFileExit", tr("E&xit")), &QAction::triggered, this,
            &MainFrm::close);

    editMenu_ = bar->addMenu(tr("&Edit", "menu"));
    editMenu_->setObjectName(QStringLiteral("mnuEdit"));
    undoItem_ = addItem(editMenu_, "mnuEditUndo", tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoItem_ = addItem(editMenu_, "mnuEditRedo", tr("&Redo"));
    redoItem_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    history_ = new HistoryCommands(this, collection_, *editor_, undoItem_, redoItem_);
    editMenu_->addSeparator();
    connect(addItem(editMenu_, "mnuEditCut", tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X)),
            &QAction::triggered, clipboard_, &ClipboardCommands::cut);
    connect(addItem(editMenu_, "mnuEditCopy", tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C)),
            &QAction::triggered, clipboard_, &ClipboardCommands::copy);
    connect(addItem(editMenu_, "mnuEditPaste", tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V)),
            &QAction::triggered, clipboard_, &ClipboardCommands::paste);

    recordMenu_ = bar->addMenu(tr("&Record"));
    recordMenu_->setObjectName(QStringLiteral("mnuRecord"));
    newItem_ = addItem(recordMenu_, "mnuRecordNew", tr("&New"), QKeySequence(Qt::Key_F5));
    editItem_ = addItem(recordMenu_, "mnuRecordEdit", tr("&Edit", "the comic shown"),
                        QKeySequence(Qt::Key_F6));
    updateItem_ = addItem(recordMenu_, "mnuRecordUpdate", tr("&Update"), QKeySequence(Qt::Key_F7));
    updateItem_->setEnabled(false);
    cancelItem_ =
        addItem(recordMenu_, "mnuRecordCancel", tr("&Cancel Edit"), QKeySequence(Qt::Key_Escape));
    cancelItem_->setEnabled(false);
    deleteItem_ = addItem(recordMenu_, "mnuRecordDelete", tr("&Delete"), QKeySequence(Qt::Key_F8));
    recordMenu_->addSeparator();
    QAction* setCoverItem = addItem(recordMenu_, "mnuRecordSetCover", tr("Se&t Cover..."));
    QAction* pasteCoverItem = addItem(recordMenu_, "mnuRecordPasteCover", tr("&Paste Cover"),
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    QAction* removeCoverItem = addItem(recordMenu_, "mnuRecordRemoveCover", tr("Re&move Cover"));
    QAction* showCoverItem = addItem(recordMenu_, "mnuRecordShowCover", tr("Show C&over"),
                                     QKeySequence(Qt::CTRL | Qt::Key_K));
    covers_ = new CoverCommands(this, *editor_,
                                {setCoverItem, pasteCoverItem, removeCoverItem, showCoverItem});
    scan_ = new ScanCommands(
        this, collection_, *editor_, *gcd_,
        {addItem(recordMenu_, "mnuRecordScanBarcodes", tr("Scan &Barcodes...")),
         addItem(recordMenu_, "mnuRecordReadBarcode", tr("Read Barcode from &Image..."))});
    connect(scan_, &ScanCommands::statusChanged, this, &MainFrm::setStatusText);
    recordMenu_->addSeparator();
    searchItem_ =
        addItem(recordMenu_, "mnuRecordFind", tr("&Advanced Search..."), QKeySequence(Qt::Key_F9));
    // Look Up fills the comic being edited; Series shows the current comic's.
    lookUpItem_ = addItem(recordMenu_, "mnuRecordLookUp", tr("Loo&k Up..."));
    lookUpItem_->setEnabled(false);
    connect(lookUpItem_, &QAction::triggered, gcd_, &GcdCommands::lookUp);
    connect(addItem(recordMenu_, "mnuRecordSeries", tr("Se&ries...")), &QAction::triggered, gcd_,
            &GcdCommands::showSeries);
    connect(newItem_, &QAction::triggered, editor_, &RecordEditor::addNew);
    connect(editItem_, &QAction::triggered, editor_, &RecordEditor::edit);
    connect(updateItem_, &QAction::triggered, this, &MainFrm::saveEdit);
    connect(cancelItem_, &QAction::triggered, editor_, &RecordEditor::cancel);
    connect(deleteItem_, &QAction::triggered, this, &MainFrm::deleteCurrent);
    connect(searchItem_, &QAction::triggered, this, &MainFrm::onSearch);
    recordMenu_->addSeparator();
    connect(addItem(recordMenu_, "mnuRecordList", tr("Collection &List"),
                    QKeySequence(Qt::CTRL | Qt::Key_L)),
            &QAction::triggered, overview_, &OverviewCommands::showList);
    connect(addItem(recordMenu_, "mnuRecordStatistics", tr("&Statistics")), &QAction::triggered,
            overview_, &OverviewCommands::showStatistics);
    connect(addItem(recordMenu_, "mnuRecordWantList", tr("&Want List...")), &QAction::triggered,
            wantList_, &WantListCommands::showWantList);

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
    panels_[1]->setText(tr("CAPS"));
    panels_[2]->setText(tr("NUM"));
    // Never lower than the panels' text and frames with the bar's own margins: measured with
    // a text in them, as an empty panel asks for no line.
    bar->setFixedHeight(std::max(twips(StatusHeight), bar->sizeHint().height()));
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
    QList<QWidget*> chain{findFieldBox_, findTextBox_, findButton_};
    chain << editor_->tabChain();
    chain << QList<QWidget*>{quickSortButtons_[0], quickSortButtons_[1], quickSortButtons_[2],
                             printButton_,         newButton_,           editButton_,
                             saveButton_,          deleteButton_,        searchButton_,
                             aliasButton_};
    setTabChain(chain);
}

void MainFrm::onEditingChanged(bool editing) {
    printButton_->setEnabled(!editing);
    newButton_->setEnabled(!editing);
    editButton_->setEnabled(!editing);
    saveButton_->setEnabled(editing);
    deleteButton_->setEnabled(!editing);
    searchButton_->setEnabled(!editing);
    quickFindFrame_->setEnabled(!editing);
    quickSortFrame_->setEnabled(!editing);
    for (QMenu* menu : {fileMenu_, sortMenu_}) {
        menu->setEnabled(!editing);
        menu->menuAction()->setEnabled(!editing);
    }
    newItem_->setEnabled(!editing);
    editItem_->setEnabled(!editing);
    deleteItem_->setEnabled(!editing);
    updateItem_->setEnabled(editing);
    cancelItem_->setEnabled(editing);
    lookUpItem_->setEnabled(editing);
    history_->updateItems();
    covers_->setEditing(editing);
    setStatusText(editing ? tr("Click the Save button when done.") : tr("Program Ready"));
    if (!editing)
        findFieldBox_->setFocus();
}

void MainFrm::estimateValue() {
    editor_->estimateValue();
}

void MainFrm::enterEditMode() {
    editor_->setEditing(true);
}

void MainFrm::saveEdit() {
    editor_->save();
}

void MainFrm::deleteCurrent() {
    editor_->remove();
    // Ctrl+Z is for the deletion now, which the quick find box would take for its typing.
    if (findTextBox_->hasFocus())
        findFieldBox_->setFocus(Qt::OtherFocusReason);
}

void MainFrm::reportFailure(const QString& what, const DbError& error) {
    pulpora::reportFailure(this, records().databaseName(), what, error);
}

// A pending comic is never lost by closing the window: the user saves, discards or stays.
void MainFrm::closeEvent(QCloseEvent* event) {
    if (!editor_->confirmLeaving()) {
        event->ignore(); // cancelled, or the save was refused
        return;
    }
    rememberPendingCollection();
    QMainWindow::closeEvent(event);
}

void MainFrm::rememberCollectionWhenDrawn() {
    unremembered_ = collection_.path();
}

void MainFrm::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    // Queued, so that it comes once the whole window is on the screen.
    if (!unremembered_.isEmpty())
        QMetaObject::invokeMethod(this, &MainFrm::rememberPendingCollection, Qt::QueuedConnection);
}

void MainFrm::rememberPendingCollection() {
    if (unremembered_.isEmpty())
        return;
    rememberCollection(unremembered_);
    unremembered_.clear();
}

void MainFrm::startCollectionCheck() {
    upkeep_->startCollectionCheck();
}

void MainFrm::afterUpgrade(const Upgrade& upgrade) {
    if (upgrade.reached(IssueLabelVersion))
        upkeep_->offerIssueNotesMove();
}

bool MainFrm::onNewCollection() {
    // Asked before the file is made, so that a pending edit kept leaves no file behind.
    if (!prepare_ || !editor_->confirmLeaving())
        return false;
    QString path =
        chooseFile(this, {FileRequest::Save, tr("New Collection"),
                          QFileInfo(collectionPath()).absoluteDir().filePath(tr("My Comics.mdb")),
                          tr("Collections (*.mdb);;All files (*)")});
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".mdb");
    const QString file = QDir::toNativeSeparators(path);
    try {
        if (!createCollection(path, false)) {
            showError(this, tr("The file \"%1\" already exists, and a new collection does not "
                               "replace it. Choose another name, or open it with File > Open "
                               "Collection.")
                                .arg(file));
            return false;
        }
    } catch (const DbError& error) {
        showError(
            this,
            tr("The collection \"%1\" could not be made.\n\n(%2)").arg(file, error.message()));
        return false;
    }
    openCollection(path);
    return collection_.path() == path;
}

void MainFrm::onOpenCollection() {
    const QString path = chooseFile(this, {FileRequest::Open, tr("Open Collection"),
                                           QFileInfo(collectionPath()).absolutePath(),
                                           tr("Collections (*.mdb *.accdb);;All files (*)")});
    if (!path.isEmpty())
        openCollection(path);
}

void MainFrm::fillRecentMenu() {
    recentMenu_->clear();
    const QStringList recent = recentCollections();
    for (qsizetype i = 0; i < recent.size(); ++i) {
        QAction* item = recentMenu_->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(recent[i])));
        item->setObjectName(QStringLiteral("mnuFileRecent%1").arg(i + 1));
        const QString path = recent[i];
        connect(item, &QAction::triggered, this, [this, path] { openCollection(path); });
    }
    if (recent.isEmpty())
        recentMenu_->addAction(tr("(none yet)"))->setEnabled(false);
}

void MainFrm::openCollection(const QString& path) {
    if (!prepare_ || !editor_->confirmLeaving() ||
        !history_->historyEndsConfirmed(tr("Opening another collection")))
        return;
    // One that cannot be opened (it said why) leaves this one as it is, its history too.
    const std::optional<Upgrade> upgrade = prepare_(path);
    if (!upgrade)
        return;
    const QString previous = collection_.path();
    rememberPendingCollection(); // before the one opened now, which goes first
    releaseCollection();
    if (takeUpCollection(path)) {
        rememberCollection(path);
        afterUpgrade(*upgrade);
        return;
    }
    if (!takeUpCollection(previous))
        QCoreApplication::quit();
}

void MainFrm::releaseCollection() {
    records().cancelUpdate();
    editor_->setEditing(false);
    collection_.close();
}

bool MainFrm::reopenCollection() {
    const QString path = collection_.path();
    return prepare_ && prepare_(path).has_value() && takeUpCollection(path);
}

bool MainFrm::takeUpCollection(const QString& path) {
    try {
        setCollectionPath(path);
        collection_.open(path);
        requeryRecordSource(records(), records().recordSource(), records().parameters());
        startCollectionCheck();
        return true;
    } catch (const DbError& error) {
        collection_.close();
        reportFailure(
            tr("The collection \"%1\" could not be opened.").arg(QDir::toNativeSeparators(path)),
            error);
        return false;
    }
}

void MainFrm::onSortCommand(QAction* item) {
    const int order = static_cast<int>(sortItems_.indexOf(item));
    if (order >= 0)
        sortBy(order);
}

void MainFrm::onQuickSort(int slot) {
    if (const SortOrder* order = quickSortOrder(slot))
        sortBy(static_cast<int>(order - sortOrders().data()));
}

// Requeries the navigator in the order at `order` of the sort orders, then shows that order alone
// as checked and switches on its option, if it has one.
void MainFrm::sortBy(int order) {
    const QString shown = records().recordSource();
    try {
        requeryRecordSource(records(), QLatin1String(sortOrders()[order].source));
    } catch (const DbError& error) {
        // The rows of the order shown stay, and so do its check and option.
        records().setRecordSource(shown);
        const SortOrder* kept = findSortOrder(shown);
        order = kept != nullptr ? static_cast<int>(kept - sortOrders().data()) : -1;
        reportFailure(tr("The collection could not be sorted."), error);
    }
    const int slot = order >= 0 ? sortOrders()[order].quickSortSlot : -1;
    quickSortGroup_->setExclusive(false); // so that all of them can be off
    for (int option = 0; option < QuickSortSlots; ++option)
        quickSortButtons_[option]->setChecked(option == slot);
    quickSortGroup_->setExclusive(true);
    for (int i = 0; i < sortItems_.size(); ++i)
        sortItems_[i]->setChecked(i == order);
}

void MainFrm::onCriteriaChanged(const QString& text) {
    if (text.isEmpty()) {
        findButton_->setEnabled(false);
        return;
    }
    findButton_->setEnabled(true);
    findButton_->setDefault(true);
}

void MainFrm::onFind() {
    const QString column = searchFieldReference(findFieldBox_->currentText());
    const QString text = findTextBox_->text();
    if (text.isEmpty() || column.isEmpty())
        return;
    bool found = false;
    try {
        found = records().findFirst(column + QStringLiteral(" >= ?"), {text});
    } catch (const DbError& error) {
        reportFailure(tr("The search for \"%1\" could not be made.").arg(text), error);
        return; // the typed value stays, to try again
    }
    // The comic shown stays, so the status bar says that nothing was found.
    setStatusText(
        found ? tr("Program Ready")
              : tr("No comic's %1 is at or after \"%2\".").arg(findFieldBox_->currentText(), text));
    findTextBox_->clear();
    findButton_->setEnabled(false);
}

// A main window has no default button of its own: Enter that the focused control leaves
// unused presses Find It! while it is the default.
void MainFrm::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        findButton_->isDefault() && findButton_->isEnabled()) {
        findButton_->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainFrm::showHelp() {
    const QString path = programDataFile(HelpFrm::fileName());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QString shown = QDir::toNativeSeparators(path);
        showError(
            this,
            file.exists()
                ? tr("The help file \"%1\" cannot be read: %2.").arg(shown, file.errorString())
                : tr("The help file \"%1\" is missing. It belongs in the directory "
                     "that holds Pulpora.")
                      .arg(shown));
        return;
    }
    // One guide window at a time: asking again brings it back to its contents.
    auto* help = findChild<HelpFrm*>(QString(), Qt::FindDirectChildrenOnly);
    if (help != nullptr)
        help->showContents();
    else
        help = new HelpFrm(path, this);
    bringUp(help);
}

void MainFrm::onAbout() {
    AboutFrm about(this);
    about.exec();
}

void MainFrm::printReport() {
    ReportEngine report;
    report.setParentWidget(this);
    report.setDataFile(0, collectionPath());
    report.setReportFileName(programDataFile(QLatin1String(ReportFileName)));
    if (!report.start())
        showMessage(this, QMessageBox::NoIcon, QStringLiteral("Pulpora"), report.lastErrorText(),
                    QMessageBox::Ok);
}

void MainFrm::onPrintSetup() {
    QPrintDialog dialog(&programPrinter(), this);
    dialog.setWindowTitle(tr("Print Setup"));
    dialog.setWindowIcon(programIcon());
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // Nothing prints from here: the choice is kept for the report.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(tr("OK"));
    if (dialog.exec() == QDialog::Accepted)
        setProgramPrinterPageChosen();
}

void MainFrm::onSearch() {
    SearchFrm search(collection_, this);
    search.exec();
}

void MainFrm::onAlias() {
    GridDialog::openModal<AliasFrm>(
        this, tr("Comic Character Aliases"),
        tr("The aliases could not be read from the collection file \"%1\"."), collection_);
}

} // namespace pulpora
