#pragma once

#include "data/transfer/ComicImport.h"

#include <QString>
#include <QVariantList>

#include <optional>

class QWidget;

namespace pulpora {

class Collection;
class Database;

// File > Import Comics: asks for a file, opens the mapping window on it and shows the
// summary. The summary (with the comics added and the rows they updated as they were),
// or none when nothing was imported.
std::optional<ImportSummary> importComicsFromFile(QWidget* parent, const Collection& collection);

// Asks for a file and writes the comics of a record source to it, in its order; says how
// many were written or why none were. True when the file was written.
bool exportComicsToFile(QWidget* parent, const Database& db, const QString& source,
                        const QVariantList& params = {});

// The aliases window's Import and Export. True when the list changed or the file was written.
bool importAliasesFromFile(QWidget* parent, Collection& collection);
bool exportAliasesToFile(QWidget* parent, const Database& db);
// The want list's, likewise.
bool importWantListFromFile(QWidget* parent, Collection& collection);
bool exportWantListToFile(QWidget* parent, const Database& db);

} // namespace pulpora
