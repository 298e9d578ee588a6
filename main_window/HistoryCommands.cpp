#include "main_window/HistoryCommands.h"

#include "data/collection/Collection.h"
#include "data/collection/Columns.h"
#include "data/collection/History.h"
#include "main_window/DatabaseFailure.h"
#include "main_window/RecordEditor.h"
#include "widgets/Messages.h"
#include "widgets/TaskProgress.h"

#include <QAction>
#include <QScopeGuard>

namespace pulpora {

namespace {

bool isComic(const HistoryStep& step) {
    return step.table.compare(QLatin1String(ComicsTable), Qt::CaseInsensitive) == 0;
}

// What the step did, as the menu and the status bar name it: Delete "Batman 1".
QString stepCaption(const HistoryStep& step) {
    QString action;
    switch (step.action) {
    case HistoryStep::Action::Save:
        action = HistoryCommands::tr("Save");
        break;
    case HistoryStep::Action::Add:
        action = HistoryCommands::tr("Add");
        break;
    case HistoryStep::Action::Delete:
        action = HistoryCommands::tr("Delete");
        break;
    case HistoryStep::Action::Cover:
        action = HistoryCommands::tr("Cover of");
        break;
    case HistoryStep::Action::Import: {
        const qsizetype rows = step.importedRows();
        if (!isComic(step))
            return HistoryCommands::tr("Import of %Ln aliases", nullptr, int(rows));
        return HistoryCommands::tr("Import of %Ln comics", nullptr, int(rows));
    }
    }
    const QString name = step.name();
    return name.isEmpty() ? action : QStringLiteral("%1 \"%2\"").arg(action, name);
}

// A name in a menu item shows its "&" instead of making it a mnemonic.
QString forMenu(QString text) {
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

HistoryCommands::HistoryCommands(QWidget* window, Collection& collection, RecordEditor& editor,
                                 QAction* undoItem, QAction* redoItem)
    : QObject(window), window_(window), collection_(collection), editor_(editor),
      undoItem_(undoItem), redoItem_(redoItem) {
    connect(undoItem_, &QAction::triggered, this, &HistoryCommands::undo);
    connect(redoItem_, &QAction::triggered, this, &HistoryCommands::redo);
    connect(&collection_.history(), &History::changed, this, &HistoryCommands::updateItems);
    connect(&collection_.history(), &History::recorded, this, &HistoryCommands::onStepRecorded);
}

void HistoryCommands::undo() {
    applyStep(true);
}

void HistoryCommands::redo() {
    applyStep(false);
}

void HistoryCommands::applyStep(bool undo) {
    if (editor_.isEditing())
        return; // the boxes keep their own typing undo
    const History& history = collection_.history();
    const HistoryStep* step = undo ? history.nextUndo() : history.nextRedo();
    if (step == nullptr)
        return;
    const QString what = stepCaption(*step);
    const bool comic = isComic(*step);
    const bool imported = step->action == HistoryStep::Action::Import;
    const qint64 id = step->id;
    // Many comics at one key: the collector says so first.
    if (imported && comic && step->importedRows() > 1) {
        const int count = int(step->importedRows());
        const QString question = undo ? tr("Take back the import of %Ln comics?", nullptr, count)
                                      : tr("Bring back the import of %Ln comics?", nullptr, count);
        if (showMessage(window_, QMessageBox::Question, QStringLiteral("Pulpora"), question,
                        QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel,
                        {{QMessageBox::Yes, undo ? tr("&Undo Import") : tr("&Redo Import")}}) !=
            QMessageBox::Yes)
            return;
    }
    History::Outcome outcome = History::Outcome::Nothing;
    try {
        if (imported) { // many rows: beside the window's thread, on a connection of its own
            window_->setEnabled(false);
            const auto enableAgain = qScopeGuard([this] { window_->setEnabled(true); });
            outcome = runWithProgress(
                window_,
                {what,
                 undo ? tr("Taking back: %1...").arg(what) : tr("Bringing back: %1...").arg(what),
                 false},
                [this, undo](TaskControl&) {
                    const Database db = collection_.openWriter();
                    return undo ? collection_.undoOn(db) : collection_.redoOn(db);
                });
        } else {
            outcome = undo ? collection_.undo() : collection_.redo();
        }
    } catch (const DbError& error) {
        reportFailure(
            window_, editor_.records().databaseName(),
            undo ? tr("%1 was not undone.").arg(what) : tr("%1 was not redone.").arg(what), error);
        return;
    }
    if (outcome == History::Outcome::Conflict) {
        const QString row = comic ? tr("comic") : tr("alias");
        showError(window_, (undo ? tr("%1 cannot be undone: another program has changed this %2 "
                                      "since.")
                                 : tr("%1 cannot be redone: another program has changed this %2 "
                                      "since."))
                                   .arg(what, row) +
                               QLatin1Char(' ') +
                               tr("Nothing was changed, and the step has left the undo history."));
        emit statusChanged(undo ? tr("Not undone: %1.").arg(what)
                                : tr("Not redone: %1.").arg(what));
        return;
    }
    if (outcome != History::Outcome::Done)
        return;
    // The rows have followed the change; an undone comic is shown where it now belongs.
    if (comic && !imported) {
        try {
            editor_.records().placeRow(id);
        } catch (const DbError& error) {
            reportFailure(window_, editor_.records().databaseName(),
                          tr("%1 was done, but the comic cannot be shown now.").arg(what), error);
        }
    }
    emit statusChanged(undo ? tr("Undone: %1.").arg(what) : tr("Redone: %1.").arg(what));
}

void HistoryCommands::updateItems() {
    const HistoryStep* undo = collection_.history().nextUndo();
    const HistoryStep* redo = collection_.history().nextRedo();
    undoItem_->setText(undo != nullptr ? tr("&Undo %1").arg(forMenu(stepCaption(*undo)))
                                       : tr("&Undo"));
    redoItem_->setText(redo != nullptr ? tr("&Redo %1").arg(forMenu(stepCaption(*redo)))
                                       : tr("&Redo"));
    undoItem_->setEnabled(undo != nullptr && !editor_.isEditing());
    redoItem_->setEnabled(redo != nullptr && !editor_.isEditing());
}

void HistoryCommands::onStepRecorded(const HistoryStep& step) {
    // A save ends with the edit's own "Program Ready"; a deletion needs saying.
    if (step.action == HistoryStep::Action::Delete && !editor_.isEditing())
        emit statusChanged(tr("Deleted \"%1\". Ctrl+Z brings it back.").arg(step.name()));
}

bool HistoryCommands::historyEndsConfirmed(const QString& work) {
    if (collection_.history().undoCount() + collection_.history().redoCount() == 0)
        return true;
    return showMessage(window_, QMessageBox::Question, QStringLiteral("Pulpora"),
                       tr("%1 ends the undo history: the changes made so far can no longer be "
                          "undone.\n\nContinue?")
                           .arg(work),
                       QMessageBox::Ok | QMessageBox::Cancel,
                       QMessageBox::Cancel) == QMessageBox::Ok;
}

} // namespace pulpora
