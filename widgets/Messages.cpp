#include "widgets/Messages.h"

#include "widgets/Ui.h"

#include <QAbstractButton>
#include <QFileDialog>

namespace pulpora {

namespace {
MessageResponder& responder() {
    static MessageResponder r;
    return r;
}
SaveFileChooser& chooser() {
    static SaveFileChooser c;
    return c;
}
} // namespace

void setMessageResponder(MessageResponder r) {
    responder() = std::move(r);
}

QMessageBox::StandardButton showMessage(QWidget* parent, QMessageBox::Icon icon,
                                        const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton,
                                        const ButtonCaptions& captions) {
    if (responder())
        return responder()({icon, title, text, buttons, captions});
    QMessageBox box(icon, title, text, buttons, parent);
    box.setWindowIcon(programIcon());
    for (const auto& [button, caption] : captions)
        if (QAbstractButton* shown = box.button(button))
            shown->setText(caption);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void showError(QWidget* parent, const QString& text) {
    showMessage(parent, QMessageBox::Warning, QStringLiteral("Pulpora"), text);
}

void setSaveFileChooser(SaveFileChooser c) {
    chooser() = std::move(c);
}

QString chooseSaveFile(QWidget* parent, const QString& title, const QString& proposed,
                       const QString& filter) {
    if (chooser())
        return chooser()({title, proposed, filter});
    return QFileDialog::getSaveFileName(parent, title, proposed, filter);
}

} // namespace pulpora
