#pragma once

#include <QString>

namespace pulpora {

class Database;

QString schemaSql();
QString sampleSql();

// Creates the tables, saved record sources and indexes of a collection.
void applySchema(const Database& db);

// Writes a new collection (with the sample comics when asked) to a file beside
// `path` and renames it into place, so a half-made file never carries the name.
// An existing file is never overwritten: returns false and leaves it alone.
bool createCollection(const QString& path, bool withSample);

} // namespace pulpora
