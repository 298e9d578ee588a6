// Compaction and repair of collection files: what they keep, what they refuse, and that a
// collection survives the process dying half-way.
#include "data/Columns.h"
#include "data/Maintenance.h"
#include "tests/CollectionFiles.h"
#include "tests/ComicGenerator.h"
#include "tests/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTest>

#include <functional>

using namespace pulpora;
using Reason = MaintenanceError::Reason;

namespace {

QString workFile(const test::ProgramDir& dir) {
    return dir.file(QLatin1String(WorkFileName));
}

// Everything a collection holds that a user could miss: comics, aliases, the ID counters
// and the saved record sources with their indexes.
QStringList contents(const QString& path) {
    Database db(path, Database::Mode::ReadOnly);
    return test::snapshot(db, QStringLiteral("COMICS")) +
           test::snapshot(db, QStringLiteral("Aliases")) +
           test::rows(db, "SELECT name, seq FROM sqlite_sequence ORDER BY name") +
           test::rows(db, "SELECT type, name, sql FROM sqlite_schema ORDER BY name");
}

QString integrity(const QString& path) {
    return Database(path, Database::Mode::ReadOnly).scalar("PRAGMA integrity_check").toString();
}

// How a case spoils the collection or its surroundings before the work; `during` runs
// the work itself, under whatever condition the case holds.
using Setup = std::function<void(const test::ProgramDir&, const std::function<void()>& during)>;

Setup workFileThere() {
    return [](const test::ProgramDir& dir, const std::function<void()>& during) {
        test::writeFile(workFile(dir), "the only copy of someone's collection");
        during();
        QCOMPARE(test::fileBytes(workFile(dir)),
                 QByteArray("the only copy of someone's collection"));
        QFile::remove(workFile(dir));
    };
}

Setup anotherWriter(const char* begin) {
    return [begin](const test::ProgramDir& dir, const std::function<void()>& during) {
        Database other = dir.open();
        other.exec(begin);
        other.exec("UPDATE COMICS SET Note = 'changing' WHERE ID = 1");
        during();
        other.exec("ROLLBACK");
    };
}

Setup fullDisk() {
    return [](const test::ProgramDir& dir, const std::function<void()>& during) {
        test::FullDisk full(QFileInfo(dir.database()).size() / 2); // room for half a copy
        during();
    };
}

Setup garbage() {
    return [](const test::ProgramDir& dir, const std::function<void()>& during) {
        test::writeFile(dir.database(), QByteArray(8192, 'x'));
        during();
    };
}

Setup damaged(const char* btree) {
    return [btree](const test::ProgramDir& dir, const std::function<void()>& during) {
        test::damagePage(dir.database(), test::middleLeafPage(dir.database(), btree).number);
        during();
    };
}

Setup damagedSchema() {
    return [](const test::ProgramDir& dir, const std::function<void()>& during) {
        QByteArray bytes = test::fileBytes(dir.database());
        test::writeFile(dir.database(), bytes.replace(100, 3000, QByteArray(3000, '\x5a')));
        during();
    };
}

Setup combined(Setup first, Setup second) {
    return [first, second](const test::ProgramDir& dir, const std::function<void()>& during) {
        first(dir, [&] { second(dir, during); });
    };
}

} // namespace

Q_DECLARE_METATYPE(Setup)

class TestMaintenance : public QObject {
    Q_OBJECT
private slots:
    void compactKeepsEverything();
    void compactStopped_data();
    void compactStopped();
    void repairSoundFile();
    void repairDamaged_data();
    void repairDamaged();
    void refusals_data();
    void refusals();
};

void TestMaintenance::compactKeepsEverything() {
    test::ProgramDir dir;
    {
        Database db = dir.open();
        addGeneratedComics(db, 3000);
        db.exec("DELETE FROM COMICS WHERE ID % 5 <> 0 OR ID > 2900");
    }
    const QStringList before = contents(dir.database());
    const qint64 size = QFileInfo(dir.database()).size();
    compactCollection(dir.database(), workFile(dir));
    QVERIFY(!QFileInfo::exists(workFile(dir)));
    QCOMPARE(contents(dir.database()), before);
    QCOMPARE(integrity(dir.database()), QStringLiteral("ok"));
    QVERIFY2(QFileInfo(dir.database()).size() < size / 2,
             qPrintable(QString::number(QFileInfo(dir.database()).size())));

    // Once compact, compacting again cannot make the file larger.
    const qint64 compacted = QFileInfo(dir.database()).size();
    compactCollection(dir.database(), workFile(dir));
    QVERIFY(QFileInfo(dir.database()).size() <= compacted);
    QCOMPARE(contents(dir.database()), before);
}

