#pragma once

#include "upkeep/UpkeepWindow.h"

namespace pulpora {

// Confirms File > Compact Database, then rewrites the collection without the room left by
// deleted rows.
class CompactFrm : public UpkeepWindow {
    Q_OBJECT
public:
    CompactFrm(QWidget* mainWindow, CollectionHold hold);

protected:
    // Where a work file left by an earlier compaction was kept, when one was.
    QString work(const QString& collection) override;
};

} // namespace pulpora
