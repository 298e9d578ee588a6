#include "upkeep/RepairFrm.h"

#include "data/collection/Locations.h"

#include "data/collection/Columns.h"
#include "data/upkeep/Maintenance.h"

namespace pulpora {

RepairFrm::RepairFrm(QWidget* mainWindow, CollectionHold hold)
    : UpkeepWindow(mainWindow, std::move(hold), tr("Repair Database"),
                   tr("Click OK when you are ready to Repair the Database."), tr("Repair"),
                   tr("Repairing Comics Database"), PointerRestored::AfterReload) {
    setObjectName(QStringLiteral("RepairFrm"));
}

QString RepairFrm::work(const QString& collection) {
    const RepairReport report = repairDatabase(collection, workFileBeside(collection));
    return report.account;
}

} // namespace pulpora
