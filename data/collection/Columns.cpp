#include "data/collection/Columns.h"

#include <QCoreApplication>

#include <array>

namespace pulpora {

namespace {

constexpr Qt::Alignment L = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment C = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment R = Qt::AlignRight | Qt::AlignVCenter;

constexpr const char* Text = "TEXT";
constexpr const char* Numeric = "NUMERIC";

constexpr std::array<ColumnInfo, 34> columns{{
    {column::Id, nullptr, "INTEGER", ColumnKind::Id, true, "id", QT_TRANSLATE_NOOP("Columns", "ID"),
     R, 494.9, false},
    {column::Comic, QT_TRANSLATE_NOOP("RecordEditor", "Comic"), Text, ColumnKind::Text, true,
     "title comic comictitle series", QT_TRANSLATE_NOOP("Columns", "Comic"), L, 2220.1, true},
    {column::Publisher, QT_TRANSLATE_NOOP("RecordEditor", "Publisher"), Text, ColumnKind::Text,
     true, "publisher pub", QT_TRANSLATE_NOOP("Columns", "Publisher"), L, 1319.8, true},
    {column::Issue, QT_TRANSLATE_NOOP("RecordEditor", "Issue"), Numeric, ColumnKind::Number, true,
     "issue no number issueno issuenumber num nr", QT_TRANSLATE_NOOP("Columns", "Issue"), C, 569.8,
     true},
    {column::Edition, QT_TRANSLATE_NOOP("RecordEditor", "Edition"), Numeric, ColumnKind::Number,
     true, "edition", QT_TRANSLATE_NOOP("Columns", "Edition"), R, 870.2, false},
    {column::Date, QT_TRANSLATE_NOOP("RecordEditor", "Issue Date"), Text, ColumnKind::Date, true,
     "date coverdate year releasedate published", QT_TRANSLATE_NOOP("Columns", "Date"), C, 1170.1,
     true},
    {column::Characters, QT_TRANSLATE_NOOP("RecordEditor", "Characters In Comic"), Text,
     ColumnKind::LongText, true, "characters character", QT_TRANSLATE_NOOP("Columns", "Characters"),
     L, 1695.1, false},
    {column::Note, QT_TRANSLATE_NOOP("RecordEditor", "Notes"), Text, ColumnKind::LongText, true,
     "notes note comments comment remarks", QT_TRANSLATE_NOOP("Columns", "Note"), L, 1695.1, false},
    {column::Copies, QT_TRANSLATE_NOOP("RecordEditor", "Copies"), Numeric, ColumnKind::Number, true,
     "copies qty quantity", QT_TRANSLATE_NOOP("Columns", "Copies"), R, 794.8, false},
    {column::SeriesTitle, QT_TRANSLATE_NOOP("RecordEditor", "Series Title"), Text, ColumnKind::Text,
     true, "seriestitle storyarc arc", QT_TRANSLATE_NOOP("Columns", "Series Title"), L, 1695.1,
     true},
    {column::Part, QT_TRANSLATE_NOOP("RecordEditor", "Part"), Numeric, ColumnKind::Number, true,
     "part", QT_TRANSLATE_NOOP("Columns", "Part"), R, 645.2, false},
    {column::OfPart, QT_TRANSLATE_NOOP("RecordEditor", "Of Part"), Numeric, ColumnKind::Number,
     true, "ofpart parts", QT_TRANSLATE_NOOP("Columns", "Of Part"), R, 870.2, false},
    {column::Condition, QT_TRANSLATE_NOOP("RecordEditor", "Condition"), Text, ColumnKind::Text,
     true, "grade condition", QT_TRANSLATE_NOOP("Columns", "Condition"), L, 1170.1, true},
    {column::CoverPrice, QT_TRANSLATE_NOOP("RecordEditor", "Cover Price"), Numeric,
     ColumnKind::Money, true, "coverprice price", QT_TRANSLATE_NOOP("Columns", "Cover Price"), R,
     945.1, true},
    {column::MintValue, QT_TRANSLATE_NOOP("RecordEditor", "Near Mint Value"), Numeric,
     ColumnKind::Money, true, "nearmintvalue mintvalue nearmint nmvalue",
     QT_TRANSLATE_NOOP("Columns", "Near Mint"), R, 870.2, true},
    {column::CurrentValue, QT_TRANSLATE_NOOP("RecordEditor", "Current Value"), Numeric,
     ColumnKind::Money, true, "value currentvalue guidevalue",
     QT_TRANSLATE_NOOP("Columns", "Current Value"), R, 1170.1, true},
    {column::Inker, QT_TRANSLATE_NOOP("RecordEditor", "Inked By"), Text, ColumnKind::Text, true,
     "inker inks inkedby", QT_TRANSLATE_NOOP("Columns", "Inked By"), L, 1695.1, true},
    {column::Penciler, QT_TRANSLATE_NOOP("RecordEditor", "Penciled By"), Text, ColumnKind::Text,
     true, "artist penciller pencils penciler penciledby",
     QT_TRANSLATE_NOOP("Columns", "Penciled By"), L, 1695.1, true},
    {column::Story, QT_TRANSLATE_NOOP("RecordEditor", "Written By"), Text, ColumnKind::Text, true,
     "writer story writtenby script", QT_TRANSLATE_NOOP("Columns", "Written By"), L, 1695.1, true},
    {column::Checker, nullptr, Text, ColumnKind::Text, true, "checker",
     QT_TRANSLATE_NOOP("Columns", "Checker"), L, 1695.1, false},
    // Added after the first twenty: a collection may lack it.
    {column::PurchasePrice, QT_TRANSLATE_NOOP("RecordEditor", "Purchase Price"), Numeric,
     ColumnKind::Money, false, "paid cost costbasis purchaseprice pricepaid boughtfor amountpaid",
     QT_TRANSLATE_NOOP("Columns", "Purchase Price"), R, 1200, true},
    // What tells one copy from another, and the issue as printed.
    {column::Volume, QT_TRANSLATE_NOOP("RecordEditor", "Volume"), Numeric, ColumnKind::Number,
     false, "volume vol", QT_TRANSLATE_NOOP("Columns", "Vol"), R, 569.8, true},
    {column::IssueLabel, QT_TRANSLATE_NOOP("RecordEditor", "Issue as Printed"), Text,
     ColumnKind::Text, false, "issuelabel issuetext numberasprinted",
     QT_TRANSLATE_NOOP("Columns", "Issue Label"), L, 1020.1, true},
    {column::Variant, QT_TRANSLATE_NOOP("RecordEditor", "Variant"), Text, ColumnKind::Text, false,
     "variant cover covervariant", QT_TRANSLATE_NOOP("Columns", "Variant"), L, 870.2, true},
    {column::Printing, QT_TRANSLATE_NOOP("RecordEditor", "Printing"), Numeric, ColumnKind::Number,
     false, "printing print", QT_TRANSLATE_NOOP("Columns", "Printing"), R, 794.8, true},
    {column::Barcode, QT_TRANSLATE_NOOP("RecordEditor", "Barcode"), Text, ColumnKind::Text, false,
     "barcode upc ean", QT_TRANSLATE_NOOP("Columns", "Barcode"), L, 1695.1, false},
    {column::Isbn, QT_TRANSLATE_NOOP("RecordEditor", "ISBN"), Text, ColumnKind::Text, false, "isbn",
     QT_TRANSLATE_NOOP("Columns", "ISBN"), L, 1470.1, false},
    {column::Grader, QT_TRANSLATE_NOOP("RecordEditor", "Grader"), Text, ColumnKind::Text, false,
     "grader gradingcompany slab", QT_TRANSLATE_NOOP("Columns", "Grader"), L, 870.2, true},
    {column::Certificate, QT_TRANSLATE_NOOP("RecordEditor", "Certificate"), Text, ColumnKind::Text,
     false, "certificate cert certificationnumber", QT_TRANSLATE_NOOP("Columns", "Certificate"), L,
     1170.1, false},
    {column::PurchaseDate, QT_TRANSLATE_NOOP("RecordEditor", "Purchase Date"), Text,
     ColumnKind::Date, false, "purchasedate datebought boughton",
     QT_TRANSLATE_NOOP("Columns", "Purchase Date"), C, 1170.1, false},
    {column::Seller, QT_TRANSLATE_NOOP("RecordEditor", "Seller"), Text, ColumnKind::Text, false,
     "seller boughtfrom store dealer", QT_TRANSLATE_NOOP("Columns", "Seller"), L, 1470.1, false},
    {column::Storage, QT_TRANSLATE_NOOP("RecordEditor", "Storage"), Text, ColumnKind::Text, false,
     "storage box location", QT_TRANSLATE_NOOP("Columns", "Storage"), L, 1470.1, true},
    {column::Signed, QT_TRANSLATE_NOOP("RecordEditor", "Signed By"), Text, ColumnKind::Text, false,
     "signed signature autographed", QT_TRANSLATE_NOOP("Columns", "Signed"), L, 1170.1, false},
    // The Grand Comics Database's issue the comic was filled from.
    {column::GcdIssue, QT_TRANSLATE_NOOP("RecordEditor", "GCD Issue"), "INTEGER",
     ColumnKind::Number, false, "gcdissue gcdid", QT_TRANSLATE_NOOP("Columns", "GCD Issue"), R,
     870.2, false},
}};

} // namespace

QString columnHeading(const ColumnInfo& column) {
    return QCoreApplication::translate("Columns", column.heading);
}

QString fieldHeading(const QString& field) {
    const ColumnInfo* column = findComicColumn(field);
    return column != nullptr ? columnHeading(*column)
                             : QCoreApplication::translate("Columns", field.toUtf8().constData());
}

std::span<const ColumnInfo> comicColumns() {
    return columns;
}

const ColumnInfo* findComicColumn(QStringView name) {
    for (const ColumnInfo& c : columns)
        if (name.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

ColumnKind columnKind(QStringView name) {
    const ColumnInfo* c = findComicColumn(name);
    return c != nullptr ? c->kind : ColumnKind::Text;
}

const QStringList& conditionGrades() {
    // As the file keeps them; shownGrade() gives the collector's own words.
    static const QStringList grades{
        QT_TRANSLATE_NOOP("Grades", "Mint"),      QT_TRANSLATE_NOOP("Grades", "Near Mint"),
        QT_TRANSLATE_NOOP("Grades", "Very Fine"), QT_TRANSLATE_NOOP("Grades", "Fine"),
        QT_TRANSLATE_NOOP("Grades", "Very Good"), QT_TRANSLATE_NOOP("Grades", "Good"),
        QT_TRANSLATE_NOOP("Grades", "Fair"),      QT_TRANSLATE_NOOP("Grades", "Poor"),
        QT_TRANSLATE_NOOP("Grades", "Very Poor")};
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
