#include "data/SearchField.h"

#include <array>
#include <utility>

namespace pulpora {

namespace {
constexpr std::array<std::pair<const char*, const char*>, 7> fields{{
    {"Comic Title", "Comic"},
    {"Series Title", "[Series Title]"},
    {"Publisher", "Publisher"},
    {"Inked By", "Inker"},
    {"Penciled By", "Penciler"},
    {"Written By", "Story"},
    {"Condition", "Condition"},
}};
} // namespace

const QStringList& searchFieldNames() {
    static const QStringList names = [] {
        QStringList list;
        for (const auto& f : fields)
            list << QString::fromLatin1(f.first);
        return list;
    }();
    return names;
}

QString SearchField(const QString& name) {
    for (const auto& f : fields)
        if (name == QLatin1String(f.first))
            return QString::fromLatin1(f.second);
    return {};
}

} // namespace pulpora
