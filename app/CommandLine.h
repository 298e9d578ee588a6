#pragma once

#include <QStringList>

class QTextStream;

namespace pulpora {

// True when the program's arguments ask for an import, an export or the list of options,
// which run without a window.
bool isCommandLineRun(int argc, const char* const* argv);

// Runs them on the collection beside the program or the one --collection names, with the
// automatic mapping and duplicates skipped. Progress, the summary and any failure (in one
// line) go to `err`, the list of options to `out`. Returns the exit status: 0 on success.
int runCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace pulpora
