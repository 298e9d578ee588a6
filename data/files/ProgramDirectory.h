#pragma once

#include <QString>

namespace pulpora {

// The program directory as reported by the platform, made ready for a file name to be
// appended: lower-cased when file names ignore case, and ending in exactly one separator.
QString programDirectoryFrom(const QString& reported, QChar separator, bool lowerCase);

// The directory holding the executable, ready for a file name ("Comic Collection.mdb").
QString programDirectory();

// Lets tests run the windows on a collection in a directory of their own.
void setProgramDirectoryForTesting(const QString& directory);
QString programDirectoryForTesting();

} // namespace pulpora
