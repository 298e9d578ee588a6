#include "data/collection/Columns.h"

#include <array>

namespace pulpora {

namespace {

constexpr Qt::Alignment L = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment C = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment R = Qt::AlignRight | Qt::AlignVCenter;

constexpr std::array<ColumnInfo, 20> columns{{
    {"ID", "ID", ColumnKind::Id, R, 494.9, false},
    {"Comic", "Comic", ColumnKind::Text, L, 2220.1, true},
    {"Publisher", "Publisher", ColumnKind::Text, L, 1319.8, true},
    {"Issue", "Issue", ColumnKind::Number, C, 569.8, true},
    {"Edition", "Edition", ColumnKind::Number, R, 870.2, false},
    {"Date", "Date", ColumnKind::Date, C, 1170.1, true},
    {"Characters", "Characters", ColumnKind::LongText, L, 1695.1, false},
    {"Note", "Note", ColumnKind::LongText, L, 1695.1, false},
    {"Copies", "Copies", ColumnKind::Number, R, 794.8, false},
    {"Series Title", "Series Title", ColumnKind::Text, L, 1695.1, true},
    {"Part", "Part", ColumnKind::Number, R, 645.2, false},
    {"Of Part", "Of Part", ColumnKind::Number, R, 870.2, false},
    {"Condition", "Condition", ColumnKind::Text, L, 1170.1, true},
    {"Cover Price", "Cover Price", ColumnKind::Money, R, 945.1, true},
    {"Mint Value", "Near Mint", ColumnKind::Money, R, 870.2, true},
    {"Current Value", "Current Value", ColumnKind::Money, R, 1170.1, true},
    {"Inker", "Inked By", ColumnKind::Text, L, 1695.1, true},
    {"Penciler", "Penciled By", ColumnKind::Text, L, 1695.1, true},
    {"Story", "Written By", ColumnKind::Text, L, 1695.1, true},
    {"Checker", "Checker", ColumnKind::Text, L, 1695.1, false},
}};

constexpr ColumnInfo purchasePrice{
    PurchasePriceColumn, "Purchase Price", ColumnKind::Money, R, 945.1, true};

} // namespace

std::span<const ColumnInfo> comicColumns() {
    return columns;
}

const ColumnInfo* findComicColumn(QStringView name) {
    for (const ColumnInfo& c : columns)
        if (name.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return &c;
    if (name.compare(QLatin1String(PurchasePriceColumn), Qt::CaseInsensitive) == 0)
        return &purchasePrice;
    return nullptr;
}

ColumnKind columnKind(QStringView name) {
    const ColumnInfo* c = findComicColumn(name);
    return c != nullptr ? c->kind : ColumnKind::Text;
}

const QStringList& conditionGrades() {
    static const QStringList grades{"Mint", "Near Mint", "Very Fine", "Fine",     "Very Good",
                                    "Good", "Fair",      "Poor",      "Very Poor"};
    return grades;
}

const QStringList& publishers() {
    static const QStringList names{"Archie Series", "Charlton", "Classics Illustrated",
                                   "Dark Horse",    "DC",       "Eclipse",
                                   "Epic",          "Gold Key", "Harvey",
                                   "Image",         "Marvel",   "Modern",
                                   "Whitman"};
    return names;
}

} // namespace pulpora
