#include "upkeep/UpkeepWindow.h"

#include "data/collection/Locations.h"

#include "data/upkeep/Maintenance.h"
#include "widgets/Messages.h"
#include "widgets/TaskProgress.h"
#include "widgets/Ui.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

namespace pulpora {

namespace {
constexpr double Width = 3855;
constexpr double Height = 1410;

QPushButton* button(QWidget* parent, const char* name, const QString& caption, double x) {
    auto* b = designControl<QPushButton>(parent, name, x, 720, 1212, 492, true);
    b->setText(caption);
    b->setAutoDefault(false);
    return b;
}
} // namespace

UpkeepWindow::UpkeepWindow(QWidget* mainWindow, CollectionHold hold, const QString& caption,
                           const QString& prompt, const QString& title, const QString& note,
                           PointerRestored restored)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      mainWindow_(mainWindow), hold_(std::move(hold)), title_(title), note_(note),
      restored_(restored) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setUpWindow(this, caption, Width, Height);
    setFont(designFont(8.25, true));

    promptLabel_ = new QLabel(prompt, this);
    promptLabel_->setObjectName(QStringLiteral("Label1"));
    promptLabel_->setWordWrap(true);
    promptLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    promptLabel_->setAutoFillBackground(true);
    QPalette grey = promptLabel_->palette();
    grey.setColor(QPalette::Window, QColor(0xc0, 0xc0, 0xc0));
    promptLabel_->setPalette(grey);
    placeTwips(promptLabel_, 480, 120, 2892, 492);

    okButton_ = button(this, "btnOk", tr("&Ok"), 480);
    okButton_->setDefault(true);
    cancelButton_ = button(this, "btnCancel", tr("&Cancel"), 2160);
    QWidget::setTabOrder(cancelButton_, okButton_);
    cancelButton_->setFocus();

    connect(okButton_, &QPushButton::clicked, this, &UpkeepWindow::onOk);
    connect(cancelButton_, &QPushButton::clicked, this, &QWidget::close);
}

void UpkeepWindow::showModal() {
    winId();
    // Belonging to the main window keeps it out of the task bar.
    if (mainWindow_ && mainWindow_->windowHandle() != nullptr)
        windowHandle()->setTransientParent(mainWindow_->windowHandle());
    centerOnScreen(this);
    show();
}

void UpkeepWindow::onOk() {
    const QString collection = collectionPath();
    if (hold_.release)
        hold_.release();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    hide();
    showMessage(mainWindow_, QMessageBox::Information, title_, note_, QMessageBox::Ok);
    QString failure;
    QString account;
    // The work runs beside the window's thread, which goes on drawing the main window; no
    // command of it may start meanwhile.
    if (mainWindow_)
        mainWindow_->setEnabled(false);
    try {
        account = runWithProgress(mainWindow_, {title_, note_, false},
                                  [this, collection](TaskControl&) { return work(collection); });
    } catch (const MaintenanceError& error) {
        failure = error.message();
    }
    if (mainWindow_)
        mainWindow_->setEnabled(true);
    if (restored_ == PointerRestored::BeforeReload)
        QApplication::restoreOverrideCursor();
    const bool reopened = hold_.reopen && hold_.reopen();
    if (restored_ == PointerRestored::AfterReload)
        QApplication::restoreOverrideCursor();
    if (!failure.isEmpty())
        showMessage(mainWindow_, QMessageBox::Warning, title_, failure);
    else if (!account.isEmpty())
        showMessage(mainWindow_, QMessageBox::Information, title_, account);
    close();
    if (!reopened)
        QCoreApplication::quit(); // the collection cannot be opened, as at start-up
}

} // namespace pulpora
