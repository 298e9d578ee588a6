#pragma once

#include "upkeep/UpkeepWindow.h"

#include <QObject>

class QWidget;

namespace pulpora {

class Collection;
class HistoryCommands;
class RecordEditor;

// File > Compact Database and Repair Database, and the check of every page of the
// collection made in the background after it opens.
class UpkeepCommands : public QObject {
    Q_OBJECT
public:
    // `hold` lets go of the collection for the work and takes it up again; where
    // `canRepairNow` is false, damage found is only reported.
    UpkeepCommands(QWidget* window, Collection& collection, const RecordEditor& editor,
                   HistoryCommands& history, CollectionHold hold, bool canRepairNow);

    void compact();
    void repair();
    // Checks every page of the collection in the background, and offers to repair it when
    // it is damaged where opening it did not look.
    void startCollectionCheck();
    // Offers to move the issues earlier imports kept in the Notes into Issue Label, as one
    // step to undo; asks nothing when there are none.
    void offerIssueNotesMove();

signals:
    void statusChanged(const QString& text);

private:
    void onCollectionDamaged(const QString& finding);

    QWidget* window_;
    Collection& collection_;
    const RecordEditor& editor_;
    HistoryCommands& history_;
    CollectionHold hold_;
    bool canRepairNow_;
};

} // namespace pulpora
