#pragma once

#include <QtGlobal>

namespace pulpora {

class Collection;
class Database;

// Imports before Issue Label kept an issue that is not a number in the comic's Note, as a
// line "Issue: FC 259", and left its Issue empty. Such comics are told by that line, an
// empty Issue and no Issue Label of their own.

// How many comics hold such a line: one pass over the notes, no comic read into the program.
qint64 countIssueNotes(const Database& db);

// Moves each such line into the comic's Issue Label, with the Issue (and the Volume and
// Variant, where empty) it reads as, and takes the line out of the Note: all in one
// transaction, recorded as one step to undo. Returns how many comics were changed.
qint64 moveIssueNotes(Collection& collection);

} // namespace pulpora
