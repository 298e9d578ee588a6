#pragma once

#include <QString>
#include <QStringList>

#include <span>

namespace pulpora {

// How another program writes a value that the import reads otherwise.
enum class ExportForm {
    AsWritten,
    Grade,             // "Near Mint 9.4", "Very Fine/Near Mint": the notation the grades read
    LabelUnlessNumber, // the issue as printed, worth keeping only when it is not the number
    FirstPrice,        // "0.60 USD; 0.75 CAD": the first of the prices
    KeyDate,           // "1962-08-00": 00 for a month or day not known
};

// Where one of a program's headers goes.
struct ExportColumn {
    enum Target { Column, NoteLine, Ignore };
    const char* header; // as the program writes it; compared ignoring letter case
    Target target;
    const char* column; // for Column: its name in COMICS
    ExportForm form = ExportForm::AsWritten;
};

// Another collector program's export, told apart by its headers: at least `needed` of its
// `signature` present. Each header may be shared with other files; together they are its own.
struct KnownExport {
    const char* program;
    std::span<const char* const> signature;
    int needed;
    std::span<const ExportColumn> columns;
};

std::span<const KnownExport> knownExports();

// The export whose signature the headers show most of; none when no export's is shown.
const KnownExport* recognizeExport(const QStringList& headers);

// "Recognized: an export of CLZ Comics", for the mapping window and the command line.
QString recognizedText(const KnownExport& known);

// A cell of `header`, which the mapping sends to `column`, as the import reads it: the export's
// own form made into the import's, where the collector kept the export's column. Empty for a
// cell worth nothing there.
QString exportValue(const KnownExport& known, const QString& header, const QString& column,
                    const QString& cell);

} // namespace pulpora
