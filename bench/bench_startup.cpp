// Start-up to the first comic on generated collections of 10,000 to 1,000,000 comics, as
// `pulpora PATH` does it once the application is made, beside the keyset and first row read
// straight through SQLite.
#include "app/Startup.h"
#include "bench/Collection.h"
#include "data/engine/Sqlite.h"
#include "main_window/MainFrm.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <memory>

using namespace pulpora;

namespace {

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
}

// From the collection named to the main window drawn with its first comic; the window's
// closing is left out.
void StartUp(benchmark::State& state) {
    const QString path = bench::collectionFile(int(state.range(0)));
    QString shown;
    for (auto _ : state) {
        std::unique_ptr<MainFrm> window(startProgram(path));
        auto* comic = window->findChild<QLineEdit*>(QStringLiteral("Comic"));
        bench::FirstPaint drawn(comic);
        while (!drawn.seen)
            QApplication::processEvents();
        state.PauseTiming();
        shown = comic->text();
        window.reset();
        state.ResumeTiming();
    }
    state.SetLabel(shown.toStdString());
}

// The file opened, the keyset of "ByComic" read, and its first row.
void StartUpRaw(benchmark::State& state) {
    const QString path = bench::collectionFile(int(state.range(0)));
    QString shown;
    for (auto _ : state)
        shown = bench::rawRequery(Database(path), QStringLiteral("ByComic")).toString();
    state.SetLabel(shown.toStdString());
}

} // namespace

BENCHMARK(StartUp)->Apply(sizes);
BENCHMARK(StartUpRaw)->Apply(sizes);

int main(int argc, char** argv) {
    // The collections opened lately and the window's size kept out of the user's settings.
    qputenv("XDG_CONFIG_HOME", QByteArray(PULPORA_BENCH_DATA "/config"));
    return bench::runWindowBenchmarks(argc, argv);
}
