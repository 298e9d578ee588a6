// Export and import of a million comics as CSV, the export as an .xlsx workbook too, and the
// import of the same rows as a workbook. The export writes the generated collection in title
// order; the import reads that file into an empty collection, in one transaction. Resident
// memory is reported beside the time, so run each alone (see RESULTS.md).
#include "bench/Collection.h"
#include "data/collection/Collection.h"
#include "data/collection/RecordSource.h"
#include "data/collection/Schema.h"
#include "data/engine/Sqlite.h"
#include "data/transfer/ComicImport.h"
#include "data/transfer/CsvExport.h"
#include "data/transfer/XlsxExport.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <benchmark/benchmark.h>

namespace {

using namespace pulpora;

// The same comics as CSV and as a workbook, so that the two figures come from one run.
void exportAs(benchmark::State& state, const char* suffix,
              qint64 (*write)(const Database&, const QString&, const QVariantList&, const QString&,
                              const ExportProgress&)) {
    const int count = static_cast<int>(state.range(0));
    Database db(bench::collectionFile(count), Database::Mode::ReadOnly);
    const QString path = QStringLiteral(PULPORA_BENCH_DATA "/export-%1.%2").arg(count).arg(suffix);
    state.counters["resident_before_MB"] = bench::residentMegabytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(write(db, QStringLiteral("ByComic"), {}, path, {}));
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["peak_resident_MB"] = bench::peakResidentMegabytes();
    state.counters["file_MB"] = double(QFileInfo(path).size()) / (1024 * 1024);
}

// Each size once a repetition: the runs take seconds, and their memory is read beside them.
void sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(10000)
        ->Arg(100000)
        ->Arg(1000000)
        ->Unit(benchmark::kSecond)
        ->UseRealTime()
        ->Iterations(1);
}

void exportCollection(benchmark::State& state) {
    exportAs(state, "csv", exportComics);
}
BENCHMARK(exportCollection)->Apply(sizes);

void exportCollectionAsXlsx(benchmark::State& state) {
    exportAs(state, "xlsx", exportComicsAsXlsx);
}
BENCHMARK(exportCollectionAsXlsx)->Apply(sizes);

// The rows of the CSV file of `count` comics as the first sheet of a workbook, written once.
QString workbookFile(int count) {
    const QString csv = bench::csvFile(count);
    const QString path = QFileInfo(csv).path() + QLatin1Char('/') +
                         QFileInfo(csv).completeBaseName() + QStringLiteral(".xlsx");
    if (!QFile::exists(path))
        QProcess::execute(QStringLiteral(PULPORA_PYTHON),
                          {QStringLiteral(PULPORA_MAKE_WORKBOOK), csv, path});
    return path;
}

enum class Source { Csv, Workbook };

// Into an empty collection: as the command line imports, or as the window does, whose
// import also makes its undo step and whose rows then follow it.
void importInto(benchmark::State& state, bool asTheWindow, Source source = Source::Csv) {
    const int count = static_cast<int>(state.range(0));
    const QString file = source == Source::Csv ? bench::csvFile(count) : workbookFile(count);
    const QString target = QStringLiteral(PULPORA_BENCH_DATA "/imported-%1.mdb").arg(count);
    state.counters["resident_before_MB"] = bench::residentMegabytes();
    state.counters["held_before_MB"] = bench::heldMegabytes();
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(target);
        createCollection(target, false);
        Collection collection;
        collection.open(target);
        RecordSource shown;
        shown.setCollection(&collection);
        requeryRecordSource(shown, QStringLiteral("ByComic"));
        state.ResumeTiming();
        ImportSettings settings = defaultImportSettings(file);
        settings.undoable = asTheWindow;
        ImportSummary summary = importComics(Database(target), file, settings);
        if (asTheWindow)
            collection.recordWrite(std::move(summary.undoStep));
        if (summary.added != count)
            state.SkipWithError("not every comic was added");
        state.counters["resident_after_MB"] = bench::residentMegabytes();
        state.counters["held_after_MB"] = bench::heldMegabytes();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["peak_resident_MB"] = bench::peakResidentMegabytes();
}

void importCollection(benchmark::State& state) {
    importInto(state, false);
}
BENCHMARK(importCollection)->Apply(sizes);

// The same rows from a workbook, beside the CSV file's import of them.
void importWorkbook(benchmark::State& state) {
    importInto(state, false, Source::Workbook);
}
BENCHMARK(importWorkbook)->Apply(sizes);

void importAsTheWindow(benchmark::State& state) {
    importInto(state, true);
}
BENCHMARK(importAsTheWindow)->Arg(100000)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace

BENCHMARK_MAIN();
