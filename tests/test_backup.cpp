// Backing up the collection: a consistent copy even with changes pending in the write-ahead
// log or a writer waiting, a failure that leaves no partial file, cancelling, and the File
// menu's command.
#include "data/engine/FaultPoint.h"
#include "data/files/PartFiles.h"
#include "data/upkeep/Backup.h"
#include "main_window/MainFrm.h"
#include "tests/CollectionFiles.h"
#include "tests/ComicGenerator.h"
#include "tests/MainFrmFixture.h"
#include "widgets/FileChooser.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>
#include <unistd.h>

#include <functional>

using namespace pulpora;

namespace {

// The whole content of a collection: its schema and every row, field by field.
QStringList content(const Database& db) {
    return test::rows(db, "SELECT type, name, sql FROM sqlite_master ORDER BY name") +
           test::snapshot(db, "COMICS") + test::snapshot(db, "Aliases");
}

QStringList filesIn(const QString& dir) {
    return QDir(dir).entryList(QDir::Files | QDir::Hidden);
}

// Runs `spoil` with the work copy of the backup into `folder` at `point`, while it lives.
struct SpoilAt {
    SpoilAt(const char* point, const QString& folder, std::function<void(const QString&)> spoil) {
        setFaultHook([=](const char* reached) {
            if (qstrcmp(reached, point) != 0)
                return;
            const QStringList work = QDir(folder).entryList({"*.partial"}, QDir::Files);
            QCOMPARE(work.size(), 1);
            spoil(QDir(folder).filePath(work.first()));
        });
    }
    ~SpoilAt() { setFaultHook({}); }
};

} // namespace

// A file system of 256 KB mounted on a folder, where this user may mount one.
struct SmallDisk {
    QString dir;
    bool mount(const QString& folder) {
        if (geteuid() != 0 ||
            QProcess::execute(QStringLiteral("mount"),
                              {"-t", "tmpfs", "-o", "size=256k", "tmpfs", folder}) != 0)
            return false;
        dir = folder;
        return true;
    }
    ~SmallDisk() {
        if (!dir.isEmpty())
            QProcess::execute(QStringLiteral("umount"), {dir});
    }
};

class TestBackup : public QObject {
    Q_OBJECT
private slots:
    void copyWithPendingLog();
    void writerKeptOutOfTheCopy();
    void failureLeavesNothing_data();
    void failureLeavesNothing();
    void collectionUnreadable();
    void refusesACopyThatDiffers_data();
    void refusesACopyThatDiffers();
    void failedRenameLeavesNoWorkCopy();
    void removesWhatStoppedBackupsLeft();
    void cancelLeavesNothing();
    void fileMenuCommand();
    void chooserCancelledOrCollectionItself();
    void fileMenuCommandRefused_data();
    void fileMenuCommandRefused();
};

void TestBackup::copyWithPendingLog() {
    test::ProgramDir dir;
    Database writer = dir.open();
    addGeneratedComics(writer, 3000);
    writer.exec("PRAGMA journal_mode = WAL");
    writer.exec("PRAGMA wal_autocheckpoint = 0");
    writer.exec("UPDATE COMICS SET Note = 'only in the log' WHERE ID % 10 = 0");
    writer.exec("DELETE FROM COMICS WHERE ID % 7 = 0");
    writer.exec("INSERT INTO Aliases (Character, AKA) VALUES ('Zot', 'Zachary')");
    QVERIFY(QFileInfo(dir.database() + QStringLiteral("-wal")).size() > 0);
    const QStringList expected = content(writer);

    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("copy.mdb"));
    QList<int> seen;
    int pages = 0;
    QVERIFY(backUpCollection(dir.database(), target, [&](int copied, int total) {
        seen << copied;
        pages = total;
        return true;
    }));
    QVERIFY(seen.size() > 1); // in steps
    QVERIFY(std::is_sorted(seen.begin(), seen.end()));
    QCOMPARE(seen.last(), pages);
    QCOMPARE(filesIn(out.path()), QStringList{"copy.mdb"}); // one file, nothing beside it
    Database copy(target, Database::Mode::ReadOnly);
    QCOMPARE(content(copy), expected);
    QCOMPARE(copy.scalar("PRAGMA journal_mode").toString(), QStringLiteral("delete"));
    QCOMPARE(copy.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    // The log is still the writer's, not checkpointed by the backup.
    QVERIFY(QFileInfo(dir.database() + QStringLiteral("-wal")).size() > 0);
}

