#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <Qt>

#include <span>

namespace pulpora {

// What a column holds, which decides how it is shown, typed and stored.
enum class ColumnKind { Id, Text, LongText, Number, Date, Money };

// The names of the columns of COMICS.
namespace column {
inline constexpr const char* Id = "ID";
inline constexpr const char* Comic = "Comic";
inline constexpr const char* Publisher = "Publisher";
inline constexpr const char* Issue = "Issue";
inline constexpr const char* Edition = "Edition";
inline constexpr const char* Date = "Date";
inline constexpr const char* Characters = "Characters";
inline constexpr const char* Note = "Note";
inline constexpr const char* Copies = "Copies";
inline constexpr const char* SeriesTitle = "Series Title";
inline constexpr const char* Part = "Part";
inline constexpr const char* OfPart = "Of Part";
inline constexpr const char* Condition = "Condition";
inline constexpr const char* CoverPrice = "Cover Price";
inline constexpr const char* MintValue = "Mint Value";
inline constexpr const char* CurrentValue = "Current Value";
inline constexpr const char* Inker = "Inker";
inline constexpr const char* Penciler = "Penciler";
inline constexpr const char* Story = "Story";
inline constexpr const char* Checker = "Checker";
inline constexpr const char* PurchasePrice = "Purchase Price";
inline constexpr const char* Volume = "Volume";
inline constexpr const char* IssueLabel = "Issue Label";
inline constexpr const char* Variant = "Variant";
inline constexpr const char* Printing = "Printing";
inline constexpr const char* Barcode = "Barcode";
inline constexpr const char* Isbn = "ISBN";
inline constexpr const char* Grader = "Grader";
inline constexpr const char* Certificate = "Certificate";
inline constexpr const char* PurchaseDate = "Purchase Date";
inline constexpr const char* Seller = "Seller";
inline constexpr const char* Storage = "Storage";
inline constexpr const char* Signed = "Signed";
inline constexpr const char* GcdIssue = "GCD Issue";
} // namespace column

struct ColumnInfo {
    const char* name;    // exact column name in COMICS, and the header the export writes
    const char* label;   // caption of its box in the main window; nullptr for none
    const char* sqlType; // its declared type, as schema step 1 makes it
    ColumnKind kind;
    bool required;        // a COMICS table without it is not a collection Pulpora opens
    const char* synonyms; // headers an import takes for it, as normalized, space-separated
    const char* heading;  // heading in the results grid
    Qt::Alignment alignment;
    double widthTwips; // grid width as stored
    bool shownInGrid;
};

// Every column of COMICS in the file's order, which the results grid shows.
std::span<const ColumnInfo> comicColumns();
// Its heading in the collector's language.
QString columnHeading(const ColumnInfo& column);
// The heading of a field of any table: a column of COMICS as above, another by its name in
// the collector's language.
QString fieldHeading(const QString& field);
// nullptr when COMICS has no column of that name.
const ColumnInfo* findComicColumn(QStringView name);
// Kind of a column of the collection by name; Text for anything unknown.
ColumnKind columnKind(QStringView name);

inline constexpr const char* ComicsTable = "COMICS";
inline constexpr const char* AliasTable = "Aliases";
inline constexpr const char* DatabaseFileName = "Comic Collection.mdb";

// The nine condition grades, best first, and the thirteen publishers offered.
const QStringList& conditionGrades();
const QStringList& publishers();

// The saved record source of the alias list; those of the comics are in SortOrders.h.
inline constexpr const char* AliasQ = "AliasQ";

} // namespace pulpora
