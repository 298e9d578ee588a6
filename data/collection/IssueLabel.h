#pragma once

#include <QString>
#include <QVariant>

namespace pulpora {

// An issue as printed ("FC 259", "V1#2", "1B"), read as collectors mean it: the number it
// sorts by, and the volume and cover variant it names. Each is null or empty when the
// label does not give it.
struct PrintedIssue {
    QVariant issue;  // a whole number as qlonglong, any other as double
    QVariant volume; // qlonglong
    QString variant;
};

PrintedIssue readIssueLabel(const QString& label);

} // namespace pulpora
