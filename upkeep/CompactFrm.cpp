#include "upkeep/CompactFrm.h"

#include "data/Locations.h"

#include "data/Columns.h"
#include "data/Maintenance.h"

namespace pulpora {

CompactFrm::CompactFrm(QWidget* mainWindow, CollectionHold hold)
    : UpkeepWindow(mainWindow, std::move(hold), tr("Compact Database"),
                   tr("Click OK when you are ready to Compact the Database."), tr("Compact"),
                   tr("Compacting Comics Database"), PointerRestored::BeforeReload) {
    setObjectName(QStringLiteral("CompactFrm"));
}

QString CompactFrm::work(const QString& collection) {
    return compactCollection(collection, workFileBeside(collection));
}

} // namespace pulpora
