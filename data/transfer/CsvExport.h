#pragma once

#include "data/collection/History.h"

#include "data/transfer/Csv.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>

namespace pulpora {

class Database;

// The export's header: every column of COMICS by its name, ID first.
QStringList exportColumns();

// Called with the comics written so far; false cancels (the file is then not written).
using ExportProgress = std::function<bool(qint64 done)>;

// Writes the comics of a record source (a saved view's name or an SQL text with its
// parameters) in its order, as UTF-8 CSV with RFC 4180 quoting. The file appears whole or
// not at all. Returns the number of comics written, or -1 when cancelled; throws CsvError
// when the file cannot be written.
qint64 exportComics(const Database& db, const QString& source, const QVariantList& params,
                    const QString& path, const ExportProgress& progress = {});

// The aliases (Character, AKA) in their saved order.
qint64 exportAliases(const Database& db, const QString& path);

struct AliasImportSummary {
    qint64 added = 0;
    qint64 skipped = 0;   // already in the list, or with no character
    HistoryStep undoStep; // takes back the pairs added, where any were
};
// Adds the pairs of a file whose columns are headed Character and AKA (or, without such a
// header, its first two columns), in one transaction; a pair already in the list is skipped.
AliasImportSummary importAliases(const Database& db, const QString& path);

} // namespace pulpora
