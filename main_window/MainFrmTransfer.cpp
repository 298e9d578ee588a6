// Comics in from a CSV file and out to one, in the window's current order.
#include "data/ComicImport.h"
#include "data/RecordSource.h"
#include "main_window/MainFrm.h"
#include "transfer/TransferCommands.h"
#include "widgets/Messages.h"

namespace pulpora {

void MainFrm::onImport() {
    RecordSource& data = records();
    if (data.editMode() != RecordSource::EditMode::None) {
        showError(this, tr("Save the comic being edited, or cancel it, before importing."));
        return;
    }
    std::optional<ImportSummary> summary = importComicsFromFile(this, collection_);
    if (!summary)
        return;
    // The whole import is one step to take back: every comic added and every one updated.
    if (summary->added > 0 || summary->updated > 0)
        collection_.recordWrite(std::move(summary->undoStep));
}

void MainFrm::onExport() {
    const RecordSource& data = records();
    exportComicsToFile(this, data.database(), data.recordSource(), data.parameters());
}

} // namespace pulpora
