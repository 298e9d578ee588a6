// Opening the collection and moving through it, each beside the same work done straight
// through SQLite, on a generated collection of a million comics.
#include "bench/Collection.h"
#include "data/collection/Columns.h"
#include "data/collection/RecordSource.h"
#include "data/collection/SortOrders.h"
#include "data/engine/Sqlite.h"

#include <benchmark/benchmark.h>

using namespace pulpora;

namespace {

constexpr int Comics = 1000000;

void requeryArguments(benchmark::internal::Benchmark* b) {
    for (int i = 0; i < int(sortOrders().size()); ++i)
        b->Arg(i);
}

// Open the file, requery "ByComic" and read the first row.
void OpenAndRequery(benchmark::State& state) {
    const QString path = bench::collectionFile(Comics);
    for (auto _ : state) {
        RecordSource rs;
        rs.setDatabaseName(path);
        requeryRecordSource(rs, "ByComic");
        benchmark::DoNotOptimize(rs.value(u"Comic"));
    }
}

void OpenAndRequeryRaw(benchmark::State& state) {
    const QString path = bench::collectionFile(Comics);
    for (auto _ : state) {
        Database db(path);
        benchmark::DoNotOptimize(bench::rawRequery(db, "ByComic"));
    }
}

void Requery(benchmark::State& state) {
    const QString order = QLatin1String(sortOrders()[state.range(0)].source);
    RecordSource rs;
    rs.setDatabaseName(bench::collectionFile(Comics));
    requeryRecordSource(rs, "ByComic");
    for (auto _ : state) {
        requeryRecordSource(rs, order);
        benchmark::DoNotOptimize(rs.value(1));
    }
    state.SetLabel(order.toStdString());
}

void RequeryRaw(benchmark::State& state) {
    const QString order = QLatin1String(sortOrders()[state.range(0)].source);
    Database db(bench::collectionFile(Comics));
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::rawRequery(db, order));
    state.SetLabel(order.toStdString());
}

// One step forward and the new comic's title, as the navigation button shows it.
void moveNext(benchmark::State& state) {
    RecordSource rs;
    rs.setDatabaseName(bench::collectionFile(Comics));
    requeryRecordSource(rs, "ByComic");
    for (auto _ : state) {
        rs.moveNext();
        if (rs.isEOF())
            rs.moveFirst();
        benchmark::DoNotOptimize(rs.value(1));
    }
}

void MoveNextRaw(benchmark::State& state) {
    Database db(bench::collectionFile(Comics));
    Statement keys = db.prepare("SELECT ID FROM \"ByComic\"");
    std::vector<qint64> ids;
    while (keys.step())
        ids.push_back(keys.int64(0));
    Statement row = db.prepare("SELECT * FROM COMICS WHERE ID = ?");
    size_t at = 0;
    for (auto _ : state) {
        at = (at + 1) % ids.size();
        row.reset();
        row.bind(1, ids[at]);
        row.step();
        benchmark::DoNotOptimize(row.value(1));
    }
}

// Quick find in title order: the first comic at or after a title halfway down the list.
void findFirst(benchmark::State& state) {
    RecordSource rs;
    rs.setDatabaseName(bench::collectionFile(Comics));
    requeryRecordSource(rs, "ByComic");
    for (auto _ : state) {
        rs.moveFirst();
        benchmark::DoNotOptimize(rs.findFirst("Comic >= ?", {"Moon"}));
    }
    state.counters["resident_MB"] = bench::residentMegabytes();
}

void FindFirstRaw(benchmark::State& state) {
    Database db(bench::collectionFile(Comics));
    for (auto _ : state) {
        Statement find =
            db.prepare("SELECT ID FROM (SELECT * FROM \"ByComic\") WHERE Comic >= ? LIMIT 1");
        find.bind(1, QStringLiteral("Moon"));
        find.step();
        benchmark::DoNotOptimize(find.int64(0));
    }
}

// Resident memory with the million comics open in the main window's order.
void ResidentWithCollectionOpen(benchmark::State& state) {
    RecordSource rs;
    rs.setDatabaseName(bench::collectionFile(Comics));
    for (auto _ : state) {
        requeryRecordSource(rs, "ByComic");
        for (int i = 0; i < 1000; ++i)
            rs.moveNext();
        benchmark::DoNotOptimize(rs.value(1));
    }
    state.counters["resident_MB"] = bench::residentMegabytes();
}

} // namespace

BENCHMARK(OpenAndRequery)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenAndRequeryRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(Requery)->Apply(requeryArguments)->Unit(benchmark::kMillisecond);
BENCHMARK(RequeryRaw)->Apply(requeryArguments)->Unit(benchmark::kMillisecond);
BENCHMARK(moveNext)->Unit(benchmark::kMicrosecond);
BENCHMARK(MoveNextRaw)->Unit(benchmark::kMicrosecond);
BENCHMARK(findFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(FindFirstRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(ResidentWithCollectionOpen)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv);
}
