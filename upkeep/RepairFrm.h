#pragma once

#include "upkeep/UpkeepWindow.h"

namespace pulpora {

// Confirms File > Repair Database, then checks the collection and mends what is damaged.
class RepairFrm : public UpkeepWindow {
    Q_OBJECT
public:
    RepairFrm(QWidget* mainWindow, CollectionHold hold);

protected:
    // The account of the repair: what was kept and what, if anything, was lost.
    QString work(const QString& collection) override;
};

} // namespace pulpora
