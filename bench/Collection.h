#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

class QEvent;
class QWidget;

namespace pulpora {
class Database;
class MainFrm;
} // namespace pulpora

namespace pulpora::bench {

// A generated collection of `count` comics (titles, publishers, dates, credits and
// prices spread as in a real collection), made once and kept in the build tree.
QString collectionFile(int count);

// Those comics exported in title order as a CSV file, made once and kept beside it.
QString csvFile(int count);

// A fresh copy of that collection, for benchmarks that change it.
QString copyOfCollection(int count, const QString& name);

// A program directory named `name` holding its own copy of that collection, and the main
// window on it, shown.
std::unique_ptr<MainFrm> windowOnCopy(int count, const char* name);

// A file of that name in the folder of `path`.
QString beside(const QString& path, const char* name);

// Runs the benchmarks of a program that opens no window but serves events, as a wait on a
// BackgroundTask does. Returns main()'s exit status.
int runBenchmarks(int argc, char** argv);

// Runs the benchmarks of a program that opens windows: headless unless a display is asked
// for, with the fonts the program itself substitutes. Returns main()'s exit status.
int runWindowBenchmarks(int argc, char** argv);

// The keyset of a saved order and its first row, straight through SQLite.
QVariant rawRequery(const Database& db, const QString& order);

// Tells when a widget was first drawn, as the collector sees it: on the screen, not drawn
// again into a picture.
struct FirstPaint : QObject {
    explicit FirstPaint(QWidget* widget);
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool seen = false;
};

// Resident and peak resident memory of this process, in megabytes.
double residentMegabytes();
double peakResidentMegabytes();
// Resident memory once what was freed is handed back to the system: what the process holds,
// not what the C library keeps for later.
double heldMegabytes();

} // namespace pulpora::bench
