// The shipped collection report printed to PDF: the time on 10,000 comics, and the peak
// memory on 1,000,000, which stays flat because pages are drawn as the rows are read. The
// checklist likewise, on 10,000 comics.
#include "bench/Collection.h"
#include "side_windows/ReportEngine.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QPrinter>

namespace {

void printToPdf(benchmark::State& state, const QString& report) {
    const QString collection = pulpora::bench::collectionFile(int(state.range(0)));
    const QString pdf = collection + QStringLiteral(".pdf");
    const double before = pulpora::bench::residentMegabytes();
    for (auto _ : state) {
        pulpora::ReportEngine engine;
        engine.setDataFile(0, collection);
        engine.setReportFileName(report);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        engine.setPrinter(&printer);
        engine.setDestination(pulpora::ReportEngine::Destination::Printer);
        if (!engine.start())
            state.SkipWithError(qPrintable(engine.lastErrorText()));
    }
    state.counters["pdf_MB"] = double(QFile(pdf).size()) / (1024 * 1024);
    state.counters["rss_before_MB"] = before;
    state.counters["peak_rss_MB"] = pulpora::bench::peakResidentMegabytes();
    QFile::remove(pdf);
}

void reportToPdf(benchmark::State& state) {
    printToPdf(state, QStringLiteral(PULPORA_REPORT_TEMPLATE));
}

void checklistToPdf(benchmark::State& state) {
    printToPdf(state, QStringLiteral(PULPORA_CHECKLIST_TEMPLATE));
}

} // namespace

BENCHMARK(reportToPdf)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(reportToPdf)->Arg(1000000)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(checklistToPdf)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return pulpora::bench::runWindowBenchmarks(argc, argv);
}
