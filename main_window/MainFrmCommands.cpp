// Commands whose windows and work are still to come: present, doing nothing yet.
#include "main_window/MainFrm.h"

namespace pulpora {

void MainFrm::Value() {}
void MainFrm::Edit() {}
void MainFrm::Update() {}
void MainFrm::Delete() {}
void MainFrm::onNew() {}
void MainFrm::onEdit() {}
void MainFrm::onSave() {}
void MainFrm::onSortCommand(QAction*) {}
void MainFrm::onQuickSort(int) {}
void MainFrm::onCriteriaChanged(const QString&) {}
void MainFrm::onFind() {}

void MainFrm::onSearch() {}
void MainFrm::onAlias() {}

void MainFrm::PrintReport() {}
void MainFrm::onPrintSetup() {}

void MainFrm::Help() {}
void MainFrm::onAbout() {}
void MainFrm::onCut() {}
void MainFrm::onCopy() {}
void MainFrm::onPaste() {}

} // namespace pulpora
