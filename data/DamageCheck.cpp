#include "data/DamageCheck.h"

#include "data/Sqlite.h"

#include <QThread>

#include <sqlite3.h>

#include <atomic>

namespace pulpora {

namespace {
std::atomic<bool> enabled{true};
} // namespace

DamageCheck::DamageCheck(const QString& path, QObject* parent) : QObject(parent), path_(path) {}

DamageCheck::~DamageCheck() {
    if (thread_ == nullptr)
        return;
    {
        const QMutexLocker lock(&mutex_);
        cancelled_ = true;
        if (connection_ != nullptr)
            sqlite3_interrupt(connection_);
    }
    thread_->wait();
    delete thread_;
}

void DamageCheck::setEnabled(bool on) {
    enabled = on;
}

bool DamageCheck::isEnabled() {
    return enabled;
}

void DamageCheck::start() {
    if (!enabled || thread_ != nullptr)
        return;
    thread_ = QThread::create([this] { run(); });
    thread_->start(QThread::LowPriority);
}

void DamageCheck::run() {
    QString finding;
    try {
        Database db(path_, Database::Mode::ReadOnly);
        {
            const QMutexLocker lock(&mutex_);
            if (cancelled_)
                return;
            connection_ = db.handle();
        }
        Statement check = db.prepare("PRAGMA quick_check");
        try {
            if (check.step() && check.value(0).toString() != QLatin1String("ok"))
                finding = check.value(0).toString();
        } catch (const DbError& error) {
            // The check itself can stumble on a damaged page; that is a finding too.
            if (error.isCorrupt())
                finding = error.message();
        }
        const QMutexLocker lock(&mutex_);
        connection_ = nullptr;
    } catch (const DbError&) {
        // A file that cannot be opened now was reported when it was opened, or is being
        // replaced; there is nothing to add.
    }
    if (!finding.isEmpty())
        QMetaObject::invokeMethod(
            this, [this, finding] { emit damaged(finding); }, Qt::QueuedConnection);
}

} // namespace pulpora
