#include "search/ResultsFrm.h"

#include "data/Columns.h"
#include "search/ResultsRecordSource.h"
#include "transfer/TransferCommands.h"
#include "widgets/DataControl.h"
#include "widgets/Ui.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace pulpora {

ResultsFrm::ResultsFrm(Collection& collection, const SearchQuery& query, QWidget* parent)
    : GridDialog(collection, parent, "ResultsFrm", tr("Search Results")) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(twips(9990), twips(6630));
    placeControls({240, 240, 9492, 5412}, {240, 5880, 2052, 300}, {8760, 5880, 972, 492});
    btnOk_->setFont(designFont(9.75, false));
    // Beside Ok, where the hidden Data1 would be.
    Found_ = designControl<QLabel>(this, "Found", 240, 5880, 7080, 492, false);
    Found_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Just the matches, in the grid's order, with what was typed in the grid written first.
    auto* btnExport = designControl<QPushButton>(this, "btnExport", 7440, 5880, 1212, 492, false);
    btnExport->setText(tr("&Export..."));
    connect(btnExport, &QPushButton::clicked, this, [this] {
        if (!DBGrid1_->submitPending())
            return;
        const RecordSource& data = Data1_->recordSource();
        exportComicsToFile(this, data.database(), data.recordSource(), data.parameters());
    });

    // Load.
    requery(query.text, query.parameters);
    const RecordSource& data = Data1_->recordSource();
    for (int field = 0; field < data.fieldCount(); ++field) {
        const ColumnInfo* column = findComicColumn(data.fieldName(field));
        DBGrid1_->showColumn(field,
                             column != nullptr && column->shownInGrid ? column->widthTwips : 0);
    }
    DBGrid1_->goToFirstCell();
    showFound(query);
    connect(&Data1_->recordSource(), &RecordSource::rowRemoved, this,
            [this, query] { showFound(query); });
    centerOnScreen(this);
    DBGrid1_->setFocus();
}

void ResultsFrm::showFound(const SearchQuery& query) {
    const int count = Data1_->recordSource().RecordCount();
    if (count == 0)
        Found_->setText(tr("No comic's %1 matches \"%2\".").arg(query.fieldName, query.pattern));
    else if (count == 1)
        Found_->setText(tr("1 comic whose %1 matches \"%2\"").arg(query.fieldName, query.pattern));
    else
        Found_->setText(tr("%1 comics whose %2 matches \"%3\"")
                            .arg(QLocale().toString(count), query.fieldName, query.pattern));
}

} // namespace pulpora
