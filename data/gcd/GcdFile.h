#pragma once

#include "data/engine/Failure.h"

#include <QString>
#include <QStringList>

namespace pulpora {

class TaskControl;

// A GCD file that cannot be used, in words that name it.
class GcdError : public Failure {
public:
    using Failure::Failure;
};

// The tables and columns of the GCD's file that the look-up reads, by name; the file may
// hold others.
struct GcdTable {
    const char* name;
    QStringList columns;
};
const QList<GcdTable>& gcdTablesRead();

// What the file lacks, as "gcd_issue" for a table or "gcd_issue.barcode" for a column;
// empty for a GCD file. Read-only: the file is never written.
QStringList missingGcdParts(const QString& path);
// Why the file is not a GCD file the look-up reads, naming it and what it lacks; empty
// when it is one.
QString whyNotAGcdFile(const QString& path);

// The GCD file a download holds: its one .db or .sqlite entry, unpacked once into
// Pulpora's data folder and unpacked again only when the download changes. Throws a
// GcdError when the archive holds no such entry or cannot be read; a cancel leaves nothing
// unpacked.
QString unpackGcdArchive(const QString& zip, TaskControl& control);

} // namespace pulpora
