// The Grand Comics Database look-up on a generated file of the GCD's size: building the
// index (its time and its size against the file's), and the look-ups by title, barcode and
// ISBN, and filling a comic from the issue chosen. PULPORA_GCD_ISSUES sets another size.
#include "bench/Collection.h"
#include "bench/GcdGenerator.h"
#include "data/engine/BackgroundTask.h"
#include "data/engine/Sqlite.h"
#include "data/gcd/GcdIndex.h"
#include "data/gcd/GcdLookup.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace pulpora;

namespace {

int issues() {
    const char* size = std::getenv("PULPORA_GCD_ISSUES");
    return size != nullptr ? std::atoi(size) : 2000000;
}

QString indexPath() {
    return bench::gcdFile(issues()) + QStringLiteral(".index");
}

void build(const QString& gcd, const QString& index) {
    BackgroundTask task;
    task.start([&](TaskControl& control) { buildGcdIndex(gcd, index, control); });
    task.waitServingEvents();
    task.result<void>();
}

const GcdLookup& lookup() {
    static const GcdLookup opened = [] {
        const QString gcd = bench::gcdFile(issues());
        if (!isGcdIndexCurrent(indexPath(), gcd))
            build(gcd, indexPath());
        return GcdLookup(indexPath());
    }();
    return opened;
}

// A value of the GCD file, for a look-up of something that is there.
QString sample(const char* sql) {
    return Database(bench::gcdFile(issues()), Database::Mode::Immutable).scalar(sql).toString();
}

void BM_BuildIndex(benchmark::State& state) {
    const QString gcd = bench::gcdFile(issues());
    const QString index = indexPath();
    for (auto _ : state)
        build(gcd, index);
    const double gcdMb = double(QFileInfo(gcd).size()) / (1024 * 1024);
    const double indexMb = double(QFileInfo(index).size()) / (1024 * 1024);
    state.counters["gcd_MB"] = gcdMb;
    state.counters["index_MB"] = indexMb;
    state.counters["index_percent"] = 100 * indexMb / gcdMb;
}
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void lookUp(benchmark::State& state, const QString& typed) {
    const GcdLookup& l = lookup();
    qsizetype found = 0;
    for (auto _ : state)
        found = l.lookUp(typed).size();
    state.counters["candidates"] = double(found);
}

// Two words of a series' name in the other order, and its issue.
void BM_LookUpTitle(benchmark::State& state) {
    const QStringList words =
        sample("SELECT name FROM gcd_series WHERE id = (SELECT max(id) / 2 FROM gcd_series)")
            .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    lookUp(state, words.last() + QLatin1Char(' ') + words[words.size() - 2] + QStringLiteral(" 1"));
}
BENCHMARK(BM_LookUpTitle)->Unit(benchmark::kMillisecond);

// A word as common as any: every series of the word, and the issue.
void BM_LookUpCommonWord(benchmark::State& state) {
    lookUp(state, QStringLiteral("amazing 3"));
}
BENCHMARK(BM_LookUpCommonWord)->Unit(benchmark::kMillisecond);

void BM_LookUpBarcode(benchmark::State& state) {
    lookUp(state, sample("SELECT barcode FROM gcd_issue WHERE barcode <> '' AND id > "
                         "(SELECT max(id) * 3 / 4 FROM gcd_issue) LIMIT 1"));
}
BENCHMARK(BM_LookUpBarcode)->Unit(benchmark::kMillisecond);

void BM_LookUpIsbn(benchmark::State& state) {
    lookUp(state, sample("SELECT isbn FROM gcd_issue WHERE isbn <> '' AND id > "
                         "(SELECT max(id) * 3 / 5 FROM gcd_issue) LIMIT 1"));
}
BENCHMARK(BM_LookUpIsbn)->Unit(benchmark::kMillisecond);

void BM_Fill(benchmark::State& state) {
    const GcdLookup& l = lookup();
    for (auto _ : state)
        benchmark::DoNotOptimize(l.fill(issues() / 2 + 1));
}
BENCHMARK(BM_Fill)->Unit(benchmark::kMillisecond);

void BM_SeriesIssues(benchmark::State& state) {
    const GcdLookup& l = lookup();
    for (auto _ : state)
        benchmark::DoNotOptimize(l.seriesIssues(1000));
    state.counters["issues"] = double(l.seriesIssues(1000).size());
}
BENCHMARK(BM_SeriesIssues)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv);
}
