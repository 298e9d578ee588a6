// Browse and edit modes: New, Edit, Save and Delete, and closing with an edit pending.
#include "main_window/MainFrm.h"

#include "data/collection/Formats.h"
#include "data/collection/History.h"
#include "data/files/WriteAccess.h"
#include "main_window/FormattedBox.h"
#include "widgets/ComboBox.h"
#include "widgets/DataControl.h"
#include "widgets/Messages.h"

#include <QAction>
#include <QCloseEvent>
#include <QDataWidgetMapper>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace pulpora {

namespace {

// The most characters a box can hold; -1 for a box that holds any text.
int boxRoom(const QWidget* box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->maxLength();
    if (const auto* combo = qobject_cast<const QComboBox*>(box))
        return combo->lineEdit() != nullptr ? combo->lineEdit()->maxLength() : -1;
    return -1;
}

// The length of a value as its box was given it to show.
qsizetype givenLength(const QWidget* box, const QVariant& value) {
    if (const auto* formatted = qobject_cast<const FormattedBox*>(box))
        return formatted->typedText().size();
    return value.toString().size();
}

QString boxText(const QWidget* box) {
    if (const auto* formatted = qobject_cast<const FormattedBox*>(box))
        return formatted->typedText();
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(box))
        return combo->currentText();
    return {};
}

// The box the user is sent back to, with its text selected to be typed over.
void focusWithTextSelected(QWidget* box) {
    box->setFocus(Qt::OtherFocusReason);
    if (auto* combo = qobject_cast<QComboBox*>(box)) {
        if (QLineEdit* line = combo->lineEdit())
            line->selectAll();
    } else if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->selectAll();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(box)) {
        memo->selectAll();
    }
}

} // namespace

void MainFrm::onNew() {
    enterEditMode();
    records().addNew();
    showCurrent();
    rememberShownValues();
}

void MainFrm::onEdit() {
    if (!records().hasCurrent())
        return; // nothing to edit in an empty collection
    enterEditMode();
    try {
        records().edit(); // reads the comic afresh, which a lock can refuse
    } catch (const DbError& error) {
        setEditing(false);
        reportFailure(tr("The comic cannot be edited now."), error);
        return;
    }
    rememberShownValues();
}

void MainFrm::onSave() {
    saveEdit();
}

void MainFrm::enterEditMode() {
    setEditing(true);
}

void MainFrm::saveEdit() {
    if (records().editMode() == RecordSource::EditMode::None) {
        setEditing(false);
        return;
    }
    const std::vector<int> fields = fieldsToWrite();
    if (!typedValuesAccepted(fields) || !shortenedValuesAgreed(fields))
        return;
    const bool adding = records().editMode() == RecordSource::EditMode::AddNew;
    RecordModel& model = navigator_->model();
    const int row = model.currentRow();
    std::optional<QString> saved; // the name of the step the save recorded, if any
    const QMetaObject::Connection hearing =
        connect(&history(), &History::recorded, this,
                [&saved](const HistoryStep& step) { saved = step.name(); });
    const auto stopHearing = qScopeGuard([&hearing] { disconnect(hearing); });
    try {
        for (int field : fields) {
            QWidget* widget = mapper_->mappedWidgetAt(field);
            model.setData(model.index(row, field),
                          widget->property(mapper_->mappedPropertyName(widget)));
        }
        records().update(pendingCoverWrite());
    } catch (const DbError& error) {
        reportFailure(tr("The comic was not saved. It is still being edited: click Save to "
                         "try again."),
                      error);
        return;
    }
    clearPendingCover();
    setEditing(false);
    if (adding) { // the record source puts a new row last; it belongs in the order shown
        try {
            records().placeRow(records().idAt(records().absolutePosition()));
        } catch (const DbError& error) {
            reportFailure(tr("The comic was saved, but it cannot be shown in its place now."),
                          error);
        }
    }
    if (saved)
        setStatusText(tr("Saved \"%1\".").arg(*saved));
}

void MainFrm::rememberLoadedValues() {
    const RecordModel& model = navigator_->model();
    const int row = model.currentRow();
    loaded_.assign(static_cast<size_t>(records().fieldCount()), {});
    for (int field = 0; field < records().fieldCount(); ++field) {
        QWidget* widget = mapper_->mappedWidgetAt(field);
        if (widget == nullptr)
            continue;
        LoadedBox& box = loaded_[static_cast<size_t>(field)];
        box.shown = widget->property(mapper_->mappedPropertyName(widget));
        const qsizetype length =
            givenLength(widget, row >= 0 ? model.index(row, field).data(Qt::EditRole) : QVariant());
        const int room = boxRoom(widget);
        if (room >= 0 && length > room)
            box.cutLength = length;
    }
}

// A new comic is written whole; an edited one only in the boxes the collector changed, so
// that a value a box could not show whole, or shows in another form, stays as stored.
std::vector<int> MainFrm::fieldsToWrite() const {
    const bool adding = records().editMode() == RecordSource::EditMode::AddNew;
    std::vector<int> fields;
    for (int field = 0; field < records().fieldCount(); ++field) {
        QWidget* widget = mapper_->mappedWidgetAt(field);
        if (widget == nullptr)
            continue;
        const auto f = static_cast<size_t>(field);
        if (adding || f >= loaded_.size() ||
            widget->property(mapper_->mappedPropertyName(widget)) != loaded_[f].shown)
            fields.push_back(field);
    }
    return fields;
}

