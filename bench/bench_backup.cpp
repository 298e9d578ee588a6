// Backing up the 1,000,000-comic collection, against copying its file in the same run
// (the copy flushed to the disk, as the backup's commit is).
#include "bench/Collection.h"
#include "data/Backup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

using namespace pulpora;

namespace {

constexpr int Comics = 1000000;

QString beside(const QString& path, const char* name) {
    return QFileInfo(path).dir().filePath(QLatin1String(name));
}

void BM_CopyFile(benchmark::State& state) {
    const QString source = bench::collectionFile(Comics);
    const QString copy = beside(source, "copied.mdb");
    for (auto _ : state) {
        QFile::remove(copy);
        std::filesystem::copy_file(QFile::encodeName(source).toStdString(),
                                   QFile::encodeName(copy).toStdString());
        const int fd = ::open(QFile::encodeName(copy).constData(), O_RDONLY);
        ::fsync(fd);
        ::close(fd);
    }
    state.counters["MB"] = double(QFileInfo(copy).size()) / (1024 * 1024);
    QFile::remove(copy);
}

void BM_BackUpCollection(benchmark::State& state) {
    const QString source = bench::collectionFile(Comics);
    const QString target = beside(source, "backup.mdb");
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

BENCHMARK(BM_CopyFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BackUpCollection)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
