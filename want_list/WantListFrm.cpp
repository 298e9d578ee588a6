#include "want_list/WantListFrm.h"

#include "data/collection/Collection.h"
#include "data/collection/Formats.h"
#include "data/collection/WantList.h"
#include "side_windows/ReportEngine.h"
#include "transfer/TransferCommands.h"
#include "widgets/DataControl.h"
#include "widgets/Messages.h"
#include "widgets/Ui.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>

namespace pulpora {

namespace {

constexpr double WindowWidth = 11640;
constexpr double WindowHeight = 7340;
constexpr double ButtonRow = 6660;

// The orders the list may be shown in, each ending in the ID so that it is total.
struct WantOrder {
    const char* caption;
    const char* orderBy;
};
constexpr WantOrder WantOrders[] = {
    {QT_TRANSLATE_NOOP("WantListFrm", "Title"), "\"Title\", \"Volume\", \"Issues\", ID"},
    {QT_TRANSLATE_NOOP("WantListFrm", "Newest First"), "\"Date Added\" DESC, ID DESC"},
    {QT_TRANSLATE_NOOP("WantListFrm", "Most I Would Pay"), "\"Top Price\" DESC, ID"},
    {QT_TRANSLATE_NOOP("WantListFrm", "Still Wanted First"),
     "IFNULL(\"Found\", '') <> '', \"Title\", \"Volume\", \"Issues\", ID"},
};

// The columns shown, with their widths in twips; the ID stays hidden.
struct ShownColumn {
    const char* name;
    double width;
};
constexpr ShownColumn ShownColumns[] = {
    {want::Title, 2000},  {want::Volume, 700}, {want::Issues, 900},
    {want::Variant, 900}, {want::Grade, 1200}, {want::TopPrice, 900},
    {want::Note, 1600},   {want::Added, 1100}, {want::Found, 1100},
};

QLabel* labelFor(QWidget* parent, QWidget* box, const QString& caption, double x, double y,
                 double width) {
    auto* label = designControl<QLabel>(parent, "", x, y, width, 300, true);
    label->setObjectName(box->objectName() + QStringLiteral("Label"));
    label->setText(caption);
    // A longer caption takes its room from the box beside it, whose right edge stays.
    if (const int missing = missingTextWidth(label); missing > 0) {
        label->resize(label->width() + missing, label->height());
        box->setGeometry(box->geometry().adjusted(missing, 0, 0, 0));
    }
    label->setBuddy(box);
    box->setAccessibleName(QString(caption).remove(u'&').remove(u':'));
    return label;
}

QVariant volumeValue(const QString& text) {
    return text.trimmed().isEmpty() ? QVariant() : QVariant(text.trimmed());
}

} // namespace

WantListFrm::WantListFrm(Collection& collection, const QString& title, const QVariant& volume,
                         QWidget* parent)
    : GridDialog(collection, parent, "WantListFrm", tr("Want List")) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    resize(twips(WindowWidth), twips(WindowHeight));
    placeControls({120, 540, 7600, 5940}, {120, ButtonRow, 0, 0}, {10548, ButtonRow, 972, 492});

    searchBox_ = designControl<QLineEdit>(this, "txtSearch", 840, 120, 3000, 300, false);
    labelFor(this, searchBox_, tr("&Search:"), 120, 120, 700);
    sortBox_ = designControl<QComboBox>(this, "cboSort", 4840, 120, 2400, 300, false);
    labelFor(this, sortBox_, tr("So&rt By:"), 4000, 120, 820);
    for (const WantOrder& order : WantOrders)
        sortBox_->addItem(QCoreApplication::translate("WantListFrm", order.caption),
                          QLatin1String(order.orderBy));

