#include "main_window/TransferCommands.h"

#include "data/collection/Collection.h"
#include "data/collection/Schema.h"
#include "data/transfer/ComicImport.h"
#include "main_window/RecordEditor.h"
#include "transfer/TransferCommands.h"
#include "widgets/Messages.h"

namespace pulpora {

TransferCommands::TransferCommands(QWidget* window, Collection& collection,
                                   const RecordEditor& editor, std::function<bool()> newCollection)
    : QObject(window), window_(window), collection_(collection), editor_(editor),
      newCollection_(std::move(newCollection)) {}

void TransferCommands::importComics() {
    if (editor_.hasPendingComic()) {
        showError(window_, tr("Save the comic being edited, or cancel it, before importing."));
        return;
    }
    // A new collector's comics would sit among the sample's, and those of the sample's
    // titles and issues would be taken for them and skipped.
    if (holdsOnlyTheSample(collection_.database())) {
        const QMessageBox::StandardButton answer = showMessage(
            window_, QMessageBox::Question, tr("Import Comics"),
            tr("This is still the sample collection. Imported comics would sit among the "
               "sample's, and any with the title and issue of a sample comic would be skipped "
               "as already in the collection.\n\nImport into a new, empty collection "
               "instead?"),
            QMessageBox::Yes | QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Yes,
            {{QMessageBox::Yes, tr("&New Empty Collection...")},
             {QMessageBox::Ok, tr("&Import into the Sample")}});
        if (answer == QMessageBox::Yes ? !newCollection_() : answer != QMessageBox::Ok)
            return;
    }
    std::optional<ImportSummary> summary = importComicsFromFile(window_, collection_);
    if (!summary)
        return;
    // The whole import is one step to take back: every comic added and every one updated.
    if (summary->added > 0 || summary->updated > 0)
        collection_.recordWrite(std::move(summary->undoStep));
}

void TransferCommands::exportComics() {
    const RecordSource& data = editor_.records();
    exportComicsToFile(window_, data.database(), data.recordSource(), data.parameters());
}

} // namespace pulpora
