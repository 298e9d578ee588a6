// Compaction and repair of collection files: what they keep, what they refuse, and that a
// collection survives the process dying half-way.
#include "data/collection/Columns.h"
#include "data/collection/Locations.h"
#include "data/upkeep/Maintenance.h"
#include "tests/CollectionFiles.h"
#include "tests/ComicGenerator.h"
#include "tests/TestSupport.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTest>

#include <functional>

using namespace pulpora;
using Reason = MaintenanceError::Reason;

namespace {

// Both kinds of work are handed this path, and the tests look at the same path for a copy left
// behind or one that had to go.
QString workFile(const test::ProgramDir& dir) {
    return dir.file(QLatin1String(WorkFileName));
}

// Everything a collection holds that a user could miss: comics, aliases, the ID counters
// and the saved record sources with their indexes.
QStringList contents(const QString& path) {
    // Opened read-only because several tests take the file's bytes around this call and later
    // compare them exactly; looking at the collection must not write to it.
    Database db(path, Database::Mode::ReadOnly);
    return test::snapshot(db, QStringLiteral("COMICS")) +
           test::snapshot(db, QStringLiteral("Aliases")) +
           test::rows(db, "SELECT name, seq FROM sqlite_sequence ORDER BY name") +
           test::rows(db, "SELECT type, name, sql FROM sqlite_schema ORDER BY name");
}

// SQLite answers a sound file with the single value "ok" and any other with descriptions of its
// problems, so callers compare with that word alone.
QString integrity(const QString& path) {
    return Database(path, Database::Mode::ReadOnly).scalar("PRAGMA integrity_check").toString();
}

// How a case spoils the collection or its surroundings before the work; `during` runs
// the work itself, under whatever condition the case holds.
using Setup = std::function<void(const test::ProgramDir&, const std::function<void()>& during)>;

// The collection file, or its folder, refuses writing to whoever runs the test.
Setup writeProtected(bool folder) {
    // The flag is captured by value: the closure is stored in a table row and runs long after this
    // function has returned.
    return [folder](const test::ProgramDir& dir, const std::function<void()>& during) {
        // A named object, so that it lives until `during` has returned. As a temporary it would be
        // destroyed at the end of this statement, before the work starts.
        const test::WriteProtected protect(folder ? dir.path() : dir.database());
        // Permissions may not bind a privileged user, and the work would then rightly succeed.
        // QSKIP returns from this closure, so `during` is not run at all.
        if (!protect.isActive())
            QSKIP("this file system cannot refuse writing to the one running the test");
        during();
    };
}

// Unlike writeProtected, this holds no guard while the work runs: the file is changed once
// beforehand and stays that way.
Setup markedReadOnly() {
    return [](const test::ProgramDir& dir, const std::function<void()>& during) {
        test::makeReadOnly(dir.database());
        during();
    };
}

// The statement passed in picks the lock. With a rollback journal, BEGIN IMMEDIATE still lets
// others read the collection, while BEGIN EXCLUSIVE shuts readers out too, so the work is stopped
// at different points.
Setup anotherWriter(const char* begin) {
    // Only the pointer is captured, so callers must pass a string that outlives the row, such as a
    // literal.
    return [begin](const test::ProgramDir& dir, const std::function<void()>& during) {
        Database other = dir.open();
        other.exec(begin);
        // The change stays uncommitted while the work runs and is rolled back only afterwards, so
        // the lock is held throughout and the collection ends up as it began.
        other.exec("UPDATE COMICS SET Note = 'changing' WHERE ID = 1");
        during();
        other.exec("ROLLBACK");
    };
}

Setup fullDisk() {
    return [](const test::ProgramDir& dir, const std::function<void()>& during) {
        // Measured when the case runs, so the limit falls part-way through a copy whatever the
        // size of the generated collection: a file of 400,000 bytes would get 200,000. The object
        // has to outlive `during`.
        test::FullDisk full(QFileInfo(dir.database()).size() / 2); // room for half a copy
        during();
    };
}

Setup garbage() {
    return [](const test::ProgramDir& dir, const std::function<void()>& during) {
        // The bytes lack the header every SQLite file begins with. The file must not be empty
        // instead, because SQLite takes a file of no length for a new, empty database.
        test::writeFile(dir.database(), QByteArray(8192, 'x'));
        during();
    };
}

Setup damaged(const char* btree) {
    return [btree](const test::ProgramDir& dir, const std::function<void()>& during) {
        // The page is looked up first, as an argument, while the file can still be read; only then
        // is it spoilt. `btree` may name a table or an index.
        test::damagePage(dir.database(), test::middleLeafPage(dir.database(), btree).number);
        during();
    };
}

Setup damagedSchema() {
    return [](const test::ProgramDir& dir, const std::function<void()>& during) {
        QByteArray bytes = test::fileBytes(dir.database());
        // The first 100 bytes, SQLite's file header, are left alone, so the file still passes for
        // a database; what follows them on the first page is the list of tables. Old and new
        // stretch are both 3000 bytes long, so the file keeps its size. That is why the expected
        // reason is Damaged and not NotADatabase.
        test::writeFile(dir.database(), bytes.replace(100, 3000, QByteArray(3000, '\x5a')));
        during();
    };
}

// Nests the second setup inside the first, so both conditions hold during the work. Order matters:
// damage has to come before write protection or a full disk, which could stop the damage from
// being written.
Setup combined(Setup first, Setup second) {
    return [first, second](const test::ProgramDir& dir, const std::function<void()>& during) {
        // Capturing by reference is sound here because `first` calls this closure before it
        // returns, while `second` and `during` still exist.
        first(dir, [&] { second(dir, during); });
    };
}

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template. It needs the
// alias, since the commas in the full std::function type would be read as separating macro
// arguments.
Q_DECLARE_METATYPE(Setup)

class TestMaintenance : public QObject {
    Q_OBJECT
private slots:
    void compactKeepsEverything();
    // Qt Test pairs a slot ending in _data with the test of the same name by spelling alone and
    // runs that test once for each row it adds; renaming one without the other loses the rows.
    void compactStopped_data();
    void compactStopped();
    void leftoverWorkFile_data();
    void leftoverWorkFile();
    void damagedWorkFileRefused_data();
    void damagedWorkFileRefused();
    void repairSoundFile();
    void repairDamaged_data();
    void repairDamaged();
    void repairUnderDamagedInterior_data();
    void repairUnderDamagedInterior();
    void refusals_data();
    void refusals();
};

void TestMaintenance::compactKeepsEverything() {
    test::ProgramDir dir;
    {
        // The inner scope closes the connection, so the file is complete and unlocked when it is
        // measured and compacted.
        Database db = dir.open();
        addGeneratedComics(db, 3000);
        // Keeps only multiples of 5 up to 2900, at most 580 comics, so plenty of space falls free
        // all through the file. Removing the highest IDs leaves the counter above every remaining
        // comic, which `contents` then checks.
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
    // Tells which file should bear the collection's name once the child has died: false for the
    // untouched old one, true for the compacted one.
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
    // Runs in a process of its own, because the point is to die in the middle of the work without
    // any clean-up, which would take the test down with it.
    child.start(QStringLiteral(PULPORA_COMPACT_AND_STOP), {dir.database(), workFile(dir), point});
    QVERIFY(child.waitForFinished(60000));
    // An ordinary exit would mean the child never stopped at the requested point, and the checks
    // below would prove nothing.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    // One complete collection under the name: the old one, or the compacted one.
    QCOMPARE(contents(dir.database()), before);
    QCOMPARE(integrity(dir.database()), QStringLiteral("ok"));
    // The bytes match exactly when the rename did not happen. With `replaced` true they must
    // differ and the work file must be gone, as the rename used it up; with false the old bytes
    // and the work file are both still there.
    QCOMPARE(test::fileBytes(dir.database()) == bytes, !replaced);
    QCOMPARE(QFileInfo::exists(workFile(dir)), !replaced);

    // The next compaction finds the copy left behind the same as the collection, removes
    // it and does its work.
    QCOMPARE(compactCollection(dir.database(), workFile(dir)), QString());
    QCOMPARE(contents(dir.database()), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QLatin1String(DatabaseFileName)});
}

namespace {
// Makes the work file that an earlier compaction or repair left beside the collection.
using Leftover = std::function<void(const test::ProgramDir&)>;

void copyCollection(const test::ProgramDir& dir) {
    Database db = dir.open();
    // VACUUM INTO writes a complete copy to the given path without changing the source, and fails
    // if a file with content is already there. Binding the path spares quoting it inside the SQL.
    Statement vacuum = db.prepare("VACUUM INTO ?");
    vacuum.bind(1, workFile(dir));
    vacuum.step();
}

// The copy is made before either statement runs, so the two files can be made to differ in either
// direction. Deleting IDs up to 10 from the copy leaves it with less than the collection; deleting
// them from the collection leaves the copy with more.
Leftover copyThen(const char* sqlOnCopy, const char* sqlOnCollection = "") {
    return [sqlOnCopy, sqlOnCollection](const test::ProgramDir& dir) {
        copyCollection(dir);
        // The temporary connection closes at the end of the statement, so nothing holds the work
        // file open when the maintenance starts.
        Database(workFile(dir)).exec(sqlOnCopy);
        dir.open().exec(sqlOnCollection);
    };
}

Leftover withHotJournal() {
    return [](const test::ProgramDir& dir) {
        copyCollection(dir);
        // Makes a journal of 8 + 504 = 512 bytes next to the copy. The test also wants this file
        // gone: SQLite looks for a journal by the database's name, so one left behind could be
        // applied to a later work file.
        test::writeFile(workFile(dir) + "-journal",
                        QByteArray("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8) + QByteArray(504, '\0'));
    };
}

Leftover bytes(const QByteArray& content) {
    return [content](const test::ProgramDir& dir) { test::writeFile(workFile(dir), content); };
}
} // namespace

Q_DECLARE_METATYPE(Leftover)

void TestMaintenance::leftoverWorkFile_data() {
    QTest::addColumn<bool>("repair");
    QTest::addColumn<Leftover>("leftover");
    QTest::addColumn<QString>("keptAs"); // empty when it is removed
    // Built the way the kept file is expected to be named, with today's date in year-month-day
    // form.
    const QString kept =
        QStringLiteral("TEMP (kept %1).MDB").arg(QDate::currentDate().toString(Qt::ISODate));
    QTest::newRow("compact: copy with a hot journal") << false << withHotJournal() << QString();
    QTest::newRow("compact: no comics table")
        << false << copyThen("DROP TABLE COMICS") << QString();
    QTest::newRow("compact: fewer comics")
        << false << copyThen("DELETE FROM COMICS WHERE ID <= 10") << QString();
    QTest::newRow("compact: same content") << false << copyThen("") << QString();
    QTest::newRow("compact: empty, never written") << false << bytes({}) << QString();
    // The reverse of the "fewer comics" row: here the leftover holds ten IDs that the collection
    // has lost, so removing it would destroy the last copy of them.
    QTest::newRow("compact: more comics than the collection")
        << false << copyThen("", "DELETE FROM COMICS WHERE ID <= 10") << kept;
    QTest::newRow("compact: a comic changed")
        << false << copyThen("UPDATE COMICS SET Note = 'only here' WHERE ID = 7") << kept;
    // What cannot be read as a collection cannot be shown to be superfluous, so it is kept,
    // whereas the file of no length above holds nothing and goes.
    QTest::newRow("compact: not a database")
        << false << bytes("the only copy of someone's collection") << kept;
    // Chopping 5 characters takes off ").MDB", and the new ending puts a 2 after the date. The
    // test sees this ending and occupies the plain dated name first.
    QTest::newRow("compact: dated name taken")
        << false << copyThen("UPDATE COMICS SET Note = 'only here' WHERE ID = 7")
        << kept.chopped(5) + " 2).MDB";
    QTest::newRow("repair: copy with a hot journal") << true << withHotJournal() << QString();
    QTest::newRow("repair: fewer comics")
        << true << copyThen("DELETE FROM COMICS WHERE ID <= 300") << QString();
    // The same untouched copy is removed when compacting. Here it is kept, because the collection
    // beside it is damaged and the copy may hold comics that can no longer be read from it.
    QTest::newRow("repair: a copy that may replace the damaged collection")
        << true << copyThen("") << kept;
}

// A work file left by a compaction or repair that was stopped is removed when it holds
// nothing the collection does not, and kept under a dated name otherwise; either way the
// work goes ahead.
void TestMaintenance::leftoverWorkFile() {
    QFETCH(bool, repair);
    QFETCH(Leftover, leftover);
    QFETCH(QString, keptAs);
    test::ProgramDir dir;
    addGeneratedComics(dir.open(), 400);
    leftover(dir);
    // Taken before the work, so that a kept leftover can be shown to be the very same file, byte
    // for byte.
    const QByteArray left = test::fileBytes(workFile(dir));
    // The ending " 2).MDB" has 7 characters; cutting them off and adding ").MDB" gives the plain
    // dated name. A file placed there forces the work to choose the numbered one.
    if (keptAs.endsWith(" 2).MDB"))
        test::writeFile(dir.file(keptAs.left(keptAs.size() - 7) + ").MDB"), "taken");
    // Listed after the leftover and any occupying file are in place, so the expected listing
    // further down differs only by what the work itself did.
    const QStringList others = QDir(dir.path()).entryList(QDir::Files);
    QString note;
    if (repair) {
        // Damage comes only now, after the leftover was made, so that the copy was taken from a
        // sound collection.
        test::damagePage(dir.database(), test::middleLeafPage(dir.database(), "COMICS").number);
        const RepairReport report = repairDatabase(dir.database(), workFile(dir));
        QVERIFY(!report.wasSound);
        note = report.leftover;
        // The account is the text meant for the user, so a leftover that was set aside must be
        // mentioned there and not only in its own field.
        QVERIFY2(note.isEmpty() || report.account.contains(note), qPrintable(report.account));
    } else {
        note = compactCollection(dir.database(), workFile(dir));
    }
    QCOMPARE(integrity(dir.database()), QStringLiteral("ok"));
    QVERIFY(!QFileInfo::exists(workFile(dir)));
    QVERIFY(!QFileInfo::exists(workFile(dir) + "-journal"));
    if (keptAs.isEmpty()) {
        QCOMPARE(note, QString());
    } else {
        QCOMPARE(test::fileBytes(dir.file(keptAs)), left);
        QVERIFY2(
            note.contains(
                QStringLiteral("kept as \"%1\"").arg(QDir::toNativeSeparators(dir.file(keptAs)))),
            qPrintable(note));
    }
    if (!repair) { // a repair that lost comics keeps the damaged file too
        // Starts from the listing before the work, drops the work file and its journal, and adds
        // the kept name if there is one. Any other difference, such as a stray temporary file or a
        // lost neighbour, fails the comparison.
        QStringList expected = others;
        expected.removeAll(QLatin1String(WorkFileName));
        expected.removeAll(QLatin1String(WorkFileName) + "-journal");
        if (!keptAs.isEmpty())
            expected << keptAs;
        expected.sort();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expected);
    }
}

void TestMaintenance::damagedWorkFileRefused_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("says");
    QTest::newRow("50 comics short") << "short"
                                     << "held %1 rows of COMICS instead of %2";
    QTest::newRow("a page damaged") << "page"
                                    << "failed its integrity check";
    QTest::newRow("cut in half") << "cut"
                                 << "failed its integrity check";
}

// The copy is checked before it takes the collection's place: one spoilt between the copy
// and the check is discarded, and the collection stays as it was.
void TestMaintenance::damagedWorkFileRefused() {
    QFETCH(QString, damage);
    QFETCH(QString, says);
    test::ProgramDir dir;
    addGeneratedComics(dir.open(), 400);
    // Counted rather than assumed to be 400, because the message checked below quotes exact
    // numbers.
    const int comics = dir.open().scalar("SELECT count(*) FROM COMICS").toInt();
    // Fills the two places in order: with 420 comics the text becomes "held 370 rows of COMICS
    // instead of 420". The other rows have no places to fill.
    if (damage == QLatin1String("short"))
        says = says.arg(comics - 50).arg(comics);
    const QByteArray before = test::fileBytes(dir.database());
    // The hook is called at the stages of the work; acting only at Copied puts the damage after
    // the copy is written and before it is checked.
    setMaintenanceHookForTesting([&](MaintenanceStage stage) {
        if (stage != MaintenanceStage::Copied)
            return;
        // Deletes the IDs above the highest minus 50: with a highest ID of 450, those from 401 to
        // 450. The copy remains a sound database, so only a comparison of row counts can catch it.
        if (damage == QLatin1String("short"))
            Database(workFile(dir))
                .exec("DELETE FROM COMICS WHERE ID > (SELECT max(ID) - 50 FROM COMICS)");
        else if (damage == QLatin1String("page"))
            test::damagePage(workFile(dir), test::middleLeafPage(workFile(dir), "COMICS").number);
        else
            QFile::resize(workFile(dir), QFileInfo(workFile(dir)).size() / 2);
    });
    try {
        compactCollection(dir.database(), workFile(dir));
        QFAIL("a spoilt copy replaced the collection");
    } catch (const MaintenanceError& error) {
        QCOMPARE(error.reason(), Reason::CopyMismatch);
        QVERIFY2(error.message().contains(says), qPrintable(error.message()));
    }
    // The hook is global and captures this test's locals by reference, so it must be cleared
    // before they go out of scope and before another test runs maintenance.
    setMaintenanceHookForTesting({});
    QCOMPARE(test::fileBytes(dir.database()), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QLatin1String(DatabaseFileName)});
}

