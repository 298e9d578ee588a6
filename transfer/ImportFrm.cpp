#include "transfer/ImportFrm.h"

#include "data/collection/Collection.h"

#include "data/collection/Formats.h"
#include "data/engine/Sqlite.h"
#include "data/transfer/KnownExports.h"
#include "data/transfer/WorkbookReader.h"
#include "widgets/ComboBox.h"
#include "widgets/CoverImage.h"
#include "widgets/Messages.h"
#include "widgets/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pulpora {

namespace {

const QString NoteChoice = QStringLiteral("(note)");
const QString IgnoreChoice = QStringLiteral("(ignore)");
const QString CoverChoice = QStringLiteral("(cover)");
constexpr int CellMargin = 3;

// The choices of a mapping box: each column of the collection by its heading, the Note's
// "Header: value" line, or nothing; the item's data is the column's name or a choice.
void addTargets(QComboBox* box) {
    box->addItem(ImportFrm::tr("(keep in the Note)"), NoteChoice);
    box->addItem(ImportFrm::tr("(ignore)"), IgnoreChoice);
    box->addItem(ImportFrm::tr("(cover image file)"), CoverChoice);
    for (const ColumnInfo& c : comicColumns())
        box->addItem(columnHeading(c), QLatin1String(c.name));
}

QString choiceOf(const ColumnTarget& target) {
    switch (target.kind) {
    case ColumnTarget::Column:
        return target.column;
    case ColumnTarget::Ignore:
        return IgnoreChoice;
    case ColumnTarget::CoverFile:
        return CoverChoice;
    case ColumnTarget::NoteLine:
        break;
    }
    return NoteChoice;
}

QString headingOf(const QString& column) {
    const ColumnInfo* c = findComicColumn(column);
    return c != nullptr ? columnHeading(*c) : column;
}

} // namespace

