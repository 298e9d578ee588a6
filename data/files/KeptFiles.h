#pragma once

#include <QString>

namespace pulpora {

// A free name beside `path` for a file kept next to it, saying what it is:
// "Comic Collection (Jet format).mdb", then "Comic Collection (Jet format 2).mdb" and so on
// where that is taken.
QString keptNameBeside(const QString& path, const QString& what);
// The same, but a name that already keeps this very file (see keepsSameFile) is taken
// again: a run stopped once it had kept the file then keeps it once, not twice.
QString keptNameAgain(const QString& path, const QString& what);

// Whether `kept` is `path` under a second name, or a copy of its bytes.
bool keepsSameFile(const QString& path, const QString& kept);

// Gives the file at `path` the second name `kept`: a hard link, which costs no space, or a
// copy of the same bytes where the file system has no links. Returns why neither could be
// made, or an empty string once the file has both names.
QString keepUnderSecondName(const QString& path, const QString& kept);

} // namespace pulpora
