#include "bench/GcdGenerator.h"

#include "data/engine/Sqlite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <array>
#include <random>

namespace pulpora::bench {

namespace {

// The tables as the GCD's models make them, with the columns the look-up never reads.
constexpr const char* Schema = R"(
CREATE TABLE gcd_publisher (id INTEGER PRIMARY KEY, name TEXT, year_began INTEGER,
    country_id INTEGER, notes TEXT, url TEXT, created TEXT, modified TEXT, deleted INTEGER);
CREATE TABLE gcd_series (id INTEGER PRIMARY KEY, name TEXT, sort_name TEXT, format TEXT,
    year_began INTEGER, year_ended INTEGER, publication_dates TEXT, notes TEXT,
    tracking_notes TEXT, issue_count INTEGER, is_comics_publication INTEGER,
    country_id INTEGER, language_id INTEGER, publisher_id INTEGER, created TEXT,
    modified TEXT, deleted INTEGER);
CREATE TABLE gcd_issue (id INTEGER PRIMARY KEY, number TEXT, title TEXT, volume TEXT,
    isbn TEXT, valid_isbn TEXT, variant_of_id INTEGER, variant_name TEXT, barcode TEXT,
    rating TEXT, publication_date TEXT, key_date TEXT, on_sale_date TEXT, sort_code INTEGER,
    indicia_frequency TEXT, price TEXT, page_count NUMERIC, editing TEXT, notes TEXT,
    series_id INTEGER, indicia_publisher_id INTEGER, brand_id INTEGER, is_indexed INTEGER,
    created TEXT, modified TEXT, deleted INTEGER);
CREATE TABLE gcd_story (id INTEGER PRIMARY KEY, title TEXT, feature TEXT, type_id INTEGER,
    sequence_number INTEGER, page_count NUMERIC, script TEXT, pencils TEXT, inks TEXT,
    colors TEXT, letters TEXT, editing TEXT, job_number TEXT, genre TEXT, characters TEXT,
    synopsis TEXT, reprint_notes TEXT, notes TEXT, issue_id INTEGER, created TEXT,
    modified TEXT, deleted INTEGER);
)";

constexpr std::array Adjectives{"Amazing", "Astonishing", "Uncanny", "Incredible", "Mighty",
                                "Dark",    "Savage",      "Secret",  "Tales of",   "Strange",
                                "Weird",   "Fantastic",   "Brave",   "Bold",       "Young",
                                "Wild",    "Haunted",     "Lost",    "Golden",     "Silver",
                                "Cosmic",  "Iron",        "Crimson", "Midnight",   "Eternal"};
constexpr std::array Nouns{"Spider-Man", "Fantasy",  "Adventures", "Mysteries", "Detective",
                           "Avengers",   "Knights",  "Warriors",   "Legion",    "Ghost",
                           "Planet",     "Stories",  "Romance",    "Western",   "Samurai",
                           "Robot",      "Witch",    "Hunter",     "Patrol",    "Squadron",
                           "Sentinel",   "Phantom",  "Wanderer",   "Guardians", "Outlaws",
                           "Comics",     "Horizons", "Blade",      "Shadow",    "Titans"};
constexpr std::array Names{"Stan Lee",      "Steve Ditko",      "Jack Kirby",      "John Romita",
                           "Gil Kane",      "Neal Adams",       "Frank Miller",    "Alan Moore",
                           "Dave Gibbons",  "Jim Lee",          "Chris Claremont", "John Byrne",
                           "Walt Simonson", "Bill Sienkiewicz", "Mike Mignola",    "Joe Sinnott",
                           "Klaus Janson",  "Terry Austin",     "George Perez",    "Marv Wolfman"};
constexpr std::array Characters{"Spider-Man",    "Batman",    "Superman",    "Wonder Woman",
                                "Hulk",          "Thor",      "Iron Man",    "Captain America",
                                "Wolverine",     "Storm",     "Daredevil",   "Elektra",
                                "Green Lantern", "Flash",     "Aquaman",     "Hellboy",
                                "Conan",         "Red Sonja", "Swamp Thing", "Sandman"};

class Maker {
public:
    explicit Maker(const QString& path) : db_(path, Database::Mode::Create) {
        db_.exec("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;");
        db_.exec(Schema);
    }

