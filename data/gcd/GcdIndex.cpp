/*
 * Builds a small SQLite index from the large GCD file and tells whether an existing one still fits
 * that file. The build checks the file, copies series, issues with their codes, and the row
 * numbers of the stories into a part file, then makes the search indexes, stamps the result and
 * puts it in place. The stamp (path, size, time, format) is what the later checks compare.
 * Cancelling is cooperative: the steps return early without an error, so callers have to ask
 * `control` whether the work was finished.
 */
#include "data/gcd/GcdIndex.h"

#include "data/collection/Locations.h"
#include "data/engine/BackgroundTask.h"
#include "data/engine/FaultPoint.h"
#include "data/engine/Sqlite.h"
#include "data/files/PartFiles.h"
#include "data/files/RegularFile.h"
#include "data/gcd/GcdFile.h"
#include "data/gcd/GcdText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace pulpora {

namespace {
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(GcdIndex)
};

// Kept small, under a tenth of the GCD file: key dates as the integer 19620800, barcodes
// and ISBNs as integers, the GCD's row of an issue only where it is not its ID, and an
// issue's stories as their first row and count where their rows follow each other.
// Raised when the layout below changes, so that an index of an older build is made again.
constexpr int IndexFormat = 2;

// A row of `stories` holds either `first` and `count` or the list in `rows`, with the other left
// null. The key of `code` begins with the code itself, so a search by code alone can use it, and
// one code may belong to several issues.
constexpr const char* IndexSchema = R"(
CREATE TABLE stamp (path TEXT, size INTEGER, modified INTEGER, format INTEGER);
CREATE TABLE series (id INTEGER PRIMARY KEY, name TEXT, year_began INTEGER,
                     year_ended INTEGER, publisher TEXT);
CREATE TABLE issue (id INTEGER PRIMARY KEY, series_id INTEGER, sort_code INTEGER,
                    number TEXT, volume TEXT, variant TEXT, variant_of INTEGER,
                    key_date INTEGER, price TEXT, row INTEGER);
CREATE TABLE stories (issue_id INTEGER PRIMARY KEY, first INTEGER, count INTEGER, rows TEXT);
CREATE TABLE code (code INTEGER, addon TEXT, issue_id INTEGER,
                   PRIMARY KEY (code, addon, issue_id)) WITHOUT ROWID;
)";

// Made once the rows are in, which is faster than keeping them up as rows come.
constexpr const char* IndexFinish = R"(
CREATE INDEX issue_number ON issue (series_id, ltrim(lower(number), '#0'));
CREATE VIRTUAL TABLE series_name USING fts5 (name, content='series', content_rowid='id',
                                             tokenize='trigram', detail='full');
INSERT INTO series_name (series_name) VALUES ('rebuild');
)";

qint64 modifiedStamp(const QFileInfo& file) {
    return file.lastModified().toMSecsSinceEpoch();
}

QString absolute(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Copies rows of a query on the GCD file into the index, `convert` binding each to the
// insert, with progress counted against `total` from `done`.
template <class Convert>
qint64 copyRows(const Database& gcd, const char* query, const Database& index, const char* insert,
                TaskControl& control, qint64 done, qint64 total, const QString& label,
                Convert convert) {
    Statement read = gcd.prepare(query);
    Statement write = index.prepare(insert);
    while (read.step()) {
        // 0x3fff is 16383, so the test holds once in 16384 rows, which keeps the cost of progress
        // and cancel checks low. A cancelled copy returns its count just as a finished one does.
        if ((++done & 0x3fff) == 0) {
            if (control.isCancelled())
                return done;
            control.report(done, total, label);
        }
        convert(read, write);
    }
    return done;
}
} // namespace

QString gcdIndexPath() {
    return QFileInfo(programSettings().fileName())
        .dir()
        .filePath(QStringLiteral("GCD look-up index.sqlite"));
}

