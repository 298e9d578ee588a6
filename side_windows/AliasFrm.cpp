#include "side_windows/AliasFrm.h"

#include "data/collection/Columns.h"
#include "transfer/TransferCommands.h"
#include "widgets/DataControl.h"
#include "widgets/Ui.h"

#include <QPushButton>

namespace pulpora {

namespace {
constexpr double ColumnWidth = 2819.9;
}

AliasFrm::AliasFrm(Collection& collection, QWidget* parent)
    : GridDialog(collection, parent, "AliasFrm", tr("Comic Character Aliases")) {
    // A resizable window of its own, with no minimize or maximize button; the controls
    // keep their places.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    resize(twips(6750), twips(6540));
    placeControls({240, 240, 6252, 5412}, {240, 5880, 2292, 300}, {5520, 5880, 972, 492});
    okButton_->setFont(designFont(8.25, true));
    auto* importButton = designControl<QPushButton>(this, "btnImport", 2640, 5880, 1300, 492, true);
    importButton->setText(tr("&Import..."));
    auto* exportButton = designControl<QPushButton>(this, "btnExport", 4020, 5880, 1300, 492, true);
    exportButton->setText(tr("E&xport..."));
    setTabChain({grid_, importButton, exportButton, okButton_});
    connect(importButton, &QPushButton::clicked, this, [this] {
        if (grid_->submitPending() && importAliasesFromFile(this, collection_))
            load();
    });
    connect(exportButton, &QPushButton::clicked, this, [this] {
        if (grid_->submitPending())
            exportAliasesToFile(this, navigator_->recordSource().database());
    });

    // Load. Rows are written by the grid as they are left.
    load();
    navigator_->model().setAllowAddNew(true);
    centerOnScreen(this);
    grid_->setFocus();
}

void AliasFrm::load() {
    requery(QLatin1String(AliasQ));
    const RecordSource& data = navigator_->recordSource();
    for (int field = 0; field < data.fieldCount(); ++field)
        grid_->showColumn(field, data.isFieldWritable(field) ? ColumnWidth : 0);
    grid_->goToFirstCell();
}

} // namespace pulpora
