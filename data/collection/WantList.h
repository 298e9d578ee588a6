#pragma once

#include "data/collection/History.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>

#include <optional>

namespace pulpora {

class Database;

// The want list's table, its saved order, and its columns.
inline constexpr const char* WantTable = "WantList";
inline constexpr const char* WantQ = "WantQ";
// As the file names them; a grid heads them in the collector's language (fieldHeading).
namespace want {
inline constexpr const char* Title = QT_TRANSLATE_NOOP("Columns", "Title");
inline constexpr const char* Volume = QT_TRANSLATE_NOOP("Columns", "Volume");
inline constexpr const char* Issues = QT_TRANSLATE_NOOP("Columns", "Issues");
inline constexpr const char* Variant = QT_TRANSLATE_NOOP("Columns", "Variant");
inline constexpr const char* Grade = QT_TRANSLATE_NOOP("Columns", "Wanted Grade");
inline constexpr const char* TopPrice = QT_TRANSLATE_NOOP("Columns", "Top Price");
inline constexpr const char* Note = QT_TRANSLATE_NOOP("Columns", "Note");
inline constexpr const char* Added = QT_TRANSLATE_NOOP("Columns", "Date Added");
inline constexpr const char* Found = QT_TRANSLATE_NOOP("Columns", "Found");
} // namespace want

// The columns an entry is written and read by, in the table's order, ID left out.
QStringList wantColumns();

// The issues an entry asks for: one number ("12"), a range ("1-50"), or every issue when
// the text is empty. None for any other text, which then names one issue as it is printed.
struct IssueRange {
    double first = 0;
    double last = 0;
    bool contains(double issue) const { return issue >= first && issue <= last; }
};
std::optional<IssueRange> readIssueRange(QStringView issues);

// An entry not yet found that a comic added since `afterId` matches: the same title, the
// volume and variant where the entry gives them, and an issue it asks for.
struct WantMatch {
    qint64 wantId = 0;
    qint64 comicId = 0;
    QString entry; // the entry as the collector knows it ("Batman 1-50")
};
QList<WantMatch> wantsMatchedBy(const Database& db, qint64 afterId);
qint64 lastComicId(const Database& db);

// Marks the entries found on `date`, in one transaction: one step of history for them all.
HistoryStep markWantsFound(const Database& db, const QList<qint64>& wantIds, const QDate& date);

// Adds an entry for each of `issues` of a series, in one transaction; the step takes them
// back. Nothing is added, and the step is empty, when `issues` is.
HistoryStep addToWantList(const Database& db, const QString& title, const QVariant& volume,
                          const QStringList& issues);

// The whole issue numbers from the first to the last that the comics of a series (its title,
// and its volume or none) have, that none of them has, in order.
QStringList missingIssues(const Database& db, const QString& title, const QVariant& volume);
// The issues of `listed` (a series' issues as the Grand Comics Database numbers them) that
// no comic of the series has, by its issue as printed or its number.
QStringList unownedIssues(const Database& db, const QString& title, const QVariant& volume,
                          const QStringList& listed);

} // namespace pulpora
