// Compaction and repair of the 1,000,000-comic collection. Compaction is measured against
// a bare VACUUM INTO of the same file in the same run: the check of the copy, the flush
// and the rename are what it costs on top.
#include "bench/Collection.h"
#include "data/Maintenance.h"
#include "data/Sqlite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

using namespace pulpora;

namespace {

constexpr int Comics = 1000000;

QString beside(const QString& path, const char* name) {
    return QFileInfo(path).dir().filePath(QLatin1String(name));
}

void BM_RawVacuumInto(benchmark::State& state) {
    const QString source = bench::copyOfCollection(Comics, QStringLiteral("vacuum-source.mdb"));
    const QString destination = beside(source, "vacuum-copy.mdb");
    for (auto _ : state) {
        QFile::remove(destination);
        Database db(source);
        Statement vacuum = db.prepare("VACUUM INTO ?");
        vacuum.bind(1, destination);
        vacuum.step();
    }
    state.counters["MB"] = double(QFileInfo(destination).size()) / (1024 * 1024);
    QFile::remove(destination);
    QFile::remove(source);
}

void BM_CompactCollection(benchmark::State& state) {
    const QString path = bench::copyOfCollection(Comics, QStringLiteral("compact.mdb"));
    const QString work = beside(path, WorkFileName);
    for (auto _ : state)
        compactCollection(path, work); // leaves a compacted collection to compact again
    state.counters["MB"] = double(QFileInfo(path).size()) / (1024 * 1024);
    state.counters["peak RSS MB"] = bench::peakResidentMegabytes();
    QFile::remove(path);
}

void BM_RepairSoundFile(benchmark::State& state) {
    const QString path = bench::copyOfCollection(Comics, QStringLiteral("repair.mdb"));
    const QString work = beside(path, WorkFileName);
    for (auto _ : state)
        benchmark::DoNotOptimize(repairDatabase(path, work).wasSound);
    state.counters["peak RSS MB"] = bench::peakResidentMegabytes();
    QFile::remove(path);
}

} // namespace

BENCHMARK(BM_RawVacuumInto)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CompactCollection)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RepairSoundFile)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
