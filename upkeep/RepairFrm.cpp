#include "upkeep/RepairFrm.h"

#include "data/Columns.h"
#include "data/Maintenance.h"

namespace pulpora {

RepairFrm::RepairFrm(QWidget* mainWindow, MainWindowOpener reopen)
    : UpkeepWindow(mainWindow, std::move(reopen), tr("Repair Database"),
                   tr("Click OK when you are ready to Repair the Database."), tr("Repair"),
                   tr("Repairing Comics Database"), PointerRestored::AfterReload) {
    setObjectName(QStringLiteral("RepairFrm"));
}

QString RepairFrm::work(const QString& directory) {
    const RepairReport report = repairDatabase(directory + QLatin1String(DatabaseFileName),
                                               directory + QLatin1String(WorkFileName));
    return report.account;
}

} // namespace pulpora