// Every box written must hold a value its column can take before anything is written, so
// that a refused value is named by its box's label and the row is not half-written.
bool MainFrm::typedValuesAccepted(const std::vector<int>& fields) {
    for (int field : fields) {
        QWidget* widget = mapper_->mappedWidgetAt(field);
        const Parsed parsed = parseForColumn(records().fieldKind(field),
                                             widget->property(mapper_->mappedPropertyName(widget)));
        if (!parsed.ok()) {
            showError(this, tr("The comic was not saved: the %1 box holds a value it cannot "
                               "take.\n\n%2\n\nCorrect it and click Save again.")
                                .arg(widget->accessibleName(), parsed.error));
            focusWithTextSelected(widget);
            return false;
        }
    }
    return true;
}

bool MainFrm::shortenedValuesAgreed(const std::vector<int>& fields) {
    for (int field : fields) {
        const auto f = static_cast<size_t>(field);
        if (f >= loaded_.size() || loaded_[f].cutLength < 0)
            continue;
        QWidget* widget = mapper_->mappedWidgetAt(field);
        if (!agreeToShortenedValue(this, QStringLiteral("Pulpora"),
                                   tr("The %1 box").arg(widget->accessibleName()),
                                   loaded_[f].cutLength, boxRoom(widget), boxText(widget))) {
            widget->setFocus();
            return false;
        }
    }
    return true;
}

void MainFrm::deleteCurrent() {
    if (!records().hasCurrent())
        return; // an empty collection, or the last comic already deleted
    try {
        records().remove();
    } catch (const DbError& error) {
        reportFailure(tr("The comic was not deleted."), error);
        return;
    }
    if (records().isEOF())
        records().moveLast();
    else
        records().moveNext();
    // Ctrl+Z is for the deletion now, which the quick find box would take for its typing.
    if (findTextBox_->hasFocus())
        findFieldBox_->setFocus(Qt::OtherFocusReason);
}

// Switches every control between browse mode and edit mode, always in the same order.
void MainFrm::setEditing(bool editing) {
    // Browsing, the boxes are read-only, not disabled: their text stays in the text colour,
    // to be read, selected and copied, on the window's colour as read-only boxes are
    // drawn. Those of the three frames leave the Tab order, which then runs from the
    // quick find to the title and the two multi-line boxes.
    for (int field = 0; field < records().fieldCount(); ++field) {
        QWidget* box = mapper_->mappedWidgetAt(field);
        if (box == nullptr)
            continue;
        box->setProperty("readOnly", !editing);
        QPalette colours;
        if (!editing) {
            colours = box->palette();
            for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                colours.setColor(group, QPalette::Base, colours.color(group, QPalette::Window));
        }
        box->setPalette(colours);
        if (box->parentWidget() != centralWidget()) {
            const int policy =
                editing ? box->focusPolicy() | Qt::TabFocus : box->focusPolicy() & ~Qt::TabFocus;
            box->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy));
        }
    }
    printButton_->setEnabled(!editing);
    newButton_->setEnabled(!editing);
    editButton_->setEnabled(!editing);
    saveButton_->setEnabled(editing);
    deleteButton_->setEnabled(!editing);
    searchButton_->setEnabled(!editing);
    quickFindFrame_->setEnabled(!editing);
    quickSortFrame_->setEnabled(!editing);
    for (QMenu* menu : {fileMenu_, sortMenu_}) {
        menu->setEnabled(!editing);
        menu->menuAction()->setEnabled(!editing);
    }
    newItem_->setEnabled(!editing);
    editItem_->setEnabled(!editing);
    deleteItem_->setEnabled(!editing);
    updateItem_->setEnabled(editing);
    cancelItem_->setEnabled(editing);
    editing_ = editing;
    updateHistoryItems();
    for (QAction* item : {setCoverItem_, pasteCoverItem_, removeCoverItem_})
        item->setEnabled(editing);
    if (!editing)
        clearPendingCover();
    navigator_->setEnabled(!editing);
    setStatusText(editing ? tr("Click the Save button when done.") : tr("Program Ready"));
    if (editing)
        titleBox_->setFocus();
    else
        findFieldBox_->setFocus();
}

void MainFrm::reportFailure(const QString& what, const DbError& error) {
    const QString file = QDir::toNativeSeparators(records().databaseName());
    QString why;
    // A folder that refuses the journal fails the save as a file that cannot be opened.
    if (error.isReadOnly() ||
        (error.isCantOpen() && writeAccess(records().databaseName()) != WriteAccess::Writable))
        why = readOnlyMessage(records().databaseName());
    else if (error.isBusy())
        why = tr("The collection file \"%1\" is locked by another program.").arg(file);
    else if (error.isFull())
        why = tr("The disk that holds the collection file \"%1\" is full.").arg(file);
    else
        why = tr("The database engine reported a failure on the collection file \"%1\".").arg(file);
    showError(this, QStringLiteral("%1\n\n%2\n\n(%3)").arg(what, why, error.message()));
}

// A pending comic is never lost by closing the window: the user saves, discards or stays.
void MainFrm::closeEvent(QCloseEvent* event) {
    if (!confirmLeavingEdit()) {
        event->ignore(); // cancelled, or the save was refused
        return;
    }
    QMainWindow::closeEvent(event);
}

bool MainFrm::confirmLeavingEdit() {
    if (records().editMode() != RecordSource::EditMode::None) {
        const QString title = titleBox_->text().trimmed();
        const QString question =
            title.isEmpty() ? tr("The new comic has not been saved. Save it before closing?")
                            : tr("The changes to \"%1\" have not been saved. Save them before "
                                 "closing?")
                                  .arg(title);
        const QMessageBox::StandardButton answer = showMessage(
            this, QMessageBox::Question, QStringLiteral("Pulpora"), question,
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        if (answer == QMessageBox::Save)
            saveEdit();
        else if (answer == QMessageBox::Discard)
            records().cancelUpdate();
    }
    return records().editMode() == RecordSource::EditMode::None;
}

void MainFrm::onExit() {
    close();
}

} // namespace pulpora
