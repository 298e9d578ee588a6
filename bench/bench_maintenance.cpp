// Compaction and repair of the 1,000,000-comic collection. Compaction is measured against
// a bare VACUUM INTO of the same file in the same run: the check of the copy, the flush
// and the rename are what it costs on top.
#include "bench/Collection.h"
#include "data/collection/Locations.h"
#include "data/engine/Sqlite.h"
#include "data/upkeep/Maintenance.h"

#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

using namespace pulpora;

namespace {

constexpr int Comics = 1000000;

void BM_RawVacuumInto(benchmark::State& state) {
    const QString source = bench::copyOfCollection(Comics, QStringLiteral("vacuum-source.mdb"));
    const QString destination = bench::beside(source, "vacuum-copy.mdb");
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
    const QString work = bench::beside(path, WorkFileName);
    for (auto _ : state)
        compactCollection(path, work); // leaves a compacted collection to compact again
    state.counters["MB"] = double(QFileInfo(path).size()) / (1024 * 1024);
    state.counters["peak RSS MB"] = bench::peakResidentMegabytes();
    QFile::remove(path);
}

void BM_RepairSoundFile(benchmark::State& state) {
    const QString path = bench::copyOfCollection(Comics, QStringLiteral("repair.mdb"));
    const QString work = bench::beside(path, WorkFileName);
    for (auto _ : state)
        benchmark::DoNotOptimize(repairDatabase(path, work).wasSound);
    state.counters["peak RSS MB"] = bench::peakResidentMegabytes();
    QFile::remove(path);
}

// One interior page of the comics' tree overwritten, as a bad sector would leave it: every
// leaf below it is found by reading the file page by page.
void BM_RepairDamagedInterior(benchmark::State& state) {
    qint64 kept = 0;
    qsizetype lost = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = bench::copyOfCollection(Comics, QStringLiteral("repair-interior.mdb"));
        int page = 0;
        int pageSize = 0;
        {
            Database db(path, Database::Mode::ReadOnly);
            page = db.scalar("SELECT pageno FROM dbstat WHERE name = 'COMICS' AND "
                             "pagetype = 'internal' AND path <> '/' ORDER BY path LIMIT 1 OFFSET 1")
                       .toInt();
            pageSize = db.scalar("PRAGMA page_size").toInt();
        }
        QFile file(path);
        if (page == 0 || !file.open(QIODevice::ReadWrite) ||
            !file.seek(qint64(page - 1) * pageSize) ||
            file.write(QByteArray(pageSize, '\x5a')) != pageSize)
            state.SkipWithError("cannot damage an interior page");
        file.close();
        state.ResumeTiming();
        const RepairReport report = repairDatabase(path, bench::beside(path, WorkFileName));
        kept = report.rowsKept;
        lost = report.lost.size();
        state.PauseTiming();
        QFile::remove(path);
        state.ResumeTiming();
    }
    state.counters["rows kept"] = double(kept);
    state.counters["stretches lost"] = double(lost);
    state.counters["peak RSS MB"] = bench::peakResidentMegabytes();
}

} // namespace

BENCHMARK(BM_RawVacuumInto)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CompactCollection)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RepairSoundFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RepairDamagedInterior)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
