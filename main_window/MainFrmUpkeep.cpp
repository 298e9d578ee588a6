// File > Compact Database and File > Repair Database.
#include "main_window/MainFrm.h"
#include "upkeep/CompactFrm.h"
#include "upkeep/RepairFrm.h"

namespace pulpora {

void MainFrm::onCompact() {
    if (!historyEndsConfirmed(tr("Compacting the collection")))
        return;
    (new CompactFrm(this, reopen_))->showModal();
}

void MainFrm::onRepair() {
    if (!historyEndsConfirmed(tr("Repairing the collection")))
        return;
    (new RepairFrm(this, reopen_))->showModal();
}

} // namespace pulpora