ImportFrm::ImportFrm(const QString& path, const Collection& collection, QWidget* parent)
    : QDialog(parent), path_(path), collection_(collection) {
    setObjectName(QStringLiteral("ImportFrm"));
    setWindowTitle(tr("Import Comics"));
    setWindowIcon(programIcon());
    setFont(designFont(8.25, false));

    const ImportSettings detected = defaultImportSettings(path);
    format_ = detected.format;

    auto* layout = new QVBoxLayout(this);
    fileLabel_ = new QLabel(tr("Comics from %1").arg(QDir::toNativeSeparators(path)), this);
    fileLabel_->setObjectName(QStringLiteral("lblFile"));
    layout->addWidget(fileLabel_);
    recognizedLabel_ = new QLabel(this);
    recognizedLabel_->setObjectName(QStringLiteral("lblRecognized"));
    layout->addWidget(recognizedLabel_);

    auto* fileRow = new QHBoxLayout;
    auto* separatorLabel = new QLabel(tr("&Separator"), this);
    separatorBox_ = new ComboBox(this);
    separatorBox_->setObjectName(QStringLiteral("cboSeparator"));
    for (const QChar c : {QLatin1Char(','), QLatin1Char(';'), QLatin1Char('\t')})
        separatorBox_->addItem(separatorName(c), QVariant(c));
    separatorBox_->setCurrentIndex(separatorBox_->findData(QVariant(format_.separator)));
    separatorLabel->setBuddy(separatorBox_);
    auto* encodingLabel = new QLabel(tr("C&haracters"), this);
    encodingBox_ = new ComboBox(this);
    encodingBox_->setObjectName(QStringLiteral("cboEncoding"));
    encodingBox_->addItem(QStringLiteral("UTF-8"));
    encodingBox_->addItem(QStringLiteral("Windows-1252"));
    encodingBox_->setCurrentIndex(format_.encoding == CsvEncoding::Utf8 ? 0 : 1);
    encodingLabel->setBuddy(encodingBox_);
    auto* sheetLabel = new QLabel(tr("&Sheet:"), this);
    sheetBox_ = new ComboBox(this);
    sheetBox_->setObjectName(QStringLiteral("cboSheet"));
    sheetLabel->setBuddy(sheetBox_);
    const RecordFile kind = recordFileKind(path);
    const bool workbook = kind == RecordFile::Workbook;
    if (workbook)
        sheetBox_->addItems(workbookSheets(path));
    // Only a text file's layout is chosen: a workbook's cells and a Tellico file's fields are
    // read as they are.
    for (QWidget* w : std::initializer_list<QWidget*>{separatorLabel, separatorBox_, encodingLabel,
                                                      encodingBox_})
        w->setVisible(kind == RecordFile::Csv);
    sheetLabel->setVisible(workbook);
    sheetBox_->setVisible(workbook);
    headerBox_ = new QCheckBox(tr("&First row holds the column names"), this);
    headerBox_->setObjectName(QStringLiteral("chkHeader"));
    headerBox_->setChecked(format_.hasHeader);
    fileRow->addWidget(separatorLabel);
    fileRow->addWidget(separatorBox_);
    fileRow->addSpacing(12);
    fileRow->addWidget(encodingLabel);
    fileRow->addWidget(encodingBox_);
    fileRow->addWidget(sheetLabel);
    fileRow->addWidget(sheetBox_);
    fileRow->addSpacing(12);
    fileRow->addWidget(headerBox_);
    fileRow->addStretch();
    layout->addLayout(fileRow);

    auto* mappingLabel = new QLabel(tr("&Where each column of the file goes"), this);
    mappingTable_ = new QTableWidget(this);
    mappingTable_->setObjectName(QStringLiteral("grdMapping"));
    mappingTable_->setAccessibleName(tr("Where each column of the file goes"));
    mappingTable_->setColumnCount(3);
    mappingTable_->setHorizontalHeaderLabels(
        {tr("Column of the file"), tr("First value"), tr("Goes to")});
    mappingTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    mappingTable_->verticalHeader()->hide();
    mappingTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrows move among its cells; Tab goes on to each row's choice.
    mappingTable_->setTabKeyNavigation(false);
    mappingLabel->setBuddy(mappingTable_);
    layout->addWidget(mappingLabel);
    layout->addWidget(mappingTable_, 2);

    auto* previewLabel = new QLabel(
        tr("&The first %1 rows as they will be stored (a marked cell has a note)").arg(PreviewRows),
        this);
    previewTable_ = new QTableWidget(this);
    previewTable_->setObjectName(QStringLiteral("grdPreview"));
    previewTable_->setAccessibleName(tr("The first rows as they will be stored"));
    previewTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    previewTable_->setTabKeyNavigation(false);
    previewLabel->setBuddy(previewTable_);
    layout->addWidget(previewLabel);
    faultLabel_ = new QLabel(this);
    faultLabel_->setObjectName(QStringLiteral("lblFault"));
    faultLabel_->setWordWrap(true);
    QPalette warning = faultLabel_->palette();
    warning.setColor(QPalette::WindowText, QColor(176, 0, 0));
    faultLabel_->setPalette(warning);
    layout->addWidget(faultLabel_);
    layout->addWidget(previewTable_, 3);

    auto* duplicatesRow = new QHBoxLayout;
    auto* duplicatesLabel =
        new QLabel(tr("A comic whose title and issue are &already there"), this);
    duplicatesBox_ = new ComboBox(this);
    duplicatesBox_->setObjectName(QStringLiteral("cboDuplicates"));
    duplicatesBox_->addItem(tr("is skipped"), int(DuplicateChoice::Skip));
    duplicatesBox_->addItem(tr("is added again"), int(DuplicateChoice::Add));
    duplicatesBox_->addItem(tr("updates the one there"), int(DuplicateChoice::Update));
    duplicatesLabel->setBuddy(duplicatesBox_);
    duplicatesRow->addWidget(duplicatesLabel);
    duplicatesRow->addWidget(duplicatesBox_);
    duplicatesRow->addStretch();
    layout->addLayout(duplicatesRow);

    auto* bottom = new QHBoxLayout;
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("prgImport"));
    progressBar_->setAccessibleName(tr("Rows read"));
    progressBar_->setFormat(tr("%v of %m rows"));
    progressBar_->setValue(0);
    importButton_ = new QPushButton(tr("&Import"), this);
    importButton_->setObjectName(QStringLiteral("btnImport"));
    importButton_->setDefault(true);
    cancelButton_ = new QPushButton(tr("&Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("btnCancel"));
    bottom->addWidget(progressBar_, 1);
    bottom->addWidget(importButton_);
    bottom->addWidget(cancelButton_);
    layout->addLayout(bottom);

    connect(importButton_, &QPushButton::clicked, this, &ImportFrm::startImport);
    connect(&task_, &BackgroundTask::progressed, this, [this](const TaskProgress& progress) {
        progressBar_->setMaximum(static_cast<int>(std::clamp<qint64>(progress.total, 1, INT_MAX)));
        progressBar_->setValue(static_cast<int>(std::min<qint64>(progress.done, INT_MAX)));
    });
    connect(cancelButton_, &QPushButton::clicked, this, &ImportFrm::reject);
    connect(separatorBox_, &QComboBox::currentIndexChanged, this, [this] {
        format_.separator = separatorBox_->currentData().toChar();
        reread();
    });
    connect(encodingBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        format_.encoding = index == 0 ? CsvEncoding::Utf8 : CsvEncoding::Windows1252;
        reread();
    });
    connect(sheetBox_, &QComboBox::currentIndexChanged, this, [this] {
        format_.sheet = sheetBox_->currentText();
        reread();
    });
    connect(headerBox_, &QCheckBox::toggled, this, [this](bool on) {
        format_.hasHeader = on;
        reread();
    });

    reread();
    resize(twips(11000), twips(9000));
    centerOnScreen(this);
    fitOnScreen(this);
}

