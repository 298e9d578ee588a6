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
    // Owned issues are read from the comics once, grouped, each series under one spelling of
    // its title; the best grade is the condition of the copy of lowest rank. Between two
    // whole numbers owned, the numbers missing are one row, a range, so that a series of
    // hundreds of issues takes a line for each issue owned and each gap.
    return QStringLiteral(
               "WITH owned AS (SELECT MIN(\"Comic\" COLLATE BINARY) AS \"Comic\", "
               "\"Volume\", \"Issue\", "
               "SUM(CASE WHEN \"Copies\" >= 1 THEN \"Copies\" ELSE 1 END) AS \"Copies\", "
               "substr(MIN((100 + pulpora_grade(\"Condition\", \"Grader\")) || \"Condition\"), 4) "
               "AS \"Best Grade\" FROM COMICS "
               "WHERE typeof(\"Issue\") IN ('integer', 'real') "
               "GROUP BY \"Comic\", \"Volume\", \"Issue\"), "
               "whole AS (SELECT \"Comic\", \"Volume\", CAST(\"Issue\" AS INTEGER) AS \"Issue\", "
               "LAG(CAST(\"Issue\" AS INTEGER)) OVER (PARTITION BY \"Comic\", \"Volume\" "
               "ORDER BY \"Issue\") AS \"Previous\" FROM owned "
               "WHERE \"Issue\" = CAST(\"Issue\" AS INTEGER)) "
               "SELECT %1 AS \"Series\", \"Comic\", \"Volume\", \"Issue\", "
               "CASE WHEN \"Issue\" = CAST(\"Issue\" AS INTEGER) THEN CAST(\"Issue\" AS INTEGER) "
               "ELSE \"Issue\" END AS \"Issues\", \"Copies\", \"Best Grade\", "
               "%2 AS \"Status\" FROM owned "
               "UNION ALL SELECT %1, \"Comic\", \"Volume\", \"Previous\" + 1, "
               "CASE WHEN \"Issue\" - \"Previous\" = 2 THEN \"Previous\" + 1 "
               "ELSE (\"Previous\" + 1) || '-' || (\"Issue\" - 1) END, NULL, NULL, %3 "
               "FROM whole WHERE \"Issue\" - \"Previous\" > 1")
        .arg(series, literal(Tr::tr("Owned")), literal(Tr::tr("Missing")));
}

void addProgramFunctions(const Database& db) {
    sqlite3_create_function(db.handle(), "pulpora_grade", 2,
                            SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                            gradeRank, nullptr, nullptr);
}

} // namespace pulpora