    missingTitleBox_ =
        designControl<QLineEdit>(this, "txtMissingTitle", 8680, 540, 2840, 300, false);
    labelFor(this, missingTitleBox_, tr("&Title:"), 7860, 540, 800);
    missingTitleBox_->setText(title);
    missingVolumeBox_ =
        designControl<QLineEdit>(this, "txtMissingVolume", 8680, 900, 900, 300, false);
    labelFor(this, missingVolumeBox_, tr("&Volume:"), 7860, 900, 800);
    if (!volume.isNull())
        missingVolumeBox_->setText(volume.toString());
    auto* missingButton =
        designControl<QPushButton>(this, "btnMissing", 7860, 1320, 3660, 372, true);
    missingButton->setText(tr("Show &Missing Issues"));
    missingList_ = designControl<QListWidget>(this, "lstMissing", 7860, 2070, 3660, 3780, false);
    labelFor(this, missingList_, tr("Missing iss&ues:"), 7860, 1770, 3660);
    addAllButton_ = designControl<QPushButton>(this, "btnAddAll", 7860, 5988, 3660, 492, true);
    addAllButton_->setText(tr("&Add All to Want List"));
    addAllButton_->setEnabled(false);

    auto* foundButton =
        designControl<QPushButton>(this, "btnFound", 120, ButtonRow, 1900, 492, true);
    foundButton->setText(tr("Mark &Found"));
    auto* importButton =
        designControl<QPushButton>(this, "btnImport", 2140, ButtonRow, 1300, 492, true);
    importButton->setText(tr("&Import..."));
    auto* exportButton =
        designControl<QPushButton>(this, "btnExport", 3560, ButtonRow, 1300, 492, true);
    exportButton->setText(tr("E&xport..."));
    auto* printButton =
        designControl<QPushButton>(this, "btnPrint", 4980, ButtonRow, 1300, 492, true);
    printButton->setText(tr("&Print..."));
    okButton_->setFont(designFont(8.25, true));
    setTabChain({searchBox_, sortBox_, grid_, missingTitleBox_, missingVolumeBox_, missingButton,
                 missingList_, addAllButton_, foundButton, importButton, exportButton, printButton,
                 okButton_});

    connect(searchBox_, &QLineEdit::textChanged, this, [this] {
        if (grid_->submitPending())
            load();
    });
    connect(sortBox_, &QComboBox::currentIndexChanged, this, [this] {
        if (grid_->submitPending())
            load();
    });
    connect(missingButton, &QPushButton::clicked, this, &WantListFrm::showMissing);
    connect(addAllButton_, &QPushButton::clicked, this, &WantListFrm::addAllMissing);
    connect(foundButton, &QPushButton::clicked, this, &WantListFrm::markFound);
    connect(importButton, &QPushButton::clicked, this, [this] {
        if (grid_->submitPending() && importWantListFromFile(this, collection_))
            load();
    });
    connect(exportButton, &QPushButton::clicked, this, [this] {
        if (grid_->submitPending())
            exportWantListToFile(this, navigator_->recordSource().database());
    });
    connect(printButton, &QPushButton::clicked, this, &WantListFrm::printWithPreview);

    load();
    navigator_->model().setAllowAddNew(true);
    fitOnScreen(this);
    centerOnScreen(this);
    widenToText(this);
    grid_->setFocus();
}

void WantListFrm::load() {
    const QString text = searchBox_->text().trimmed();
    QString sql = QStringLiteral("SELECT * FROM WantList");
    QVariantList params;
    if (!text.isEmpty()) {
        // Any of the words the collector wrote of an entry holds the text.
        sql += QStringLiteral(
            " WHERE instr(lower(IFNULL(\"Title\", '') || ' ' || IFNULL(\"Issues\", '') || ' ' || "
            "IFNULL(\"Variant\", '') || ' ' || IFNULL(\"Wanted Grade\", '') || ' ' || "
            "IFNULL(\"Note\", '')), ?1) > 0");
        params << text.toLower();
    }
    sql += QStringLiteral(" ORDER BY ") + sortBox_->currentData().toString();
    requery(sql, params);
    const RecordSource& data = navigator_->recordSource();
    for (int field = 0; field < data.fieldCount(); ++field)
        grid_->showColumn(field, 0);
    for (const ShownColumn& column : ShownColumns)
        if (const int field = data.fieldIndex(QString::fromLatin1(column.name)); field >= 0)
            grid_->showColumn(field, column.width);
    grid_->goToFirstCell();
}

