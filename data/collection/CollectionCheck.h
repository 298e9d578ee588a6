#pragma once

#include <QString>
#include <QStringList>

namespace pulpora {

// Why the file at `path` is not a collection, in words that name the file and say what it
// is instead: an SQLite database without the comics, an empty, text, CSV or spreadsheet
// file, a folder. Empty when it may be a collection, or when only opening it can tell (missing,
// damaged, locked); Access databases are judged by their conversion. Reads only: the file
// and the folder are left exactly as they were.
QString whyNotACollection(const QString& path);

// The words for a database that has no COMICS table, listing the tables it has instead.
enum class DatabaseKind { Access, Sqlite };
QString noComicsTable(const QString& path, DatabaseKind kind, QStringList tables);

// The columns of the collection's comics that `columns` (of a COMICS table) lacks, and the
// words for such a table.
QStringList missingComicColumns(const QStringList& columns);
QString missingColumns(const QString& path, const QStringList& missing);

} // namespace pulpora
