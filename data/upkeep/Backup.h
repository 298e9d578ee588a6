#pragma once

#include "data/engine/Failure.h"

#include <QString>

#include <functional>

namespace pulpora {

// Why a backup was not written. No file is left under the chosen name, nor a partial one
// beside it, and the collection is as it was.
class BackupError : public Failure {
public:
    using Failure::Failure;
};

// Told how many pages of `total` are copied; returns false to stop the backup.
using BackupProgress = std::function<bool(int copied, int total)>;

// The name a backup gets unless the user picks another: "Comic Collection YYYY-MM-DD.mdb".
QString defaultBackupName();

// Copies the collection at `source` to `target`, a few pages at a time so that `progress`
// can show it and stop it, as one consistent moment of the collection even while other
// programs write it: the file itself under a read transaction, or through the engine's
// online backup when the collection keeps a write-ahead log. The copy is written under a
// temporary name beside `target`, checked (quick check, the same rows in every table) and
// then renamed into place, replacing any file of that name. Returns false when stopped.
// Throws BackupError.
bool backUpCollection(const QString& source, const QString& target,
                      const BackupProgress& progress = {});

} // namespace pulpora
