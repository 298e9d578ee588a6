#include "bench/Collection.h"

#include "data/collection/Columns.h"
#include "data/collection/Schema.h"
#include "data/engine/Sqlite.h"
#include "data/files/ProgramDirectory.h"
#include "data/transfer/CsvExport.h"
#include "main_window/MainFrm.h"
#include "tests/ComicGenerator.h"
#include "widgets/Ui.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <vector>

namespace pulpora::bench {

namespace {

QString directory() {
    const QString dir = QStringLiteral(PULPORA_BENCH_DATA);
    QDir().mkpath(dir);
    return dir;
}

void generate(const QString& path, int count) {
    const QString part = path + QStringLiteral(".part");
    QFile::remove(part);
    createCollection(part, false);
    Database db(part);
    addGeneratedComics(db, count);
    db.exec("ANALYZE");
    db.close();
    QFile::rename(part, path);
}

double statusMegabytes(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines)
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

} // namespace

QString collectionFile(int count) {
    // Named by the schema's version, so that a file of an older version is never measured.
    const QString path =
        directory() + QStringLiteral("/collection-%1-v%2.mdb").arg(count).arg(schemaVersion());
    if (!QFileInfo::exists(path))
        generate(path, count);
    return path;
}

QString csvFile(int count) {
    const QString path =
        directory() + QStringLiteral("/collection-%1-v%2.csv").arg(count).arg(schemaVersion());
    if (!QFile::exists(path)) {
        Database db(collectionFile(count), Database::Mode::ReadOnly);
        exportComics(db, QStringLiteral("ByComic"), {}, path);
    }
    return path;
}

QString copyOfCollection(int count, const QString& name) {
    const QString source = collectionFile(count);
    const QString copy = directory() + QLatin1Char('/') + name;
    QFile::remove(copy);
    QFile::copy(source, copy);
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

std::unique_ptr<MainFrm> windowOnCopy(int count, const char* name) {
    const QString dir = directory() + QLatin1Char('/') + QLatin1String(name);
    QDir().mkpath(dir);
    const QString file = copyOfCollection(count, QLatin1String(name) + QStringLiteral(".mdb"));
    const QString target = dir + QLatin1Char('/') + QLatin1String(DatabaseFileName);
    QFile::remove(target);
    QFile::rename(file, target);
    setProgramDirectoryForTesting(dir);
    auto window = std::make_unique<MainFrm>();
    window->show();
    return window;
}

QString beside(const QString& path, const char* name) {
    return QFileInfo(path).dir().filePath(QLatin1String(name));
}

int runBenchmarks(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

int runWindowBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

QVariant rawRequery(const Database& db, const QString& order) {
    Statement keys = db.prepare(("SELECT ID FROM " + quoteIdentifier(order)).toStdString());
    std::vector<qint64> ids;
    while (keys.step())
        ids.push_back(keys.int64(0));
    Statement row = db.prepare("SELECT * FROM COMICS WHERE ID = ?");
    row.bind(1, ids.front());
    row.step();
    return row.value(1);
}

FirstPaint::FirstPaint(QWidget* widget) {
    widget->installEventFilter(this);
}

bool FirstPaint::eventFilter(QObject*, QEvent* event) {
    seen = seen || event->type() == QEvent::Paint;
    return false;
}

double residentMegabytes() {
    return statusMegabytes("VmRSS:");
}

double peakResidentMegabytes() {
    return statusMegabytes("VmHWM:");
}

double heldMegabytes() {
    malloc_trim(0);
    return residentMegabytes();
}

} // namespace pulpora::bench
