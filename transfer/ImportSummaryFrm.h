#pragma once

#include "data/transfer/ComicImport.h"

#include <QDialog>

namespace pulpora {

// What an import did: its counts, and every row or cell that needed a note, which can be
// saved as a CSV file of problems.
class ImportSummaryFrm : public QDialog {
    Q_OBJECT
public:
    explicit ImportSummaryFrm(const ImportSummary& summary, QWidget* parent = nullptr);

public slots:
    void saveNotes();

private:
    // Object names of the design:   lblSummary -> summaryLabel, grdNotes -> notesTable,
    // btnSaveNotes -> saveNotesButton, btnOk -> okButton, locals of the constructor.
    QList<ImportNote> notes_; // for saving; the summary itself may hold an import's whole undo step
};

} // namespace pulpora
