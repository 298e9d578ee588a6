// The advanced search on a million comics: the collection's own LIKE against the
// engine's built-in one on the same query, and the results grid opened on about a
// hundred thousand matches.
#include "bench/Collection.h"
#include "data/collection/Collection.h"
#include "data/collection/Columns.h"
#include "data/collection/Locations.h"
#include "data/collection/RecordSource.h"
#include "data/collection/SearchField.h"
#include "data/files/ProgramDirectory.h"
#include "search/ResultsFrm.h"
#include "search/ResultsRecordSource.h"

#include <QApplication>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace pulpora;

namespace {

constexpr int Comics = 1000000;

const char* const fieldNames[] = {"Comic Title", "Series Title"};

void searchWithDialect(benchmark::State& state) {
    const SearchQuery query = searchQuery(fieldNames[state.range(0)], QStringLiteral("*man*"));
    RecordSource data;
    data.setDatabaseName(bench::collectionFile(Comics));
    for (auto _ : state) {
        requeryRecordSource(data, query.text, query.parameters);
        benchmark::DoNotOptimize(data.recordCount());
    }
    state.counters["matches"] = data.recordCount();
    state.SetLabel(fieldNames[state.range(0)]);
}

// The same rows through the engine's own LIKE, on a connection without the dialect.
void searchWithEngineLike(benchmark::State& state) {
    const QString reference = searchFieldReference(fieldNames[state.range(0)]);
    sqlite3* db = nullptr;
    sqlite3_open_v2(bench::collectionFile(Comics).toUtf8().constData(), &db, SQLITE_OPEN_READONLY,
                    nullptr);
    const QByteArray sql = QStringLiteral("SELECT ID FROM (SELECT * FROM COMICS WHERE COMICS.%1 "
                                          "LIKE '%man%' ORDER BY Comic, Issue)")
                               .arg(reference)
                               .toUtf8();
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
    qint64 matches = 0;
    for (auto _ : state) {
        std::vector<qint64> keys;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            keys.push_back(sqlite3_column_int64(stmt, 0));
        sqlite3_reset(stmt);
        matches = static_cast<qint64>(keys.size());
        benchmark::DoNotOptimize(keys.data());
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    state.counters["matches"] = static_cast<double>(matches);
    state.SetLabel(fieldNames[state.range(0)]);
}

// Opens the results window as the search window does, and reads the rows its grid
// shows first; memory is read with the window open.
void openResultsGrid(benchmark::State& state) {
    QTemporaryDir program;
    QFile::link(bench::collectionFile(Comics), program.filePath(QLatin1String(DatabaseFileName)));
    setProgramDirectoryForTesting(program.path());
    const SearchQuery query = searchQuery("Condition", QStringLiteral("Mint"));
    Collection collection;
    collection.open(collectionPath());
    int matches = 0;
    double resident = 0;
    for (auto _ : state) {
        ResultsFrm results(collection, query);
        results.show();
        QApplication::processEvents();
        auto* grid = results.findChild<QTableView*>(QStringLiteral("DBGrid1"));
        const int shown = grid->rowAt(grid->viewport()->height() - 1) + 1;
        QAbstractItemModel* model = grid->model();
        for (int row = 0; row < std::max(shown, 1); ++row)
            for (int column = 0; column < model->columnCount(); ++column)
                benchmark::DoNotOptimize(model->index(row, column).data());
        matches = model->rowCount();
        resident = bench::residentMegabytes();
    }
    state.counters["matches"] = matches;
    state.counters["resident_MB"] = resident;
    state.counters["peak_MB"] = bench::peakResidentMegabytes();
}

} // namespace

BENCHMARK(searchWithDialect)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(searchWithEngineLike)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(openResultsGrid)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return pulpora::bench::runWindowBenchmarks(argc, argv);
}
