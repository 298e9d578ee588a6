// Comics in from a CSV file and out to one, in the window's current order.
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
    // The summary holds the comics added and the rows updated as they were, the whole
    // import being one step for whoever takes it back.
    if (importComicsFromFile(this, data.databaseName()))
        requeryRecordSource(data, data.recordSource(), data.parameters());
}

void MainFrm::onExport() {
    const RecordSource& data = records();
    exportComicsToFile(this, data.database(), data.recordSource(), data.parameters());
}

} // namespace pulpora