// A collection with a rollback journal is copied as a file: a program that writes while
// the copy is made is kept out of it until the backup ends.
void TestBackup::writerKeptOutOfTheCopy() {
    test::ProgramDir dir;
    Database writer = dir.open();
    addGeneratedComics(writer, 3000);
    const QStringList expected = content(writer);
    sqlite3_busy_timeout(writer.handle(), 0);
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("copy.mdb"));
    int steps = 0;
    bool refused = false;
    QVERIFY(backUpCollection(dir.database(), target, [&](int, int) {
        if (++steps == 1) {
            try {
                writer.exec("DELETE FROM COMICS WHERE ID % 2 = 0");
            } catch (const DbError& error) {
                refused = error.isBusy();
            }
        }
        return true;
    }));
    QVERIFY(steps > 1);
    QVERIFY(refused);
    QCOMPARE(filesIn(out.path()), QStringList{"copy.mdb"});
    Database copy(target, Database::Mode::ReadOnly);
    QCOMPARE(content(copy), expected);
    QCOMPARE(copy.scalar("PRAGMA journal_mode").toString(), QStringLiteral("delete"));
    QCOMPARE(copy.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
}

void TestBackup::failureLeavesNothing_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("earlierBackup");
    QTest::addColumn<QString>("said");
    QTest::newRow("disk full") << "full" << false << "not enough room";
    QTest::newRow("disk full, an earlier backup of that name")
        << "full" << true << "not enough room";
    QTest::newRow("a real full disk, an earlier backup of that name")
        << "tmpfs" << true << "not enough room";
    QTest::newRow("no such folder") << "missing" << false << "cannot be written there";
    QTest::newRow("read-only folder") << "read-only" << true << "cannot be written there";
    QTest::newRow("a place no one may write") << "proc" << false << "cannot be written there";
}

void TestBackup::failureLeavesNothing() {
    QFETCH(QString, place);
    QFETCH(bool, earlierBackup);
    QFETCH(QString, said);
    if (place == QLatin1String("read-only") && geteuid() == 0)
        QSKIP("root writes in a read-only folder");
    test::ProgramDir dir;
    addGeneratedComics(dir.open(), 2000);
    const QByteArray collection = test::fileBytes(dir.database());
    QTemporaryDir out;
    QString folder = out.path();
    if (place == QLatin1String("missing"))
        folder += QStringLiteral("/gone");
    if (place == QLatin1String("proc"))
        folder = QStringLiteral("/proc"); // refused to root too
    // A real file system of 256 KB; the "disk full" rows show the engine a full disk everywhere.
    SmallDisk disk;
    if (place == QLatin1String("tmpfs") && !disk.mount(folder))
        QSKIP("no small file system can be mounted here");
    const QString target = folder + QStringLiteral("/Comic Collection.mdb");
    if (earlierBackup)
        test::writeFile(target, "an earlier backup");
    if (place == QLatin1String("read-only"))
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    std::optional<test::FullDisk> full;
    if (place == QLatin1String("full"))
        full.emplace(64 * 1024);
    try {
        backUpCollection(dir.database(), target);
        QFAIL("the backup was written");
    } catch (const BackupError& error) {
        QVERIFY2(error.message().contains(said), qPrintable(error.message()));
        QVERIFY2(error.message().contains(QDir::toNativeSeparators(target)),
                 qPrintable(error.message()));
    }
    full.reset();
    if (place == QLatin1String("read-only"))
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
    if (place != QLatin1String("proc"))
        QCOMPARE(filesIn(folder),
                 earlierBackup ? QStringList{"Comic Collection.mdb"} : QStringList{});
    if (earlierBackup)
        QCOMPARE(test::fileBytes(target), QByteArray("an earlier backup"));
    QCOMPARE(test::fileBytes(dir.database()), collection);
}

void TestBackup::collectionUnreadable() {
    QTemporaryDir out;
    const QString missing = out.filePath(QStringLiteral("Comic Collection.mdb"));
    try {
        backUpCollection(missing, out.filePath(QStringLiteral("copy.mdb")));
        QFAIL("a backup of nothing was written");
    } catch (const BackupError& error) {
        QVERIFY2(error.message().contains(QStringLiteral("The collection file \"%1\" could not "
                                                         "be read")
                                              .arg(QDir::toNativeSeparators(missing))),
                 qPrintable(error.message()));
    }
    QCOMPARE(filesIn(out.path()), QStringList{});
}

