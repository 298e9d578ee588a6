#include "data/collection/SortOrders.h"

#include "data/collection/Columns.h"
#include "data/engine/Sqlite.h"

#include <QCoreApplication>

namespace pulpora {

namespace {

constexpr std::array<SortOrder, 12> orders{{
    {"ByComic",
     "mnuSortComic",
     QT_TRANSLATE_NOOP("SortOrder", "Comic &Title"),
     {column::Comic, column::Volume, column::Issue, column::IssueLabel, column::Variant,
      column::Printing, column::Id},
     0,
     QT_TRANSLATE_NOOP("SortOrder", "Comic"),
     1,
     4,
     {column::Comic, column::Issue, column::Id}},
    {"ByPublisher",
     "mnuSortPublisher",
     QT_TRANSLATE_NOOP("SortOrder", "&Publisher"),
     {column::Publisher, column::Comic, column::Issue, column::Id},
     1,
     QT_TRANSLATE_NOOP("SortOrder", "Publisher"),
     1},
    {"BySeries",
     "mnuSortSeries",
     QT_TRANSLATE_NOOP("SortOrder", "&Series Title"),
     {column::SeriesTitle, column::Part, column::Comic, column::Issue, column::Id},
     2,
     QT_TRANSLATE_NOOP("SortOrder", "Series Title"),
     1},
    {"ByDate",
     "mnuSortDate",
     QT_TRANSLATE_NOOP("SortOrder", "Issue &Date"),
     {column::Date, column::Comic, column::Issue, column::Id},
     -1,
     nullptr,
     1},
    {"ByInker",
     "mnuSortInker",
     QT_TRANSLATE_NOOP("SortOrder", "&Inked By"),
     {column::Inker, column::Comic, column::Issue, column::Id},
     -1,
     nullptr,
     1},
    {"ByPenciler",
     "mnuSortPenciler",
     QT_TRANSLATE_NOOP("SortOrder", "&Penciled By"),
     {column::Penciler, column::Comic, column::Issue, column::Id},
     -1,
     nullptr,
     1},
    {"ByWriter",
     "mnuSortWriter",
     QT_TRANSLATE_NOOP("SortOrder", "&Written By"),
     {column::Story, column::Comic, column::Issue, column::Id},
     -1,
     nullptr,
     1},
    {"ByCondition",
     "mnuSortCondition",
     QT_TRANSLATE_NOOP("SortOrder", "&Condition"),
     {column::Condition, column::Comic, column::Issue, column::Id},
     -1,
     nullptr,
     1},
    {"ByCoverPrice",
     "mnuSortCoverPrice",
     QT_TRANSLATE_NOOP("SortOrder", "Cover &Price"),
     {column::CoverPrice, column::Comic, column::Issue, column::Id},
     -1,
     nullptr,
     1},
    {"ByMintValue",
     "mnuSortMintValue",
     QT_TRANSLATE_NOOP("SortOrder", "&Mint Value"),
     {column::MintValue, column::Comic, column::Issue, column::Id},
     -1,
     nullptr,
     1},
    {"ByCurrentValue",
     "mnuSortCurrentValue",
     QT_TRANSLATE_NOOP("SortOrder", "Current &Value"),
     {column::CurrentValue, column::Comic, column::Issue, column::Id},
     -1,
     nullptr,
     1},
    {"ByPurchasePrice",
     "mnuSortPurchasePrice",
     QT_TRANSLATE_NOOP("SortOrder", "P&urchase Price"),
     {column::PurchasePrice, column::Comic, column::Issue, column::Id},
     -1,
     nullptr,
     3},
}};

} // namespace

std::span<const SortOrder> sortOrders() {
    return orders;
}

const SortOrder* findSortOrder(QStringView source) {
    for (const SortOrder& order : orders)
        if (source == QLatin1String(order.source))
            return &order;
    return nullptr;
}

const SortOrder* quickSortOrder(int slot) {
    for (const SortOrder& order : orders)
        if (order.quickSortSlot == slot)
            return &order;
    return nullptr;
}

QStringList orderColumns(const SortOrder& order, int version) {
    const bool former = order.remadeVersion != 0 && version < order.remadeVersion;
    QStringList columns;
    for (const char* column : former ? order.formerColumns : order.columns)
        if (column != nullptr)
            columns << QString::fromLatin1(column);
    return columns;
}

QString sortCaption(const SortOrder& order) {
    return QCoreApplication::translate("SortOrder", order.caption);
}

QString quickSortCaption(const SortOrder& order) {
    return order.quickSortCaption != nullptr
               ? QCoreApplication::translate("SortOrder", order.quickSortCaption)
               : QString();
}

namespace {
QString quotedColumns(const SortOrder& order, int version) {
    QStringList quoted;
    for (const QString& column : orderColumns(order, version))
        quoted << quoteIdentifier(column);
    return quoted.join(QStringLiteral(", "));
}
} // namespace

QString sortIndexName(const SortOrder& order) {
    return QStringLiteral("COMICS ") + QString::fromLatin1(order.source);
}

QString sortOrderIndexSql(const SortOrder& order, int version) {
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON COMICS (%2);\n")
        .arg(quoteIdentifier(sortIndexName(order)), quotedColumns(order, version));
}

QString sortOrderSql(const SortOrder& order, int version) {
    return sortOrderIndexSql(order, version) +
           QStringLiteral("CREATE VIEW IF NOT EXISTS %1 AS SELECT * FROM COMICS ORDER BY %2;\n")
               .arg(quoteIdentifier(QString::fromLatin1(order.source)),
                    quotedColumns(order, version));
}

QString sortOrderStepSql(const SortOrder& order, int version) {
    if (version == order.schemaVersion)
        return sortOrderSql(order, version);
    if (version != order.remadeVersion)
        return {};
    return QStringLiteral("DROP VIEW IF EXISTS %1;\nDROP INDEX IF EXISTS %2;\n")
               .arg(quoteIdentifier(QString::fromLatin1(order.source)),
                    quoteIdentifier(sortIndexName(order))) +
           sortOrderSql(order, version);
}

} // namespace pulpora
