#include "main_window/UpkeepCommands.h"

#include "data/collection/Collection.h"
#include "data/collection/IssueNotes.h"
#include "data/upkeep/DamageCheck.h"
#include "main_window/DatabaseFailure.h"
#include "main_window/HistoryCommands.h"
#include "main_window/RecordEditor.h"
#include "upkeep/CompactFrm.h"
#include "upkeep/RepairFrm.h"
#include "widgets/Messages.h"

#include <QDir>

namespace pulpora {

UpkeepCommands::UpkeepCommands(QWidget* window, Collection& collection, const RecordEditor& editor,
                               HistoryCommands& history, CollectionHold hold, bool canRepairNow)
    : QObject(window), window_(window), collection_(collection), editor_(editor), history_(history),
      hold_(std::move(hold)), canRepairNow_(canRepairNow) {}

void UpkeepCommands::compact() {
    if (!history_.historyEndsConfirmed(tr("Compacting the collection")))
        return;
    (new CompactFrm(window_, hold_))->showModal();
}

void UpkeepCommands::repair() {
    if (!history_.historyEndsConfirmed(tr("Repairing the collection")))
        return;
    (new RepairFrm(window_, hold_))->showModal();
}

void UpkeepCommands::startCollectionCheck() {
    // A child of the window: closing the window, or the collection, stops the check.
    auto* check = new DamageCheck(editor_.records().databaseName(), window_);
    connect(check, &DamageCheck::damaged, this, &UpkeepCommands::onCollectionDamaged);
    connect(&collection_, &Collection::closed, check, [check] { delete check; });
    check->start();
}

void UpkeepCommands::offerIssueNotesMove() {
    qint64 count = 0;
    try {
        count = countIssueNotes(collection_.database());
    } catch (const DbError&) {
        return; // the notes stay as they are; the damage check says what is wrong
    }
    if (count == 0)
        return;
    const QString kept =
        tr("%Ln comics of this collection keep their issue as printed in their Notes", nullptr,
           int(count));
    const QString question =
        kept + tr(", as a line such as \"Issue: FC 259\" that an earlier import wrote.\n\nMove "
                  "it into the Issue as Printed box, with the issue number it reads as? Edit > "
                  "Undo takes the move back.");
    if (showMessage(window_, QMessageBox::Question, QStringLiteral("Pulpora"), question,
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
                    {{QMessageBox::Yes, tr("&Move to Issue as Printed")},
                     {QMessageBox::No, tr("&Leave in the Notes")}}) != QMessageBox::Yes)
        return;
    try {
        const qint64 moved = moveIssueNotes(collection_);
        emit statusChanged(
            tr("Moved the issues of %Ln comics from their Notes.", nullptr, int(moved)));
    } catch (const DbError& error) {
        reportFailure(window_, collection_.path(),
                      tr("The issues were not moved from the Notes; the comics are as they were."),
                      error);
    }
}

void UpkeepCommands::onCollectionDamaged(const QString& finding) {
    const QString what =
        tr("The collection file \"%1\" is damaged: a check of its pages found a fault that "
           "opening it did not meet. Comics on the damaged pages may not show, and saving "
           "near them may fail.\n\n(%2)")
            .arg(QDir::toNativeSeparators(editor_.records().databaseName()), finding);
    if (editor_.hasPendingComic() || !canRepairNow_) {
        showMessage(window_, QMessageBox::Warning, QStringLiteral("Pulpora"),
                    what + tr("\n\nRepair it with File > Repair Database."));
        return;
    }
    if (showMessage(window_, QMessageBox::Warning, QStringLiteral("Pulpora"),
                    what + tr("\n\nRepair it now? Every comic that can still be read is kept."),
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
                    {{QMessageBox::Yes, tr("&Repair")}, {QMessageBox::No, tr("&Not Now")}}) ==
        QMessageBox::Yes)
        repair();
}

} // namespace pulpora
