// Long work on a worker thread: its result, its failure and its cancelling reach the thread
// that started it; its reports do not pile up; Cancel ends a statement that would run on;
// the progress box shows late and closes only when the work has stopped.
#include "data/engine/BackgroundTask.h"
#include "data/engine/Failure.h"
#include "data/engine/Sqlite.h"
#include "widgets/TaskProgress.h"

#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <sqlite3.h>

#include <atomic>

using namespace pulpora;

namespace {
enum class Ending { Returns, Fails, FailsInTheEngine, Cancelled };
} // namespace

class TestBackgroundTask : public QObject {
    Q_OBJECT
private slots:
    void deliversOnTheStartingThread_data();
    void deliversOnTheStartingThread();
    void reportsJoinOnesOnTheirWay();
    void cancelInterruptsAStatement();
    void destroyingStopsTheWork();
    void progressBox_data();
    void progressBox();
};

void TestBackgroundTask::deliversOnTheStartingThread_data() {
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<QString>("message");
    QTest::newRow("result") << Ending::Returns << QString();
    QTest::newRow("failure") << Ending::Fails << QStringLiteral("The file \"a.mdb\" is gone.");
    QTest::newRow("engine's failure")
        << Ending::FailsInTheEngine << QStringLiteral("database or disk is full");
    QTest::newRow("cancelled") << Ending::Cancelled << QString();
}

void TestBackgroundTask::deliversOnTheStartingThread() {
    QFETCH(Ending, ending);
    QFETCH(QString, message);
    BackgroundTask task;
    QThread* worker = nullptr;
    QThread* finishedOn = nullptr;
    connect(&task, &BackgroundTask::finished, this,
            [&finishedOn] { finishedOn = QThread::currentThread(); });
    task.start([ending, &worker](TaskControl& control) -> qint64 {
        worker = QThread::currentThread();
        switch (ending) {
        case Ending::Returns:
            break;
        case Ending::Fails:
            throw Failure(QStringLiteral("The file \"a.mdb\" is gone."));
        case Ending::FailsInTheEngine:
            throw DbError(SQLITE_FULL, QStringLiteral("database or disk is full"));
        case Ending::Cancelled:
            while (!control.isCancelled())
                QThread::msleep(1);
            return -1;
        }
        return 42;
    });
    QVERIFY(task.isRunning());
    if (ending == Ending::Cancelled)
        QTimer::singleShot(20, &task, &BackgroundTask::cancel);
    task.waitServingEvents();

    QVERIFY(!task.isRunning());
    QCOMPARE(finishedOn, QThread::currentThread());
    QVERIFY(worker != nullptr && worker != QThread::currentThread());
    QCOMPARE(task.wasCancelled(), ending == Ending::Cancelled);
    QCOMPARE(task.failed(), !message.isEmpty());
    QCOMPARE(task.errorMessage(), message);
    switch (ending) {
    case Ending::Returns:
        QCOMPARE(task.result<qint64>(), 42);
        break;
    case Ending::Fails:
        QVERIFY_THROWS_EXCEPTION(Failure, task.result<qint64>());
        break;
    case Ending::FailsInTheEngine:
        QVERIFY_THROWS_EXCEPTION(DbError, task.result<qint64>());
        break;
    case Ending::Cancelled:
        QCOMPARE(task.result<qint64>(), -1);
        break;
    }
}

// Reports made while the starting thread is busy reach it once, with the latest figures.
void TestBackgroundTask::reportsJoinOnesOnTheirWay() {
    BackgroundTask task;
    QList<TaskProgress> seen;
    QList<QThread*> seenOn;
    connect(&task, &BackgroundTask::progressed, this, [&](const TaskProgress& progress) {
        seen << progress;
        seenOn << QThread::currentThread();
    });
    std::atomic<bool> reported{false};
    task.start([&reported](TaskControl& control) {
        for (int done = 1; done <= 100000; ++done)
            control.report(done, 100000);
        control.setStage(QStringLiteral("Checking..."), false);
        reported = true;
    });
    while (!reported)
        QThread::msleep(1);
    task.waitServingEvents();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seenOn.first(), QThread::currentThread());
    QCOMPARE(seen.first().done, 100000);
    QCOMPARE(seen.first().total, 100000);
    QCOMPARE(seen.first().label, QStringLiteral("Checking..."));
    QVERIFY(!seen.first().cancellable);
}

void TestBackgroundTask::cancelInterruptsAStatement() {
    BackgroundTask task;
    task.start([](TaskControl& control) {
        Database db(QStringLiteral(":memory:"), Database::Mode::Create);
        control.setInterrupt([handle = db.handle()] { sqlite3_interrupt(handle); });
        // Counts for ever.
        db.scalar("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) "
                  "SELECT count(*) FROM n");
    });
    // An interrupt that comes before the statement has begun is lost: cancel until it ends.
    QTimer again;
    connect(&again, &QTimer::timeout, &task, &BackgroundTask::cancel);
    again.start(50);
    task.waitServingEvents();
    QVERIFY(task.failed());
    QCOMPARE(task.errorMessage(), QStringLiteral("interrupted"));
}

void TestBackgroundTask::destroyingStopsTheWork() {
    std::atomic<bool> stopped{false};
    {
        BackgroundTask task;
        task.start([&stopped](TaskControl& control) {
            while (!control.isCancelled())
                QThread::msleep(1);
            stopped = true;
        });
    }
    QVERIFY(stopped);
}

void TestBackgroundTask::progressBox_data() {
    QTest::addColumn<bool>("cancellable");
    QTest::addColumn<bool>("escape"); // or the Cancel button
    QTest::addColumn<bool>("stops");
    QTest::newRow("Cancel") << true << false << true;
    QTest::newRow("Escape") << true << true << true;
    QTest::newRow("Escape, for work that cannot stop") << false << true << false;
}

void TestBackgroundTask::progressBox() {
    QFETCH(bool, cancellable);
    QFETCH(bool, escape);
    QFETCH(bool, stops);
    QWidget window;
    window.show();
    std::atomic<bool> released{false};
    bool shownEarly = true;
    bool shownLate = false;
    bool shownAfter = false;
    const auto box = [&window] {
        return window.findChild<QProgressDialog*>(QStringLiteral("WorkProgress"));
    };
    QTimer::singleShot(200, &window, [&] { shownEarly = box() != nullptr && box()->isVisible(); });
    QTimer::singleShot(800, &window, [&] {
        shownLate = box() != nullptr && box()->isVisible();
        if (!shownLate)
            return released.store(true);
        if (escape)
            QTest::keyClick(box(), Qt::Key_Escape);
        else
            box()->findChild<QPushButton*>()->click();
        QTimer::singleShot(100, &window, [&] {
            shownAfter = box() != nullptr && box()->isVisible();
            released = true;
        });
    });
    const auto work = [&released](TaskControl& control) {
        while (!control.isCancelled() && !released)
            QThread::msleep(5);
        if (!control.isCancelled())
            return 7;
        QThread::msleep(300); // winding down
        return -1;
    };
    const int result = runWithProgress(&window,
                                       {QStringLiteral("Work"), QStringLiteral("Working..."),
                                        cancellable, QStringLiteral("WorkProgress")},
                                       work);
    QVERIFY(!shownEarly);
    QVERIFY(shownLate);
    QCOMPARE(result, stops ? -1 : 7);
    QVERIFY(shownAfter); // a box stays until its work has ended
    QVERIFY(box() == nullptr);
}

QTEST_MAIN(TestBackgroundTask)
#include "test_background_task.moc"