void TestMaintenance::repairSoundFile() {
    test::ProgramDir dir;
    addGeneratedComics(dir.open(), 300);
    const QByteArray before = test::fileBytes(dir.database());
    const RepairReport report = repairDatabase(dir.database(), workFile(dir));
    QVERIFY(report.wasSound);
    QVERIFY(report.lost.isEmpty());
    QVERIFY2(report.account.contains("sound"), qPrintable(report.account));
    // A sound file must not be rewritten, not even into an equivalent one, hence bytes are
    // compared rather than contents.
    QCOMPARE(test::fileBytes(dir.database()), before);
    QVERIFY(!QFileInfo::exists(workFile(dir)));
}

void TestMaintenance::repairDamaged_data() {
    QTest::addColumn<QString>("btree");
    // An index only repeats what the table holds, so this row expects full recovery, while the
    // table row expects the comics of one page to be lost.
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
    // Both the page number and the IDs on the page are recorded now, as they cannot be read from
    // it once it is damaged.
    const test::Page page = test::middleLeafPage(dir.database(), btree);
    QStringList comics;
    QStringList aliases;
    QStringList counters;
    {
        Database db(dir.database(), Database::Mode::ReadOnly);
        const QSet<qint64> lost(page.rowids.begin(), page.rowids.end());
        // The expected comics are all those not on the doomed page. The ID is cut from the first
        // field of the snapshot line: from "ID:57|..." the first section is "ID:57", and what
        // follows its colon is 57.
        for (const QString& comic : test::snapshot(db, QStringLiteral("COMICS")))
            if (!lost.contains(comic.section(u'|', 0, 0).section(u':', 1).toLongLong()))
                comics << comic;
        aliases = test::snapshot(db, QStringLiteral("Aliases"));
        counters = test::rows(db, "SELECT name, seq FROM sqlite_sequence ORDER BY name");
    }
    test::damagePage(dir.database(), page.number);
    const QByteArray damagedBytes = test::fileBytes(dir.database());
    // Makes sure that the damage is one SQLite notices; otherwise the repair would have nothing to
    // find.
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
        // The highest IDs were deleted earlier, so counters worked out from the remaining comics
        // would come out too low, and IDs once used would be given out again.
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
    // Compared as a range that covers the page, not as an exact match: the reported stretch may
    // also take in neighbouring IDs that no comic had.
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

void TestMaintenance::repairUnderDamagedInterior_data() {
    QTest::addColumn<bool>("root");
    QTest::addColumn<bool>("leafToo");
    // In SQLite the rows of a table lie in its leaves, and the pages above them hold only keys and
    // page numbers. The first two rows therefore expect no loss, and only the third loses comics.
    QTest::newRow("root page") << true << false;
    QTest::newRow("interior page below the root") << false << false;
    QTest::newRow("interior page and one of its leaves") << false << true;
}

// Every intact leaf of the table is read, whether or not the tree still leads to it: only
// the comics of a damaged leaf are lost, and the account names only those.
void TestMaintenance::repairUnderDamagedInterior() {
    QFETCH(bool, root);
    QFETCH(bool, leafToo);
    test::ProgramDir dir;
    {
        Database db = dir.open();
        // Enough comics for a tree of three levels, which the two interior cases need; the check
        // on `interiors` below fails if it ever gets too shallow.
        addGeneratedComics(db, 12000);
        // Notes longer than a page go on in overflow pages.
        db.exec("UPDATE COMICS SET Note = replace(hex(zeroblob(6000)), '00', 'long ') "
                "WHERE ID % 97 = 0");
        // Deleted comics stay on the free pages of the file (unless the engine was built to
        // clear them, as some are), and must not come back.
        db.exec("PRAGMA secure_delete = OFF");
        // The unbroken run of 600 IDs empties whole pages, while the multiples of 50 only thin
        // others out. ID 3007, which is 31 × 97, falls in the run and had a long note, so overflow
        // pages are freed as well.
        db.exec("DELETE FROM COMICS WHERE ID BETWEEN 3001 AND 3600 OR ID % 50 = 0");
        // Without free pages the test could not tell whether a repair brings deleted comics back.
        QVERIFY(db.scalar("PRAGMA freelist_count").toInt() > 0);
    }
    QStringList interiors;
    QStringList leaves;
    QStringList comics;
    {
        Database db(dir.database(), Database::Mode::ReadOnly);
        // In dbstat the root's path is "/", and the path of each page below begins with its
        // parent's. Leaving out "/" therefore gives the middle level, and the leaves of a page are
        // those whose path starts with its own.
        interiors = test::rows(db, "SELECT pageno, path FROM dbstat WHERE name = 'COMICS' AND "
                                   "pagetype = 'internal' AND path <> '/' ORDER BY path");
        QVERIFY2(!interiors.isEmpty(), "the tree of comics has no middle level");
        // For the root only the path "/" is used, which matches every leaf; its page number is
        // read from sqlite_schema further down.
        const QString interior = root ? QStringLiteral("1|/") : interiors.at(interiors.size() / 2);
        interiors = {interior};
        leaves = test::rows(db, QStringLiteral("SELECT pageno FROM dbstat WHERE name = 'COMICS' "
                                               "AND pagetype = 'leaf' AND instr(path, '%1') = 1 "
                                               "ORDER BY path")
                                    .arg(interior.section(u'|', 1)));
        comics = test::snapshot(db, QStringLiteral("COMICS"));
    }
    int interiorPage = interiors.first().section(u'|', 0, 0).toInt();
    if (root)
        interiorPage = Database(dir.database(), Database::Mode::ReadOnly)
                           .scalar("SELECT rootpage FROM sqlite_schema WHERE name = 'COMICS'")
                           .toInt();
    test::damagePage(dir.database(), interiorPage);
    test::Page leaf;
    if (leafToo) {
        // Takes a leaf from under the interior page already damaged, so the repair has to find its
        // intact siblings without the tree and still report this one as lost.
        leaf = test::pageAt(dir.database(), leaves.at(leaves.size() / 2).toInt());
        QVERIFY(!leaf.rowids.isEmpty());
        test::damagePage(dir.database(), leaf.number);
        const QSet<qint64> gone(leaf.rowids.begin(), leaf.rowids.end());
        comics.removeIf([&](const QString& comic) {
            return gone.contains(comic.section(u'|', 0, 0).section(u':', 1).toLongLong());
        });
    }

    const RepairReport report = repairDatabase(dir.database(), workFile(dir));
    QVERIFY(!report.wasSound);
    QCOMPARE(integrity(dir.database()), QStringLiteral("ok"));
    QCOMPARE(test::snapshot(Database(dir.database(), Database::Mode::ReadOnly),
                            QStringLiteral("COMICS")),
             comics);
    if (!leafToo) {
        QVERIFY(report.lost.isEmpty());
        QVERIFY(report.keptOriginal.isEmpty());
        QVERIFY2(report.account.contains("Nothing was lost"), qPrintable(report.account));
        return;
    }
    // The stretch named is the leaf's, between the comics kept on either side of it.
    QVERIFY2(report.lost.size() == 1, qPrintable(report.account));
    QVERIFY(report.lost[0].first <= leaf.rowids.first());
    QVERIFY(report.lost[0].last >= leaf.rowids.last());
    // The stretch must not overlap any comic that was kept, or the account would tell the user
    // that comics still present are gone.
    for (const QString& comic : comics) {
        const qint64 id = comic.section(u'|', 0, 0).section(u':', 1).toLongLong();
        QVERIFY(id < report.lost[0].first || id > report.lost[0].last);
    }
}

void TestMaintenance::refusals_data() {
    QTest::addColumn<bool>("repair");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<Reason>("reason");
    QTest::addColumn<QString>("says");
    QTest::newRow("compact: file read-only")
        << false << writeProtected(false) << Reason::ReadOnly << "is read-only";
    // The file itself could be written here, but the work file has to be made in the same folder,
    // so the message must name the folder as the obstacle.
    QTest::newRow("compact: folder read-only")
        << false << writeProtected(true) << Reason::ReadOnly << "that holds the collection file";
    QTest::newRow("compact: marked read-only for the engine")
        << false << markedReadOnly() << Reason::ReadOnly << "is read-only";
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
    // Only an index is damaged, so every comic could still be read, yet compaction refuses and
    // sends the user to the repair rather than mending things on its own.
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
    QTest::newRow("repair: file read-only")
        << true << combined(damaged("COMICS"), writeProtected(false)) << Reason::ReadOnly
        << "is read-only";
    QTest::newRow("repair: folder read-only")
        << true << combined(damaged("COMICS"), writeProtected(true)) << Reason::ReadOnly
        << "that holds the collection file";
    QTest::newRow("repair: marked read-only for the engine")
        << true << markedReadOnly() << Reason::ReadOnly << "is read-only";
    // A sound file is left as it is, so it takes damage to make the repair rebuild anything and
    // run into the limit.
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
    // Bytes and listing are taken inside the callback, after the setup has done its part, so
    // deliberate damage or the other writer's journal counts as the starting state and not as a
    // change made by the work.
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
            // QVERIFY2 is used instead of a plain comparison so that a wrong reason is reported
            // together with the message that came with it.
            QVERIFY2(error.reason() == reason, qPrintable(error.message()));
            QVERIFY2(error.message().contains(says), qPrintable(error.message()));
            // Every refusal has to tell the user that the named file was not changed; the
            // comparison of bytes after the catch holds the work to that.
            QVERIFY2(error.message().contains(QStringLiteral("%1\" was not changed.")
                                                  .arg(QDir::toNativeSeparators(dir.database()))),
                     qPrintable(error.message()));
        }
        QCOMPARE(test::fileBytes(dir.database()), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), files); // nothing made, nothing kept
    });
}

// Supplies a main with a QCoreApplication, so the tests run without a display. The .moc file must
// be included here because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestMaintenance)
#include "test_maintenance.moc"
