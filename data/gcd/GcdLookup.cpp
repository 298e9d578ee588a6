/*
 * Answers searches from the index and turns the chosen issue into values for the collection's
 * columns. Typed text is sorted into ISBN, barcode or title, and these searches share one query
 * whose conditions and order they supply. Filling starts from the index, then reads the codes and
 * stories from the GCD file by row number. Those row numbers hold only for the file as it was
 * indexed, so the index should be brought up to date (prepareGcdIndex) before an object is made.
 */
#include "data/gcd/GcdLookup.h"

#include "data/collection/Barcode.h"

#include "data/collection/Columns.h"
#include "data/gcd/GcdFile.h"
#include "data/gcd/GcdText.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace pulpora {

namespace {
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(GcdLookup)
};

// The key date as the GCD writes it, from the integer the index keeps.
#define KEY_DATE                                                                                   \
    "CASE WHEN i.key_date IS NOT NULL THEN printf('%04d-%02d-%02d', i.key_date / 10000, "          \
    "i.key_date / 100 % 100, i.key_date % 100) END"

// candidateOf reads these columns by position, so the two change together. The key date is put
// back from its integer: 19620800 gives 19620800 / 10000 = 1962, 19620800 / 100 % 100 = 8 and
// 19620800 % 100 = 0, printed as "1962-08-00". The inner join leaves out issues whose series is
// not in the index, as with a deleted series.
constexpr const char* CandidateColumns =
    "SELECT i.id, i.series_id, s.name, s.year_began, s.year_ended, s.publisher, i.number, "
    "i.volume, i.variant, " KEY_DATE ", i.price FROM issue i JOIN series s ON s.id = i.series_id ";

// 1963 and 1996 give "1963-1996", the same year twice gives "1986", and a series with no end year
// gives "1963-".
QString yearsOf(const QVariant& began, const QVariant& ended) {
    const QString first = began.toString();
    if (ended.isNull())
        return first + QLatin1Char('-');
    return ended.toString() == first ? first : first + QLatin1Char('-') + ended.toString();
}

GcdCandidate candidateOf(const Statement& row) {
    return {row.int64(0),
            row.int64(1),
            row.value(2).toString(),
            yearsOf(row.value(3), row.value(4)),
            row.value(5).toString(),
            row.value(6).toString(),
            row.value(7).toString(),
            row.value(8).toString(),
            row.value(9).toString(),
            row.value(10).toString()};
}

// A word of the title as an FTS5 string, which the trigram tokenizer matches anywhere in
// the name.
QString ftsString(const QString& word) {
    // Inside quotation marks FTS5 takes hyphens and words such as OR as plain text; a quotation
    // mark within the word is doubled so that it does not end the string.
    return QLatin1Char('"') + QString(word).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
           QLatin1Char('"');
}

// The GCD's key date, "1962-08-00", with an unknown month or day read as the first.
QDate keyDateOf(const QString& text) {
    static const QRegularExpression shape(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const QRegularExpressionMatch m = shape.match(text);
    if (!m.hasMatch())
        return {};
    // "1962-00-00" becomes 1 January 1962. An impossible month such as 13 gives an invalid date,
    // which columnValues leaves out.
    return QDate(m.captured(1).toInt(), std::max(1, m.captured(2).toInt()),
                 std::max(1, m.captured(3).toInt()));
}
} // namespace

QList<QPair<QString, QVariant>> GcdFill::columnValues() const {
    QList<QPair<QString, QVariant>> values;
    const auto add = [&](const char* column, const QVariant& value) {
        // Nulls and empty texts are dropped, so the result names only columns for which there is a
        // value. A zero is a value and stays.
        if (!value.isNull() &&
            !(value.typeId() == QMetaType::QString && value.toString().isEmpty()))
            values.append({QLatin1String(column), value});
    };
    add(column::Comic, comic);
    add(column::Issue, issue);
    add(column::IssueLabel, issueLabel);
    add(column::Volume, volume);
    add(column::Variant, variant);
    add(column::Publisher, publisher);
    add(column::Date, date.isValid() ? QVariant(date.toString(Qt::ISODate)) : QVariant());
    add(column::CoverPrice, coverPrice);
    add(column::Story, writtenBy);
    add(column::Penciler, penciledBy);
    add(column::Inker, inkedBy);
    add(column::Characters, characters);
    add(column::Barcode, barcode);
    add(column::Isbn, isbn);
    add(column::GcdIssue, issueId);
    return values;
}