void ImportFrm::reread() {
    fault_.clear();
    records_ = readRecords(path_, format_, PreviewRows + 1, &fault_);
    qsizetype width = 0;
    for (const QStringList& r : records_)
        width = std::max(width, r.size());
    QStringList first = records_.isEmpty() ? QStringList() : records_.first();
    while (first.size() < width)
        first << QString();
    headers_ = columnHeaders(first, format_.hasHeader);
    recognized_ = format_.hasHeader ? recognizeExport(headers_) : nullptr;
    recognizedLabel_->setText(recognized_ != nullptr ? recognizedText(*recognized_) : QString());
    recognizedLabel_->setVisible(recognized_ != nullptr);
    // The whole file is read for its count, so a fault past the preview shows before Import.
    qint64 rows = 0;
    try {
        if (fault_.isEmpty())
            rows = countRecords(path_, format_) - (format_.hasHeader ? 1 : 0);
    } catch (const CsvError& e) {
        fault_ = e.message();
    }
    faultLabel_->setText(fault_);
    faultLabel_->setVisible(!fault_.isEmpty());
    rows_ = static_cast<int>(std::clamp<qint64>(rows, 1, INT_MAX));
    progressBar_->setMaximum(rows_);
    fillMapping();
    updatePreview();
}

void ImportFrm::fillMapping() {
    const QList<ColumnTarget> automatic = format_.hasHeader
                                              ? automaticMapping(headers_, records_.mid(1))
                                              : QList<ColumnTarget>(headers_.size());
    const qsizetype firstData = format_.hasHeader ? 1 : 0;
    mappingTable_->clearContents();
    mappingTable_->setRowCount(static_cast<int>(headers_.size()));
    QList<QWidget*> tabChain{mappingTable_};
    for (int i = 0; i < headers_.size(); ++i) {
        mappingTable_->setItem(i, 0, new QTableWidgetItem(headers_[i]));
        mappingTable_->setItem(i, 1,
                               new QTableWidgetItem(records_.size() > firstData
                                                        ? records_[firstData].value(i)
                                                        : QString()));
        // Room around the box in its cell for the focus frame, which the grid would clip.
        auto* cell = new QWidget(mappingTable_);
        auto* cellLayout = new QHBoxLayout(cell);
        cellLayout->setContentsMargins(CellMargin, CellMargin, CellMargin, CellMargin);
        auto* box = new ComboBox(cell);
        cellLayout->addWidget(box);
        box->setObjectName(QStringLiteral("cboTarget%1").arg(i));
        box->setAccessibleName(tr("Where %1 goes").arg(headers_[i]));
        addTargets(box);
        box->setCurrentIndex(box->findData(choiceOf(automatic[i])));
        connect(box, &QComboBox::currentIndexChanged, this, &ImportFrm::updatePreview);
        mappingTable_->setCellWidget(i, 2, cell);
        mappingTable_->setRowHeight(i, box->sizeHint().height() + 2 * CellMargin);
        tabChain << box;
    }
    setTabChain(tabChain << previewTable_);
}

