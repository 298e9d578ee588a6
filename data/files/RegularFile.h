#pragma once

#include <QFile>
#include <QString>

namespace pulpora {

// Opens `path` for reading when it is a regular file, or a link to one. A named pipe would
// wait for a writer that may never come and a device such as /dev/zero never ends, so
// anything else is refused before it is opened. Empty on success; else why not, in words
// that follow "cannot be read: ".
QString openRegularFile(QFile& file, const QString& path);

// Whether `path` is a regular file that begins as a zip archive does.
bool isZipArchive(const QString& path);

} // namespace pulpora
