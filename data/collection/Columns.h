#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <Qt>

#include <span>

namespace pulpora {

// What a column holds, which decides how it is shown, typed and stored.
enum class ColumnKind { Id, Text, LongText, Number, Date, Money };

struct ColumnInfo {
    const char* name;    // exact column name in COMICS
    const char* heading; // heading in the results grid
    ColumnKind kind;
    Qt::Alignment alignment;
    double widthTwips; // grid width as stored
    bool shownInGrid;
};

// The twenty columns of COMICS in the order the results grid shows them.
std::span<const ColumnInfo> comicColumns();
// The purchase price has a column of its own after the twenty.
inline constexpr const char* PurchasePriceColumn = "Purchase Price";
// Any COMICS column, the purchase price included; nullptr when there is none of that name.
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