void WantListFrm::showMissing() {
    missingList_->clear();
    try {
        const QStringList missing =
            missingIssues(collection_.database(), missingTitleBox_->text().trimmed(),
                          volumeValue(missingVolumeBox_->text()));
        missingList_->addItems(missing);
        addAllButton_->setEnabled(!missing.isEmpty());
        if (missing.isEmpty())
            showMessage(this, QMessageBox::Information, windowTitle(),
                        tr("No issue is missing from \"%1\" between the first and the last "
                           "in the collection.")
                            .arg(missingTitleBox_->text().trimmed()));
    } catch (const DbError& error) {
        showError(this, tr("The missing issues could not be read from the collection \"%1\": %2")
                            .arg(QDir::toNativeSeparators(collection_.path()), error.message()));
    }
}

void WantListFrm::addAllMissing() {
    if (!grid_->submitPending())
        return;
    QStringList issues;
    for (int row = 0; row < missingList_->count(); ++row)
        issues << missingList_->item(row)->text();
    try {
        HistoryStep step = addToWantList(collection_.database(), missingTitleBox_->text().trimmed(),
                                         volumeValue(missingVolumeBox_->text()), issues);
        if (step.added.empty())
            return;
        collection_.recordWrite(std::move(step));
        missingList_->clear();
        addAllButton_->setEnabled(false);
        load();
    } catch (const DbError& error) {
        showError(this, tr("The missing issues could not be added to the want list of \"%1\": "
                           "%2\n\nThe list is as it was.")
                            .arg(QDir::toNativeSeparators(collection_.path()), error.message()));
    }
}

void WantListFrm::markFound() {
    RecordSource& data = navigator_->recordSource();
    if (!grid_->submitPending() || !data.hasCurrent())
        return;
    try {
        collection_.recordWrite(markWantsFound(
            collection_.database(), {data.idAt(data.absolutePosition())}, QDate::currentDate()));
    } catch (const DbError& error) {
        showError(this, tr("The entry could not be marked found in the collection \"%1\": %2")
                            .arg(QDir::toNativeSeparators(collection_.path()), error.message()));
    }
}

void WantListFrm::print(QPrinter& printer) {
    const RecordSource& data = navigator_->recordSource();
    QString html = QStringLiteral("<h2>%1</h2><table width=\"100%\" cellspacing=\"0\" "
                                  "cellpadding=\"2\" border=\"0.5\"><tr>")
                       .arg(tr("Want List").toHtmlEscaped());
    std::vector<int> fields;
    for (const ShownColumn& column : ShownColumns)
        if (const int field = data.fieldIndex(QString::fromLatin1(column.name)); field >= 0) {
            fields.push_back(field);
            html += QStringLiteral("<th align=\"left\">%1</th>")
                        .arg(QCoreApplication::translate("Columns", column.name).toHtmlEscaped());
        }
    html += QStringLiteral("</tr>");
    const int priceField = data.fieldIndex(QString::fromLatin1(want::TopPrice));
    for (int row = 0; row < data.recordCount(); ++row) {
        html += QStringLiteral("<tr>");
        for (int field : fields) {
            const QVariant value = data.valueAt(row, field);
            const QString shown = value.isNull()        ? QString()
                                  : field == priceField ? formatMoney(value)
                                                        : value.toString();
            html += QStringLiteral("<td>%1</td>").arg(shown.toHtmlEscaped());
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    QTextDocument document;
    document.setDefaultFont(designFont(8.25, false));
    document.setHtml(html);
    document.print(&printer);
}

void WantListFrm::printWithPreview() {
    if (!grid_->submitPending())
        return;
    QPrintPreviewDialog preview(&programPrinter(), this);
    preview.setWindowTitle(tr("Want List"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { print(*printer); });
    preview.exec();
}

} // namespace pulpora
