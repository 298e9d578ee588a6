#include "main_window/ClipboardCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>

namespace pulpora {

namespace {

// The selection of the focused box: a line box (the money and date boxes are line
// boxes), the edit field of an editable combo box, or a multi-line box. Any other
// control (a button, a drop-down list, the grid) has none.
class FocusedSelection {
public:
    FocusedSelection() {
        QWidget* focus = QApplication::focusWidget();
        if (auto* combo = qobject_cast<QComboBox*>(focus))
            line_ = combo->lineEdit(); // none when the combo box is a drop-down list
        else if (auto* line = qobject_cast<QLineEdit*>(focus))
            line_ = line;
        else
            memo_ = qobject_cast<QPlainTextEdit*>(focus);
    }

    bool exists() const { return line_ != nullptr || memo_ != nullptr; }
    // A box locked in browse mode takes no typing, so neither Cut nor Paste changes it.
    bool locked() const { return line_ != nullptr ? line_->isReadOnly() : memo_->isReadOnly(); }

    QString text() const {
        return line_ != nullptr ? line_->selectedText()
                                : memo_->textCursor().selection().toPlainText();
    }

    void replace(const QString& text) {
        if (line_ != nullptr) {
            line_->insert(text);
        } else {
            QTextCursor cursor = memo_->textCursor();
            cursor.insertText(text);
            memo_->setTextCursor(cursor);
        }
    }

private:
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
};

void putOnClipboard(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    if (!text.isEmpty())
        clipboard->setText(text);
}

// The boxes would answer Ctrl+X, Ctrl+C and Ctrl+V themselves; handing the keys on to
// the Edit menu makes them do exactly what its commands do.
class ClipboardKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Copy) ||
                key->matches(QKeySequence::Paste)) {
                key->ignore();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

ClipboardCommands::ClipboardCommands(QWidget* window) : QObject(window) {
    auto* keys = new ClipboardKeys(this);
    for (QWidget* box : window->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(box) != nullptr ||
            qobject_cast<QPlainTextEdit*>(box) != nullptr ||
            qobject_cast<QComboBox*>(box) != nullptr)
            box->installEventFilter(keys);
    }
}

void ClipboardCommands::cut() {
    FocusedSelection selection;
    if (!selection.exists())
        return;
    putOnClipboard(selection.text());
    if (!selection.locked())
        selection.replace(QString());
}

void ClipboardCommands::copy() {
    FocusedSelection selection;
    if (selection.exists())
        putOnClipboard(selection.text());
}

void ClipboardCommands::paste() {
    FocusedSelection selection;
    if (selection.exists() && !selection.locked())
        selection.replace(QGuiApplication::clipboard()->text());
}

} // namespace pulpora
