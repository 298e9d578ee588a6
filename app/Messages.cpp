#include "app/Messages.h"

#include "app/Ui.h"

namespace pulpora {

namespace {
MessageResponder& responder() {
    static MessageResponder r;
    return r;
}
} // namespace

void setMessageResponder(MessageResponder r) { responder() = std::move(r); }

QMessageBox::StandardButton showMessage(QWidget* parent, QMessageBox::Icon icon,
                                        const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) {
    if (responder())
        return responder()({icon, title, text, buttons});
    QMessageBox box(icon, title, text, buttons, parent);
    box.setWindowIcon(programIcon());
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void showError(QWidget* parent, const QString& text) {
    showMessage(parent, QMessageBox::Warning, QStringLiteral("Pulpora"), text);
}

} // namespace pulpora
