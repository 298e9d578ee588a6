#pragma once

#include <QStringList>

class QTextStream;

namespace pulpora {

// True when the program's arguments ask for an import, an export, the list of options or
// the version, which run without a window.
bool isCommandLineRun(int argc, const char* const* argv);

// The collection the arguments name for the window (--collection PATH, or PATH); empty when
// they name none.
QString namedCollection(const QStringList& arguments);

// Runs them on the collection --collection (or PATH) names, else on the one beside the
// program or in the user's data folder, with the automatic mapping and duplicates skipped.
// Progress, the summary and any failure (in one line) go to `err`, the list of options to `out`.
// Returns the exit status: 0 on success.
int runCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace pulpora
