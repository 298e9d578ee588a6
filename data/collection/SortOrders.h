#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <limits>
#include <span>

namespace pulpora {

// One order of the collection: its saved record source (a view over COMICS with an index
// behind it), its Sort menu item and perhaps a Quick Sort option. A new order is a row of
// this table and a schema step of its version, which makes its view and index. An order
// whose columns a later step changes keeps its earlier columns too, so that a file of an
// earlier version is checked against the view and index it should hold.
using OrderColumns = std::array<const char*, 7>; // columns of COMICS, ID last; then nullptr

struct SortOrder {
    const char* source;           // the saved record source, e.g. "ByComic"
    const char* menuName;         // object name of the Sort menu item
    const char* caption;          // the item's caption with its access key
    OrderColumns columns;         // the ordering columns, as the latest step makes them
    int quickSortSlot;            // the Quick Sort option, or -1 for none
    const char* quickSortCaption; // the option's caption, or nullptr
    int schemaVersion;            // the schema step that first makes its view and index
    int remadeVersion = 0;        // the step that makes them again with `columns`, or 0
    OrderColumns formerColumns{}; // the columns before that step
};

inline constexpr int QuickSortSlots = 3;
// Any version from the latest step on.
inline constexpr int LatestStep = std::numeric_limits<int>::max();

// Every order, in the order of the Sort menu; the first is the one the program opens in.
std::span<const SortOrder> sortOrders();
// The order of a saved record source; nullptr for any other source.
const SortOrder* findSortOrder(QStringView source);
// The order behind a Quick Sort option; nullptr for none.
const SortOrder* quickSortOrder(int slot);

// The order's columns as the file's schema at `version` holds them.
QStringList orderColumns(const SortOrder& order, int version = LatestStep);
QString sortCaption(const SortOrder& order);      // translated
QString quickSortCaption(const SortOrder& order); // translated
QString sortIndexName(const SortOrder& order);    // "COMICS ByComic"
// The statements that make the order's index, and its index and view, where missing, as
// the step of `version` makes them.
QString sortOrderIndexSql(const SortOrder& order, int version = LatestStep);
QString sortOrderSql(const SortOrder& order, int version);
// What the step of `version` does to the order: makes it, makes it again, or nothing.
QString sortOrderStepSql(const SortOrder& order, int version);

} // namespace pulpora
