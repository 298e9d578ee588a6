// Quick find: the first comic, in the order shown, at or after the typed value.
#include "main_window/MainFrm.h"

#include "data/collection/RecordSource.h"
#include "data/collection/SearchField.h"
#include "widgets/ComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace pulpora {

void MainFrm::onCriteriaChanged(const QString& text) {
    if (text.isEmpty()) {
        findButton_->setEnabled(false);
        return;
    }
    findButton_->setEnabled(true);
    findButton_->setDefault(true);
}

void MainFrm::onFind() {
    const QString column = searchFieldReference(findFieldBox_->currentText());
    const QString text = findTextBox_->text();
    if (text.isEmpty() || column.isEmpty())
        return;
    bool found = false;
    try {
        found = records().findFirst(column + QStringLiteral(" >= ?"), {text});
    } catch (const DbError& error) {
        reportFailure(tr("The search for \"%1\" could not be made.").arg(text), error);
        return; // the typed value stays, to try again
    }
    // The comic shown stays, so the status bar says that nothing was found.
    setStatusText(
        found ? tr("Program Ready")
              : tr("No comic's %1 is at or after \"%2\".").arg(findFieldBox_->currentText(), text));
    findTextBox_->clear();
    findButton_->setEnabled(false);
}

// A main window has no default button of its own: Enter that the focused control leaves
// unused presses Find It! while it is the default.
void MainFrm::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        findButton_->isDefault() && findButton_->isEnabled()) {
        findButton_->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

} // namespace pulpora
