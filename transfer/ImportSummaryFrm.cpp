#include "transfer/ImportSummaryFrm.h"

#include "widgets/FileChooser.h"
#include "widgets/Messages.h"
#include "widgets/Ui.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pulpora {

ImportSummaryFrm::ImportSummaryFrm(const ImportSummary& summary, QWidget* parent)
    : QDialog(parent), notes_(summary.notes) {
    setObjectName(QStringLiteral("ImportSummaryFrm"));
    setWindowTitle(tr("Import Comics"));
    setWindowIcon(programIcon());
    setFont(designFont(8.25, false));

    auto* layout = new QVBoxLayout(this);
    auto* summaryLabel = new QLabel(summaryText(summary), this);
    summaryLabel->setObjectName(QStringLiteral("lblSummary"));
    layout->addWidget(summaryLabel);

    auto* notesLabel = new QLabel(tr("&Rows and cells that needed a note"), this);
    auto* notesTable = new QTableWidget(static_cast<int>(summary.notes.size()), 4, this);
    notesTable->setObjectName(QStringLiteral("grdNotes"));
    // A table takes no name from its label's buddy.
    notesTable->setAccessibleName(tr("Rows and cells that needed a note"));
    notesTable->setHorizontalHeaderLabels({tr("Row"), tr("Column"), tr("Value"), tr("Note")});
    notesTable->verticalHeader()->hide();
    notesTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    notesTable->horizontalHeader()->setStretchLastSection(true);
    for (int i = 0; i < summary.notes.size(); ++i) {
        const ImportNote& n = summary.notes[i];
        notesTable->setItem(i, 0, new QTableWidgetItem(QString::number(n.row)));
        notesTable->setItem(i, 1, new QTableWidgetItem(n.column));
        notesTable->setItem(i, 2, new QTableWidgetItem(n.value));
        notesTable->setItem(i, 3, new QTableWidgetItem(n.note));
    }
    notesTable->resizeColumnsToContents();
    notesLabel->setBuddy(notesTable);
    layout->addWidget(notesLabel);
    layout->addWidget(notesTable, 1);

    auto* buttons = new QHBoxLayout;
    auto* saveNotesButton = new QPushButton(tr("&Save Notes as CSV..."), this);
    saveNotesButton->setObjectName(QStringLiteral("btnSaveNotes"));
    saveNotesButton->setEnabled(!summary.notes.isEmpty());
    auto* okButton = new QPushButton(tr("&OK"), this);
    okButton->setObjectName(QStringLiteral("btnOk"));
    okButton->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(saveNotesButton);
    buttons->addWidget(okButton);
    layout->addLayout(buttons);
    connect(saveNotesButton, &QPushButton::clicked, this, &ImportSummaryFrm::saveNotes);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    resize(twips(9000), twips(6000));
    centerOnScreen(this);
    fitOnScreen(this);
}

void ImportSummaryFrm::saveNotes() {
    const QString path = chooseFile(this, {FileRequest::Save, tr("Save the Import's Notes"),
                                           tr("Import notes.csv"), csvFileFilter()});
    if (path.isEmpty())
        return;
    try {
        saveImportNotes(notes_, path);
    } catch (const CsvError& e) {
        showError(this, e.message());
    }
}

} // namespace pulpora