void TestMaintenance::compactStopped_data() {
    QTest::addColumn<QString>("point");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("after the copy") << "copied" << false;
    QTest::newRow("after the check, before the rename") << "checked" << false;
    QTest::newRow("after the rename") << "replaced" << true;
}

void TestMaintenance::compactStopped() {
    QFETCH(QString, point);
    QFETCH(bool, replaced);
    test::ProgramDir dir;
    {
        Database db = dir.open();
        addGeneratedComics(db, 2000);
        db.exec("DELETE FROM COMICS WHERE ID % 2 = 0");
    }
    const QStringList before = contents(dir.database());
    const QByteArray bytes = test::fileBytes(dir.database());
    QProcess child;
    child.start(QStringLiteral(PULPORA_COMPACT_AND_STOP), {dir.database(), workFile(dir), point});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    // One complete collection under the name: the old one, or the compacted one.
    QCOMPARE(contents(dir.database()), before);
    QCOMPARE(integrity(dir.database()), QStringLiteral("ok"));
    QCOMPARE(test::fileBytes(dir.database()) == bytes, !replaced);
    QCOMPARE(QFileInfo::exists(workFile(dir)), !replaced);
}

void TestMaintenance::repairSoundFile() {
    test::ProgramDir dir;
    addGeneratedComics(dir.open(), 300);
    const QByteArray before = test::fileBytes(dir.database());
    const RepairReport report = repairDatabase(dir.database(), workFile(dir));
    QVERIFY(report.wasSound);
    QVERIFY(report.lost.isEmpty());
    QVERIFY2(report.account.contains("sound"), qPrintable(report.account));
    QCOMPARE(test::fileBytes(dir.database()), before);
    QVERIFY(!QFileInfo::exists(workFile(dir)));
}

void TestMaintenance::repairDamaged_data() {
    QTest::addColumn<QString>("btree");
    QTest::newRow("index page") << "COMICS ByPublisher";
    QTest::newRow("table page") << "COMICS";
}

void TestMaintenance::repairDamaged() {
    QFETCH(QString, btree);
    test::ProgramDir dir;
    {
        Database db = dir.open();
        addGeneratedComics(db, 1500);
        db.exec("DELETE FROM COMICS WHERE ID > 1550"); // the counter stays above every ID
    }
    const test::Page page = test::middleLeafPage(dir.database(), btree);
    QStringList comics;
    QStringList aliases;
    QStringList counters;
    {
        Database db(dir.database(), Database::Mode::ReadOnly);
        const QSet<qint64> lost(page.rowids.begin(), page.rowids.end());
        for (const QString& comic : test::snapshot(db, QStringLiteral("COMICS")))
            if (!lost.contains(comic.section(u'|', 0, 0).section(u':', 1).toLongLong()))
                comics << comic;
        aliases = test::snapshot(db, QStringLiteral("Aliases"));
        counters = test::rows(db, "SELECT name, seq FROM sqlite_sequence ORDER BY name");
    }
    test::damagePage(dir.database(), page.number);
    const QByteArray damagedBytes = test::fileBytes(dir.database());
    QVERIFY(integrity(dir.database()) != QStringLiteral("ok"));

    const RepairReport report = repairDatabase(dir.database(), workFile(dir));
    QVERIFY(!report.wasSound);
    QVERIFY(!report.problems.isEmpty());
    QCOMPARE(integrity(dir.database()), QStringLiteral("ok"));
    QVERIFY(!QFileInfo::exists(workFile(dir)));
    {
        Database db(dir.database(), Database::Mode::ReadOnly);
        QCOMPARE(test::snapshot(db, QStringLiteral("COMICS")), comics);
        QCOMPARE(test::snapshot(db, QStringLiteral("Aliases")), aliases);
        QCOMPARE(test::rows(db, "SELECT name, seq FROM sqlite_sequence ORDER BY name"), counters);
        // The saved record sources work on the rebuilt file, through their indexes.
        QCOMPARE(test::rows(db, "SELECT count(*) FROM ByPublisher"),
                 QStringList{QString::number(comics.size())});
    }
    QCOMPARE(report.rowsKept, comics.size() + aliases.size());
    if (page.rowids.isEmpty()) { // only an index was damaged
        QVERIFY(report.lost.isEmpty());
        QVERIFY(report.keptOriginal.isEmpty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 QStringList{QLatin1String(DatabaseFileName)});
        QVERIFY2(report.account.contains("Nothing was lost"), qPrintable(report.account));
        return;
    }
    QCOMPARE(report.lost.size(), 1);
    QVERIFY(report.lost[0].first <= page.rowids.first());
    QVERIFY(report.lost[0].last >= page.rowids.last());
    QCOMPARE(test::fileBytes(report.keptOriginal), damagedBytes);
    QVERIFY(QFileInfo(report.keptOriginal).fileName().startsWith("Comic Collection (damaged "));
    for (const QString& words :
         {QStringLiteral("%1 comics and %2 aliases were kept")
              .arg(comics.size())
              .arg(aliases.size()),
          QStringLiteral("Comics with IDs %1 to %2 could not be read")
              .arg(report.lost[0].first)
              .arg(report.lost[0].last),
          QStringLiteral("kept as \"%1\"").arg(QDir::toNativeSeparators(report.keptOriginal))})
        QVERIFY2(report.account.contains(words), qPrintable(report.account));
}

