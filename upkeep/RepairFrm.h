#pragma once

#include "upkeep/UpkeepWindow.h"

namespace pulpora {

// Confirms File > Repair Database, then checks the collection and mends what is damaged.
class RepairFrm : public UpkeepWindow {
    Q_OBJECT
public:
    RepairFrm(QWidget* mainWindow, MainWindowOpener reopen);

protected:
    // The account of the repair, when comics were lost.
    QString work(const QString& collection) override;
};

} // namespace pulpora