// The index is opened first because its stamp names the GCD file to open. The two are tried apart
// so that the message names the file that failed.
GcdLookup::GcdLookup(const QString& index) {
    try {
        index_ = Database(index, Database::Mode::ReadOnly);
        gcdFile_ = index_.scalar("SELECT path FROM stamp").toString();
    } catch (const DbError&) {
        throw GcdError(Tr::tr("The look-up index %1 cannot be read; choose the Grand Comics "
                              "Database file again to build it.")
                           .arg(quotedPath(index)));
    }
    try {
        gcd_ = Database(gcdFile_, Database::Mode::Immutable);
        // Makes SQLite read the file now, so that a damaged file or one without gcd_issue fails
        // here and not in the middle of a fill. The condition on the row keeps it from counting
        // the whole table.
        gcd_.scalar("SELECT count(*) FROM gcd_issue WHERE rowid = 0");
    } catch (const DbError&) {
        throw GcdError(
            Tr::tr("The Grand Comics Database file %1 cannot be read.").arg(quotedPath(gcdFile_)));
    }
}

QList<GcdCandidate> GcdLookup::candidates(const QString& where, const QVariantList& params,
                                          const QString& order, int limit) const {
    // `where` and `order` become part of the SQL, so typed text must come through `params`. The
    // limit is the last placeholder and is bound one past the parameters: with four of them it is
    // number 5, also when the others are numbered ?1 to ?4.
    Statement query =
        index_.prepare((QLatin1String(CandidateColumns) + where + QLatin1String(" ORDER BY ") +
                        order + QLatin1String(" LIMIT ?"))
                           .toStdString());
    query.bindAll(params);
    query.bind(int(params.size()) + 1, limit);
    QList<GcdCandidate> found;
    while (query.step())
        found << candidateOf(query);
    return found;
}

QList<GcdCandidate> GcdLookup::lookUp(const QString& typed, int limit) const {
    // Spaces and hyphens are removed only for the test on codes: "978-0-306-40615-7" becomes
    // 9780306406157, while a title is split from the text as typed.
    QString compact = typed.trimmed();
    compact.remove(QRegularExpression(QStringLiteral("[\\s-]")));
    static const QRegularExpression code(QStringLiteral("^\\d{9,}[\\dXx]?$"));
    if (code.match(compact).hasMatch()) {
        // A number that reads as an ISBN but finds no issue is tried as a barcode as well.
        if (isbn13(compact))
            if (QList<GcdCandidate> found = byIsbn(compact, limit); !found.isEmpty())
                return found;
        return byBarcode(compact, limit);
    }
    QStringList words = typed.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QString issue;
    // In "Batman #12" the last word is taken as the issue number. A single word stays the title
    // even when it is a number, since a title is needed to search by. Empty parts were skipped in
    // the split, so front() has a character to read.
    if (words.size() > 1 &&
        (words.last().front().isDigit() || words.last().front() == QLatin1Char('#')))
        issue = words.takeLast();
    return byTitle(words.join(QLatin1Char(' ')), issue, limit);
}

QList<GcdCandidate> GcdLookup::byTitle(const QString& title, const QString& issue,
                                       int limit) const {
    const QStringList words =
        title.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    QStringList matched; // the trigram tokenizer finds words of three characters or more
    QStringList where;
    QVariantList params;
    for (const QString& word : words) {
        if (word.size() >= 3) {
            matched << ftsString(word);
        } else {
            // The connection's LIKE is the collection's pattern dialect.
            where << QStringLiteral("instr(lower(s.name), lower(?)) > 0");
            params << word;
        }
    }
    // Its condition and its parameter both go to the front, which keeps the placeholders in step
    // with their values. FTS5 requires all strings separated by spaces to match, in whatever order
    // they stand in the name.
    if (!matched.isEmpty()) {
        where.prepend(
            QStringLiteral("s.id IN (SELECT rowid FROM series_name WHERE series_name MATCH ?)"));
        params.prepend(matched.join(QLatin1Char(' ')));
    }
    // The left side repeats the expression of the index issue_number, so that SQLite can use it;
    // "#007" and "7" both come down to "7".
    if (!issue.isEmpty()) {
        where << QStringLiteral("ltrim(lower(i.number), '#0') = ?");
        params << numberKey(issue);
    }
    // Bound to the placeholder in the sort order, which comes after those of the conditions.
    params << words.join(QLatin1Char(' '));
    // The name that is the title itself first, then the shortest, the oldest; in a series,
    // an issue before its variants.
    return candidates(QStringLiteral("WHERE ") + where.join(QLatin1String(" AND ")), params,
                      QStringLiteral("lower(s.name) = lower(?) DESC, length(s.name), "
                                     "s.year_began, s.id, i.variant_of IS NOT NULL, i.sort_code"),
                      limit);
}

