#pragma once

// A row of a file as the import will store it, with what is worth telling of it.

#include <QAnyStringView>
#include <QList>
#include <QString>
#include <QVariant>

namespace pulpora {

// Something about one row of the file worth telling the collector.
struct ImportNote {
    qint64 row = 0; // the row in the file as a spreadsheet numbers it (the header is row 1)
    QString column; // the file's header, or empty for the whole row
    QString value;  // the cell as the file holds it
    QString note;
};

struct ColumnValue {
    QString column;       // its name in COMICS
    QVariant value;       // in storage form: dates as ISO text, amounts rounded
    qsizetype place = -1; // its place among the columns of COMICS, where already known
};

// One row as it will be stored: a value for each column of COMICS that it sets.
struct ConvertedRow {
    QList<ColumnValue> values; // each column once, in the order the file gave them
    bool sets(QAnyStringView column) const;
    QVariant value(QAnyStringView column) const; // null for a column the row does not set
    QList<ImportNote> notes;
    bool issueKept = false;     // an issue that is not a plain number went to Issue Label
    bool dateCompleted = false; // a month or year alone was given a day
    QString title() const;
    QVariant issue() const;
    QString keptIssue; // the issue text when it went to Issue Label
    QString coverFile; // the cell of the cover's column, as the file holds it
};

} // namespace pulpora
