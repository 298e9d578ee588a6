#include "data/collection/SearchField.h"

#include <array>

namespace pulpora {

namespace {
struct Field {
    const char* name;
    const char* reference;
    const char* index;
};
constexpr std::array<Field, 7> fields{{
    {"Comic Title", "Comic", "COMICS ByComic"},
    {"Series Title", "[Series Title]", "COMICS BySeries"},
    {"Publisher", "Publisher", "COMICS ByPublisher"},
    {"Inked By", "Inker", "COMICS ByInker"},
    {"Penciled By", "Penciler", "COMICS ByPenciler"},
    {"Written By", "Story", "COMICS ByWriter"},
    {"Condition", "Condition", "COMICS ByCondition"},
}};

const Field* find(const QString& name) {
    for (const Field& f : fields)
        if (name == QLatin1String(f.name))
            return &f;
    return nullptr;
}
} // namespace

const QStringList& searchFieldNames() {
    static const QStringList names = [] {
        QStringList list;
        for (const auto& f : fields)
            list << QString::fromLatin1(f.name);
        return list;
    }();
    return names;
}

QString searchFieldReference(const QString& name) {
    const Field* f = find(name);
    return f != nullptr ? QString::fromLatin1(f->reference) : QString();
}

QString searchFieldIndex(const QString& name) {
    const Field* f = find(name);
    return f != nullptr ? QString::fromLatin1(f->index) : QString();
}

} // namespace pulpora
