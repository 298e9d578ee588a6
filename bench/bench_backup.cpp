// Backing up collections of 10,000 to 1,000,000 comics, against copying the file in the
// same run (the copy flushed to the disk, as the backup is), that copy and the check the
// backup makes of its own, and the engine's online backup with no check of the copy.
#include "bench/Collection.h"
#include "data/upkeep/Backup.h"

#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

using namespace pulpora;

namespace {

void copyAndSync(const QString& source, const QString& copy) {
    QFile::remove(copy);
    std::filesystem::copy_file(QFile::encodeName(source).toStdString(),
                               QFile::encodeName(copy).toStdString());
    const int fd = ::open(QFile::encodeName(copy).constData(), O_RDONLY);
    ::fsync(fd);
    ::close(fd);
}

void BM_CopyFile(benchmark::State& state) {
    const QString source = bench::collectionFile(int(state.range(0)));
    const QString copy = bench::beside(source, "copied.mdb");
    for (auto _ : state)
        copyAndSync(source, copy);
    state.counters["MB"] = double(QFileInfo(copy).size()) / (1024 * 1024);
    QFile::remove(copy);
}

// The file copied and flushed, then read as the backup checks its copy: the quick check
// and the rows of every table, straight through SQLite.
void BM_CopyFileAndCheck(benchmark::State& state) {
    const QString source = bench::collectionFile(int(state.range(0)));
    const QString copy = bench::beside(source, "checked.mdb");
    for (auto _ : state) {
        copyAndSync(source, copy);
        sqlite3* db = nullptr;
        sqlite3_open_v2(QFile::encodeName(copy).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_exec(db,
                     "PRAGMA quick_check; SELECT count(*) FROM Aliases; "
                     "SELECT count(*) FROM COMICS; SELECT count(*) FROM Covers; "
                     "SELECT count(*) FROM WantList",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    QFile::remove(copy);
}

// The engine's online backup alone, as Pulpora drives it but with no check of the copy:
// what the copying costs, apart from the check.
void BM_RawOnlineBackup(benchmark::State& state) {
    const QString source = bench::collectionFile(int(state.range(0)));
    const QString target = bench::beside(source, "raw-backup.mdb");
    for (auto _ : state) {
        QFile::remove(target);
        sqlite3* from = nullptr;
        sqlite3* to = nullptr;
        sqlite3_open_v2(QFile::encodeName(source).constData(), &from, SQLITE_OPEN_READONLY,
                        nullptr);
        sqlite3_exec(from,
                     "PRAGMA mmap_size = 4294967296; BEGIN; SELECT count(*) FROM sqlite_master",
                     nullptr, nullptr, nullptr);
        sqlite3_open(QFile::encodeName(target).constData(), &to);
        sqlite3_exec(to, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF", nullptr, nullptr,
                     nullptr);
        sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
        while (sqlite3_backup_step(backup, 1600) == SQLITE_OK) {
        }
        sqlite3_backup_finish(backup);
        sqlite3_close(to);
        sqlite3_close(from);
        const int fd = ::open(QFile::encodeName(target).constData(), O_RDONLY);
        ::fsync(fd);
        ::close(fd);
    }
    QFile::remove(target);
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
}

void BM_BackUpCollection(benchmark::State& state) {
    const QString source = bench::collectionFile(int(state.range(0)));
    const QString target = bench::beside(source, "backup.mdb");
    int steps = 0;
    for (auto _ : state) {
        steps = 0;
        backUpCollection(source, target, [&steps](int, int) { return ++steps > 0; });
    }
    state.counters["MB"] = double(QFileInfo(target).size()) / (1024 * 1024);
    state.counters["steps"] = steps;
    state.counters["peak RSS MB"] = bench::peakResidentMegabytes();
    QFile::remove(target);
}

} // namespace

BENCHMARK(BM_CopyFile)->Apply(sizes);
BENCHMARK(BM_CopyFileAndCheck)->Apply(sizes);
BENCHMARK(BM_RawOnlineBackup)->Apply(sizes);
BENCHMARK(BM_BackUpCollection)->Apply(sizes);

BENCHMARK_MAIN();
