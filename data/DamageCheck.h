#pragma once

#include <QMutex>
#include <QObject>
#include <QString>

struct sqlite3;
class QThread;

namespace pulpora {

// Checks the structure of every page of a collection file on a thread of its own, with a
// read-only connection of its own: damage to pages that opening the collection never
// reads is found without keeping the window waiting.
class DamageCheck : public QObject {
    Q_OBJECT
public:
    explicit DamageCheck(const QString& path, QObject* parent = nullptr);
    // Stops a check still running and waits for it, which takes a moment at most.
    ~DamageCheck() override;

    void start();

    // The check runs only while enabled, as it is unless a test switches it off.
    static void setEnabled(bool enabled);
    static bool isEnabled();

signals:
    // The file is damaged; `finding` is the first thing the check found.
    void damaged(const QString& finding);

private:
    void run();

    QString path_;
    QThread* thread_ = nullptr;
    QMutex mutex_; // guards the two below, which the thread and the owner share
    sqlite3* connection_ = nullptr;
    bool cancelled_ = false;
};

} // namespace pulpora
