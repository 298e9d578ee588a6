// The collection list and the statistics on generated collections of up to a million
// comics, each beside the same reads straight through SQLite.
#include "bench/Collection.h"
#include "data/collection/CollectionListModel.h"
#include "data/collection/RecordSource.h"
#include "data/collection/Statistics.h"
#include "data/engine/Sqlite.h"
#include "overview/CollectionListFrm.h"
#include "overview/StatisticsFrm.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <array>
#include <iterator>
#include <map>
#include <memory>
#include <thread>
#include <vector>

using namespace pulpora;

namespace {

constexpr int Comics = 1000000;

// The main window's rows in title order, opened once for each size.
RecordSource& mainRecords(int comics = Comics) {
    static std::map<int, RecordSource*> opened;
    RecordSource*& records = opened[comics];
    if (records == nullptr) {
        records = new RecordSource;
        records->setDatabaseName(bench::collectionFile(comics));
        requeryRecordSource(*records, "ByComic");
    }
    return *records;
}

// The rows of one screen of the list, read by ID as the list reads them.
QString rawRows(const Database& db, const RecordSource& rows, int first) {
    QStringList columns;
    for (const QString& name : CollectionListModel::columnNames())
        columns << quoteIdentifier(name);
    QStringList marks(64, QStringLiteral("?"));
    Statement read = db.prepare(QStringLiteral("SELECT ID, %1 FROM COMICS WHERE ID IN (%2)")
                                    .arg(columns.join(", "), marks.join(','))
                                    .toStdString());
    const int start = first - first % 64;
    for (int i = 0; i < 64; ++i)
        read.bind(i + 1,
                  start + i < rows.recordCount() ? QVariant(rows.idAt(start + i)) : QVariant());
    QString last;
    while (read.step())
        last = read.value(1).toString();
    return last;
}

// Scroll targets around the middle or the end, a different block of rows each time.
int target(int where, int step, int count) {
    const int offset = (step * 7919) % 50000;
    return where == 0 ? count / 2 + offset : count - 1 - offset;
}

// The memory the open list holds is what it holds beyond the record source's own.
void ListOpen(benchmark::State& state) {
    RecordSource& rows = mainRecords(int(state.range(0)));
    double before = 0;
    double open = 0;
    for (auto _ : state) {
        state.PauseTiming();
        before = bench::heldMegabytes();
        state.ResumeTiming();
        auto list = std::make_unique<CollectionListFrm>(rows, nullptr);
        bench::FirstPaint drawn(list->findChild<QTableView*>("grdComics")->viewport());
        list->show();
        while (!drawn.seen) // every row on screen read and drawn, once
            QApplication::processEvents();
        state.PauseTiming();
        open = bench::heldMegabytes();
        list.reset(); // its settings written to the disk: the closing, not the opening
        state.ResumeTiming();
    }
    state.counters["MB held open"] = open - before;
}

void ListOpenRaw(benchmark::State& state) {
    RecordSource& rows = mainRecords(int(state.range(0)));
    for (auto _ : state) {
        Database db(rows.databaseName(), Database::Mode::ReadOnly);
        benchmark::DoNotOptimize(rawRows(db, rows, 0));
    }
}

void ListScroll(benchmark::State& state) {
    RecordSource& rows = mainRecords();
    CollectionListFrm list(rows, nullptr);
    list.show();
    QApplication::processEvents();
    auto* grid = list.findChild<QTableView*>("grdComics");
    int step = 0;
    for (auto _ : state) {
        const QModelIndex at =
            grid->model()->index(target(int(state.range(0)), step++, rows.recordCount()), 0);
        grid->scrollTo(at, QAbstractItemView::PositionAtCenter);
        QApplication::processEvents(); // the scroll bar's move reaches the view
        benchmark::DoNotOptimize(grid->viewport()->grab());
    }
    state.SetLabel(state.range(0) == 0 ? "middle" : "end");
}

void ListScrollRaw(benchmark::State& state) {
    RecordSource& rows = mainRecords();
    Database db(rows.databaseName(), Database::Mode::ReadOnly);
    int step = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            rawRows(db, rows, target(int(state.range(0)), step++, rows.recordCount())));
    state.SetLabel(state.range(0) == 0 ? "middle" : "end");
}

