#include "search/ResultsFrm.h"

#include "data/collection/Columns.h"
#include "data/collection/Locations.h"
#include "search/ResultsRecordSource.h"
#include "transfer/TransferCommands.h"
#include "widgets/DataControl.h"
#include "widgets/Ui.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>

namespace pulpora {

namespace {

constexpr double DesignWidth = 9990;
constexpr double DesignHeight = 6630;
// Where the design places them, in twips, in a window of the design's size.
constexpr QRectF GridPlace{240, 240, 9492, 5412};
constexpr QRectF FoundPlace{240, 5880, 7080, 492};
constexpr QRectF ExportPlace{7440, 5880, 1212, 492};
constexpr QRectF OkPlace{8760, 5880, 972, 492};

QRect placed(const QRectF& twipsPlace) {
    return twipsRect(twipsPlace.x(), twipsPlace.y(), twipsPlace.width(), twipsPlace.height());
}

} // namespace

ResultsFrm::ResultsFrm(Collection& collection, const SearchQuery& query, QWidget* parent)
    : GridDialog(collection, parent, "ResultsFrm", tr("Search Results")) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setMinimumSize(twips(DesignWidth / 2), twips(DesignHeight / 2));
    placeControls(GridPlace, {240, 5880, 2052, 300}, OkPlace);
    okButton_->setFont(designFont(9.75, false));
    // Beside Ok, where the hidden Data1 would be.
    foundLabel_ = designControl<QLabel>(this, "Found", FoundPlace.x(), FoundPlace.y(),
                                        FoundPlace.width(), FoundPlace.height(), false);
    foundLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Just the matches, in the grid's order, with what was typed in the grid written first.
    auto* exportButton =
        designControl<QPushButton>(this, "btnExport", ExportPlace.x(), ExportPlace.y(),
                                   ExportPlace.width(), ExportPlace.height(), false);
    exportButton_ = exportButton;
    exportButton->setText(tr("&Export..."));
    setTabChain({grid_, exportButton, okButton_});
    connect(exportButton, &QPushButton::clicked, this, [this] {
        if (!grid_->submitPending())
            return;
        const RecordSource& data = navigator_->recordSource();
        exportComicsToFile(this, data.database(), data.recordSource(), data.parameters());
    });

    // Load.
    requery(query.text, query.parameters);
    const RecordSource& data = navigator_->recordSource();
    for (int field = 0; field < data.fieldCount(); ++field) {
        const ColumnInfo* column = findComicColumn(data.fieldName(field));
        grid_->showColumn(field, column != nullptr && column->shownInGrid ? column->widthTwips : 0);
    }
    grid_->goToFirstCell();
    showFound(query);
    connect(&navigator_->recordSource(), &RecordSource::rowRemoved, this,
            [this, query] { showFound(query); });
    resize(programSettings()
               .value(setting::ResultsSize, QSize(twips(DesignWidth), twips(DesignHeight)))
               .toSize());
    centerOnScreen(this);
    fitOnScreen(this);
    grid_->setFocus();
}

ResultsFrm::~ResultsFrm() {
    programSettings().setValue(setting::ResultsSize, size());
}

// The grid takes what the window gains or loses; the controls below it keep to the bottom.
void ResultsFrm::resizeEvent(QResizeEvent* event) {
    const int dx = width() - twips(DesignWidth);
    const int dy = height() - twips(DesignHeight);
    grid_->setGeometry(placed(GridPlace).adjusted(0, 0, dx, dy));
    foundLabel_->setGeometry(placed(FoundPlace).translated(0, dy).adjusted(0, 0, dx, 0));
    exportButton_->setGeometry(placed(ExportPlace).translated(dx, dy));
    okButton_->setGeometry(placed(OkPlace).translated(dx, dy));
    GridDialog::resizeEvent(event);
}

void ResultsFrm::showFound(const SearchQuery& query) {
    const int count = navigator_->recordSource().recordCount();
    if (count == 0)
        foundLabel_->setText(
            tr("No comic's %1 matches \"%2\".").arg(query.fieldName, query.pattern));
    else
        foundLabel_->setText(tr("%Ln comics whose %1 matches \"%2\"", nullptr, int(count))
                                 .arg(query.fieldName, query.pattern));
}

} // namespace pulpora
