// File > Compact Database and File > Repair Database.
#include "main_window/MainFrm.h"

#include "data/collection/RecordSource.h"
#include "data/upkeep/DamageCheck.h"
#include "upkeep/CompactFrm.h"
#include "upkeep/RepairFrm.h"
#include "widgets/Messages.h"

#include <QDir>

namespace pulpora {

void MainFrm::onCompact() {
    if (!historyEndsConfirmed(tr("Compacting the collection")))
        return;
    (new CompactFrm(this, collectionHold()))->showModal();
}

void MainFrm::onRepair() {
    if (!historyEndsConfirmed(tr("Repairing the collection")))
        return;
    (new RepairFrm(this, collectionHold()))->showModal();
}

CollectionHold MainFrm::collectionHold() {
    return {[this] { releaseCollection(); }, [this] { return reopenCollection(); }};
}

void MainFrm::startCollectionCheck() {
    // A child of the window: closing the window, or the collection, stops the check.
    auto* check = new DamageCheck(records().databaseName(), this);
    connect(check, &DamageCheck::damaged, this, &MainFrm::onCollectionDamaged);
    connect(&collection_, &Collection::closed, check, [check] { delete check; });
    check->start();
}

void MainFrm::onCollectionDamaged(const QString& finding) {
    const QString what =
        tr("The collection file \"%1\" is damaged: a check of its pages found a fault that "
           "opening it did not meet. Comics on the damaged pages may not show, and saving "
           "near them may fail.\n\n(%2)")
            .arg(QDir::toNativeSeparators(records().databaseName()), finding);
    if (records().editMode() != RecordSource::EditMode::None || !prepare_) {
        showMessage(this, QMessageBox::Warning, QStringLiteral("Pulpora"),
                    what + tr("\n\nRepair it with File > Repair Database."));
        return;
    }
    if (showMessage(this, QMessageBox::Warning, QStringLiteral("Pulpora"),
                    what + tr("\n\nRepair it now? Every comic that can still be read is kept."),
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
                    {{QMessageBox::Yes, tr("&Repair")}, {QMessageBox::No, tr("&Not Now")}}) ==
        QMessageBox::Yes)
        onRepair();
}

} // namespace pulpora
