#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>
#include <utility>

namespace pulpora {

// Captions that replace the standard ones of some buttons ("Convert" on Ok).
using ButtonCaptions = QList<std::pair<QMessageBox::StandardButton, QString>>;

// Every message the program shows goes through here, so that a test can answer it
// without a dialog on the screen.
struct MessageRequest {
    QMessageBox::Icon icon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    ButtonCaptions captions;
};

using MessageResponder = std::function<QMessageBox::StandardButton(const MessageRequest&)>;
void setMessageResponder(MessageResponder responder); // an empty one shows real dialogs

QMessageBox::StandardButton
showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
            const ButtonCaptions& captions = {});

// A failure the user must know of, titled with the program's name.
void showError(QWidget* parent, const QString& text);

// The name of a file to write, chosen by the user, as the file dialogs do; a test sets its
// own chooser. Empty when the user cancelled.
struct SaveFileRequest {
    QString title;
    QString proposed; // the path offered
    QString filter;
};
using SaveFileChooser = std::function<QString(const SaveFileRequest&)>;
void setSaveFileChooser(SaveFileChooser chooser); // an empty one shows the real dialog
QString chooseSaveFile(QWidget* parent, const QString& title, const QString& proposed,
                       const QString& filter);

} // namespace pulpora
