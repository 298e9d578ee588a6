#include "upkeep/CompactFrm.h"

#include "data/collection/Locations.h"

#include "data/collection/Columns.h"
#include "data/upkeep/Maintenance.h"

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
