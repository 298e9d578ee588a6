#include "data/engine/BackgroundTask.h"

#include "data/engine/Failure.h"
#include "data/engine/Sqlite.h"

#include <QEventLoop>

namespace pulpora {

void TaskControl::report(qint64 done, qint64 total, const QString& label) {
    const QMutexLocker lock(&mutex_);
    progress_.done = done;
    progress_.total = total;
    if (!label.isEmpty())
        progress_.label = label;
    post();
}

void TaskControl::setStage(const QString& label, bool cancellable) {
    const QMutexLocker lock(&mutex_);
    progress_.label = label;
    progress_.cancellable = cancellable;
    post();
}

void TaskControl::setInterrupt(std::function<void()> interrupt) {
    const QMutexLocker lock(&mutex_);
    interrupt_ = std::move(interrupt);
}

void TaskControl::post() {
    if (posted_)
        return;
    posted_ = true;
    QMetaObject::invokeMethod(
        &task_, [task = &task_] { task->deliverProgress(); }, Qt::QueuedConnection);
}

void TaskControl::cancel() {
    const QMutexLocker lock(&mutex_);
    cancelled_ = true;
    if (interrupt_)
        interrupt_();
}

BackgroundTask::BackgroundTask(QObject* parent) : QObject(parent) {}

BackgroundTask::~BackgroundTask() {
    if (thread_ == nullptr)
        return;
    cancel();
    thread_->wait();
    delete thread_;
}

void BackgroundTask::launch(std::function<std::any(TaskControl&)> work,
                            QThread::Priority priority) {
    Q_ASSERT(!isRunning());
    control_.cancelled_ = false;
    control_.progress_ = {};
    control_.interrupt_ = {};
    result_.reset();
    error_ = nullptr;
    thread_ = QThread::create([this, work = std::move(work)]() mutable {
        try {
            result_ = work(control_);
        } catch (...) {
            error_ = std::current_exception();
        }
        QMetaObject::invokeMethod(this, &BackgroundTask::finish, Qt::QueuedConnection);
    });
    thread_->start(priority);
}

void BackgroundTask::cancel() {
    if (isRunning())
        control_.cancel();
}

void BackgroundTask::waitServingEvents() {
    if (!isRunning())
        return;
    QEventLoop loop;
    connect(this, &BackgroundTask::finished, &loop, &QEventLoop::quit);
    loop.exec();
}

QString BackgroundTask::errorMessage() const {
    if (!error_)
        return {};
    try {
        std::rethrow_exception(error_);
    } catch (const Failure& failure) {
        return failure.message();
    } catch (const DbError& error) {
        return error.message();
    } catch (const std::exception& other) {
        return QString::fromLocal8Bit(other.what());
    }
}

void BackgroundTask::deliverProgress() {
    TaskProgress progress;
    {
        const QMutexLocker lock(&control_.mutex_);
        control_.posted_ = false;
        progress = control_.progress_;
    }
    emit progressed(progress);
}

void BackgroundTask::finish() {
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    emit finished();
}

} // namespace pulpora
