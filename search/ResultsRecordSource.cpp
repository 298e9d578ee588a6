#include "search/ResultsRecordSource.h"

#include "data/collection/SearchField.h"
#include "data/engine/Sqlite.h"

namespace pulpora {

SearchQuery searchQuery(const QString& fieldName, const QString& pattern) {
    const QString reference = searchFieldReference(fieldName);
    if (reference.isEmpty())
        return {};
    // No index can serve the pattern, so left to itself the engine walks the title order
    // and reads every comic; the searched column's own index holds the title and issue
    // too, so only the matches are read and sorted. A column without one is read in the
    // table's order, which is cheaper than the title order's leaps about the file.
    const QString index = searchFieldIndex(fieldName);
    SearchQuery query;
    query.text = QStringLiteral("SELECT * FROM COMICS %1 WHERE COMICS.%2 LIKE ? "
                                "ORDER BY Comic, Issue, ID;")
                     .arg(index.isEmpty() ? QStringLiteral("NOT INDEXED")
                                          : QStringLiteral("INDEXED BY ") + quoteIdentifier(index),
                          reference);
    query.parameters = {pattern};
    query.fieldName = fieldName;
    query.pattern = pattern;
    return query;
}

} // namespace pulpora
