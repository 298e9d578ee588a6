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

// The `columns` of the rows of a table's saved view, in its order, headed by their names.
qint64 exportRows(const Database& db, const QString& view, const QStringList& columns,
                  const QString& path);
// The aliases (Character, AKA) in their saved order.
qint64 exportAliases(const Database& db, const QString& path);

struct RowImportSummary {
    qint64 added = 0;
    qint64 skipped = 0;   // already in the table, or with no value in its first column
    HistoryStep undoStep; // takes back the rows added, where any were
};
// Adds to `table` the rows of a file whose columns are headed by the names of `columns`
// (any of them but the first may be left out, and others are passed over), or without such
// a header, `columns` in their order; in one transaction. A row the table holds already, or
// one with no value in the first column, is skipped.
RowImportSummary importRows(const Database& db, const QString& path, const QString& table,
                            const QStringList& columns);
// The aliases' pairs, headed Character and AKA (or without a header, the first two columns).
RowImportSummary importAliases(const Database& db, const QString& path);

} // namespace pulpora
