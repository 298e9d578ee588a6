#pragma once

#include "data/engine/Failure.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace pulpora {

class Database;
class TaskControl;

// One numbered step of the collection's schema. A file records in its user version the
// last step applied to it; the steps after it are applied in order, once.
struct SchemaStep {
    int version;        // the file's version once the step is applied
    QString sql;        // its statements; the sort orders of its version follow them
    bool changesTables; // alters existing tables: the file is kept as it was first
};

// Begins a step that alters existing tables.
inline constexpr char AltersTablesMarker[] = "-- Alters existing tables.";

// The program's steps, in order; the last one's version is the program's.
const QList<SchemaStep>& schemaSteps();
int schemaVersion();

// A collection that this program cannot bring to its version: one from a newer program,
// or one whose upgrade failed (the file is then as it was).
class SchemaError : public Failure {
public:
    using Failure::Failure;
};

QString sampleSql();

// Whether the collection's comics are still the sample's, row for row, as the sample was
// made: one where a comic was changed, added or taken away is the collector's own, and so
// is one that cannot be read.
bool holdsOnlyTheSample(const Database& db);

// Makes the tables, saved record sources and indexes of a collection in an empty file,
// and records the program's version; in the caller's transaction, where there is one.
void applySchema(const Database& db);

struct Upgrade {
    int from = 0;
    int to = 0;
    QString keptCopy;   // where the file was kept as it was, or empty
    QStringList remade; // the program's views, indexes and triggers made again, by name

    // Whether this upgrade took the file through the step that brings `version`.
    bool reached(int version) const { return from < version && to >= version; }
};

// The version whose step gives every comic its Issue Label.
inline constexpr int IssueLabelVersion = 4;

// A view, index, trigger or table as the file's schema keeps it.
struct SchemaObject {
    QString type; // "table", "index", "view" or "trigger"
    QString name;
    QString table; // the table it belongs to
    QString sql;   // its definition as the engine keeps it
};

// The file's own objects, in the order they were made; the engine's internal ones left out.
QList<SchemaObject> storedSchemaObjects(const Database& db);
const SchemaObject* findSchemaObject(const QList<SchemaObject>& objects, const QString& name);

// The objects the program's steps make, up to `version`, as the engine keeps them.
QList<SchemaObject> programSchemaObjects(const QList<SchemaStep>& steps, int version);

// Makes `object` in `target` from its definition, once it is sure to be exactly one
// statement that makes an object of its type; anything else is refused with SchemaError
// and nothing of it is run.
void createStoredObject(const Database& target, const SchemaObject& object);

// Brings the collection at `path` to the version of `steps`, all in one transaction with a
// check after each step, so that a failure leaves the file as it was. Before a step that
// alters existing tables, a copy of the file is kept beside it. The program's own views,
// indexes and triggers that the file holds otherwise than the program makes them, and
// triggers of the file's own on the program's tables, are dropped and made anew (named in
// `remade`). A file at that version, holding them as made, is left untouched. Throws SchemaError
// for a newer or failed upgrade, DbError when the file cannot be opened. With `control`, it
// says at each stage how far it has got (the kept copy, then each step); once the file is
// being changed it cannot be cancelled.
Upgrade upgradeCollection(const QString& path, const QList<SchemaStep>& steps = schemaSteps(),
                          TaskControl* control = nullptr);

// What the collector is told of the objects an upgrade made again.
QString remadeObjectsMessage(const QString& path, const QStringList& remade);

// Writes a new collection (with the sample comics when asked) to a file beside
// `path` and renames it into place, so a half-made file never carries the name.
// An existing file is never overwritten: returns false and leaves it alone.
bool createCollection(const QString& path, bool withSample);

} // namespace pulpora
