// Undo and Redo of the changes made in this run, Cancel Edit, and Back Up Collection.
#include "main_window/MainFrm.h"

#include "data/collection/Columns.h"
#include "data/collection/History.h"
#include "data/upkeep/Backup.h"
#include "widgets/DataControl.h"
#include "widgets/FileChooser.h"
#include "widgets/Messages.h"
#include "widgets/TaskProgress.h"

#include <QAction>
#include <QDataWidgetMapper>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QScopeGuard>
#include <QStandardPaths>

#include <algorithm>

namespace pulpora {

namespace {

// Tells a step on a comic from a step on an alias. The other functions here treat a step whose
// table is not ComicsTable as an alias step, so a step on a third table would be worded as one
// too.
bool isComic(const HistoryStep& step) {
    return step.table.compare(QLatin1String(ComicsTable), Qt::CaseInsensitive) == 0;
}

// What the step did, as the menu and the status bar name it: Delete "Batman 1".
QString stepCaption(const HistoryStep& step) {
    // Save, Add, Delete and Cover take a fixed word, and the step's name is added in quotes below.
    // An import states its row count in the user's locale, with a separate wording for exactly one
    // row, so 1 gives "Import of 1 comic" and 25 gives "Import of 25 comics".
    QString action;
    switch (step.action) {
    case HistoryStep::Action::Save:
        action = MainFrm::tr("Save");
        break;
    case HistoryStep::Action::Add:
        action = MainFrm::tr("Add");
        break;
    case HistoryStep::Action::Delete:
        action = MainFrm::tr("Delete");
        break;
    case HistoryStep::Action::Cover:
        action = MainFrm::tr("Cover of");
        break;
    case HistoryStep::Action::Import: {
        const qsizetype rows = step.importedRows();
        if (!isComic(step))
            return rows == 1 ? MainFrm::tr("Import of 1 alias")
                             : MainFrm::tr("Import of %1 aliases").arg(QLocale().toString(rows));
        return rows == 1 ? MainFrm::tr("Import of 1 comic")
                         : MainFrm::tr("Import of %1 comics").arg(QLocale().toString(rows));
    }
    }
    const QString name = step.name();
    // A step without a name is captioned by its action alone, so that no empty pair of quotes is
    // shown.
    return name.isEmpty() ? action : QStringLiteral("%1 \"%2\"").arg(action, name);
}

// A name in a menu item shows its "&" instead of making it a mnemonic.
QString forMenu(QString text) {
    // "Cloak & Dagger 1" becomes "Cloak && Dagger 1". Only menu texts go through this; the status
    // bar and the messages take the plain caption.
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// A bound box would take Esc to put back its own value; while a comic is edited the key is
// handed on to Cancel Edit instead, whichever box has the focus.
class CancelKey : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt sends ShortcutOverride before it tries shortcuts, and a widget that accepts it gets
        // the key as ordinary typing. Ignoring the event while returning true keeps the box from
        // ever seeing the offer, so the key stays free for a shortcut. Other events pass through
        // untouched.
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Qt runs the event filter installed last before the earlier ones, so this must be called once the
// mapper has its boxes; a box mapped later would not be covered. One filter object, owned by the
// window, serves all the boxes.
void MainFrm::routeCancelKey() {
    // After the mapper's own filter, so that this one sees the key first.
    auto* key = new CancelKey(this);
    for (int field = 0; field < records().fieldCount(); ++field)
        if (QWidget* widget = mapper_->mappedWidgetAt(field))
            widget->installEventFilter(key);
}

void MainFrm::onUndo() {
    applyStep(true);
}

void MainFrm::onRedo() {
    applyStep(false);
}

// Shared body of Undo and Redo. It looks up the next step, asks first if that is an import of
// several comics, runs it, and then reports one of the outcomes: failed, in conflict, nothing done
// or done.
void MainFrm::applyStep(bool undo) {
    if (editing_)
        return; // the boxes keep their own typing undo
    const History& history = collection_.history();
    const HistoryStep* step = undo ? history.nextUndo() : history.nextRedo();
    if (step == nullptr)
        return;
    // Everything needed later is taken from the step now, because undoing or redoing changes the
    // history that the pointer leads into. Past the question below, the pointer is not used again.
    const QString what = stepCaption(*step);
    const bool comic = isComic(*step);
    const bool imported = step->action == HistoryStep::Action::Import;
    const qint64 id = step->id;
    // Many comics at one key: the collector says so first.
    if (imported && comic && step->importedRows() > 1) {
        const QString count = QLocale().toString(step->importedRows());
        const QString question = undo ? tr("Take back the import of %1 comics?").arg(count)
                                      : tr("Bring back the import of %1 comics?").arg(count);
        if (showMessage(this, QMessageBox::Question, QStringLiteral("Pulpora"), question,
                        QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel,
                        {{QMessageBox::Yes, undo ? tr("&Undo Import") : tr("&Redo Import")}}) !=
            QMessageBox::Yes)
            return;
    }
    History::Outcome outcome = History::Outcome::Nothing;
    try {
        if (imported) { // many rows: beside the window's thread, on a connection of its own
            // The window takes no input while the task runs, so no other command can start on the
            // collection meanwhile. The guard sits in this inner block so that the window is
            // enabled again even when the task throws, and before the handler below shows its
            // message.
            setEnabled(false);
            const auto enableAgain = qScopeGuard([this] { setEnabled(true); });
            outcome =
                runWithProgress(this,
                                {what,
                                 undo ? tr("Taking back the %1...").arg(what.toLower())
                                      : tr("Bringing back the %1...").arg(what.toLower()),
                                 false},
                                [this, undo](TaskControl&) {
                                    // The task leaves its TaskControl unused: it reports no count
                                    // and does not look for a cancel, so it runs until it finishes
                                    // or throws.
                                    const Database db = collection_.openWriter();
                                    return undo ? collection_.undoOn(db) : collection_.redoOn(db);
                                });
        } else {
            outcome = undo ? collection_.undo() : collection_.redo();
        }
    } catch (const DbError& error) {
        reportFailure(
            undo ? tr("%1 was not undone.").arg(what) : tr("%1 was not redone.").arg(what), error);
        return;
    }
    // A conflict is an outcome, not an exception, so it is told apart from a database failure: the
    // step is gone from the history and pressing the key again will not retry it.
    if (outcome == History::Outcome::Conflict) {
        const QString row = comic ? tr("comic") : tr("alias");
        showError(this, (undo ? tr("%1 cannot be undone: another program has changed this %2 "
                                   "since.")
                              : tr("%1 cannot be redone: another program has changed this %2 "
                                   "since."))
                                .arg(what, row) +
                            QLatin1Char(' ') +
                            tr("Nothing was changed, and the step has left the undo history."));
        setStatusText(undo ? tr("Not undone: %1.").arg(what) : tr("Not redone: %1.").arg(what));
        return;
    }
    // What is left here is Nothing, which ends without a message.
    if (outcome != History::Outcome::Done)
        return;
    // The rows have followed the change; an undone comic is shown where it now belongs.
    if (comic && !imported) {
        // The step is already carried out at this point, so a failure to show the comic is
        // reported as such and does not return: the status bar below still says that the step was
        // undone or redone.
        try {
            records().placeRow(id);
        } catch (const DbError& error) {
            reportFailure(tr("%1 was done, but the comic cannot be shown now.").arg(what), error);
        }
    }
    setStatusText(undo ? tr("Undone: %1.").arg(what) : tr("Redone: %1.").arg(what));
}

void MainFrm::updateHistoryItems() {
    // Without the menu items there is nothing to label. Only undoItem_ is tested, so redoItem_
    // must exist by the time undoItem_ does.
    if (undoItem_ == nullptr)
        return;
    const HistoryStep* undo = collection_.history().nextUndo();
    const HistoryStep* redo = collection_.history().nextRedo();
    undoItem_->setText(undo != nullptr ? tr("&Undo %1").arg(forMenu(stepCaption(*undo)))
                                       : tr("&Undo"));
    redoItem_->setText(redo != nullptr ? tr("&Redo %1").arg(forMenu(stepCaption(*redo)))
                                       : tr("&Redo"));
    // During an edit the items keep naming their steps but are disabled. setEditing() therefore
    // sets editing_ before it calls this function; the other way round, the items would follow the
    // mode just left.
    undoItem_->setEnabled(undo != nullptr && !editing_);
    redoItem_->setEnabled(redo != nullptr && !editing_);
}

void MainFrm::onStepRecorded(const HistoryStep& step) {
    // A save ends with the edit's own "Program Ready"; a deletion needs saying.
    if (step.action == HistoryStep::Action::Delete && !editing_)
        setStatusText(tr("Deleted \"%1\". Ctrl+Z brings it back.").arg(step.name()));
}

// Takes the values that onCancelEdit() later compares against. It has to run once the boxes show
// the comic to be edited, so that whatever a new comic starts with does not count as a change.
void MainFrm::rememberShownValues() {
    valuesAtEdit_.clear();
    // Fields without a box add no entry, so positions here count boxes, not fields: if fields 0, 2
    // and 3 have boxes, field 3 is at position 2. loaded_, by contrast, is indexed by field.
    for (int field = 0; field < records().fieldCount(); ++field)
        if (QWidget* widget = mapper_->mappedWidgetAt(field))
            valuesAtEdit_ << widget->property(mapper_->mappedPropertyName(widget));
}

bool MainFrm::shownValuesChanged() const {
    // Walks the boxes in the same order as rememberShownValues() and advances i only for a field
    // that has one, which keeps the two lists in step.
    qsizetype i = 0;
    for (int field = 0; field < records().fieldCount(); ++field) {
        if (QWidget* widget = mapper_->mappedWidgetAt(field)) {
            // A box with no remembered value counts as changed, so the doubt leads to a question
            // and not to a silent discard.
            if (i >= valuesAtEdit_.size() ||
                widget->property(mapper_->mappedPropertyName(widget)) != valuesAtEdit_[i])
                return true;
            ++i;
        }
    }
    return false;
}

void MainFrm::onCancelEdit() {
    if (records().editMode() == RecordSource::EditMode::None)
        return;
    // Read before cancelUpdate(), which ends the mode that this asks about.
    const bool adding = records().editMode() == RecordSource::EditMode::AddNew;
    if (shownValuesChanged()) {
        // The question takes the comic's name from the record source, since the title box may hold
        // the very typing that is to be discarded.
        const QString question = adding ? tr("Discard the new comic?")
                                        : tr("Discard the changes to \"%1\"?")
                                              .arg(records()
                                                       .valueAt(records().absolutePosition(),
                                                                records().fieldIndex(u"Comic"))
                                                       .toString());
        if (showMessage(this, QMessageBox::Question, QStringLiteral("Pulpora"), question,
                        QMessageBox::Discard | QMessageBox::Cancel,
                        QMessageBox::Cancel) != QMessageBox::Discard)
            return;
    }
    // The order matters. The edit is dropped first so that showCurrent() refills the boxes without
    // it. setEditing(false) then drops any pending cover and writes "Program Ready", which the
    // last message must come after to be seen. That message reads the title box, so it also needs
    // the refill.
    records().cancelUpdate();
    showCurrent();
    setEditing(false);
    setStatusText(adding ? tr("The new comic was discarded.")
                         : tr("The changes to \"%1\" were discarded.").arg(titleBox_->text()));
}

// Compaction and repair open the collection anew, and the history does not survive that.
bool MainFrm::historyEndsConfirmed(const QString& work) {
    // Steps waiting to be redone are lost as well, so they count: nothing to undo but two steps to
    // redo still brings up the question. With both counts at zero the work may go ahead unasked.
    if (collection_.history().undoCount() + collection_.history().redoCount() == 0)
        return true;
    return showMessage(this, QMessageBox::Question, QStringLiteral("Pulpora"),
                       tr("%1 ends the undo history: the changes made so far can no longer be "
                          "undone.\n\nContinue?")
                           .arg(work),
                       QMessageBox::Ok | QMessageBox::Cancel,
                       QMessageBox::Cancel) == QMessageBox::Ok;
}

void MainFrm::onBackUp() {
    const QString title = tr("Back Up Collection");
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString target =
        chooseFile(this, {FileRequest::Save, title, QDir(documents).filePath(defaultBackupName()),
                          tr("Collections (*.mdb);;All files (*)")});
    if (target.isEmpty())
        return;
    // Only a name with no suffix gets one: "Comics" becomes "Comics.mdb", while "Comics.old" stays
    // as typed. This comes before the comparison below, which must see the final name.
    if (QFileInfo(target).suffix().isEmpty())
        target += QLatin1String(".mdb");
    const QString source = records().databaseName();
    // Canonical paths resolve links and relative parts, so the collection is recognised under
    // another spelling of its path. A target that does not exist yet has an empty canonical path
    // and so does not match an existing source.
    if (QFileInfo(target).canonicalFilePath() == QFileInfo(source).canonicalFilePath()) {
        showError(this, tr("The backup cannot replace the collection file \"%1\" itself. Choose "
                           "another name or place.")
                            .arg(shownPath(source)));
        return;
    }
    // The text is made here and the task captures copies of its strings, so the work itself reads
    // nothing from the window.
    const QString checking = tr("Checking the backup \"%1\"...").arg(shownPath(target));
    bool written = false;
    try {
        // The box shows only when the copy takes a while, as it does on a large collection.
        written = runWithProgress(
            this,
            {title, tr("Backing up the collection to \"%1\"...").arg(shownPath(target)), true,
             QStringLiteral("BackupProgress")},
            [source, target, checking](TaskControl& control) {
                // The callback's result tells the copy whether to go on. At 40 of 100 it returns
                // true unless a cancel was asked for; at 100 of 100 it first changes the stage to
                // the check. A cancel noticed on that last call still returns false.
                return backUpCollection(source, target, [&](int copied, int total) {
                    control.report(copied, total);
                    if (copied < total || control.isCancelled())
                        return !control.isCancelled();
                    // The check of the copy follows, which takes a moment and is not stopped.
                    control.setStage(checking, false);
                    return true;
                });
            });
    } catch (const BackupError& error) {
        showError(this, error.message());
        setStatusText(tr("The collection was not backed up."));
        return;
    }
    // False stands for a cancel only, since failures arrive as BackupError above.
    if (!written) {
        setStatusText(tr("The backup was cancelled; no file was written."));
        return;
    }
    showMessage(this, QMessageBox::Information, title,
                tr("The collection was backed up to \"%1\".").arg(shownPath(target)));
    setStatusText(tr("Backed up to \"%1\".").arg(shownPath(target)));
}

} // namespace pulpora