    void make(int issues) {
        const int seriesCount = std::max(8, int(issues / 13.3));
        const int publishers = std::max(3, seriesCount / 30);
        Transaction transaction(db_);
        Statement publisher = db_.prepare("INSERT INTO gcd_publisher VALUES (?, ?, ?, 225, ?, "
                                          "'', '2024-01-01', '2024-01-01', 0)");
        for (int p = 1; p <= publishers; ++p) {
            publisher.bindAll({p, QStringLiteral("%1 %2 Publications").arg(pick(Nouns)).arg(p),
                               1900 + int(next() % 120), note(60)});
            publisher.step();
            publisher.reset();
        }
        Statement series = db_.prepare(
            "INSERT INTO gcd_series VALUES (?, ?, ?, 'standard', ?, ?, ?, ?, ?, ?, 1, 225, 25, "
            "?, '2024-01-01', '2024-01-01', 0)");
        Statement issue =
            db_.prepare("INSERT INTO gcd_issue VALUES (?, ?, '', ?, ?, ?, ?, ?, ?, '', ?, ?, ?, ?, "
                        "'monthly', ?, ?, ?, ?, ?, NULL, NULL, 1, '2024-01-01', '2024-01-01', ?)");
        Statement story = db_.prepare(
            "INSERT INTO gcd_story (title, feature, type_id, sequence_number, page_count, script, "
            "pencils, inks, colors, letters, editing, job_number, genre, characters, synopsis, "
            "reprint_notes, notes, issue_id, created, modified, deleted) VALUES (?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, '', 'superhero', ?, ?, '', ?, ?, '2024-01-01', '2024-01-01', 0)");
        qint64 issueId = 0;
        // Long runs and short ones, as the GCD's series are: the counts sum to `issues`.
        std::geometric_distribution<int> runLength(1.0 / 13.3);
        for (int s = 1; s <= seriesCount && issueId < issues; ++s) {
            const int began = 1935 + int(next() % 88);
            const int length = s == seriesCount
                                   ? int(issues - issueId)
                                   : std::min(int(issues - issueId), 1 + runLength(random_));
            const int ended = began + length / 12;
            const QString name = seriesName(s);
            const QString upc = QStringLiteral("7%1").arg(
                qint64(10000000000LL + s * 7919LL) % 100000000000LL, 11, 10, QLatin1Char('0'));
            series.bindAll({s, name, name, began, ended,
                            QStringLiteral("%1 - %2").arg(began).arg(ended), note(120), note(40),
                            length, 1 + int(next() % publishers)});
            series.step();
            series.reset();
            qint64 base = 0;
            for (int n = 1; n <= length; ++n) {
                ++issueId;
                const int year = began + (n - 1) / 12;
                const bool variant = base != 0 && next() % 10 == 0;
                const int number = variant ? n - 1 : n;
                const bool modern = year >= 1980;
                const QString price = QStringLiteral("%1 USD; %2 CAD")
                                          .arg(0.10 + (year - 1935) * 0.05, 0, 'f', 2)
                                          .arg(0.15 + (year - 1935) * 0.06, 0, 'f', 2);
                const QString isbn =
                    next() % 20 == 0
                        ? QStringLiteral("978%1").arg(issueId, 10, 10, QLatin1Char('0'))
                        : QString();
                issue.bindAll({issueId, QString::number(number), QString::number(1 + s % 3), isbn,
                               isbn, variant ? QVariant(base) : QVariant(),
                               variant ? QStringLiteral("Variant Cover") : QString(),
                               modern ? upc + QStringLiteral("%1%2")
                                                  .arg(number % 1000, 3, 10, QLatin1Char('0'))
                                                  .arg(variant ? 21 : 11)
                                      : QString(),
                               QStringLiteral("%1 %2").arg(month(n)).arg(year),
                               QStringLiteral("%1-%2-00")
                                   .arg(year)
                                   .arg(1 + (n - 1) % 12, 2, 10, QLatin1Char('0')),
                               QStringLiteral("%1-%2-15")
                                   .arg(year)
                                   .arg(1 + (n - 1) % 12, 2, 10, QLatin1Char('0')),
                               n, price, 36, pick(Names), note(80), s, 0});
                issue.step();
                issue.reset();
                if (!variant)
                    base = issueId;
                // 2.5 stories an issue: a cover, and one to three more.
                const int stories = variant ? 1 : 2 + int(next() % 2) + (n % 2);
                for (int q = 0; q < stories; ++q) {
                    story.bindAll(
                        {q == 0 ? QString()
                                : QStringLiteral("The %1 of the %2").arg(pick(Nouns), pick(Nouns)),
                         name, q == 0 ? 6 : 19, q, q == 0 ? 1 : 10 + int(next() % 14), pick(Names),
                         names(2), pick(Names), pick(Names), pick(Names), pick(Names), characters(),
                         q == 0 ? QString() : note(160), note(30), issueId});
                    story.step();
                    story.reset();
                }
            }
        }
        transaction.commit();
    }

private:
    quint64 next() { return random_(); }
    template <class List> QString pick(const List& list) {
        return QString::fromLatin1(list[next() % list.size()]);
    }
    QString seriesName(int s) {
        // Distinct names for the first ones; later series repeat them, as reboots do.
        const int a = s % int(Adjectives.size());
        const int b = (s / int(Adjectives.size())) % int(Nouns.size());
        const int c = s / int(Adjectives.size() * Nouns.size());
        return (s % 3 == 0 ? QStringLiteral("The ") : QString()) +
               QString::fromLatin1(Adjectives[a]) + QLatin1Char(' ') +
               QString::fromLatin1(Nouns[b]) +
               (c > 0 ? QStringLiteral(" %1").arg(pick(Nouns)) : QString());
    }
    QString names(int count) {
        QStringList list;
        for (int i = 0; i < count; ++i)
            list << pick(Names);
        return list.join(QLatin1String("; "));
    }
    QString characters() {
        QStringList list;
        for (int i = 0, n = 1 + int(next() % 4); i < n; ++i)
            list << pick(Characters);
        return list.join(QLatin1String("; "));
    }
    QString note(int length) {
        QString text;
        while (text.size() < length)
            text += pick(Nouns) + QLatin1Char(' ') + pick(Adjectives).toLower() + QLatin1Char(' ');
        return text.left(length);
    }
    static QString month(int n) {
        static const QStringList months{"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
        return months[(n - 1) % 12];
    }

    Database db_;
    std::mt19937_64 random_{20260101};
};

} // namespace

QString gcdFile(int issues) {
    const QString dir = QStringLiteral(PULPORA_BENCH_DATA);
    QDir().mkpath(dir);
    const QString path = dir + QStringLiteral("/gcd-%1.db").arg(issues);
    if (QFileInfo::exists(path))
        return path;
    const QString part = path + QStringLiteral(".part");
    QFile::remove(part);
    {
        Maker maker(part);
        maker.make(issues);
    }
    QFile::rename(part, path);
    return path;
}

} // namespace pulpora::bench
