// File > Compact Database and File > Repair Database.
#include "main_window/MainFrm.h"
#include "upkeep/CompactFrm.h"
#include "upkeep/RepairFrm.h"

namespace pulpora {

void MainFrm::onCompact() {
    (new CompactFrm(this, reopen_))->showModal();
}

void MainFrm::onRepair() {
    (new RepairFrm(this, reopen_))->showModal();
}

} // namespace pulpora
