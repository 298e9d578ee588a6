// The upgrade of a 1,000,000-comic collection from version 3 to step 4, the copies'
// columns: the kept copy of the file, the ALTERs and the title order's index made again.
#include "bench/Collection.h"
#include "data/collection/Columns.h"
#include "data/collection/Schema.h"
#include "data/collection/SortOrders.h"
#include "data/engine/Sqlite.h"

#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

using namespace pulpora;

namespace {

constexpr int Comics = 1000000;

// The generated collection as version 3 held it, made once: its title order as that
// version made it, and none of the columns step 4 adds.
QString versionThree() {
    const QString path = bench::beside(bench::collectionFile(Comics), "version-3-1000000.mdb");
    if (QFileInfo::exists(path))
        return path;
    const QString part = bench::copyOfCollection(Comics, QStringLiteral("version-3.part"));
    {
        Database db(part);
        const SortOrder& byComic = *findSortOrder(u"ByComic");
        QString sql = QStringLiteral("DROP VIEW ByComic; DROP INDEX \"COMICS ByComic\";");
        for (const ColumnInfo& c : comicColumns().subspan(21))
            sql += QStringLiteral("ALTER TABLE COMICS DROP COLUMN %1;")
                       .arg(quoteIdentifier(QLatin1String(c.name)));
        db.exec((sql + sortOrderSql(byComic, 3) + QStringLiteral("PRAGMA user_version = 3;"))
                    .toStdString());
        db.exec("VACUUM");
    }
    QFile::rename(part, path);
    return path;
}

void Upgrade3To4(benchmark::State& state) {
    const QString source = versionThree();
    const QString copy = bench::beside(source, "upgrading.mdb");
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(copy);
        QFile::remove(bench::beside(source, "upgrading (version 3).mdb"));
        QFile::copy(source, copy);
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        state.ResumeTiming();
        const Upgrade upgrade = upgradeCollection(copy);
        benchmark::DoNotOptimize(upgrade.to);
    }
    state.counters["file MB"] = double(QFileInfo(source).size()) / 1e6;
}
BENCHMARK(Upgrade3To4)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace

BENCHMARK_MAIN();
