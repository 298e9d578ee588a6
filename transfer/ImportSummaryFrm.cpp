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
    auto* lblSummary = new QLabel(summaryText(summary), this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    layout->addWidget(lblSummary);

    auto* notesLabel = new QLabel(tr("&Rows and cells that needed a note"), this);
    auto* grdNotes = new QTableWidget(static_cast<int>(summary.notes.size()), 4, this);
    grdNotes->setObjectName(QStringLiteral("grdNotes"));
    // A table takes no name from its label's buddy.
    grdNotes->setAccessibleName(tr("Rows and cells that needed a note"));
    grdNotes->setHorizontalHeaderLabels({tr("Row"), tr("Column"), tr("Value"), tr("Note")});
    grdNotes->verticalHeader()->hide();
    grdNotes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdNotes->horizontalHeader()->setStretchLastSection(true);
    for (int i = 0; i < summary.notes.size(); ++i) {
        const ImportNote& n = summary.notes[i];
        grdNotes->setItem(i, 0, new QTableWidgetItem(QString::number(n.row)));
        grdNotes->setItem(i, 1, new QTableWidgetItem(n.column));
        grdNotes->setItem(i, 2, new QTableWidgetItem(n.value));
        grdNotes->setItem(i, 3, new QTableWidgetItem(n.note));
    }
    grdNotes->resizeColumnsToContents();
    notesLabel->setBuddy(grdNotes);
    layout->addWidget(notesLabel);
    layout->addWidget(grdNotes, 1);

    auto* buttons = new QHBoxLayout;
    auto* btnSaveNotes = new QPushButton(tr("&Save Notes as CSV..."), this);
    btnSaveNotes->setObjectName(QStringLiteral("btnSaveNotes"));
    btnSaveNotes->setEnabled(!summary.notes.isEmpty());
    auto* btnOk = new QPushButton(tr("&OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(btnSaveNotes);
    buttons->addWidget(btnOk);
    layout->addLayout(buttons);
    connect(btnSaveNotes, &QPushButton::clicked, this, &ImportSummaryFrm::saveNotes);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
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
