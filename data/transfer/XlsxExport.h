#pragma once

#include "data/transfer/CsvExport.h"

namespace pulpora {

// exportComics as an Excel workbook of one sheet: the same comics, order and columns, under
// a bold header row that stays in view; dates as dates, amounts as dollars and numbers as
// numbers. A sheet holds 1,048,575 comics at most, and a cell 32,767 characters: an export
// beyond either is refused (CsvError) and writes nothing.
qint64 exportComicsAsXlsx(const Database& db, const QString& source, const QVariantList& params,
                          const QString& path, const ExportProgress& progress = {});

// The export that the file's name asks for: a workbook for a name ending in .xlsx, else CSV.
qint64 exportComicsByName(const Database& db, const QString& source, const QVariantList& params,
                          const QString& path, const ExportProgress& progress = {});

} // namespace pulpora