ColumnTarget ImportFrm::targetOf(int fileColumn) const {
    const QWidget* cell = mappingTable_->cellWidget(fileColumn, 2);
    const auto* box = cell != nullptr ? cell->findChild<QComboBox*>() : nullptr;
    const QString choice = box != nullptr ? box->currentData().toString() : NoteChoice;
    if (choice == NoteChoice)
        return {};
    if (choice == IgnoreChoice)
        return {ColumnTarget::Ignore, {}};
    if (choice == CoverChoice)
        return {ColumnTarget::CoverFile, {}};
    return ColumnTarget::to(choice);
}

ImportSettings ImportFrm::settings() const {
    ImportSettings settings;
    settings.format = format_;
    for (int i = 0; i < headers_.size(); ++i)
        settings.mapping << targetOf(i);
    settings.duplicates = static_cast<DuplicateChoice>(duplicatesBox_->currentData().toInt());
    settings.readCover = readCoverFile;
    settings.recognized = recognized_;
    return settings;
}

void ImportFrm::updatePreview() {
    const ImportSettings current = settings();
    const qsizetype firstData = format_.hasHeader ? 1 : 0;
    const int rows = static_cast<int>(std::max<qsizetype>(0, records_.size() - firstData));
    QList<ConvertedRow> converted;
    for (int r = 0; r < rows; ++r)
        converted << convertRow(headers_, records_[firstData + r], current, firstData + r + 1);
    // The columns the rows will set, in the collection's order, the Note last: those mapped,
    // and those an issue as printed fills.
    QStringList shown;
    for (const ColumnInfo& c : comicColumns()) {
        const QString name = QLatin1String(c.name);
        const bool mapped = std::any_of(current.mapping.begin(), current.mapping.end(),
                                        [&](const ColumnTarget& t) { return t.column == name; });
        const bool filled = std::any_of(converted.begin(), converted.end(),
                                        [&](const ConvertedRow& row) { return row.sets(name); });
        if ((mapped || filled) && name != QLatin1String(column::Note))
            shown << name;
    }
    shown << QLatin1String(column::Note);
    QStringList headings;
    for (const QString& c : shown)
        headings << headingOf(c);
    previewTable_->clear();
    previewTable_->setColumnCount(static_cast<int>(shown.size()));
    previewTable_->setHorizontalHeaderLabels(headings);
    previewTable_->setRowCount(rows);
    QStringList rowLabels;
    for (int r = 0; r < rows; ++r) {
        rowLabels << QString::number(firstData + r + 1);
        const ConvertedRow& row = converted[r];
        for (int c = 0; c < shown.size(); ++c) {
            const QVariant value = row.value(shown[c]);
            previewTable_->setItem(r, c,
                                   new QTableWidgetItem(displayText(columnKind(shown[c]), value)));
        }
        // A note names the file's column: mark the cell of the column it was meant for.
        for (const ImportNote& n : row.notes) {
            const qsizetype fileColumn = headers_.indexOf(n.column);
            const ColumnTarget target =
                fileColumn >= 0 ? current.mapping[fileColumn] : ColumnTarget{};
            const qsizetype c = shown.indexOf(
                target.kind == ColumnTarget::Column ? target.column : QLatin1String(column::Note));
            QTableWidgetItem* item =
                previewTable_->item(r, static_cast<int>(std::max<qsizetype>(c, 0)));
            const QString reason = QStringLiteral("\"%1\": %2").arg(n.value, n.note);
            item->setBackground(QColor(255, 224, 178));
            item->setToolTip(
                item->toolTip().isEmpty() ? reason : item->toolTip() + QLatin1Char('\n') + reason);
            item->setData(Qt::AccessibleDescriptionRole, item->toolTip());
            if (item->text().isEmpty()) { // what the file holds, shown apart
                item->setText(n.value);
                QFont font = item->font();
                font.setItalic(true);
                item->setFont(font);
            }
        }
    }
    previewTable_->setVerticalHeaderLabels(rowLabels);
    previewTable_->resizeColumnsToContents();
    const bool titleMapped =
        std::any_of(current.mapping.begin(), current.mapping.end(),
                    [](const ColumnTarget& t) { return t.column == QLatin1String(column::Comic); });
    importButton_->setEnabled(titleMapped && fault_.isEmpty() && !running_);
    importButton_->setToolTip(!fault_.isEmpty() ? fault_
                              : titleMapped
                                  ? QString()
                                  : tr("Choose the column of the file that holds the title."));
}

