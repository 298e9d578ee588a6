#include "bench/Collection.h"

#include "data/Columns.h"
#include "data/Schema.h"
#include "data/Sqlite.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <random>

namespace pulpora::bench {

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

QString directory() {
    const QString dir = QStringLiteral(PULPORA_BENCH_DATA);
    QDir().mkpath(dir);
    return dir;
}

void generate(const QString& path, int count) {
    const QString part = path + QStringLiteral(".part");
    QFile::remove(part);
    createCollection(part, false);
    Database db(part);
    std::mt19937 random(20261220);
    const auto pick = [&random](int n) { return static_cast<int>(random() % unsigned(n)); };
    const int nWords = int(std::size(words));
    const int nPeople = int(std::size(people));
    const QStringList& pubs = publishers();
    const QStringList& grades = conditionGrades();
    Transaction tx(db);
    Statement insert = db.prepare(
        "INSERT INTO COMICS (Comic, Publisher, Issue, Edition, Date, Characters, Note, Copies, "
        "\"Series Title\", Part, \"Of Part\", Condition, \"Cover Price\", \"Mint Value\", "
        "\"Current Value\", Inker, Penciler, Story, Checker) "
        "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    for (int i = 0; i < count; ++i) {
        const QString title =
            QStringLiteral("%1 %2 %3")
                .arg(QLatin1String(words[pick(nWords)]), QLatin1String(words[pick(nWords)]),
                     QLatin1String(words[pick(nWords)]));
        const QDate date = QDate(1938, 1, 1).addDays(pick(31000));
        const double mint = pick(200000) / 100.0;
        const bool inSeries = pick(4) == 0;
        insert.bindAll(
            {title, pubs[pick(int(pubs.size()))], 1 + pick(600), 1, date.toString(Qt::ISODate),
             QStringLiteral("Hero, Villain"), QVariant(), 1 + pick(3),
             inSeries ? QVariant(QStringLiteral("%1 Saga").arg(QLatin1String(words[pick(nWords)])))
                      : QVariant(),
             inSeries ? QVariant(1 + pick(6)) : QVariant(), inSeries ? QVariant(6) : QVariant(),
             grades[pick(int(grades.size()))], pick(600) / 100.0, mint, mint / 2,
             QLatin1String(people[pick(nPeople)]), QLatin1String(people[pick(nPeople)]),
             QLatin1String(people[pick(nPeople)]), QStringLiteral("Y")});
        insert.step();
        insert.reset();
    }
    tx.commit();
    db.exec("ANALYZE");
    db.close();
    QFile::rename(part, path);
}

double statusMegabytes(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines)
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

} // namespace

QString collectionFile(int count) {
    const QString path = directory() + QStringLiteral("/collection-%1.mdb").arg(count);
    if (!QFileInfo::exists(path))
        generate(path, count);
    return path;
}

QString copyOfCollection(int count, const QString& name) {
    const QString source = collectionFile(count);
    const QString copy = directory() + QLatin1Char('/') + name;
    QFile::remove(copy);
    QFile::copy(source, copy);
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

double residentMegabytes() {
    return statusMegabytes("VmRSS:");
}

double peakResidentMegabytes() {
    return statusMegabytes("VmHWM:");
}

} // namespace pulpora::bench
