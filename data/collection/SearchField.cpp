#include "data/collection/SearchField.h"

#include <array>

namespace pulpora {

namespace {
struct Field {
    const char* name;
    const char* reference;
    const char* index; // nullptr for a column no order begins with
};
// The seven that quick find offers too, then what tells one copy from another.
constexpr qsizetype QuickFindFields = 7;
constexpr std::array<Field, 19> fields{{
    {"Comic Title", "Comic", "COMICS ByComic"},
    {"Series Title", "[Series Title]", "COMICS BySeries"},
    {"Publisher", "Publisher", "COMICS ByPublisher"},
    {"Inked By", "Inker", "COMICS ByInker"},
    {"Penciled By", "Penciler", "COMICS ByPenciler"},
    {"Written By", "Story", "COMICS ByWriter"},
    {"Condition", "Condition", "COMICS ByCondition"},
    {"Volume", "Volume", nullptr},
    {"Issue Label", "[Issue Label]", nullptr},
    {"Variant", "Variant", nullptr},
    {"Printing", "Printing", nullptr},
    {"Barcode", "Barcode", nullptr},
    {"ISBN", "ISBN", nullptr},
    {"Grader", "Grader", nullptr},
    {"Certificate", "Certificate", nullptr},
    {"Purchase Date", "[Purchase Date]", nullptr},
    {"Seller", "Seller", nullptr},
    {"Storage", "Storage", nullptr},
    {"Signed", "Signed", nullptr},
}};

QStringList namesOf(qsizetype count) {
    QStringList list;
    for (qsizetype i = 0; i < count; ++i)
        list << QString::fromLatin1(fields[size_t(i)].name);
    return list;
}

const Field* find(const QString& name) {
    for (const Field& f : fields)
        if (name == QLatin1String(f.name))
            return &f;
    return nullptr;
}
} // namespace

const QStringList& searchFieldNames() {
    static const QStringList names = namesOf(QuickFindFields);
    return names;
}

const QStringList& advancedSearchFieldNames() {
    static const QStringList names = namesOf(qsizetype(fields.size()));
    return names;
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
