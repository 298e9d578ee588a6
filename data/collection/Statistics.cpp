#include "data/collection/Statistics.h"

#include "data/collection/Columns.h"
#include "data/collection/Grades.h"
#include "data/engine/Sqlite.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <future>
#include <vector>

namespace pulpora {

namespace {
// The messages of this file, translatable like the windows'.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Statistics)
};

struct Row {
    QVariant key;
    StatisticsGroup group;
};

Database openForReading(const QString& path) {
    Database db(path, Database::Mode::ReadOnly);
    // Each breakdown sorts the whole table; helper threads halve the time of that sort.
    db.exec("PRAGMA threads = 2");
    return db;
}

// Rows of (key, comics, current value, paid). The sums need every comic's value, which no
// index holds: a scan of the table with one sort beats walking an order's index with a
// look-up of each comic by several times, so the table is read as it lies.
std::vector<Row> groupRows(const QString& path, const char* key) {
    const Database db = openForReading(path);
    Statement query = db.prepare(QStringLiteral("SELECT %1, COUNT(*), TOTAL(\"Current Value\"), "
                                                "TOTAL(\"Purchase Price\") "
                                                "FROM COMICS NOT INDEXED GROUP BY 1")
                                     .arg(QLatin1String(key))
                                     .toStdString());
    std::vector<Row> rows;
    while (query.step())
        rows.push_back(
            {query.value(0),
             {{}, query.int64(1), query.value(2).toDouble(), query.value(3).toDouble()}});
    return rows;
}

void add(StatisticsGroup& to, const StatisticsGroup& from) {
    to.comics += from.comics;
    to.currentValue += from.currentValue;
    to.paid += from.paid;
}

// Groups by name, letter case aside, so that names the engine tells apart (" DC" and "DC")
// are still one group, and every name is shown once.
class NamedGroups {
public:
    void add(const StatisticsGroup& group) {
        const QString key = group.name.toCaseFolded();
        const auto found = places_.constFind(key);
        if (found != places_.constEnd()) {
            pulpora::add(groups_[*found], group);
            return;
        }
        places_.insert(key, groups_.size());
        groups_ << group;
    }
    QList<StatisticsGroup> take() { return std::move(groups_); }

private:
    QList<StatisticsGroup> groups_;
    QHash<QString, qsizetype> places_;
};

QList<StatisticsGroup> byPublisher(const QString& path) {
    // Letter case aside, as the column compares; no publisher and an empty one are one group.
    std::vector<Row> rows = groupRows(path, "\"Publisher\"");
    NamedGroups named;
    for (Row& row : rows) {
        const QString name = row.key.toString().trimmed();
        row.group.name = name.isEmpty() ? Tr::tr("No publisher") : name;
        named.add(row.group);
    }
    QList<StatisticsGroup> groups = named.take();
    std::stable_sort(
        groups.begin(), groups.end(),
        [](const StatisticsGroup& a, const StatisticsGroup& b) { return a.comics > b.comics; });
    if (groups.size() > TopPublishers) {
        StatisticsGroup other{Tr::tr("Other"), 0, 0, 0};
        for (qsizetype i = TopPublishers; i < groups.size(); ++i)
            add(other, groups[i]);
        groups.resize(TopPublishers);
        NamedGroups top; // a publisher of that name takes the rest in
        for (const StatisticsGroup& group : groups)
            top.add(group);
        top.add(other);
        groups = top.take();
    }
    return groups;
}

QList<StatisticsGroup> byGrade(const QString& path) {
    // Grouped as typed, letter case included, so that the grades decide what text means.
    const std::vector<Row> rows = groupRows(path, "\"Condition\" COLLATE BINARY");
    QList<StatisticsGroup> groups;
    for (const QString& grade : conditionGrades())
        groups << StatisticsGroup{shownGrade(grade), 0, 0, 0};
    StatisticsGroup other{Tr::tr("Other"), 0, 0, 0};
    for (const Row& row : rows) {
        // The grade the typed condition stands for ("VF/NM", "CGC 9.4"), as the estimate reads it.
        const std::optional<qsizetype> grade = conditionGradeIndex(row.key.toString());
        add(grade ? groups[*grade] : other, row.group);
    }
    if (other.comics > 0)
        groups << other;
    return groups;
}

QList<StatisticsGroup> byDecade(const QString& path) {
    // Dates are ISO text, so the first three digits are the decade and sort as it does.
    const std::vector<Row> rows = groupRows(path, "substr(\"Date\", 1, 3)");
    QList<StatisticsGroup> groups;
    StatisticsGroup none{Tr::tr("No date"), 0, 0, 0};
    for (Row row : rows) {
        const QString key = row.key.toString();
        if (key.size() != 3 ||
            !std::all_of(key.begin(), key.end(), [](QChar c) { return c.isDigit(); })) {
            add(none, row.group);
            continue;
        }
        row.group.name = Tr::tr("%1s").arg(key + QLatin1Char('0'));
        groups << row.group;
    }
    if (none.comics > 0)
        groups << none;
    return groups;
}

qint64 issueCount(const QString& path) {
    const Database db = openForReading(path);
    return db
        .scalar("SELECT COUNT(*) FROM (SELECT 1 FROM COMICS GROUP BY \"Comic\", \"Volume\", "
                "\"Issue\", \"Issue Label\")")
        .toLongLong();
}

} // namespace

CollectionStatistics computeStatistics(const QString& path) {
    auto publishers = std::async(std::launch::async, byPublisher, path);
    auto grades = std::async(std::launch::async, byGrade, path);
    auto decades = std::async(std::launch::async, byDecade, path);
    auto issues = std::async(std::launch::async, issueCount, path);
    CollectionStatistics s;
    {
        const Database db = openForReading(path);
        Statement totals = db.prepare(
            "SELECT COUNT(*), TOTAL(COALESCE(\"Copies\", 1)), TOTAL(\"Purchase Price\"), "
            "TOTAL(\"Cover Price\"), TOTAL(\"Mint Value\"), TOTAL(\"Current Value\") "
            "FROM COMICS");
        totals.step();
        s.comics = totals.int64(0);
        s.copies = std::llround(totals.value(1).toDouble());
        s.purchasePrice = totals.value(2).toDouble();
        s.coverPrice = totals.value(3).toDouble();
        s.nearMintValue = totals.value(4).toDouble();
        s.currentValue = totals.value(5).toDouble();
        // A collection of a version before the want list has none.
        if (db.scalar("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'WantList'")
                .isValid()) {
            Statement wanted = db.prepare("SELECT COUNT(*), TOTAL(\"Top Price\") FROM WantList "
                                          "WHERE IFNULL(\"Found\", '') = ''");
            wanted.step();
            s.wanted = wanted.int64(0);
            s.wantedTopPrice = wanted.value(1).toDouble();
        }
    }
    s.byPublisher = publishers.get();
    s.byGrade = grades.get();
    s.byDecade = decades.get();
    s.issues = issues.get();
    return s;
}

} // namespace pulpora
