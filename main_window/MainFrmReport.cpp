// The collection report and the choice of printer.

#include "data/collection/Locations.h"
#include "main_window/MainFrm.h"

#include "data/collection/Columns.h"
#include "side_windows/ReportEngine.h"
#include "widgets/Messages.h"
#include "widgets/Ui.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>

namespace pulpora {

void MainFrm::printReport() {
    ReportEngine report;
    report.setParentWidget(this);
    report.setDataFile(0, collectionPath());
    report.setReportFileName(programDataFile(QLatin1String(ReportFileName)));
    if (!report.start())
        showMessage(this, QMessageBox::NoIcon, QStringLiteral("Pulpora"), report.lastErrorText(),
                    QMessageBox::Ok);
}

void MainFrm::onPrintSetup() {
    QPrintDialog dialog(&programPrinter(), this);
    dialog.setWindowTitle(tr("Print Setup"));
    dialog.setWindowIcon(programIcon());
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // Nothing prints from here: the choice is kept for the report.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(tr("OK"));
    if (dialog.exec() == QDialog::Accepted)
        setProgramPrinterPageChosen();
}

} // namespace pulpora
