#include "data/upkeep/DamageCheck.h"

#include "data/engine/Sqlite.h"

#include <sqlite3.h>

#include <atomic>
#include <optional>

namespace pulpora {

namespace {
std::atomic<bool> enabled{true};

QString firstFault(const Database& db) {
    try {
        Statement check = db.prepare("PRAGMA quick_check");
        if (check.step() && check.value(0).toString() != QLatin1String("ok"))
            return check.value(0).toString();
    } catch (const DbError& error) {
        // The check itself can stumble on a damaged page; that is a finding too.
        if (error.isCorrupt())
            return error.message();
    }
    return {};
}

// The first thing the check finds, or nothing.
QString checkPages(const QString& path, TaskControl& control) {
    std::optional<Database> db;
    try {
        db.emplace(path, Database::Mode::ReadOnly);
    } catch (const DbError&) {
        // A file that cannot be opened now was reported when it was opened, or is being
        // replaced; there is nothing to add.
        return {};
    }
    control.setInterrupt([handle = db->handle()] { sqlite3_interrupt(handle); });
    const QString finding = control.isCancelled() ? QString() : firstFault(*db);
    control.setInterrupt({});
    return finding;
}
} // namespace

DamageCheck::DamageCheck(const QString& path, QObject* parent) : QObject(parent), path_(path) {
    connect(&task_, &BackgroundTask::finished, this, &DamageCheck::onFinished);
}

void DamageCheck::setEnabled(bool on) {
    enabled = on;
}

bool DamageCheck::isEnabled() {
    return enabled;
}

void DamageCheck::start() {
    if (!enabled || task_.isRunning())
        return;
    task_.start([path = path_](TaskControl& control) { return checkPages(path, control); },
                QThread::LowPriority);
}

void DamageCheck::onFinished() {
    const QString finding = task_.result<QString>();
    if (!finding.isEmpty())
        emit damaged(finding);
}

} // namespace pulpora
