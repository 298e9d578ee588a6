#include "data/gcd/GcdSeries.h"

#include "data/collection/Columns.h"
#include "data/collection/CopyNames.h"
#include "data/collection/Grades.h"
#include "data/collection/IssueLabel.h"

#include <QHash>

#include <optional>

namespace pulpora {

namespace {

// An issue told by its number and variant, as a comic without a GCD ID is matched.
QString issueKey(const QVariant& number, const QString& variant) {
    return number.toString() + QLatin1Char('\n') + variant.toCaseFolded();
}

struct Held {
    int copies = 0;
    std::optional<qsizetype> grade;
    QString gradeText;

    void add(const QString& grader, const QString& condition) {
        ++copies;
        const std::optional<qsizetype> g = conditionGradeIndex(condition, grader);
        if (g && (!grade || *g < *grade)) {
            grade = g;
            gradeText = pulpora::gradeText(grader, condition);
        }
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
        if (typed.grade && (!held.grade || *typed.grade < *held.grade))
            held.gradeText = typed.gradeText;
        entries << SeriesEntry{issue, held.copies, held.gradeText};
    }
    return entries;
}

} // namespace pulpora
