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