QList<GcdCandidate> GcdLookup::byBarcode(const QString& barcode, int limit) const {
    const auto code = barcodeCode(barcode);
    if (!code)
        return {};
    // The first three digits of a five-digit add-on are the issue's number.
    const QString addonIssue =
        code->addon.size() == 5 ? QString::number(code->addon.left(3).toInt()) : QString();
    // The numbered placeholders let the sort order use a value twice. Issues with the very add-on
    // come first, then those that agree on the issue number: an add-on "01211" gives "012", so 12,
    // which matches a stored add-on "01299" or an issue numbered "#12". Without an add-on both
    // tests are the same for every row, and series, variant and sort code decide.
    return candidates(QStringLiteral("JOIN code c ON c.issue_id = i.id WHERE c.code = ?4"),
                      {code->addon, addonIssue, addonIssue, code->code.toLongLong()},
                      QStringLiteral("c.addon = ?1 AND ?1 <> '' DESC, "
                                     "(ltrim(substr(c.addon, 1, 3), '0') = ?2 OR "
                                     "ltrim(lower(i.number), '#0') = ?3) AND ?2 <> '' DESC, "
                                     "i.series_id, i.variant_of IS NOT NULL, i.sort_code"),
                      limit);
}

QList<GcdCandidate> GcdLookup::byIsbn(const QString& isbn, int limit) const {
    const auto code = isbn13(isbn);
    if (!code)
        return {};
    // Stored ISBNs are searched in their 13-digit form, as an integer. The subquery lists an issue
    // once even if the code is stored for it with several add-ons.
    return candidates(QStringLiteral("WHERE i.id IN (SELECT issue_id FROM code WHERE code = ?)"),
                      {code->toLongLong()}, QStringLiteral("i.series_id, i.sort_code"), limit);
}

