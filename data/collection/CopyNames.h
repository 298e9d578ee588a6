#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <optional>
#include <span>

namespace pulpora {

class Database;

// One copy of an issue: the issue it is a copy of (title, volume, issue and issue label),
// and what may tell it from the other copies.
struct CopyDetails {
    qint64 id = -1; // -1 for a comic not yet in the file
    QVariant title;
    QVariant volume;
    QVariant issue;
    QVariant issueLabel;
    QString variant;
    QString printing;
    QString grade; // the grader's name with the condition: "CGC 9.8"

    // From a row of COMICS (its columns and values, as a history step holds them), or from
    // a value for each column's name; a column that is not there reads as empty.
    static CopyDetails fromRow(const QStringList& columns, const QVariantList& values);
    static CopyDetails fromValues(const std::function<QVariant(const char* column)>& value);
};

// A copy's grade as the collector reads it: the grader's name with the condition ("CGC
// 9.8"), the name not said twice where the condition starts with it.
QString gradeText(const QString& grader, const QString& condition);

// The best grade among copies: that of the best condition that stands for a grade, as
// gradeText() shows it; empty while no copy's condition stands for one.
class BestGrade {
public:
    void add(const QString& grader, const QString& condition);
    void add(const BestGrade& other);
    const QString& text() const { return text_; }

private:
    std::optional<qsizetype> rank_;
    QString text_;
};

// How many copies there are, as a list shows it: "1 copy", "5 copies".
QString copiesText(qint64 copies);

// The name a collector knows a copy by: its title and issue as printed (the issue number
// where it has no label), then its variant, printing and grade where they tell it from
// `others`, the other copies of the issue: "Amazing Spider-Man 1 (variant B, 2nd
// printing, CGC 9.8)".
QString copyName(const CopyDetails& copy, std::span<const CopyDetails> others);
// The same, with the other copies of the issue read from `db`. Throws DbError.
QString copyName(const Database& db, const CopyDetails& copy);

} // namespace pulpora
