// Converting a collection kept in an older Access format (Jet 4, ACE 2007), in rows (comics
// and aliases) a second.
#include "data/collection/Columns.h"
#include "data/transfer/JetImport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Each iteration converts a fresh copy of the fixture in a temporary directory; the copying is
// done with the timer paused, so only the conversion is measured.
void convertFixture(benchmark::State& state, const char* fixture) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(pulpora::DatabaseFileName));
    const QString kept =
        pulpora::keptOriginalName(path, pulpora::accessFormat(QString::fromUtf8(fixture)));
    std::int64_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // QFile::copy refuses to overwrite, so what the last iteration left must go first; on the
        // first there is nothing to remove.
        QFile::remove(path);
        QFile::remove(kept);
        if (!QFile::copy(QString::fromUtf8(fixture), path)) {
            state.SkipWithError("cannot copy the fixture");
            // SkipWithError does not leave the loop by itself.
            break;
        }
        state.ResumeTiming();
        const pulpora::JetConversion conversion = pulpora::convertJetCollection(path, kept);
        rows += conversion.comics + conversion.aliases;
    }
    // Wants the total over all iterations: 3 conversions of 100 rows give 300.
    state.SetItemsProcessed(rows);
}
// Real time makes the rate count waits for the disk, which CPU time omits.
BENCHMARK_CAPTURE(convertFixture, jet, PULPORA_LEGACY_FIXTURES "/legacy-collection.mdb")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(convertFixture, ace, PULPORA_LEGACY_FIXTURES "/legacy-collection-ace.mdb")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