void ImportFrm::startImport() {
    ImportSettings current = settings();
    current.undoable = true; // the window's import is one step of the collection's history
    running_ = true;
    importButton_->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{separatorBox_, encodingBox_, headerBox_,
                                                      mappingTable_, duplicatesBox_})
        w->setEnabled(false);
    // The import writes on a connection of its own, on the worker's thread; the bar follows
    // its reports and Cancel asks it to stop, whereupon it rolls back.
    // The import tells how far it has read the file, not its rows.
    progressBar_->setFormat(tr("%p%"));
    task_.start([collection = &collection_, path = path_, current](TaskControl& control) {
        return importComics(collection->openWriter(), path, current,
                            [&control](qint64 done, qint64 total) {
                                control.report(done, total);
                                return !control.isCancelled();
                            });
    });
    task_.waitServingEvents();
    bool imported = false;
    try {
        summary_ = task_.result<ImportSummary>();
        imported = !summary_.cancelled;
    } catch (const CsvError& e) {
        summary_ = {};
        showError(this, e.message());
    } catch (const DbError& e) {
        summary_ = {};
        showError(this, tr("The comics could not be imported into the collection \"%1\": "
                           "%2\n\nThe collection is as it was.")
                            .arg(QDir::toNativeSeparators(collection_.path()), e.message()));
    }
    running_ = false;
    progressBar_->setFormat(tr("%v of %m rows"));
    progressBar_->setMaximum(rows_);
    for (QWidget* w : std::initializer_list<QWidget*>{separatorBox_, encodingBox_, headerBox_,
                                                      mappingTable_, duplicatesBox_})
        w->setEnabled(true);
    if (imported) {
        accept();
        return;
    }
    progressBar_->setValue(0);
    if (summary_.cancelled)
        showMessage(this, QMessageBox::Information, windowTitle(), summaryText(summary_));
    updatePreview();
}

void ImportFrm::reject() {
    if (running_) {
        task_.cancel(); // the import stops at its next report and rolls back
        return;
    }
    QDialog::reject();
}

} // namespace pulpora
