#pragma once

#include <QList>
#include <QString>

namespace pulpora {

// The comics of one group of a breakdown, their current value and what was paid for them.
struct StatisticsGroup {
    QString name;
    qint64 comics = 0;
    double currentValue = 0;
    double paid = 0;
};

// What the collection holds and what it is worth, and where: by publisher, by condition
// grade and by decade of issue date; and what the want list still asks for.
struct CollectionStatistics {
    qint64 comics = 0;
    qint64 issues = 0;        // comics of one title, volume, issue and issue label are one issue
    qint64 copies = 0;        // a comic whose number of copies is not given counts as one
    double purchasePrice = 0; // what the collector paid
    double coverPrice = 0;
    double nearMintValue = 0;
    double currentValue = 0;
    qint64 wanted = 0;                  // want list entries not found yet
    double wantedTopPrice = 0;          // the most the collector would pay for them all
    QList<StatisticsGroup> byPublisher; // the twelve with the most comics, then "Other"
    QList<StatisticsGroup> byGrade;     // the nine grades, best first, then "Other"
    QList<StatisticsGroup> byDecade;    // oldest first, then comics with no date
};

inline constexpr int TopPublishers = 12;

// Reads the statistics of a collection file on read-only connections of their own, the
// breakdowns side by side; safe to call from any thread. Throws DbError.
CollectionStatistics computeStatistics(const QString& path);

} // namespace pulpora
