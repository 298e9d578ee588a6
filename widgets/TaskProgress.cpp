#include "widgets/TaskProgress.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace pulpora {

namespace {

constexpr int ShowAfterMs = 500;

// The box closes only when the work has ended: Escape and the title bar's close ask it to
// stop, as Cancel does, where it may be stopped.
class TaskProgressDialog : public QProgressDialog {
    Q_DECLARE_TR_FUNCTIONS(TaskProgressDialog)

public:
    TaskProgressDialog(QWidget* parent, const ProgressBox& box, BackgroundTask& task)
        : QProgressDialog(box.label, box.cancellable ? tr("&Cancel") : QString(), 0, 0, parent),
          task_(task), cancellable_(box.cancellable) {
        setObjectName(box.objectName);
        setWindowTitle(box.title);
        setWindowModality(Qt::WindowModal);
        setAutoReset(false);
        setAutoClose(false);
        // A bar of its own: QProgressDialog::setValue serves events itself when modal.
        bar_ = new QProgressBar(this);
        bar_->setRange(0, 0);
        setBar(bar_);
        // Its own cancel() would hide it while the work winds down.
        disconnect(this, SIGNAL(canceled()), this, SLOT(cancel()));
        connect(this, &QProgressDialog::canceled, &task, &BackgroundTask::cancel);
        connect(&task, &BackgroundTask::progressed, this, &TaskProgressDialog::follow);
    }

    void reject() override {
        if (cancellable_)
            task_.cancel();
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        reject();
    }

private:
    void follow(const TaskProgress& progress) {
        const auto scaled = [&](qint64 n) {
            // A bar counts in int: past that, in thousands.
            return static_cast<int>(progress.total > INT_MAX ? n / 1000 : n);
        };
        bar_->setRange(0, scaled(progress.total));
        bar_->setValue(scaled(std::min(progress.done, progress.total)));
        if (!progress.label.isEmpty())
            setLabelText(progress.label);
        if (cancellable_ && !progress.cancellable) {
            cancellable_ = false;
            setCancelButton(nullptr);
        }
    }

    BackgroundTask& task_;
    bool cancellable_;
    QProgressBar* bar_ = nullptr;
};

} // namespace

void waitWithProgress(QWidget* parent, const ProgressBox& box, BackgroundTask& task) {
    if (!task.isRunning())
        return;
    TaskProgressDialog dialog(parent, box, task);
    QTimer::singleShot(ShowAfterMs, &dialog, &QWidget::show);
    task.waitServingEvents();
}

} // namespace pulpora
