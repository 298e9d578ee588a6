// Commands whose windows and work are still to come: present, doing nothing yet.
#include "main_window/MainFrm.h"

namespace pulpora {

void MainFrm::onCompact() {}
void MainFrm::onRepair() {}

} // namespace pulpora
