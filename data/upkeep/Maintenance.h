#pragma once

#include "data/engine/Failure.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <limits>

namespace pulpora {

// Why a compaction or repair stopped. Whatever the reason, the collection file is as it
// was, and no work file of ours is left behind.
class MaintenanceError : public Failure {
public:
    enum class Reason {
        WorkFileInTheWay, // a file of that name is there and could not be moved aside
        ReadOnly,         // the collection file or its folder may not be written
        Locked,           // another program is writing the collection
        DiskFull,
        NotADatabase,
        Damaged,
        CopyMismatch, // the new file did not hold what the collection holds
        Failed,
    };

    // `message` says what happened and that the collection was not changed, naming the files.
    MaintenanceError(Reason reason, const QString& message);

    Reason reason() const { return reason_; }

private:
    Reason reason_;
};

// Writes a compacted copy of the database `source` to `destination`, which must not
// exist, and checks it: an integrity check and the same number of rows in every table.
// The source stays as it is. On failure no destination is left. Throws MaintenanceError.
void compactDatabase(const QString& source, const QString& destination);

// Compacts the collection at `path`: no other program may write it meanwhile, the checked
// copy is written to `work` and put in the collection's place by one rename, so that at
// every instant one complete collection carries the name. A work file left by an earlier
// compaction or repair that did not finish is removed when it holds nothing the collection
// does not, and kept under a dated name otherwise. Returns what the collector must be told
// (where such a file was kept), or nothing. Throws MaintenanceError.
QString compactCollection(const QString& path, const QString& work);

// Rows of one table that a repair could not read: IDs `first` to `last`, either end open
// at the limits of the type.
struct LostRows {
    QString table;
    qint64 first = std::numeric_limits<qint64>::min();
    qint64 last = std::numeric_limits<qint64>::max();
};

struct RepairReport {
    bool wasSound = true;
    QStringList problems; // what the integrity check found
    qint64 rowsKept = 0;  // rows copied into the rebuilt file
    QList<LostRows> lost; // empty when every row was read
    QStringList leftOut;  // objects of the file's own that could not be made safely, by name
    QString keptOriginal; // the damaged file, kept beside the collection when anything was lost
    QString leftover;     // where an earlier work file was kept, for the user; or nothing
    QString account;      // what was done and what was lost, for the user
};

// Checks the collection at `path` and mends it. A sound file is left untouched. A damaged
// one is rebuilt in `work` from every row that can still be read (its indexes made anew),
// checked, and put in place by one rename; when rows were lost the damaged file is kept
// beside it under a name that says so. An earlier work file is dealt with as compaction
// does. Throws MaintenanceError, the file left as it was.
RepairReport repairDatabase(const QString& path, const QString& work);

// The points of a compaction at which a test may stop the process.
enum class MaintenanceStage { Copied, Checked, Replaced };
void setMaintenanceHookForTesting(std::function<void(MaintenanceStage)> hook);

} // namespace pulpora
