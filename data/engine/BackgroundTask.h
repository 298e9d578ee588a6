#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>

#include <any>
#include <atomic>
#include <exception>
#include <functional>
#include <type_traits>

namespace pulpora {

// How far long work has got.
struct TaskProgress {
    qint64 done = 0;
    qint64 total = 0; // 0 while the end is not known
    QString label;    // what is being done, for the collector; empty until the work says
    bool cancellable = true;
};

class BackgroundTask;

// What the work sees of its task, from the worker thread: where to say how far it has got,
// and whether it has been asked to stop.
class TaskControl {
public:
    bool isCancelled() const { return cancelled_; }
    void report(qint64 done, qint64 total, const QString& label = {});
    // A stage of its own words, which Cancel stops only when `cancellable`.
    void setStage(const QString& label, bool cancellable);
    // Work blocked in a call that only another thread can end (sqlite3_interrupt) hands in
    // how to end it: Cancel calls it at once, from its own thread, until it is cleared. A
    // cancel asked before it was handed in shows in isCancelled().
    void setInterrupt(std::function<void()> interrupt);

private:
    friend class BackgroundTask;
    explicit TaskControl(BackgroundTask& task) : task_(task) {}
    void post();
    void cancel();

    BackgroundTask& task_;
    std::atomic<bool> cancelled_{false};
    QMutex mutex_; // guards the three below
    TaskProgress progress_;
    bool posted_ = false; // a report is on its way: later ones join it, so none pile up
    std::function<void()> interrupt_;
};

// Runs one piece of long work at a time on a worker thread of its own, and tells the thread
// that started it how far it has got and when it has ended, by queued calls: the starting
// thread, a window's, never waits on the work and goes on serving its events.
class BackgroundTask : public QObject {
    Q_OBJECT
public:
    explicit BackgroundTask(QObject* parent = nullptr);
    // Asks work still running to stop and waits for it.
    ~BackgroundTask() override;

    // Runs `work(TaskControl&)`; its result, or what it throws, is kept for result().
    template <class Work>
    void start(Work work, QThread::Priority priority = QThread::InheritPriority) {
        launch(
            [work = std::move(work)](TaskControl& control) mutable -> std::any {
                if constexpr (std::is_void_v<std::invoke_result_t<Work&, TaskControl&>>) {
                    work(control);
                    return {};
                } else {
                    return work(control);
                }
            },
            priority);
    }

    bool isRunning() const { return thread_ != nullptr; }
    void cancel();
    bool wasCancelled() const { return control_.isCancelled(); }
    // Until finished(), serving the thread's events meanwhile, as a window's thread must.
    void waitServingEvents();

    // Once finished: what the work returned, handed over rather than copied (an import's
    // is large), or what it threw, thrown again here.
    template <class T> T result() {
        if (error_)
            std::rethrow_exception(error_);
        if constexpr (!std::is_void_v<T>)
            return std::move(*std::any_cast<T>(&result_));
    }
    bool failed() const { return error_ != nullptr; }
    // The words of what the work threw: a Failure's or a DbError's message.
    QString errorMessage() const;

signals:
    void progressed(const pulpora::TaskProgress& progress);
    void finished();

private:
    friend class TaskControl;
    void launch(std::function<std::any(TaskControl&)> work, QThread::Priority priority);
    void deliverProgress();
    void finish();

    TaskControl control_{*this};
    QThread* thread_ = nullptr;
    std::any result_;
    std::exception_ptr error_;
};

} // namespace pulpora
