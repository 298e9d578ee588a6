#pragma once

#include <QString>

namespace pulpora {

// Whether whoever runs the program may change the collection file at `path`: write the
// file itself, and make and remove files in its folder (a journal, a work file).
enum class WriteAccess { Writable, FileReadOnly, FolderReadOnly };
WriteAccess writeAccess(const QString& path);

// Says that the collection file at `path`, or its folder when only that is read-only,
// cannot be written, naming both. Used wherever a change of the collection is refused.
QString readOnlyMessage(const QString& path);

} // namespace pulpora
