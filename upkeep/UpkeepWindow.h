#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>

class QLabel;
class QPushButton;

namespace pulpora {

// What the main window lends the upkeep: it lets go of the collection file, and takes it
// up again once the work is done (false when it cannot, having said why).
struct CollectionHold {
    std::function<void()> release;
    std::function<bool()> reopen;
};

// What the two confirmation windows of the collection's upkeep share: on Ok the main window
// lets go of the collection file, a note says what is about to happen, the work is done on
// the file, and the main window takes the collection up again, staying open throughout.
class UpkeepWindow : public QDialog {
    Q_OBJECT
public:
    // Shows the window modally, centred on the screen, and destroys it when it closes.
    void showModal();

protected:
    enum class PointerRestored { BeforeReload, AfterReload };

    UpkeepWindow(QWidget* mainWindow, CollectionHold hold, const QString& caption,
                 const QString& prompt, const QString& title, const QString& note,
                 PointerRestored restored);

    // Works on the collection file, with its work file beside it, on a worker thread.
    // Returns what the user must be told once the collection is back, or nothing. Throws
    // MaintenanceError.
    virtual QString work(const QString& collection) = 0;

private slots:
    void onOk();

private:
    QPointer<QWidget> mainWindow_;
    CollectionHold hold_;
    QString title_;
    QString note_;
    PointerRestored restored_;
    // Object names of the design:   Label1 -> promptLabel_, btnOk -> okButton_,
    // btnCancel -> cancelButton_.
    QLabel* promptLabel_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

} // namespace pulpora