void TestMaintenance::refusals_data() {
    QTest::addColumn<bool>("repair");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<Reason>("reason");
    QTest::addColumn<QString>("says");
    QTest::newRow("compact: work file already there")
        << false << workFileThere() << Reason::WorkFileInTheWay << "is already there";
    QTest::newRow("compact: another program writing")
        << false << anotherWriter("BEGIN IMMEDIATE") << Reason::Locked
        << "locked by another program";
    QTest::newRow("compact: another program committing")
        << false << anotherWriter("BEGIN EXCLUSIVE") << Reason::Locked
        << "locked by another program";
    QTest::newRow("compact: disk full")
        << false << fullDisk() << Reason::DiskFull << "not enough room on the disk";
    QTest::newRow("compact: not a database")
        << false << garbage() << Reason::NotADatabase << "is not a collection database";
    QTest::newRow("compact: damaged index page")
        << false << damaged("COMICS ByComic") << Reason::Damaged
        << "Repair it with File > Repair Database";
    QTest::newRow("repair: not a database")
        << true << garbage() << Reason::NotADatabase << "is not a collection database";
    QTest::newRow("repair: list of tables damaged")
        << true << damagedSchema() << Reason::Damaged << "damaged beyond repair";
    QTest::newRow("repair: another program writing")
        << true << anotherWriter("BEGIN IMMEDIATE") << Reason::Locked
        << "locked by another program";
    QTest::newRow("repair: work file already there")
        << true << combined(damaged("COMICS"), workFileThere()) << Reason::WorkFileInTheWay
        << "is already there";
    QTest::newRow("repair: disk full while rebuilding")
        << true << combined(damaged("COMICS"), fullDisk()) << Reason::DiskFull
        << "not enough room on the disk";
}

void TestMaintenance::refusals() {
    QFETCH(bool, repair);
    QFETCH(Setup, setup);
    QFETCH(Reason, reason);
    QFETCH(QString, says);
    test::ProgramDir dir;
    addGeneratedComics(dir.open(), 400);
    setup(dir, [&] {
        const QByteArray before = test::fileBytes(dir.database());
        const QStringList files = QDir(dir.path()).entryList(QDir::Files);
        try {
            if (repair)
                repairDatabase(dir.database(), workFile(dir));
            else
                compactCollection(dir.database(), workFile(dir));
            QFAIL("the work went ahead");
        } catch (const MaintenanceError& error) {
            QVERIFY2(error.reason() == reason, qPrintable(error.message()));
            QVERIFY2(error.message().contains(says), qPrintable(error.message()));
            QVERIFY2(error.message().contains(QStringLiteral("%1\" was not changed.")
                                                  .arg(QDir::toNativeSeparators(dir.database()))),
                     qPrintable(error.message()));
        }
        QCOMPARE(test::fileBytes(dir.database()), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), files); // nothing made, nothing kept
    });
}

QTEST_GUILESS_MAIN(TestMaintenance)
#include "test_maintenance.moc"
