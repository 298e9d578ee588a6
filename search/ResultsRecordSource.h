#pragma once

#include <QString>
#include <QVariantList>

namespace pulpora {

// A search as the results window runs it: the query text, with a placeholder where the
// pattern goes, and the pattern bound to it, so that what was typed never becomes SQL.
struct SearchQuery {
    QString text;
    QVariantList parameters;
    // What the user asked for, to be told with the comics found.
    QString fieldName;
    QString pattern;
};

// The search for every comic whose column of the search name matches the pattern, in
// title, issue and ID order; empty text when the name is none of the search names.
SearchQuery searchQuery(const QString& fieldName, const QString& pattern);

} // namespace pulpora
