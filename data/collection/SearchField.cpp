#include "data/collection/SearchField.h"

#include <QCoreApplication>

#include <array>

namespace pulpora {

namespace {
struct Field {
    const char* name; // in English; shown and typed in the collector's language
    const char* reference;
    const char* index; // nullptr for a column no order begins with
};
// The seven that quick find offers too, then what tells one copy from another.
constexpr qsizetype QuickFindFields = 7;
constexpr std::array<Field, 19> fields{{
    {QT_TRANSLATE_NOOP("SearchField", "Comic Title"), "Comic", "COMICS ByComic"},
    {QT_TRANSLATE_NOOP("SearchField", "Series Title"), "[Series Title]", "COMICS BySeries"},
    {QT_TRANSLATE_NOOP("SearchField", "Publisher"), "Publisher", "COMICS ByPublisher"},
    {QT_TRANSLATE_NOOP("SearchField", "Inked By"), "Inker", "COMICS ByInker"},
    {QT_TRANSLATE_NOOP("SearchField", "Penciled By"), "Penciler", "COMICS ByPenciler"},
    {QT_TRANSLATE_NOOP("SearchField", "Written By"), "Story", "COMICS ByWriter"},
    {QT_TRANSLATE_NOOP("SearchField", "Condition"), "Condition", "COMICS ByCondition"},
    {QT_TRANSLATE_NOOP("SearchField", "Volume"), "Volume", nullptr},
    {QT_TRANSLATE_NOOP("SearchField", "Issue Label"), "[Issue Label]", nullptr},
    {QT_TRANSLATE_NOOP("SearchField", "Variant"), "Variant", nullptr},
    {QT_TRANSLATE_NOOP("SearchField", "Printing"), "Printing", nullptr},
    {QT_TRANSLATE_NOOP("SearchField", "Barcode"), "Barcode", nullptr},
    {QT_TRANSLATE_NOOP("SearchField", "ISBN"), "ISBN", nullptr},
    {QT_TRANSLATE_NOOP("SearchField", "Grader"), "Grader", nullptr},
    {QT_TRANSLATE_NOOP("SearchField", "Certificate"), "Certificate", nullptr},
    {QT_TRANSLATE_NOOP("SearchField", "Purchase Date"), "[Purchase Date]", nullptr},
    {QT_TRANSLATE_NOOP("SearchField", "Seller"), "Seller", nullptr},
    {QT_TRANSLATE_NOOP("SearchField", "Storage"), "Storage", nullptr},
    {QT_TRANSLATE_NOOP("SearchField", "Signed"), "Signed", nullptr},
}};

QString shownName(const Field& f) {
    return QCoreApplication::translate("SearchField", f.name);
}

QStringList namesOf(qsizetype count) {
    QStringList list;
    for (qsizetype i = 0; i < count; ++i)
        list << shownName(fields[size_t(i)]);
    return list;
}

// The English name is understood in every language.
const Field* find(const QString& name) {
    for (const Field& f : fields)
        if (name == shownName(f) || name == QLatin1String(f.name))
            return &f;
    return nullptr;
}
} // namespace

QStringList searchFieldNames() {
    return namesOf(QuickFindFields);
}

QStringList advancedSearchFieldNames() {
    return namesOf(qsizetype(fields.size()));
}

QString searchFieldReference(const QString& name) {
    const Field* f = find(name);
    return f != nullptr ? QString::fromLatin1(f->reference) : QString();
}

QString searchFieldIndex(const QString& name) {
    const Field* f = find(name);
    return f != nullptr && f->index != nullptr ? QString::fromLatin1(f->index) : QString();
}

} // namespace pulpora
