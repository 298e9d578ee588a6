#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <span>

namespace pulpora {

// One order of the collection: its saved record source (a view over COMICS with an index
// behind it), its Sort menu item and perhaps a Quick Sort option. A new order is a row of
// this table and a schema step of its version, which makes its view and index.
struct SortOrder {
    const char* source;                 // the saved record source, e.g. "ByComic"
    const char* menuName;               // object name of the Sort menu item
    const char* caption;                // the item's caption with its access key
    std::array<const char*, 5> columns; // ordering columns of COMICS, ID last; then nullptr
    int quickSortSlot;                  // the Quick Sort option, or -1 for none
    const char* quickSortCaption;       // the option's caption, or nullptr
    int schemaVersion;                  // the schema step that makes its view and index
};

inline constexpr int QuickSortSlots = 3;

// Every order, in the order of the Sort menu; the first is the one the program opens in.
std::span<const SortOrder> sortOrders();
// The order of a saved record source; nullptr for any other source.
const SortOrder* findSortOrder(QStringView source);
// The order behind a Quick Sort option; nullptr for none.
const SortOrder* quickSortOrder(int slot);

QStringList orderColumns(const SortOrder& order);
QString sortCaption(const SortOrder& order);      // translated
QString quickSortCaption(const SortOrder& order); // translated
QString sortIndexName(const SortOrder& order);    // "COMICS ByComic"
// The statements that make the order's index, and its index and view, where missing.
QString sortOrderIndexSql(const SortOrder& order);
QString sortOrderSql(const SortOrder& order);

} // namespace pulpora
