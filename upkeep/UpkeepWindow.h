#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>

class QLabel;
class QPushButton;

namespace pulpora {

// Opens the main window anew on the collection and returns it, or null when the
// collection cannot be opened (having said so).
using MainWindowOpener = std::function<QWidget*()>;

// What the two confirmation windows of the collection's upkeep share: on Ok the main window
// is closed so that nothing holds the collection file, a note says what is about to
// happen, the work is done on the file, and the main window is opened anew through
// `reopen`.
class UpkeepWindow : public QDialog {
    Q_OBJECT
public:
    // Shows the window modally, centred on the screen. It has no parent, so that closing
    // the main window does not take it along, and it is destroyed when it closes.
    void showModal();

protected:
    enum class PointerRestored { BeforeReload, AfterReload };

    UpkeepWindow(QWidget* mainWindow, MainWindowOpener reopen, const QString& caption,
                 const QString& prompt, const QString& title, const QString& note,
                 PointerRestored restored);

    // Works on the collection file, with its work file beside it. Returns what the user
    // must be told once the main window is back, or nothing. Throws MaintenanceError.
    virtual QString work(const QString& collection) = 0;

private slots:
    void onOk();

private:
    QPointer<QWidget> mainWindow_;
    MainWindowOpener reopen_;
    QString title_;
    QString note_;
    PointerRestored restored_;
    QLabel* Label1_ = nullptr;
    QPushButton* btnOk_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
};

} // namespace pulpora
