#pragma once

#include "data/collection/Formats.h"
#include "data/engine/Sqlite.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>

namespace pulpora {

// One issue of the GCD that a look-up offers.
struct GcdCandidate {
    qint64 issueId = 0;
    qint64 seriesId = 0;
    QString series;
    QString years; // "1963-1998", "1962", "1999-" while it runs
    QString publisher;
    QString number; // as the GCD writes it: "15", "1/2", "[nn]"
    QString volume;
    QString variant;
    QString keyDate; // "1962-08-00": the GCD writes 00 for a month or day it does not know
    QString price;   // "0.12 USD; 0.15 CAD"
};

// What a chosen issue gives the comic's boxes; an empty text or null value gives nothing.
struct GcdFill {
    qint64 issueId = 0;
    QString comic;
    QVariant issue;     // the number the comic sorts by
    QString issueLabel; // the issue as printed, where it is not a plain number
    QVariant volume;
    QString variant;
    QString publisher;
    QDate date;          // the key date; an unknown month or day is the first
    QVariant coverPrice; // in the collection's currency, where the issue lists one
    QString writtenBy;
    QString penciledBy;
    QString inkedBy;
    QString characters;
    QString barcode;
    QString isbn;

    // The values by column of COMICS (column::Comic..., and GcdIssueColumn), those with
    // none left out, dates and amounts as the columns keep them.
    QList<QPair<QString, QVariant>> columnValues() const;
};

// An issue of a series in the series' order.
struct GcdSeriesIssue {
    qint64 issueId = 0;
    QString number;
    QString variant;
    qint64 variantOf = 0; // the issue this is a variant of; 0 for none
    QString keyDate;
};

// Look-ups on the index of a GCD file (GcdIndex.h), best first. Opened on the window's
// thread, it answers there: each look-up reads a few rows of the index.
class GcdLookup {
public:
    // Throws a GcdError naming the index or the GCD file when either cannot be read.
    explicit GcdLookup(const QString& index);

    const QString& gcdFile() const { return gcdFile_; }

    // What was typed: a barcode, an ISBN, or a title with an issue after it ("Amazing
    // Fantasy 15", "spider amazing 1"), whichever it reads as.
    QList<GcdCandidate> lookUp(const QString& typed, int limit = 50) const;
    // The title's words in any order, each a part of the series' name; `issue` empty for
    // every issue of the series found.
    QList<GcdCandidate> byTitle(const QString& title, const QString& issue, int limit = 50) const;
    // With an add-on, the issue it names comes first among the issues of one UPC.
    QList<GcdCandidate> byBarcode(const QString& barcode, int limit = 50) const;
    QList<GcdCandidate> byIsbn(const QString& isbn, int limit = 50) const;

    // Throws a GcdError when the issue is not in the index.
    GcdFill fill(qint64 issueId, const QString& currency = QLatin1String(CollectionCurrency)) const;
    QList<GcdSeriesIssue> seriesIssues(qint64 seriesId) const;
    // The series an issue belongs to, with its name; none when the index lacks the issue.
    std::optional<std::pair<qint64, QString>> seriesOf(qint64 issueId) const;

private:
    QList<GcdCandidate> candidates(const QString& where, const QVariantList& params,
                                   const QString& order, int limit) const;

    Database index_;
    Database gcd_;
    QString gcdFile_;
};

// A key date as a collector reads it: the GCD's 00 for an unknown month or day left out
// ("1962-08-00" is "1962-08").
QString shownKeyDate(const QString& keyDate);

// The attribution the GCD's licence asks of every window that shows its data.
QString gcdAttribution();

} // namespace pulpora
