#include "widgets/Messages.h"

#include "widgets/Ui.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLocale>

namespace pulpora {

namespace {
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Messages)
};

// The letter after the first lone '&' of a caption, or none.
QChar accessKey(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1].toLower();
        ++i;
    }
    return {};
}

MessageResponder& responder() {
    static MessageResponder r;
    return r;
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
    const MessageRequest request{icon, title, text, buttons, captions};
    if (responder())
        return responder()(request);
    const std::unique_ptr<QMessageBox> box = messageBox(parent, request);
    if (defaultButton != QMessageBox::NoButton)
        box->setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box->exec());
}

std::unique_ptr<QMessageBox> messageBox(QWidget* parent, const MessageRequest& request) {
    auto box = std::make_unique<QMessageBox>(request.icon, request.title, request.text,
                                             request.buttons, parent);
    box->setWindowIcon(programIcon());
    for (const auto& [button, caption] : request.captions)
        if (QAbstractButton* shown = box->button(button))
            shown->setText(caption);
    QString taken;
    for (const QAbstractButton* shown : box->buttons())
        if (const QChar key = accessKey(shown->text()); !key.isNull())
            taken += key;
    for (QAbstractButton* shown : box->buttons()) {
        QString caption = shown->text();
        if (!accessKey(caption).isNull())
            continue;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (caption[i].isLetter() && !taken.contains(caption[i].toLower())) {
                taken += caption[i].toLower();
                shown->setText(caption.insert(i, u'&'));
                break;
            }
        }
    }
    return box;
}

void showError(QWidget* parent, const QString& text) {
    showMessage(parent, QMessageBox::Warning, QStringLiteral("Pulpora"), text);
}

bool agreeToShortenedValue(QWidget* parent, const QString& title, const QString& box,
                           qsizetype stored, qsizetype shown, const QString& kept) {
    constexpr qsizetype Excerpt = 40;
    const QLocale locale;
    const QString beginning = kept.size() > Excerpt ? kept.left(Excerpt) + QChar(0x2026) : kept;
    const QString text =
        Tr::tr("%1 can show only %2 of the %3 characters of its stored value, and it has been "
               "changed. Saving keeps only what it holds now: %4 characters, \"%5\". The rest "
               "of the stored value is lost.\n\nSave the shortened value, or go back to it?")
            .arg(box, locale.toString(shown), locale.toString(stored), locale.toString(kept.size()),
                 beginning);
    return showMessage(parent, QMessageBox::Question, title, text,
                       QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel,
                       {{QMessageBox::Save, Tr::tr("&Save Shortened")},
                        {QMessageBox::Cancel, Tr::tr("&Go Back")}}) == QMessageBox::Save;
}

} // namespace pulpora
