#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>
#include <memory>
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

// The box that showMessage shows for a request. A button with no access key of its own gets
// one, on the first letter of its caption that no other button of the box uses.
std::unique_ptr<QMessageBox> messageBox(QWidget* parent, const MessageRequest& request);

QMessageBox::StandardButton
showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
            const ButtonCaptions& captions = {});

// A failure the user must know of, titled with the program's name.
void showError(QWidget* parent, const QString& text);

// Asks before a changed value is saved in place of a longer one that its box could show
// only in part: `box` names the box ("The Comic box"), `stored` is the length of the value
// the file holds, `shown` what the box can show, `kept` what will be saved instead. True
// when the collector agrees to save it.
bool agreeToShortenedValue(QWidget* parent, const QString& title, const QString& box,
                           qsizetype stored, qsizetype shown, const QString& kept);

} // namespace pulpora
