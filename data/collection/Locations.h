#pragma once

#include <QString>
#include <QStringList>

class QSettings;

namespace pulpora {

// The collection the program works on: the one named at start-up or opened since, else
// the one beside the program.
QString collectionPath();
// Empty goes back to the one beside the program.
void setCollectionPath(const QString& path);

// Where a collection lives when none is beside the program: the user's own data folder.
QString userCollectionPath();
// The collection beside the program where there is one (as the first releases kept it),
// else the user's, which may not exist yet.
QString defaultCollectionPath();

// The work file of compaction and repair, beside the collection.
inline constexpr const char* WorkFileName = "TEMP.MDB";
QString workFileBeside(const QString& collection);

// A file that comes with the program (the report template, the guide): beside the program,
// or in the folder an installation puts them in. Where it is in neither, the path beside
// the program, so that a message names where it belongs.
QString programDataFile(const QString& name);

// The program's licence: the copyright file of an installation's documentation, else the
// LICENSE that the build puts beside the program.
QString licenceFile();

// Where the program keeps what it remembers between runs, whatever the program's name in
// a test: the recent collections, window sizes and columns.
QSettings programSettings();

// Everything Pulpora remembers between runs, each under its key in programSettings(). Until a
// value is kept, a window takes the size of its design and the cover chooser opens in the
// home folder.
namespace setting {
inline constexpr char RecentCollections[] = "recentCollections"; // newest first, eight at most
inline constexpr char CollectionListGeometry[] = "CollectionList/geometry";
inline constexpr char CollectionListColumns[] = "CollectionList/columns"; // order, widths, shown
inline constexpr char CoverFolder[] = "Covers/lastFolder"; // of the last cover chosen
inline constexpr char ResultsSize[] = "ResultsFrm/size";
inline constexpr char CoverWindowSize[] = "CoverFrm/size";
// The Grand Comics Database file the collector chose: the download or the file it holds.
inline constexpr char GcdDataFile[] = "ComicDatabase/dataFile";
// The language and region the program shows, as a locale's name ("de", "fr_FR"); without it
// the desktop's.
inline constexpr char Language[] = "language";
} // namespace setting

// The collections opened lately that are still there, newest first, as remembered between
// runs.
QStringList recentCollections();
void rememberCollection(const QString& path);

} // namespace pulpora
