// How long the window's thread goes without serving its events while each long operation runs
// at a million comics, as the window runs it: the longest gap between two ticks of a 10 ms
// timer on that thread, beside the operation's own time.
#include "bench/Collection.h"
#include "data/collection/Collection.h"
#include "data/collection/Columns.h"
#include "data/collection/Schema.h"
#include "data/files/ProgramDirectory.h"
#include "data/upkeep/DamageCheck.h"
#include "data/upkeep/Maintenance.h"
#include "main_window/MainFrm.h"
#include "overview/StatisticsFrm.h"
#include "transfer/ImportFrm.h"
#include "widgets/FileChooser.h"
#include "widgets/Messages.h"
#include "widgets/TaskProgress.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

using namespace pulpora;

namespace {

constexpr int Comics = 1000000;

// Ticks every 10 ms on the window's thread while it lives.
class TickGaps {
public:
    TickGaps() {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        since_.start();
        timer_.start(10);
    }
    // Until now: a thread still busy at the end has not ticked either.
    double longestMs() {
        tick();
        return double(longest_) / 1e6;
    }

private:
    void tick() {
        longest_ = std::max(longest_, since_.nsecsElapsed());
        since_.restart();
    }

    QTimer timer_;
    QElapsedTimer since_;
    qint64 longest_ = 0;
};

// Every message answered at once and every file chosen at `path`, as a collector would.
struct Answered {
    explicit Answered(const QString& path) {
        setMessageResponder([](const MessageRequest&) { return QMessageBox::Ok; });
        setFileResponder([path](const FileRequest&) { return path; });
    }
    ~Answered() {
        setMessageResponder({});
        setFileResponder({});
    }
};

// The main window on a copy of the collection of its own.
std::unique_ptr<MainFrm> window() {
    DamageCheck::setEnabled(false); // its own reading would slow every figure here
    return bench::windowOnCopy(Comics, "responsiveness");
}

// A File menu item of the main window, its file chosen at `file` beside the collection.
void fileMenuItem(benchmark::State& state, const char* item, const char* file) {
    const std::unique_ptr<MainFrm> shown = window();
    const QString path = bench::beside(bench::collectionFile(Comics), file);
    const Answered answered(path);
    for (auto _ : state) {
        QFile::remove(path);
        TickGaps gaps;
        shown->findChild<QAction*>(QLatin1String(item))->trigger();
        state.counters["longest_gap_ms"] = gaps.longestMs();
    }
    QFile::remove(path);
}

void exportComics(benchmark::State& state) {
    fileMenuItem(state, "mnuFileExport", "responsiveness.csv");
}

void backUp(benchmark::State& state) {
    fileMenuItem(state, "mnuFileBackUp", "responsiveness-backup.mdb");
}

void statistics(benchmark::State& state) {
    const std::unique_ptr<MainFrm> main = window();
    for (auto _ : state) {
        TickGaps gaps;
        main->findChild<QAction*>(QStringLiteral("mnuRecordStatistics"))->trigger();
        auto* shown = main->findChild<StatisticsFrm*>();
        QEventLoop loop;
        QObject::connect(shown, &StatisticsFrm::ready, &loop, &QEventLoop::quit);
        if (shown->isBusy())
            loop.exec();
        state.counters["longest_gap_ms"] = gaps.longestMs();
        delete shown;
    }
}

// The mapping window's import into an empty collection, as the main window runs it: the
// step recorded in the history, and the main window's rows read anew, all timed.
void import(benchmark::State& state) {
    const QString csv = bench::csvFile(Comics);
    const QString folder = bench::beside(csv, "responsiveness-import");
    const QString target = folder + QLatin1Char('/') + QLatin1String(DatabaseFileName);
    const Answered answered({});
    for (auto _ : state) {
        state.PauseTiming();
        QDir().mkpath(folder);
        QFile::remove(target);
        createCollection(target, false);
        setProgramDirectoryForTesting(folder);
        MainFrm main;
        main.show();
        ImportFrm frm(csv, main.collection(), &main);
        frm.show();
        state.ResumeTiming();
        TickGaps gaps;
        frm.findChild<QPushButton*>(QStringLiteral("btnImport"))->click();
        ImportSummary summary = frm.takeSummary();
        main.collection().recordWrite(std::move(summary.undoStep));
        QEventLoop loop;
        QTimer shown;
        QObject::connect(&shown, &QTimer::timeout, [&] {
            if (main.records().recordCount() == Comics)
                loop.quit();
        });
        shown.start(10);
        loop.exec();
        state.counters["longest_gap_ms"] = gaps.longestMs();
        if (summary.added != Comics)
            state.SkipWithError("not every comic was added");
    }
    QFile::remove(target);
}

// Compaction and repair as upkeep runs them: through the task, with a box that has no Cancel.
template <class Work> void upkeep(benchmark::State& state, const char* name, Work work) {
    QWidget window;
    window.show();
    for (auto _ : state) {
        state.PauseTiming();
        const QString copy = bench::copyOfCollection(Comics, QLatin1String(name));
        state.ResumeTiming();
        TickGaps gaps;
        runWithProgress(&window, {QLatin1String(name), QStringLiteral("Working..."), false},
                        [&](TaskControl&) { return work(copy, bench::beside(copy, "TEMP.MDB")); });
        state.counters["longest_gap_ms"] = gaps.longestMs();
        QFile::remove(copy);
    }
}

void compact(benchmark::State& state) {
    upkeep(state, "responsiveness-compact.mdb", compactCollection);
}

void repair(benchmark::State& state) {
    upkeep(state, "responsiveness-repair.mdb", repairDatabase);
}

} // namespace

BENCHMARK(exportComics)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(backUp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(statistics)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(import)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(compact)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(repair)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char** argv) {
    return bench::runWindowBenchmarks(argc, argv);
}
