#include "data/gcd/GcdSeries.h"

#include "data/collection/Columns.h"
#include "data/collection/CopyNames.h"
#include "data/collection/IssueLabel.h"

#include <QHash>

namespace pulpora {

namespace {

// An issue told by its number and variant, as a comic without a GCD ID is matched.
QString issueKey(const QVariant& number, const QString& variant) {
    return number.toString() + QLatin1Char('\n') + variant.toCaseFolded();
}

struct Held {
    int copies = 0;
    BestGrade grade;

    void add(const QString& grader, const QString& condition) {
        ++copies;
        grade.add(grader, condition);
    }
};

} // namespace

QList<SeriesEntry> seriesAtAGlance(const Database& collection, const QString& seriesName,
                                   const QList<GcdSeriesIssue>& issues) {
    QHash<qint64, Held> byId;
    QHash<QString, Held> byNumber;
    Statement comics = collection.prepare(
        QStringLiteral("SELECT \"%1\", Issue, Variant, Grader, Condition FROM COMICS WHERE "
                       "Comic = ? COLLATE NOCASE")
            .arg(QLatin1String(column::GcdIssue))
            .toStdString());
    comics.bind(1, seriesName);
    while (comics.step()) {
        const QString grader = comics.value(3).toString();
        const QString condition = comics.value(4).toString();
        if (!comics.value(0).isNull())
            byId[comics.int64(0)].add(grader, condition);
        else
            byNumber[issueKey(comics.value(1), comics.value(2).toString())].add(grader, condition);
    }
    QList<SeriesEntry> entries;
    for (const GcdSeriesIssue& issue : issues) {
        Held held = byId.value(issue.issueId);
        const Held& typed =
            byNumber.value(issueKey(readIssueLabel(issue.number).issue, issue.variant));
        held.copies += typed.copies;
        held.grade.add(typed.grade);
        entries << SeriesEntry{issue, held.copies, held.grade.text()};
    }
    return entries;
}

} // namespace pulpora
