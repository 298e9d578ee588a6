#pragma once

#include <QStringList>

class QTextStream;

namespace pulpora {

// True when the program's arguments ask for its window; false for an import, an export, a
// look-up, the list of options or the version, which run without one, and for arguments it
// refuses.
bool opensWindow(const QStringList& arguments);

// The collection the arguments name for the window (--collection PATH, or PATH); empty when
// they name none.
QString namedCollection(const QStringList& arguments);

// Runs them on the collection --collection (or PATH) names, else on the one beside the
// program or in the user's data folder, with the automatic mapping and duplicates skipped
// unless --map and --duplicates say otherwise.
// Progress, the summary and any failure (in one line) go to `err`, the list of options to `out`.
// Arguments it does not take are refused with the list of options on `err`.
// Returns the exit status: 0 on success, 2 for arguments refused; a look-up (--lookup) gives
// 0 when it found issues, 1 when none, and 2 when the GCD file cannot be used.
int runCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace pulpora