void TestBackup::refusesACopyThatDiffers_data() {
    QTest::addColumn<QString>("spoil");
    QTest::newRow("a damaged page") << "damage";
    QTest::newRow("cut short") << "truncate";
    QTest::newRow("sound, with comics missing") << "delete";
}

// A copy that is not the collection's is never kept, however it differs, and an older
// backup under that name stays.
void TestBackup::refusesACopyThatDiffers() {
    QFETCH(QString, spoil);
    test::ProgramDir dir;
    addGeneratedComics(dir.open(), 2000);
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("copy.mdb"));
    test::writeFile(target, "an earlier backup");
    const SpoilAt hook("backup.copied", out.path(), [&](const QString& work) {
        if (spoil == QLatin1String("damage"))
            test::damagePage(work, test::middleLeafPage(work, "COMICS").number);
        else if (spoil == QLatin1String("truncate"))
            QVERIFY(QFile::resize(work, QFileInfo(work).size() / 2));
        else
            Database(work).exec("DELETE FROM COMICS WHERE ID % 2 = 0");
    });
    try {
        backUpCollection(dir.database(), target);
        QFAIL("the differing copy was kept");
    } catch (const BackupError& error) {
        const QString said =
            QStringLiteral("The backup \"%1\" did not hold what the collection "
                           "\"%2\" holds, so it was not kept. Try again.")
                .arg(QDir::toNativeSeparators(target), QDir::toNativeSeparators(dir.database()));
        QVERIFY2(error.message().startsWith(said), qPrintable(error.message()));
    }
    QCOMPARE(filesIn(out.path()), QStringList{"copy.mdb"});
    QCOMPARE(test::fileBytes(target), QByteArray("an earlier backup"));
}

void TestBackup::failedRenameLeavesNoWorkCopy() {
    test::ProgramDir dir;
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("copy.mdb"));
    // A folder of that name, not empty, appears once the copy is checked.
    const SpoilAt hook("backup.checked", out.path(), [&](const QString&) {
        QVERIFY(QDir(out.path()).mkpath(QStringLiteral("copy.mdb/inside")));
    });
    try {
        backUpCollection(dir.database(), target);
        QFAIL("the backup took the folder's name");
    } catch (const BackupError& error) {
        QVERIFY2(error.message().startsWith(
                     QStringLiteral("The backup could not be given the name \"%1\".")
                         .arg(QDir::toNativeSeparators(target))),
                 qPrintable(error.message()));
    }
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"copy.mdb"});
    QVERIFY(QFileInfo(target).isDir());
}

// A backup stopped before its copy took its name leaves the work copy; the next backup to
// that name removes what stopped ones left, but not the collector's files of like names,
// another target's work copies, nor the copy of a backup still running.
void TestBackup::removesWhatStoppedBackupsLeft() {
    test::ProgramDir dir;
    addGeneratedComics(dir.open(), 300);
    QVERIFY(test::writeInChild(dir.database(), QStringLiteral("backup"),
                               QStringLiteral("backup.copied")));
    QCOMPARE(filesIn(dir.path()),
             (QStringList{"Comic Collection.mdb", "Comic Collection.mdb.backup.1.partial"}));
    const QStringList kept{"Comic Collection.mdb.backup.partial",
                           "Comic Collection.mdb.backup.1.partial.txt",
                           "Comic Collection.mdb.backup.x.partial", "Other.mdb.1.partial",
                           "Other.mdb.2.partial-journal"};
    for (const QString& name : kept)
        test::writeFile(dir.file(name), "the collector's own");
    test::writeFile(dir.file("Comic Collection.mdb.backup.2.partial"), "left by another");
    test::writeFile(dir.file("Comic Collection.mdb.backup.2.partial-journal"), "its journal");
    test::writeFile(dir.file("Comic Collection.mdb.backup.3.partial-journal"), "no copy");
    QFile running(dir.file("Comic Collection.mdb.backup.4.partial"));
    QVERIFY(running.open(QIODevice::WriteOnly));
    lockAsWritten(running.handle());

    QVERIFY(backUpCollection(dir.database(), dir.file("Comic Collection.mdb.backup")));
    QStringList expected = kept;
    expected << "Comic Collection.mdb"
             << "Comic Collection.mdb.backup"
             << "Comic Collection.mdb.backup.4.partial";
    expected.sort();
    QCOMPARE(filesIn(dir.path()), expected);
    for (const QString& name : kept)
        QCOMPARE(test::fileBytes(dir.file(name)), QByteArray("the collector's own"));
}

