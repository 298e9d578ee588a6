#include "data/collection/CopyNames.h"

#include "data/collection/Columns.h"
#include "data/collection/Grades.h"
#include "data/engine/Sqlite.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace pulpora {

namespace {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(CopyNames)
};

QString text(const QVariant& value) {
    return value.isNull() ? QString() : value.toString().trimmed();
}

QString printingText(const QString& printing) {
    bool whole = false;
    const int number = printing.toInt(&whole);
    if (!whole || number < 1)
        return Tr::tr("printing %1").arg(printing);
    // 11th, 12th and 13th, though 1st, 2nd and 3rd.
    const int last = number % 100 >= 11 && number % 100 <= 13 ? 0 : number % 10;
    switch (last) {
    case 1:
        return Tr::tr("%1st printing").arg(number);
    case 2:
        return Tr::tr("%1nd printing").arg(number);
    case 3:
        return Tr::tr("%1rd printing").arg(number);
    default:
        return Tr::tr("%1th printing").arg(number);
    }
}

} // namespace

void BestGrade::add(const QString& grader, const QString& condition) {
    const std::optional<qsizetype> rank = conditionGradeIndex(condition, grader);
    if (rank && (!rank_ || *rank < *rank_)) {
        rank_ = rank;
        text_ = gradeText(grader, condition);
    }
}

void BestGrade::add(const BestGrade& other) {
    if (other.rank_ && (!rank_ || *other.rank_ < *rank_)) {
        rank_ = other.rank_;
        text_ = other.text_;
    }
}

QString copiesText(qint64 copies) {
    return Tr::tr("%n copies", nullptr, int(copies));
}

QString gradeText(const QString& grader, const QString& condition) {
    if (grader.isEmpty() || condition.startsWith(grader, Qt::CaseInsensitive))
        return condition;
    return condition.isEmpty() ? grader : grader + QLatin1Char(' ') + condition;
}

CopyDetails CopyDetails::fromValues(const std::function<QVariant(const char* column)>& value) {
    CopyDetails copy;
    const QVariant id = value(column::Id);
    copy.id = id.isNull() ? -1 : id.toLongLong();
    copy.title = value(column::Comic);
    copy.volume = value(column::Volume);
    copy.issue = value(column::Issue);
    copy.issueLabel = value(column::IssueLabel);
    copy.variant = text(value(column::Variant));
    copy.printing = text(value(column::Printing));
    copy.grade = gradeText(text(value(column::Grader)), text(value(column::Condition)));
    return copy;
}

CopyDetails CopyDetails::fromRow(const QStringList& columns, const QVariantList& values) {
    return fromValues([&](const char* column) {
        const qsizetype i = columns.indexOf(QLatin1String(column), 0);
        return i >= 0 && i < values.size() ? values[i] : QVariant();
    });
}

QString copyName(const CopyDetails& copy, std::span<const CopyDetails> others) {
    const QString label = text(copy.issueLabel);
    const QString name = QStringList{text(copy.title), label.isEmpty() ? text(copy.issue) : label}
                             .join(QLatin1Char(' '))
                             .trimmed();
    // A detail tells the copy apart when some other copy has it otherwise; one all copies
    // share, or this one has not, says nothing.
    QStringList details;
    const auto tell = [&](QString CopyDetails::*detail, const QString& shown) {
        const QString& own = copy.*detail;
        if (!own.isEmpty() &&
            std::any_of(others.begin(), others.end(), [&](const CopyDetails& other) {
                return (other.*detail).compare(own, Qt::CaseInsensitive) != 0;
            }))
            details << shown;
    };
    tell(&CopyDetails::variant, Tr::tr("variant %1").arg(copy.variant));
    tell(&CopyDetails::printing, printingText(copy.printing));
    tell(&CopyDetails::grade, copy.grade);
    return details.isEmpty()
               ? name
               : QStringLiteral("%1 (%2)").arg(name, details.join(QLatin1String(", ")));
}

QString copyName(const Database& db, const CopyDetails& copy) {
    using namespace column;
    Statement query = db.prepare(
        QStringLiteral("SELECT %1, %2, %3, %4, %5 FROM %6 WHERE %7 IS ? AND %8 IS ? AND %9 IS ? "
                       "AND %10 IS ? AND %1 IS NOT ?")
            .arg(quoteIdentifier(QLatin1String(Id)), quoteIdentifier(QLatin1String(Variant)),
                 quoteIdentifier(QLatin1String(Printing)), quoteIdentifier(QLatin1String(Grader)),
                 quoteIdentifier(QLatin1String(Condition)),
                 quoteIdentifier(QLatin1String(ComicsTable)), quoteIdentifier(QLatin1String(Comic)),
                 quoteIdentifier(QLatin1String(Volume)), quoteIdentifier(QLatin1String(Issue)))
            .arg(quoteIdentifier(QLatin1String(IssueLabel)))
            .toStdString());
    query.bindAll({copy.title, copy.volume, copy.issue, copy.issueLabel, copy.id});
    std::vector<CopyDetails> others;
    while (query.step()) {
        CopyDetails other;
        other.id = query.int64(0);
        other.variant = text(query.value(1));
        other.printing = text(query.value(2));
        other.grade = gradeText(text(query.value(3)), text(query.value(4)));
        others.push_back(std::move(other));
    }
    return copyName(copy, others);
}

} // namespace pulpora