void Statistics(benchmark::State& state) {
    const QString path = bench::collectionFile(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(computeStatistics(path).currentValue);
}

// The statements the statistics are made of, as the sqlite3 shell would run them.
constexpr const char* StatisticsQueries[] = {
    "SELECT COUNT(*), TOTAL(COALESCE(\"Copies\", 1)), TOTAL(\"Purchase Price\"), "
    "TOTAL(\"Cover Price\"), TOTAL(\"Mint Value\"), TOTAL(\"Current Value\") FROM COMICS",
    "SELECT COUNT(*), TOTAL(\"Top Price\") FROM WantList WHERE IFNULL(\"Found\", '') = ''",
    "SELECT \"Publisher\", COUNT(*), TOTAL(\"Current Value\"), TOTAL(\"Purchase Price\") "
    "FROM COMICS NOT INDEXED GROUP BY 1",
    "SELECT \"Condition\" COLLATE BINARY, COUNT(*), TOTAL(\"Current Value\"), "
    "TOTAL(\"Purchase Price\") FROM COMICS NOT INDEXED GROUP BY 1",
    "SELECT substr(\"Date\", 1, 3), COUNT(*), TOTAL(\"Current Value\"), "
    "TOTAL(\"Purchase Price\") FROM COMICS NOT INDEXED GROUP BY 1",
    "SELECT COUNT(*) FROM (SELECT 1 FROM COMICS GROUP BY \"Comic\", \"Volume\", \"Issue\", "
    "\"Issue Label\")"};

qint64 runStatement(const Database& db, const char* sql) {
    qint64 rows = 0;
    Statement query = db.prepare(sql);
    while (query.step())
        rows += query.int64(0) != 0 ? 1 : 2;
    return rows;
}

// The same statements, one after the other on one connection.
void StatisticsRaw(benchmark::State& state) {
    const QString path = bench::collectionFile(int(state.range(0)));
    for (auto _ : state) {
        Database db(path, Database::Mode::ReadOnly);
        qint64 rows = 0;
        for (const char* sql : StatisticsQueries)
            rows += runStatement(db, sql);
        benchmark::DoNotOptimize(rows);
    }
}

// The same statements side by side, the totals and the want list on one thread, each of the
// others on a thread of its own, each thread with a connection of its own.
void StatisticsRawParallel(benchmark::State& state) {
    const QString path = bench::collectionFile(int(state.range(0)));
    for (auto _ : state) {
        std::vector<std::thread> threads;
        std::array<qint64, std::size(StatisticsQueries)> rows{};
        for (size_t i = 2; i < std::size(StatisticsQueries); ++i)
            threads.emplace_back([&path, &rows, i] {
                const Database db(path, Database::Mode::ReadOnly);
                rows[i] = runStatement(db, StatisticsQueries[i]);
            });
        {
            const Database db(path, Database::Mode::ReadOnly);
            rows[0] = runStatement(db, StatisticsQueries[0]);
            rows[1] = runStatement(db, StatisticsQueries[1]);
        }
        for (std::thread& thread : threads)
            thread.join();
        benchmark::DoNotOptimize(rows);
    }
}

// From opening the window to its charts drawn.
void StatisticsWindow(benchmark::State& state) {
    const QString path = bench::collectionFile(Comics);
    for (auto _ : state) {
        StatisticsFrm window(path, nullptr);
        window.show();
        QEventLoop wait;
        QObject::connect(&window, &StatisticsFrm::ready, &wait, &QEventLoop::quit);
        wait.exec();
        benchmark::DoNotOptimize(window.grab());
    }
}

} // namespace

BENCHMARK(ListOpen)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(ListOpenRaw)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(ListScroll)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ListScrollRaw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Statistics)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(StatisticsRaw)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(StatisticsRawParallel)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(StatisticsWindow)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The list's remembered size kept out of the user's settings.
    qputenv("XDG_CONFIG_HOME", QByteArray(PULPORA_BENCH_DATA "/config"));
    return pulpora::bench::runWindowBenchmarks(argc, argv);
}
