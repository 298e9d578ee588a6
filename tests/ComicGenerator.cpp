/*
 * Fills a collection with made-up comics by running one prepared INSERT in a loop inside one
 * transaction. Titles, dates, prices and credits are drawn from a generator with a fixed seed,
 * while the gaps in some columns follow the loop's index. The draws form one sequence, so adding,
 * removing or moving one changes the values drawn after it. The lists of publishers and grades
 * come from the program itself, and their lengths affect the draws too.
 */
#include "tests/ComicGenerator.h"

#include "data/collection/Columns.h"
#include "data/engine/Sqlite.h"

#include <QDate>

#include <random>

namespace pulpora {

namespace {
const char* const words[] = {"Amazing", "Spider", "Man",     "Dark",  "Knight",    "Night",
                             "Uncanny", "Tales",  "Strange", "Steel", "Swamp",     "Thing",
                             "Legion",  "Super",  "Heroes",  "Doom",  "Patrol",    "Green",
                             "Lantern", "Flash",  "Wonder",  "Woman", "Fantastic", "Four",
                             "Silver",  "Surfer", "Iron",    "Fist",  "Moon",      "Knight"};
const char* const people[] = {"Jack Kirby",      "Steve Ditko",  "John Byrne",   "Frank Miller",
                              "Alan Moore",      "Neil Gaiman",  "Jim Lee",      "George Perez",
                              "Walt Simonson",   "Klaus Janson", "Terry Austin", "Joe Sinnott",
                              "Chris Claremont", "Marv Wolfman", "Dave Gibbons", "Stan Lee"};
} // namespace

void addGeneratedComics(const Database& db, int count) {
    std::mt19937 random(20261220);
    // Gives 0 to n - 1; n must be above zero. The standard fixes the numbers mt19937 yields, and
    // the plain remainder keeps them independent of the library, which the standard's
    // distributions would not.
    const auto pick = [&random](int n) { return static_cast<int>(random() % unsigned(n)); };
    const int nWords = int(std::size(words));
    const int nPeople = int(std::size(people));
    const QStringList& pubs = publishers();
    const QStringList& grades = conditionGrades();
    Transaction transaction(db);
    // The twenty columns are matched to bindAll's values by position alone, so a change to one
    // list needs the same change in the other.
    Statement insert = db.prepare(
        "INSERT INTO COMICS (Comic, Publisher, Issue, Edition, Date, Characters, Note, Copies, "
        "\"Series Title\", Part, \"Of Part\", Condition, \"Cover Price\", \"Mint Value\", "
        "\"Current Value\", Inker, Penciler, Story, Checker, \"Purchase Price\") "
        "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    for (int i = 0; i < count; ++i) {
        const QString title =
            QStringLiteral("%1 %2 %3")
                .arg(QLatin1String(words[pick(nWords)]), QLatin1String(words[pick(nWords)]),
                     QLatin1String(words[pick(nWords)]));
        // Covers 1938-01-01 to 2022-11-15, the last being 30999 days after the first.
        const QDate date = QDate(1938, 1, 1).addDays(pick(31000));
        // Whole cents from 0.00 to 1999.99; the current value below is half of it.
        const double mint = pick(200000) / 100.0;
        // About one comic in four belongs to a series. The series title and part are drawn only
        // for those, so the number of draws varies from comic to comic.
        const bool inSeries = pick(4) == 0;
        const QString publisher = pubs[pick(int(pubs.size()))];
        const int issue = 1 + pick(600);
        const int copies = 1 + pick(3);
        const QVariant series =
            inSeries ? QVariant(QStringLiteral("%1 Saga").arg(QLatin1String(words[pick(nWords)])))
                     : QVariant();
        // Parts run from 1 to 6 and "Of Part" is bound as 6, so a part never exceeds its total.
        const QVariant part = inSeries ? QVariant(1 + pick(6)) : QVariant();
        const QString grade = grades[pick(int(grades.size()))];
        const double coverPrice = pick(600) / 100.0;
        const QString inker = QLatin1String(people[pick(nPeople)]);
        const QString penciler = QLatin1String(people[pick(nPeople)]);
        const QString writer = QLatin1String(people[pick(nPeople)]);
        // An empty QVariant stands for a column without a value. Index 0 has a note and a checker
        // but no purchase price; index 4 has only the checker of these three; index 10 has all
        // three, and its note speaks of 11 comics. Where there is a purchase price it equals the
        // cover price.
        insert.bindAll({title,
                        publisher,
                        issue,
                        1,
                        date.toString(Qt::ISODate),
                        QStringLiteral("Hero, Villain"),
                        i % 10 == 0 ? QVariant(QStringLiteral("Bought at a convention, one of "
                                                              "a lot of %1 comics.")
                                                   .arg(i + 1))
                                    : QVariant(),
                        copies,
                        series,
                        part,
                        inSeries ? QVariant(6) : QVariant(),
                        grade,
                        coverPrice,
                        mint,
                        mint / 2,
                        inker,
                        penciler,
                        writer,
                        i % 2 == 0 ? QVariant(QStringLiteral("Y")) : QVariant(),
                        i % 4 != 0 ? QVariant(coverPrice) : QVariant()});
        insert.step();
        // SQLite refuses new bindings on a statement that has been stepped until it is reset.
        insert.reset();
    }
    // These are the two names that every generated comic has in Characters, so the aliases have
    // comics to match. They are added even when `count` is 0.
    db.exec("INSERT INTO Aliases (Character, AKA) VALUES ('Hero', 'The First'), "
            "('Villain', 'The Second')");
    transaction.commit();
}

} // namespace pulpora
