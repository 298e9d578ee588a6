#include "data/collection/Checklist.h"

#include "data/collection/Grades.h"
#include "data/engine/Sqlite.h"

#include <QCoreApplication>

#include <sqlite3.h>

namespace pulpora {

namespace {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Checklist)
};

QString literal(const QString& text) {
    return u'\'' + QString(text).replace(u'\'', QLatin1String("''")) + u'\'';
}

QString argText(sqlite3_value* value) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text == nullptr ? QString() : QString::fromUtf8(text);
}

// The grade's place among the conditions, best first; null for a text that is no grade.
void gradeRank(sqlite3_context* context, int, sqlite3_value** args) {
    const std::optional<qsizetype> rank = conditionGradeIndex(argText(args[0]), argText(args[1]));
    if (rank)
        sqlite3_result_int64(context, *rank);
    else
        sqlite3_result_null(context);
}

} // namespace

QString programRecordSource(const QString& name) {
    if (name.compare(QLatin1String(ChecklistSource), Qt::CaseInsensitive) != 0)
        return {};
    // The series' name carries its volume, so that a report may group by it alone.
    const QString series =
        QStringLiteral("\"Comic\" || CASE WHEN \"Volume\" IS NULL THEN '' ELSE %1 || \"Volume\" "
                       "|| %2 END COLLATE NOCASE")
            .arg(literal(Tr::tr(" (vol. ")), literal(Tr::tr(")")));
    // Owned issues are read from the comics once, grouped; the missing ones are the numbers
    // of each series' range that the title order's index does not find.
    return QStringLiteral(
               "WITH RECURSIVE owned AS (SELECT \"Comic\", \"Volume\", \"Issue\", "
               "SUM(CASE WHEN \"Copies\" >= 1 THEN \"Copies\" ELSE 1 END) AS \"Copies\", "
               "MIN(pulpora_grade(\"Condition\", \"Grader\")) AS \"Rank\", "
               "\"Condition\" AS \"Best Grade\" FROM COMICS "
               "WHERE typeof(\"Issue\") IN ('integer', 'real') "
               "GROUP BY \"Comic\", \"Volume\", \"Issue\"), "
               "numbers (\"Comic\", \"Volume\", \"Issue\", \"Last\") AS ("
               "SELECT \"Comic\", \"Volume\", MIN(\"Issue\"), MAX(\"Issue\") FROM owned "
               "WHERE \"Issue\" = CAST(\"Issue\" AS INTEGER) GROUP BY \"Comic\", \"Volume\" "
               "UNION ALL SELECT \"Comic\", \"Volume\", \"Issue\" + 1, \"Last\" FROM numbers "
               "WHERE \"Issue\" < \"Last\") "
               "SELECT %1 AS \"Series\", \"Comic\", \"Volume\", \"Issue\", \"Copies\", "
               "\"Best Grade\", %2 AS \"Status\" FROM owned "
               "UNION ALL SELECT %1, \"Comic\", \"Volume\", \"Issue\", NULL, NULL, %3 "
               "FROM numbers n WHERE NOT EXISTS (SELECT 1 FROM COMICS c WHERE "
               "c.\"Comic\" = n.\"Comic\" AND c.\"Volume\" IS n.\"Volume\" AND "
               "c.\"Issue\" = n.\"Issue\")")
        .arg(series, literal(Tr::tr("Owned")), literal(Tr::tr("Missing")));
}

void addProgramFunctions(const Database& db) {
    sqlite3_create_function(db.handle(), "pulpora_grade", 2,
                            SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                            gradeRank, nullptr, nullptr);
}

} // namespace pulpora
