#pragma once

#include <QString>

namespace pulpora {

class Database;

// The checklist's record source: for each series (a title and its volume), every issue
// from the first whole number to the last that its comics have, each owned (with its copies
// and the best grade among them) or missing. The program defines it, not the file, so
// that a report may read it from a collection of any version that has the comics.
inline constexpr const char* ChecklistSource = "Checklist";

// The query of a record source the program defines, or empty for any other name.
QString programRecordSource(const QString& name);

// Adds to a connection the functions that the program's record sources call.
void addProgramFunctions(const Database& db);

} // namespace pulpora
