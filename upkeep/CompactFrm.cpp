#include "upkeep/CompactFrm.h"

#include "data/Columns.h"
#include "data/Maintenance.h"

namespace pulpora {

CompactFrm::CompactFrm(QWidget* mainWindow, MainWindowOpener reopen)
    : UpkeepWindow(mainWindow, std::move(reopen), tr("Compact Database"),
                   tr("Click OK when you are ready to Compact the Database."), tr("Compact"),
                   tr("Compacting Comics Database"), PointerRestored::BeforeReload) {
    setObjectName(QStringLiteral("CompactFrm"));
}

QString CompactFrm::work(const QString& directory) {
    return compactCollection(directory + QLatin1String(DatabaseFileName),
                             directory + QLatin1String(WorkFileName));
}

} // namespace pulpora
