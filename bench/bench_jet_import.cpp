// Converting a collection kept in the older Jet format, in rows (comics and aliases) a
// second.
#include "data/Columns.h"
#include "data/JetImport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void convertFixture(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(pulpora::DatabaseFileName));
    const QString kept = dir.filePath(QStringLiteral("Comic Collection (Jet format).mdb"));
    std::int64_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path);
        QFile::remove(kept);
        if (!QFile::copy(QStringLiteral(PULPORA_JET_FIXTURE), path)) {
            state.SkipWithError("cannot copy the fixture");
            break;
        }
        state.ResumeTiming();
        const pulpora::JetConversion conversion = pulpora::convertJetCollection(path, kept);
        rows += conversion.comics + conversion.aliases;
    }
    state.SetItemsProcessed(rows);
}
BENCHMARK(convertFixture)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
