#pragma once

#include "data/engine/BackgroundTask.h"

#include <QObject>
#include <QString>

namespace pulpora {

// Checks the structure of every page of a collection file on a thread of its own, with a
// read-only connection of its own: damage to pages that opening the collection never
// reads is found without keeping the window waiting.
class DamageCheck : public QObject {
    Q_OBJECT
public:
    explicit DamageCheck(const QString& path, QObject* parent = nullptr);

    void start();

    // The check runs only while enabled, as it is unless a test switches it off.
    static void setEnabled(bool enabled);
    static bool isEnabled();

signals:
    // The file is damaged; `finding` is the first thing the check found.
    void damaged(const QString& finding);

private:
    void onFinished();

    QString path_;
    // Destroyed with the check, it stops a check still running and waits for it, which
    // takes a moment at most.
    BackgroundTask task_;
};

} // namespace pulpora
