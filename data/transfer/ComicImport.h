#pragma once

#include "data/collection/History.h"

#include "data/collection/Columns.h"
#include "data/collection/Covers.h"
#include "data/transfer/ConvertedRow.h"
#include "data/transfer/Records.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

namespace pulpora {

class Database;
struct KnownExport;

// Where a column of the file goes: a column of the collection, a "Header: value" line of
// the Note (the choice for a column no common name matched), the comic's cover (a path to
// an image file, relative to the file's folder), or nowhere.
struct ColumnTarget {
    enum Kind { Column, NoteLine, Ignore, CoverFile };
    Kind kind = NoteLine;
    QString column; // for Column: its name in COMICS (ID included)

    static ColumnTarget to(const QString& name) { return {Column, name}; }
    bool operator==(const ColumnTarget&) const = default;
};

// The collection's column a header commonly names ("Issue #", "Qty", "Guide Value"),
// ignoring letter case, spaces and punctuation; empty for none.
QString commonColumnFor(const QString& header);
// Each header's target: a recognized export's headers take the columns its program means,
// then a common name takes its column, the first such header winning; any other is kept in
// the Note. `records`, the file's first rows after the header, tell a
// "Cover" column of image files (the cover) from one of cover variants.
QList<ColumnTarget> automaticMapping(const QStringList& headers,
                                     const QList<QStringList>& records = {});
// How many of the file's first rows the automatic mapping looks at.
inline constexpr qsizetype MappingSampleRows = 20;
// A first record that names at least one column is taken for a header.
bool looksLikeHeader(const QStringList& firstRecord);
// The headers of a file's columns: its first record, or "Column 1"... when it has none.
QStringList columnHeaders(const QStringList& firstRecord, bool hasHeader);

enum class DuplicateChoice { Skip, Add, Update };

// Reads an image file as a comic's cover; nothing, with why, when it is not one. Images are
// the windows' business, so whoever imports hands the reader in.
using CoverReader = std::function<std::optional<Cover>(const QString& path, QString& why)>;

struct ImportSettings {
    CsvFormat format;
    QList<ColumnTarget> mapping; // one per column of the file
    DuplicateChoice duplicates = DuplicateChoice::Skip;
    CoverReader readCover;    // without one, a cover column is noted, not read
    bool undoable = false;    // the summary carries the step that takes the import back
    bool makesSchema = false; // the file is new and empty: its schema comes with the rows
    // The program whose export the headers show: its own forms of values are read as such
    // in the columns its mapping sends them to.
    const KnownExport* recognized = nullptr;
};

// Turns one record of the file into what it will store, noting each cell that cannot be
// stored as it is; such a cell is kept in the Note, so nothing typed is lost.
ConvertedRow convertRow(const QStringList& headers, const QStringList& record,
                        const ImportSettings& settings, qint64 row);

// What an import did. The comics it added and, for those it updated, their rows as they
// were, so that the whole import can be taken back as one step.
struct ImportSummary {
    qint64 rows = 0;
    qint64 added = 0;
    qint64 updated = 0;
    qint64 skipped = 0;
    qint64 issuesKept = 0;
    qint64 datesCompleted = 0;
    qint64 coversSet = 0;
    bool cancelled = false;
    QList<ImportNote> notes;
    QList<qint64> addedIds;
    QList<History::Previous> updatedRows; // as they were, for the import's undo
    HistoryStep undoStep;                 // where asked for and anything was added or updated
};

// Called now and then with how far the file is read and where it ends (readTotal, Records.h:
// bytes of a CSV file, records of a workbook); false cancels.
using ImportProgress = std::function<bool(qint64 done, qint64 total)>;

// Imports every record of the file into COMICS in one transaction: a cancel or any failure
// (thrown as DbError or CsvError) leaves the collection as it was. Throws CsvError when no
// column is mapped to the title.
ImportSummary importComics(const Database& db, const QString& path, const ImportSettings& settings,
                           const ImportProgress& progress = {});

// The settings a file gets with nothing chosen: its detected format (its encoding unless one
// is given; of a workbook, the sheet given, else the first), its header when the first record
// names a column, the automatic mapping and duplicates skipped.
ImportSettings defaultImportSettings(const QString& path,
                                     std::optional<CsvEncoding> encoding = std::nullopt,
                                     const QString& sheet = {});

// The column of COMICS that a name or the caption of its box gives, ignoring letter case;
// empty for none.
QString comicColumnNamed(const QString& text);
// Sends the file's first column of that header (ignoring letter case) to a column of COMICS;
// a column the mapping sent there before goes to the Note. False when the file has no such
// header. `headers` are the file's, as columnHeaders gives them.
bool mapHeader(ImportSettings& settings, const QStringList& headers, const QString& header,
               const QString& column);

// The summary's notes as a CSV file (Row, Column, Value, Note).
void saveImportNotes(const QList<ImportNote>& notes, const QString& path);
// A line for each count, for the summary window and the command line.
QString summaryText(const ImportSummary& summary);

} // namespace pulpora
