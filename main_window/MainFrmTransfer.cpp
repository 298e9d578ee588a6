// Comics in from a CSV file and out to one, in the window's current order.
#include "data/Columns.h"
#include "data/ComicImport.h"
#include "data/History.h"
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
    const std::optional<ImportSummary> summary = importComicsFromFile(this, collection_.path());
    if (!summary)
        return;
    // The whole import is one step to take back: every comic added and every one updated.
    if (summary->addedIds.isEmpty() && summary->updatedRows.isEmpty())
        return;
    try {
        collection_.recordWrite(History::importStep(data.database(), QLatin1String(ComicsTable),
                                                    summary->addedIds, summary->updatedRows));
    } catch (const DbError& error) {
        collection_.announce({QLatin1String(ComicsTable), {}, {}, {}, {}, true});
        reportFailure(tr("The comics were imported, but the import cannot be undone."), error);
    }
}

void MainFrm::onExport() {
    const RecordSource& data = records();
    exportComicsToFile(this, data.database(), data.recordSource(), data.parameters());
}

} // namespace pulpora
