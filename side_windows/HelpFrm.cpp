#include "side_windows/HelpFrm.h"

#include "widgets/Ui.h"

#include <QShortcut>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace pulpora {

namespace {

constexpr double WindowWidth = 9600;
constexpr double WindowHeight = 9000;

QToolButton* navigationButton(QWidget* parent, const char* name, const QString& caption,
                              const QKeySequence& shortcut) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setAccessibleName(caption);
    button->setToolTip(
        QStringLiteral("%1 (%2)").arg(caption, shortcut.toString(QKeySequence::NativeText)));
    // A shortcut of its own presses the button at once, leaving the focus in the guide.
    QObject::connect(new QShortcut(shortcut, parent), &QShortcut::activated, button,
                     &QToolButton::click);
    button->setFont(designFont(8.25, true));
    return button;
}

} // namespace

QString HelpFrm::fileName() {
    return QStringLiteral("pulpora.hlp");
}

HelpFrm::HelpFrm(const QString& path, QWidget* parent)
    : QWidget(parent, Qt::Window), contents_(QUrl::fromLocalFile(path)) {
    setObjectName(QStringLiteral("HelpFrm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Pulpora Help"));
    setWindowIcon(programIcon());
    setFont(designFont(8.25, false));
    contents_.setFragment(QStringLiteral("contents"));

    auto* backButton =
        navigationButton(this, "btnBack", tr("Back"), QKeySequence(Qt::ALT | Qt::Key_Left));
    auto* forwardButton =
        navigationButton(this, "btnForward", tr("Forward"), QKeySequence(Qt::ALT | Qt::Key_Right));
    auto* contentsButton =
        navigationButton(this, "btnContents", tr("Contents"), QKeySequence(Qt::ALT | Qt::Key_Home));
    backButton->setEnabled(false);
    forwardButton->setEnabled(false);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("Browser"));
    browser_->setAccessibleName(tr("Pulpora Help"));
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(backButton);
    buttons->addWidget(forwardButton);
    buttons->addWidget(contentsButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);

    connect(backButton, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forwardButton, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(contentsButton, &QToolButton::clicked, this, &HelpFrm::showContents);
    connect(browser_, &QTextBrowser::backwardAvailable, backButton, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forwardButton, &QToolButton::setEnabled);

    resize(twips(WindowWidth), twips(WindowHeight));
    browser_->setSource(contents_, QTextDocument::HtmlResource);
    centerOnScreen(this);
    fitOnScreen(this);
    browser_->setFocus();
}

void HelpFrm::showContents() {
    browser_->setSource(contents_, QTextDocument::HtmlResource);
}

} // namespace pulpora