GcdFill GcdLookup::fill(qint64 issueId, const QString& currency) const {
    // Column 7 is the issue's row in the GCD file, which is its ID where the index holds no row of
    // its own; column 8 is the issue it varies, or null.
    Statement row = index_.prepare(
        "SELECT s.name, s.publisher, i.number, i.volume, i.variant, " KEY_DATE ", i.price, "
        "coalesce(i.row, i.id), i.variant_of FROM issue i JOIN series s ON s.id = i.series_id "
        "WHERE i.id = ?");
    row.bind(1, issueId);
    if (!row.step())
        throw GcdError(Tr::tr("The issue %1 is not in the Grand Comics Database file %2.")
                           .arg(issueId)
                           .arg(quotedPath(gcdFile_)));
    GcdFill fill;
    fill.issueId = issueId;
    fill.comic = row.value(0).toString();
    fill.publisher = row.value(1).toString();
    const QString number = row.value(2).toString();
    // Reads the number at the start, after an optional "#": "141A" gives 141 and "1.5" gives 1.5,
    // while "nn" gives none.
    static const QRegularExpression leading(QStringLiteral("^\\s*#?(\\d+(?:\\.\\d+)?)"));
    if (const QRegularExpressionMatch m = leading.match(number); m.hasMatch())
        fill.issue = parseNumber(m.captured(1)).value;
    // The GCD's own text is kept as the label where the number alone does not reproduce it, as
    // with "141A" or "nn".
    if (!number.isEmpty() && fill.issue.toString() != number)
        fill.issueLabel = number;
    bool plainVolume = false;
    // A volume that is not a plain integer leaves the field unset instead of giving 0.
    if (const qint64 volume = row.value(3).toString().toLongLong(&plainVolume); plainVolume)
        fill.volume = volume;
    fill.variant = row.value(4).toString();
    fill.date = keyDateOf(row.value(5).toString());
    fill.coverPrice = priceIn(row.value(6).toString(), currency);

    Statement codes = gcd_.prepare("SELECT barcode, isbn FROM gcd_issue WHERE rowid = ?");
    codes.bind(1, row.value(7));
    if (codes.step()) {
        // As the boxes keep them; a code whose check digit the GCD has wrong is left out,
        // and of several ISBNs ("978-...; 1-...") the first that reads.
        fill.barcode = storedBarcode(codes.value(0).toString()).value_or(QString());
        for (const QString& isbn : codes.value(1).toString().split(QLatin1Char(';')))
            if (const std::optional<QString> stored = storedIsbn(isbn.trimmed());
                stored && !stored->isEmpty()) {
                fill.isbn = *stored;
                break;
            }
    }

    // A variant shares the stories of the issue it varies, as the GCD shows it.
    QList<qint64> storyRows;
    Statement stories = index_.prepare("SELECT first, count, rows FROM stories WHERE issue_id = ?");
    // The issue's own stories come first, then those of the issue it varies. Only this one step is
    // followed.
    for (const QVariant& issue : {QVariant(issueId), row.value(8)}) {
        if (issue.isNull())
            continue;
        stories.bind(1, issue);
        if (stories.step()) {
            // One of the two loops has work to do, as a row holds either a range or a list: first
            // 100 and count 3 give 100, 101 and 102, while "100,105,102" is read in that order.
            for (qint64 r = stories.int64(0); r < stories.int64(0) + stories.int64(1); ++r)
                storyRows << r;
            for (const QString& r :
                 stories.value(2).toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
                storyRows << r.toLongLong();
        }
        // SQLite refuses new bindings on a statement that has returned a row until it is reset.
        stories.reset();
    }
    QStringList script, pencils, inks, characters;
    Statement story =
        gcd_.prepare("SELECT script, pencils, inks, characters FROM gcd_story WHERE rowid = ?");
    for (const qint64 rowid : storyRows) {
        story.bind(1, rowid);
        // A story row that is not found is passed over, and the fill goes on with the others.
        if (story.step()) {
            script << story.value(0).toString();
            pencils << story.value(1).toString();
            inks << story.value(2).toString();
            characters << story.value(3).toString();
        }
        story.reset();
    }
    fill.writtenBy = joinNames(script);
    fill.penciledBy = joinNames(pencils);
    fill.inkedBy = joinNames(inks);
    fill.characters = joinNames(characters);
    return fill;
}

QList<GcdSeriesIssue> GcdLookup::seriesIssues(qint64 seriesId) const {
    // The ID settles the order of issues that share a sort code, so the list comes out the same
    // each time.
    Statement query = index_.prepare("SELECT i.id, i.number, i.variant, i.variant_of, " KEY_DATE
                                     " FROM issue i WHERE i.series_id = ? ORDER BY i.sort_code, "
                                     "i.id");
    query.bind(1, seriesId);
    QList<GcdSeriesIssue> issues;
    // An issue that is not a variant has a null `variant_of`, which is read as 0.
    while (query.step())
        issues << GcdSeriesIssue{query.int64(0), query.value(1).toString(),
                                 query.value(2).toString(), query.int64(3),
                                 query.value(4).toString()};
    return issues;
}

std::optional<std::pair<qint64, QString>> GcdLookup::seriesOf(qint64 issueId) const {
    Statement query = index_.prepare(
        "SELECT s.id, s.name FROM issue i JOIN series s ON s.id = i.series_id WHERE i.id = ?");
    query.bind(1, issueId);
    // Nothing is returned for an issue that is not in the index, and also for one whose series is
    // not.
    if (!query.step())
        return std::nullopt;
    return std::pair{query.int64(0), query.value(1).toString()};
}

QString shownKeyDate(const QString& keyDate) {
    QString date = keyDate;
    // "1962-08-00" is shown as "1962-08" and "1962-00-00", after two rounds, as "1962"; a full
    // date stays as it is.
    while (date.endsWith(QLatin1String("-00")))
        date.chop(3);
    return date;
}

QString gcdAttribution() {
    return Tr::tr("Comic data from the Grand Comics Database (comics.org), CC BY-SA 4.0");
}

} // namespace pulpora
