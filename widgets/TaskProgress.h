#pragma once

#include "data/engine/BackgroundTask.h"

#include <QString>

#include <utility>

class QWidget;

namespace pulpora {

// How the progress box of long work reads.
struct ProgressBox {
    ProgressBox(const QString& title, const QString& label, bool cancellable = true,
                const QString& objectName = {})
        : title(title), label(label), cancellable(cancellable), objectName(objectName) {}

    QString title;
    QString label;
    bool cancellable;
    QString objectName;
};

// Waits for a running task with a window-modal progress box over `parent`, shown only when
// the work takes more than half a second. Its Cancel asks the task to stop; the box stays
// until the work has stopped, so that nothing else starts on the collection meanwhile.
void waitWithProgress(QWidget* parent, const ProgressBox& box, BackgroundTask& task);

// Runs `work(TaskControl&)` on a worker thread while the window's thread goes on serving its
// events, with the progress box; returns what the work returned or throws what it threw.
template <class Work> auto runWithProgress(QWidget* parent, const ProgressBox& box, Work work) {
    BackgroundTask task;
    task.start(std::move(work));
    waitWithProgress(parent, box, task);
    return task.result<std::invoke_result_t<Work&, TaskControl&>>();
}

} // namespace pulpora