void TestBackup::cancelLeavesNothing() {
    test::ProgramDir dir;
    addGeneratedComics(dir.open(), 3000);
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("copy.mdb"));
    int calls = 0;
    QVERIFY(!backUpCollection(dir.database(), target, [&](int, int) { return ++calls < 2; }));
    QCOMPARE(calls, 2);
    QCOMPARE(filesIn(out.path()), QStringList{});
}

void TestBackup::fileMenuCommand() {
    test::MainFrmFixture f;
    QTemporaryDir out;
    FileRequest asked;
    setFileResponder([&](const FileRequest& request) {
        asked = request;
        return out.filePath(QStringLiteral("Saturday")); // the extension left off
    });
    f.child<QAction>("mnuFileBackUp")->trigger();
    setFileResponder({});
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QCOMPARE(asked.suggested,
             QDir(documents).filePath(QStringLiteral("Comic Collection %1.mdb")
                                          .arg(QDate::currentDate().toString(Qt::ISODate))));
    const QString target = out.filePath(QStringLiteral("Saturday.mdb"));
    QCOMPARE(f.log.messages().size(), 1);
    QCOMPARE(f.log.lastText(), QStringLiteral("The collection was backed up to \"%1\".")
                                   .arg(QDir::toNativeSeparators(target)));
    QVERIFY(f.child<QLabel>("Panel1")->text().contains(QDir::toNativeSeparators(target)));
    QCOMPARE(content(Database(target, Database::Mode::ReadOnly)), content(f.dir.open()));
}

void TestBackup::chooserCancelledOrCollectionItself() {
    test::MainFrmFixture f;
    const QByteArray collection = test::fileBytes(f.dir.database());
    setFileResponder([](const FileRequest&) { return QString(); });
    f.child<QAction>("mnuFileBackUp")->trigger();
    QVERIFY(f.log.messages().isEmpty());
    const QString itself = f.dir.database();
    setFileResponder([&](const FileRequest&) { return itself; });
    f.child<QAction>("mnuFileBackUp")->trigger();
    setFileResponder({});
    QCOMPARE(f.log.messages().size(), 1);
    QVERIFY(f.log.lastText().contains(QLatin1String("cannot replace the collection file")));
    QCOMPARE(test::fileBytes(f.dir.database()), collection);
    QCOMPARE(filesIn(f.dir.path()), QStringList{"Comic Collection.mdb"});
}

void TestBackup::fileMenuCommandRefused_data() {
    QTest::addColumn<QString>("place");
    QTest::newRow("no such folder") << "missing";
    QTest::newRow("a disk with 32 KB free, an earlier backup of that name") << "tmpfs";
}

// Whatever stops it, the window says the backup was not written and leaves what was there.
void TestBackup::fileMenuCommandRefused() {
    QFETCH(QString, place);
    test::MainFrmFixture f;
    QTemporaryDir out;
    SmallDisk disk;
    QString target = out.filePath(QStringLiteral("gone/copy.mdb"));
    QStringList left;
    if (place == QLatin1String("tmpfs")) {
        if (!disk.mount(out.path()))
            QSKIP("no small file system can be mounted here");
        target = out.filePath(QStringLiteral("copy.mdb"));
        test::writeFile(target, "an earlier backup");
        test::writeFile(out.filePath(QStringLiteral("fill")), QByteArray(220 * 1024, 'x'));
        left = QStringList{"copy.mdb", "fill"};
    }
    setFileResponder([&](const FileRequest&) { return target; });
    f.child<QAction>("mnuFileBackUp")->trigger();
    setFileResponder({});
    QCOMPARE(f.log.messages().size(), 1);
    QVERIFY2(f.log.lastText().contains(QDir::toNativeSeparators(target)),
             qPrintable(f.log.lastText()));
    QCOMPARE(f.log.messages().first().icon, QMessageBox::Warning);
    QCOMPARE(f.child<QLabel>("Panel1")->text(),
             QStringLiteral("The collection was not backed up."));
    QCOMPARE(filesIn(out.path()), left);
    if (!left.isEmpty())
        QCOMPARE(test::fileBytes(target), QByteArray("an earlier backup"));
}

QTEST_MAIN(TestBackup)
#include "test_backup.moc"
