#include "data/transfer/KnownExports.h"

#include "data/collection/Columns.h"
#include "data/collection/Grades.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>

namespace pulpora {

namespace {
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(KnownExports)
};

using E = ExportColumn;
using F = ExportForm;

// The headers of tests/fixtures/foreign/README.md, which says where each comes from. A header
// left out goes by its common name, or to the Note.
constexpr std::array<const char*, 5> ClzSignature{"Issue Nr", "Storage Box", "Collection Status",
                                                  "Purchase Store", "Series Group"};
constexpr std::array<ExportColumn, 19> ClzColumns{{
    {"Series", E::Column, column::Comic},
    {"Issue Nr", E::Column, column::Issue},
    {"Issue", E::Column, column::IssueLabel, F::LabelUnlessNumber},
    {"Variant", E::Column, column::Variant},
    {"Title", E::NoteLine, nullptr}, // the issue's story title, where Series is the comic's
    {"Publisher", E::Column, column::Publisher},
    {"Cover Date", E::Column, column::Date},
    {"Cover Price", E::Column, column::CoverPrice},
    {"Purchase Price", E::Column, column::PurchasePrice},
    {"Purchase Date", E::Column, column::PurchaseDate},
    {"Purchase Store", E::Column, column::Seller},
    {"Grade", E::Column, column::Condition, F::Grade},
    {"Grading Company", E::Column, column::Grader},
    {"Storage Box", E::Column, column::Storage},
    {"Barcode", E::Column, column::Barcode},
    {"Writer", E::Column, column::Story},
    {"Penciller", E::Column, column::Penciler},
    {"Story Arc", E::Column, column::SeriesTitle},
    {"Signed By", E::Column, column::Signed},
}};

constexpr std::array<const char*, 5> LocgSignature{"Series Name", "Full Title", "Variant Name",
                                                   "Date Purchased", "Slab Certification"};
constexpr std::array<ExportColumn, 12> LocgColumns{{
    {"Series Name", E::Column, column::Comic},
    {"Issue Number", E::Column, column::Issue},
    {"Full Title", E::NoteLine, nullptr},
    {"Variant Name", E::Column, column::Variant},
    {"Publisher", E::Column, column::Publisher},
    {"Release Date", E::Column, column::Date},
    {"Cover Price", E::Column, column::CoverPrice},
    {"Price Paid", E::Column, column::PurchasePrice},
    {"Date Purchased", E::Column, column::PurchaseDate},
    {"Grade", E::Column, column::Condition, F::Grade},
    {"Grading Company", E::Column, column::Grader},
    {"Slab Certification", E::Column, column::Certificate},
}};

constexpr std::array<const char*, 5> ComicBaseSignature{"Qty In Stock", "Our Price", "Item Number",
                                                        "Variation", "Cover Artist"};
constexpr std::array<ExportColumn, 13> ComicBaseColumns{{
    {"Title", E::Column, column::Comic},
    {"Issue", E::Column, column::Issue},
    {"Variation", E::Column, column::Variant},
    {"Publisher", E::Column, column::Publisher},
    {"Cover Date", E::Column, column::Date},
    {"Cover Price", E::Column, column::CoverPrice},
    {"Grade", E::Column, column::Condition, F::Grade},
    {"Qty In Stock", E::Column, column::Copies},
    {"Our Price", E::NoteLine, nullptr}, // the dealer's asking price, no value of the comic
    {"Value", E::Column, column::CurrentValue},
    {"Location", E::Column, column::Storage},
    {"Writer", E::Column, column::Story},
    {"Artist", E::Column, column::Penciler},
}};

constexpr std::array<const char*, 4> GcdSignature{"Issue ID", "Key Date", "Publication Date",
                                                  "Acquisition Date"};
constexpr std::array<ExportColumn, 11> GcdColumns{{
    {"Issue ID", E::Column, column::GcdIssue},
    {"Series", E::Column, column::Comic},
    {"Issue Number", E::Column, column::Issue},
    {"Publisher", E::Column, column::Publisher},
    {"Key Date", E::Column, column::Date, F::KeyDate},
    {"Price", E::Column, column::CoverPrice, F::FirstPrice},
    {"Condition", E::Column, column::Condition, F::Grade},
    {"Acquisition Date", E::Column, column::PurchaseDate},
    {"Price Paid", E::Column, column::PurchasePrice},
    {"Location", E::Column, column::Storage},
    {"Signed", E::NoteLine, nullptr}, // yes or no, where the collection keeps a name
}};

// Field names of a comic-book collection, as TellicoReader gives them for headers.
constexpr std::array<const char*, 5> TellicoSignature{"pub_year", "pur_price", "pur_date", "gift",
                                                      "loaned"};
constexpr std::array<ExportColumn, 14> TellicoColumns{{
    {"series", E::Column, column::Comic},
    {"issue", E::Column, column::Issue},
    {"title", E::NoteLine, nullptr}, // the issue's story title, where series is the comic's
    {"publisher", E::Column, column::Publisher},
    {"pub_year", E::Column, column::Date},
    {"writer", E::Column, column::Story},
    {"artist", E::Column, column::Penciler},
    {"condition", E::Column, column::Condition, F::Grade},
    {"grade", E::Column, column::Condition, F::Grade},
    {"signed", E::NoteLine, nullptr}, // true or false, where the collection keeps a name
    {"pur_date", E::Column, column::PurchaseDate},
    {"pur_price", E::Column, column::PurchasePrice},
    {"comments", E::Column, column::Note},
    {"cover", E::Ignore, nullptr}, // an image inside the file, which the import cannot read
}};

constexpr std::array<KnownExport, 5> Exports{{
    {"CLZ Comics", ClzSignature, 3, ClzColumns},
    {"League of Comic Geeks", LocgSignature, 3, LocgColumns},
    {"ComicBase", ComicBaseSignature, 3, ComicBaseColumns},
    {"my.comics.org", GcdSignature, 3, GcdColumns},
    {"Tellico", TellicoSignature, 3, TellicoColumns},
}};

bool sameHeader(const QString& header, const char* known) {
    return header.trimmed().compare(QLatin1String(known), Qt::CaseInsensitive) == 0;
}

// A grade as the collection's notation reads it: a number where the text gives one ("Near
// Mint 9.4" is 9.4, finer than its name), else the names made into their abbreviations
// ("Very Fine/Near Mint" is VF/NM).
QString collectionGrade(const QString& cell) {
    const QString grade = cell.trimmed();
    if (conditionGradeIndex(grade))
        return grade;
    static const QRegularExpression named(QStringLiteral("^\\D*?\\s*(\\d{1,2}(?:\\.\\d)?)$"));
    if (const auto m = named.match(grade); m.hasMatch() && conditionGradeIndex(m.captured(1)))
        return m.captured(1);
    // The longer names first: "Very Fine" holds "Fine".
    static const std::array<std::pair<const char*, const char*>, 8> names{{{"near mint", "NM"},
                                                                           {"very fine", "VF"},
                                                                           {"very good", "VG"},
                                                                           {"mint", "M"},
                                                                           {"fine", "FN"},
                                                                           {"good", "GD"},
                                                                           {"fair", "FR"},
                                                                           {"poor", "PR"}}};
    QString abbreviated = grade;
    for (const auto& [name, abbreviation] : names)
        abbreviated.replace(QLatin1String(name), QLatin1String(abbreviation), Qt::CaseInsensitive);
    abbreviated.remove(QLatin1Char(' '));
    return conditionGradeIndex(abbreviated) ? abbreviated : grade;
}

QString converted(ExportForm form, const QString& cell) {
    switch (form) {
    case ExportForm::AsWritten:
        break;
    case ExportForm::Grade:
        return collectionGrade(cell);
    case ExportForm::LabelUnlessNumber: {
        QString issue = cell.trimmed();
        if (issue.startsWith(QLatin1Char('#')))
            issue = issue.mid(1).trimmed();
        bool number = false;
        issue.toDouble(&number);
        return number ? QString() : cell;
    }
    case ExportForm::FirstPrice:
        return cell.section(QLatin1Char(';'), 0, 0).trimmed();
    case ExportForm::KeyDate: {
        static const QRegularExpression unknown(QStringLiteral("^(\\d{4})-(\\d{2})-00$"));
        const auto m = unknown.match(cell.trimmed());
        if (!m.hasMatch())
            break;
        return m.captured(2) == QLatin1String("00") ? m.captured(1)
                                                    : m.captured(1) + u'-' + m.captured(2);
    }
    }
    return cell;
}

} // namespace

std::span<const KnownExport> knownExports() {
    return Exports;
}

const KnownExport* recognizeExport(const QStringList& headers) {
    const KnownExport* best = nullptr;
    qsizetype bestShown = 0;
    for (const KnownExport& known : Exports) {
        const qsizetype shown =
            std::count_if(known.signature.begin(), known.signature.end(), [&](const char* s) {
                return std::any_of(headers.begin(), headers.end(),
                                   [&](const QString& h) { return sameHeader(h, s); });
            });
        if (shown >= known.needed && shown > bestShown) {
            best = &known;
            bestShown = shown;
        }
    }
    return best;
}

QString recognizedText(const KnownExport& known) {
    return Tr::tr("Recognized: an export of %1").arg(QLatin1String(known.program));
}

QString exportValue(const KnownExport& known, const QString& header, const QString& column,
                    const QString& cell) {
    for (const ExportColumn& c : known.columns)
        if (c.form != ExportForm::AsWritten && c.target == ExportColumn::Column &&
            column == QLatin1String(c.column) && sameHeader(header, c.header))
            return converted(c.form, cell);
    return cell;
}

} // namespace pulpora
