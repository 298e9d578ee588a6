#pragma once

#include "data/gcd/GcdLookup.h"

#include <QList>
#include <QString>

namespace pulpora {

// An issue of a GCD series with what the collection holds of it.
struct SeriesEntry {
    GcdSeriesIssue issue;
    int copies = 0;
    QString bestGrade; // as the collector reads it ("CGC 9.8"); empty with no grade
};

// Every issue of the series `seriesName` in the series' order, with the collection's copies
// of each: a comic of that title (letter case aside) counts for the issue whose GCD ID it
// keeps, else for the issue of its number and variant. Throws DbError.
QList<SeriesEntry> seriesAtAGlance(const Database& collection, const QString& seriesName,
                                   const QList<GcdSeriesIssue>& issues);

} // namespace pulpora