bool isGcdIndexCurrent(const QString& index, const QString& gcdFile) {
    if (!QFileInfo(index).isFile())
        return false;
    const QFileInfo file(gcdFile);
    try {
        const Database db(index, Database::Mode::ReadOnly);
        Statement stamp = db.prepare("SELECT path, size, modified, format FROM stamp");
        // An index without a stamp row gives false here, and an unreadable one gives false below,
        // so prepareGcdIndex builds it anew instead of failing.
        return stamp.step() && stamp.value(0).toString() == absolute(gcdFile) &&
               stamp.int64(1) == file.size() && stamp.int64(2) == modifiedStamp(file) &&
               stamp.int64(3) == IndexFormat;
    } catch (const DbError&) {
        return false;
    }
}

QString indexedGcdFile(const QString& index) {
    if (!QFileInfo(index).isFile())
        return {};
    try {
        return Database(index, Database::Mode::ReadOnly)
            .scalar("SELECT path FROM stamp")
            .toString();
    } catch (const DbError&) {
        return {};
    }
}

void buildGcdIndex(const QString& gcdFile, const QString& index, TaskControl& control) {
    control.setStage(Tr::tr("Checking %1").arg(QFileInfo(gcdFile).fileName()), true);
    if (const QString why = whyNotAGcdFile(gcdFile); !why.isEmpty())
        throw GcdError(why);
    const QFileInfo file(gcdFile);
    const Database gcd(gcdFile, Database::Mode::Immutable);
    // Deleted rows are counted here but skipped by the copying queries, so `total` is an upper
    // limit for `done`.
    const qint64 total = gcd.scalar("SELECT count(*) FROM gcd_series").toLongLong() +
                         gcd.scalar("SELECT count(*) FROM gcd_issue").toLongLong() +
                         gcd.scalar("SELECT count(*) FROM gcd_story").toLongLong();

    QDir().mkpath(QFileInfo(index).absolutePath());
    // Declared outside the block that holds the database, so the database is closed before the
    // part file takes the index's name or, on an early return or a throw, before it is removed.
    PartFile part(index);
    if (!part.open())
        throw GcdError(Tr::tr("The look-up index %1 could not be written (%2).")
                           .arg(quotedPath(index), part.errorString()));
    {
        // A part file that a failure removes needs no journal.
        Database db(part.fileName(), Database::Mode::ReadWrite);
        // The page size has to be set before the first table is made.
        db.exec("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; PRAGMA page_size = 4096;");
        db.exec(IndexSchema);
        Transaction transaction(db);
        const QString label = Tr::tr("Indexing %1").arg(file.fileName());
        // The left join keeps a series whose publisher is not found, with a null publisher.
        qint64 done =
            copyRows(gcd,
                     "SELECT s.id, s.name, s.year_began, s.year_ended, p.name FROM gcd_series s "
                     "LEFT JOIN gcd_publisher p ON p.id = s.publisher_id WHERE s.deleted = 0",
                     db, "INSERT INTO series VALUES (?, ?, ?, ?, ?)", control, 0, total, label,
                     [](const Statement& read, Statement& write) {
                         for (int c = 0; c < 5; ++c)
                             write.bind(c + 1, read.value(c));
                         write.step();
                         write.reset();
                     });
        Statement addCode = db.prepare("INSERT OR IGNORE INTO code VALUES (?, ?, ?)");
        // A code met twice with the same add-on for one issue runs into the primary key and is
        // ignored. As an integer the code loses its leading zeros, so searches have to convert
        // theirs in the same way.
        const auto keepCode = [&](const GcdCode& code, qint64 issue) {
            addCode.bind(1, code.code.toLongLong());
            addCode.bind(2, code.addon);
            addCode.bind(3, issue);
            addCode.step();
            addCode.reset();
        };
        // The first ten columns match the issue table in order; barcode and ISBN, columns 10 and
        // 11, go to the code table. A key date "1962-08-00" becomes 19620800 and one of another
        // shape becomes null. A null `row` means that the row equals the ID, which is how
        // GcdLookup::fill reads it.
        done = copyRows(
            gcd,
            "SELECT id, series_id, sort_code, number, volume, variant_name, "
            "variant_of_id, CASE WHEN key_date GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]' "
            "THEN CAST(replace(key_date, '-', '') AS INTEGER) END, price, "
            "CASE WHEN rowid <> id THEN rowid END, barcode, isbn FROM gcd_issue "
            "WHERE deleted = 0",
            db, "INSERT INTO issue VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", control, done, total,
            label, [&](const Statement& read, Statement& write) {
                for (int c = 0; c < 10; ++c) {
                    const QVariant value = read.value(c);
                    // Empty texts take no room as nulls.
                    write.bind(c + 1, value.toString().isEmpty() ? QVariant() : value);
                }
                write.step();
                write.reset();
                const qint64 issue = read.int64(0);
                if (const auto code = barcodeCode(read.value(10).toString()))
                    keepCode(*code, issue);
                for (const QString& isbn : isbnCodes(read.value(11).toString()))
                    keepCode({isbn, {}}, issue);
            });
        // Covers both copies above, whose return does not tell a cancel from the end.
        if (control.isCancelled())
            return;
        // The rows of each issue's stories, so that filling reads them by row.
        Statement stories = gcd.prepare("SELECT issue_id, rowid FROM gcd_story WHERE deleted = 0 "
                                        "ORDER BY issue_id, sequence_number");
        Statement addStories = db.prepare("INSERT INTO stories VALUES (?, ?, ?, ?)");
        qint64 issue = -1;
        QList<qint64> rows;
        // Runs when the issue changes and once more after the loop for the last one; with `issue`
        // still -1 there is nothing to keep. Rows 100, 101, 102 follow each other (102 - 100 == 3
        // - 1) and are kept as first 100, count 3. Rows 100, 105, 102 pass that sum but are not
        // sorted, so they are kept as the text "100,105,102", in the order of the stories.
        const auto keepStories = [&] {
            if (issue < 0)
                return;
            const bool following = rows.last() - rows.first() == rows.size() - 1 &&
                                   std::is_sorted(rows.cbegin(), rows.cend());
            QStringList listed;
            if (!following)
                for (const qint64 row : rows)
                    listed << QString::number(row);
            addStories.bindAll({issue, following ? QVariant(rows.first()) : QVariant(),
                                following ? QVariant(rows.size()) : QVariant(),
                                following ? QVariant() : QVariant(listed.join(QLatin1Char(',')))});
            addStories.step();
            addStories.reset();
        };
        while (stories.step()) {
            if ((++done & 0x3fff) == 0) {
                if (control.isCancelled())
                    return;
                control.report(done, total, label);
            }
            // The query sorts by issue, so a new ID means that the stories of the one before are
            // complete.
            if (stories.int64(0) != issue) {
                keepStories();
                issue = stories.int64(0);
                rows.clear();
            }
            rows << stories.int64(1);
        }
        keepStories();
        faultPoint("gcd index rows copied");
        if (control.isCancelled())
            return;
        control.setStage(Tr::tr("Finishing the look-up index"), false);
        // SQLite uses an index on an expression only where a query writes the same expression, so
        // the one on issue numbers must stay equal to that in GcdLookup::byTitle. The name search
        // takes its text from `series`, so its 'rebuild' needs those rows in place.
        db.exec(IndexFinish);
        Statement stamp = db.prepare("INSERT INTO stamp VALUES (?, ?, ?, ?)");
        stamp.bindAll({absolute(gcdFile), file.size(), modifiedStamp(file), IndexFormat});
        stamp.step();
        transaction.commit();
        // VACUUM cannot run inside a transaction, so it comes after the commit.
        db.exec("VACUUM");
    }
    // The last point at which a cancel still keeps the index that was there.
    if (control.isCancelled())
        return;
    if (const QString why = part.commit(); !why.isEmpty())
        throw GcdError(
            Tr::tr("The look-up index %1 could not be written (%2).").arg(quotedPath(index), why));
}

QString prepareGcdIndex(const QString& chosen, const QString& index, TaskControl& control) {
    // An unpacked file carries the time of its archive, so choosing an unchanged download again
    // gives the same file and its index stays current.
    const QString gcdFile = isZipArchive(chosen) ? unpackGcdArchive(chosen, control) : chosen;
    if (control.isCancelled())
        return {};
    if (!isGcdIndexCurrent(index, gcdFile))
        buildGcdIndex(gcdFile, index, control);
    // A cancel noticed only after the new index was put in place gives an empty string too; the
    // index stays and the next call finds it current.
    return control.isCancelled() ? QString() : gcdFile;
}

} // namespace pulpora
