// Which collection the program opens (beside the program, in the user's data folder, made
// at the first start, named on the command line), making a new one and switching between
// collections, the question before an import into the sample, and the upkeep of a
// collection kept outside the program's folder.
#include "app/Startup.h"
#include "data/collection/Columns.h"
#include "data/collection/Locations.h"
#include "data/collection/RecordSource.h"
#include "data/collection/Schema.h"
#include "data/upkeep/Maintenance.h"
#include "main_window/MainFrm.h"
#include "tests/CollectionFiles.h"
#include "tests/ComicGenerator.h"
#include "tests/GridSupport.h"
#include "tests/TestSupport.h"
#include "widgets/FileChooser.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace pulpora;
using test::child;

namespace {

// The main window on screen; null when there is none.
MainFrm* mainWindow() {
    // A window put down for deletion with deleteLater() stays in the list until that event is
    // delivered. Sending it here clears such windows away without a return to the event loop, so
    // pointers taken before a switch may be dangling after this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<MainFrm*>(w); main != nullptr && main->isVisible())
            return main;
    return nullptr;
}

// Hidden windows are deleted too, unlike in mainWindow(). The windows are gathered first because
// deleting changes the list of top-level widgets, and held by QPointer so that one which
// disappears along with another becomes null, which delete ignores.
void closeMainWindows() {
    QList<QPointer<MainFrm>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<MainFrm*>(w))
            windows << main;
    for (const QPointer<MainFrm>& window : windows)
        delete window.data();
}

// No window gives an empty path, so a test can expect "nothing opened" with the same comparison as
// any other outcome.
QString openedPath(MainFrm* window) {
    return window != nullptr ? QFileInfo(window->records().databaseName()).absoluteFilePath()
                             : QString();
}

// A collection of its own in `dir`, with one comic of the title given.
QString collectionWith(const QTemporaryDir& dir, const QString& title) {
    // The title doubles as the file name, "First" becoming First.mdb, and goes into the SQL as it
    // is, so it must hold no apostrophe and nothing a file name can't have.
    const QString path = dir.filePath(QStringLiteral("%1.mdb").arg(title));
    createCollection(path, false);
    // The Database is a temporary, gone at the end of the statement, before the program opens the
    // same file.
    Database(path).exec(
        QStringLiteral("INSERT INTO COMICS (Comic) VALUES ('%1')").arg(title).toStdString());
    return path;
}

// Opened read-only, so that counting can't change a file that a test is about to compare or that a
// window has open.
int comicCount(const QString& path) {
    return Database(path, Database::Mode::ReadOnly).scalar("SELECT count(*) FROM COMICS").toInt();
}

const QString ImportedFile = test::fixture(QStringLiteral("csv/collection.csv"));

// The program started on the first of two collections of one comic each, outside its folder.
struct TwoCollections {
    explicit TwoCollections(const QString& secondTitle = QStringLiteral("Second"))
        : first(collectionWith(elsewhere, QStringLiteral("First"))),
          second(collectionWith(elsewhere, secondTitle)), window(startProgram(first)) {}

    // Members are set up in the order they are declared, whatever the order of the initialiser
    // list. The folders must stay above the paths made in them, and `window` must stay last, as
    // the program starts on `first`.
    test::ProgramDir program{false};
    QTemporaryDir elsewhere;
    QString first;
    QString second;
    // Valid only until the collection is switched or compacted, after which the tests ask
    // mainWindow() again. The struct doesn't delete it; cleanup() closes whatever window is left.
    MainFrm* window;
};

} // namespace

class TestCollections : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void choice_data();
    void choice();
    void firstStartImportsASpreadsheet();
    void newCollection_data();
    void newCollection();
    void importIntoTheSample_data();
    void importIntoTheSample();
    void unusableNamedPath_data();
    void unusableNamedPath();
    void switchWithPendingEdit();
    void titleNamesTheCollection();
    void openAsksBeforeEndingHistory_data();
    void openAsksBeforeEndingHistory();
    void openAndRecent();
    void recentKeepsEight();
    void recentWrittenOnceDrawn_data();
    void recentWrittenOnceDrawn();
    void compactOutsideProgramFolder();

private:
    std::unique_ptr<QTemporaryDir> data_; // the user's data folder
};

// Runs before each row. Qt takes the user's data and settings folders from these variables on
// Linux, so they must point into the temporary folder before a program is started or a path asked
// for; each row then begins as a first start.
void TestCollections::init() {
    data_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", data_->path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", data_->path().toLocal8Bit());
}

// Runs after each row, also after a failed one. The windows go first, while the folder and the
// variables are still there, because a window may write the list of recent collections as it is
// deleted.
void TestCollections::cleanup() {
    closeMainWindows();
    // The responders of the tests capture local variables by reference, which are gone by now, so
    // none may stay behind.
    setFileResponder({});
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    data_.reset();
}

// An answer of 0 is for rows in which no question may come up. A count of -1 stands for the
// sample, whose exact size is not checked here.
void TestCollections::choice_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("opened"); // "beside", "user" or none
    QTest::addColumn<int>("comics");
    QTest::newRow("beside the program") << "beside" << 0 << "beside" << 1;
    QTest::newRow("in the data folder") << "user" << 0 << "user" << 2;
    QTest::newRow("first start, sample") << "none" << int(QMessageBox::Yes) << "user" << -1;
    QTest::newRow("first start, empty") << "none" << int(QMessageBox::No) << "user" << 0;
    QTest::newRow("first start, cancelled") << "none" << int(QMessageBox::Cancel) << "" << 0;
}

void TestCollections::choice() {
    QFETCH(QString, where);
    QFETCH(int, answer);
    QFETCH(QString, opened);
    QFETCH(int, comics);
    test::ProgramDir program(false);
    // One comic beside the program and two in the data folder, so the count also tells which of
    // the files was opened.
    program.open().exec("INSERT INTO COMICS (Comic) VALUES ('Beside')");
    const QString user = userCollectionPath();
    // Guards the collector's own files: the lines below create and fill a collection at this path,
    // so it has to lie in the temporary folder.
    QVERIFY(user.startsWith(data_->path()));
    if (where != QLatin1String("beside"))
        QVERIFY(QFile::remove(program.database()));
    if (where == QLatin1String("user")) {
        // The folder is made first, since on a fresh data folder nothing has created it yet.
        QVERIFY(QDir().mkpath(QFileInfo(user).absolutePath()));
        createCollection(user, false);
        Database(user).exec("INSERT INTO COMICS (Comic) VALUES ('Mine'), ('Mine too')");
    }
    // Has to be in place before the program starts, because the question is asked inside
    // startProgram().
    test::MessageLog log(static_cast<QMessageBox::StandardButton>(answer));
    MainFrm* window = startProgram();
    const QString expected = opened == QLatin1String("beside") ? program.database()
                             : opened == QLatin1String("user") ? user
                                                               : QString();
    QCOMPARE(openedPath(window), expected);
    QCOMPARE(log.messages().size(), where == QLatin1String("none") ? 1 : 0);
    if (where == QLatin1String("none")) {
        QVERIFY(log.lastText().contains(QDir::toNativeSeparators(user)));
        // Either both or neither: cancelling the first question leaves no window and no file
        // behind, and any other answer gives both.
        QCOMPARE(QFileInfo::exists(user), window != nullptr);
        QVERIFY(!QFileInfo::exists(program.database()));
    }
    if (window == nullptr)
        return;
    const Database db(expected, Database::Mode::ReadOnly);
    const int count = db.scalar("SELECT count(*) FROM COMICS").toInt();
    if (comics >= 0)
        QCOMPARE(count, comics);
    else
        QVERIFY(count > 10); // the sample
    // The list is written only after the window has been drawn, so this waits for it. Until then
    // value(0) is an empty string, not an error.
    QTRY_COMPARE(recentCollections().value(0), expected);
}

void TestCollections::firstStartImportsASpreadsheet() {
    test::ProgramDir program(false);
    QVERIFY(QFile::remove(program.database()));
    // On the first question, Open is the button that imports a spreadsheet. The answers to the
    // question and the file chooser are prepared before the start, as startProgram() leads
    // straight into them.
    test::MessageLog log(QMessageBox::Open);
    setFileResponder([](const FileRequest&) { return ImportedFile; });
    test::importWhenAsked();
    MainFrm* window = startProgram();
    const QString user = userCollectionPath();
    QCOMPARE(openedPath(window), user);
    QCOMPARE(log.messages().size(), 1);
    QVERIFY(log.messages().first().captions.contains(
        {QMessageBox::Open, QStringLiteral("&Import a Spreadsheet...")}));
    // The import may still be running when startProgram() returns, so the file is polled first and
    // then the window, which has to show the new comics as well.
    QTRY_COMPARE(comicCount(user), 8); // every comic of the file, into an empty collection
    QTRY_COMPARE(window->records().recordCount(), 8);
}

// A name without an extension gets ".mdb", so "Mine" and "Mine.mdb" end on the same file.
// Cancelling, or choosing a file that exists, leaves the window on First.mdb.
void TestCollections::newCollection_data() {
    QTest::addColumn<QString>("chosen"); // a file name in the folder, or none for Cancel
    QTest::addColumn<QString>("opened"); // the file the window ends on
    QTest::newRow("cancelled") << ""
                               << "First.mdb";
    QTest::newRow("a new name") << "Mine.mdb"
                                << "Mine.mdb";
    QTest::newRow("a name without an extension") << "Mine"
                                                 << "Mine.mdb";
    QTest::newRow("an existing file") << "Second.mdb"
                                      << "First.mdb";
}

void TestCollections::newCollection() {
    QFETCH(QString, chosen);
    QFETCH(QString, opened);
    test::ProgramDir program(false);
    QTemporaryDir elsewhere;
    const QString first = collectionWith(elsewhere, QStringLiteral("First"));
    const QString second = collectionWith(elsewhere, QStringLiteral("Second"));
    // Taken before the program starts, to show byte for byte that choosing an existing file
    // doesn't overwrite it.
    const QByteArray secondBefore = test::fileBytes(second);
    MainFrm* window = startProgram(first);
    QVERIFY(window != nullptr);
    QList<FileRequest> requests;
    // An empty path is how the chooser reports Cancel.
    setFileResponder([&](const FileRequest& request) {
        requests << request;
        return chosen.isEmpty() ? QString() : elsewhere.filePath(chosen);
    });
    test::MessageLog log;
    auto* item = child<QAction>(window, "mnuFileNew");
    QCOMPARE(item->text(), QStringLiteral("&New Collection..."));
    item->trigger();

    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().kind, FileRequest::Save);
    const QString expected = elsewhere.filePath(opened);
    // The window is looked up again, since making a collection may have replaced the one whose
    // menu was used.
    QCOMPARE(openedPath(mainWindow()), expected);
    QCOMPARE(test::fileBytes(second), secondBefore);
    if (chosen == QLatin1String("Second.mdb")) {
        QCOMPARE(log.messages().size(), 1);
        QVERIFY2(log.lastText().contains(QDir::toNativeSeparators(second)),
                 qPrintable(log.lastText()));
        QVERIFY2(log.lastText().contains(QLatin1String("already exists")),
                 qPrintable(log.lastText()));
    } else
        QCOMPARE(log.messages().size(), 0);
    // The rows that stay on the first collection end here; what follows holds only for a newly
    // made, empty one.
    if (expected == first)
        return;
    QCOMPARE(comicCount(expected), 0);
    QCOMPARE(mainWindow()->records().recordCount(), 0);
    QCOMPARE(recentCollections().mid(0, 2), (QStringList{expected, first}));
}

// The file brings 8 comics into an empty collection but 7 into the sample, so 59 become 66. Yes
// makes a new collection, Ok goes on into the sample.
void TestCollections::importIntoTheSample_data() {
    QTest::addColumn<bool>("touched"); // a comic of the sample changed before the import
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("inSample"); // the comics of the sample collection after it
    QTest::addColumn<int>("inNew");    // those of the new collection, -1 for none made
    QTest::newRow("a new collection") << false << int(QMessageBox::Yes) << 59 << 8;
    QTest::newRow("into the sample") << false << int(QMessageBox::Ok) << 59 + 7 << -1;
    QTest::newRow("cancelled") << false << int(QMessageBox::Cancel) << 59 << -1;
    // Cancel is the answer here on purpose: if the question did come up, the import would stop and
    // the count would stay at 59.
    QTest::newRow("the collector's own, not asked")
        << true << int(QMessageBox::Cancel) << 59 + 7 << -1;
}

void TestCollections::importIntoTheSample() {
    QFETCH(bool, touched);
    QFETCH(int, answer);
    QFETCH(int, inSample);
    QFETCH(int, inNew);
    test::ProgramDir program(false);
    QTemporaryDir elsewhere;
    const QString sample = elsewhere.filePath(QStringLiteral("Sample.mdb"));
    createCollection(sample, true);
    // One changed note is enough for the collection to count as the collector's own, after which
    // the question is no longer asked.
    if (touched)
        Database(sample).exec("UPDATE COMICS SET Note = 'Mine' WHERE ID = 1");
    const QString fresh = elsewhere.filePath(QStringLiteral("Mine.mdb"));
    MainFrm* window = startProgram(sample);
    QVERIFY(window != nullptr);
    QList<FileRequest::Kind> asked;
    // Both choosers come through this one responder. The kind tells them apart: Save asks where
    // the new collection goes, Open which spreadsheet to read.
    setFileResponder([&](const FileRequest& request) {
        asked << request.kind;
        return request.kind == FileRequest::Save ? fresh : ImportedFile;
    });
    test::MessageLog log(static_cast<QMessageBox::StandardButton>(answer));
    // True for every row but "cancelled". The import is answered only where one is due.
    const bool imports = touched || answer != QMessageBox::Cancel;
    if (imports)
        test::importWhenAsked();
    child<QAction>(window, "mnuFileImport")->trigger();

    QCOMPARE(log.messages().size(), touched ? 0 : 1);
    if (!touched) {
        const MessageRequest& question = log.messages().first();
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::Ok | QMessageBox::Cancel);
        QVERIFY(question.captions.contains(
            {QMessageBox::Yes, QStringLiteral("&New Empty Collection...")}));
        QVERIFY(question.captions.contains(
            {QMessageBox::Ok, QStringLiteral("&Import into the Sample")}));
    }
    // The order matters as well as the number: the new collection is chosen before the
    // spreadsheet, and after Cancel no chooser opens at all.
    QCOMPARE(asked, inNew >= 0 ? (QList<FileRequest::Kind>{FileRequest::Save, FileRequest::Open})
                    : imports  ? QList<FileRequest::Kind>{FileRequest::Open}
                               : QList<FileRequest::Kind>{});
    // Checked in each row: with a new collection, the sample must keep its 59 comics while the 8
    // go to the other file.
    QCOMPARE(comicCount(sample), inSample);
    QCOMPARE(QFileInfo::exists(fresh), inNew >= 0);
    if (inNew >= 0) {
        QCOMPARE(comicCount(fresh), inNew);
        QCOMPARE(openedPath(mainWindow()), fresh);
    }
}

void TestCollections::unusableNamedPath_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("says");
    QTest::newRow("missing") << "Missing.mdb"
                             << "does not exist";
    QTest::newRow("a folder") << "Folder.mdb"
                              << "could not be opened";
    QTest::newRow("not a database") << "Notes.mdb"
                                    << "is a text file, not a database";
}

// A path named at the start that can't be used is reported, and no window opens. The program must
// not fall back on another collection or create one at that path.
void TestCollections::unusableNamedPath() {
    QFETCH(QString, name);
    QFETCH(QString, says);
    test::ProgramDir program;
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath(name);
    // Only these two rows put something at the path; for "missing" it stays free.
    if (name == QLatin1String("Folder.mdb"))
        QVERIFY(QDir().mkdir(path));
    if (name == QLatin1String("Notes.mdb"))
        test::writeFile(path, QByteArray(4096, 'x'));
    // Compared with a second listing at the end, which shows that the missing file was not created
    // and that no work file was left beside the others.
    const QStringList before = QDir(elsewhere.path()).entryList(QDir::AllEntries);
    test::MessageLog log;
    QCOMPARE(startProgram(path), nullptr);
    QCOMPARE(log.messages().size(), 1);
    QVERIFY2(log.lastText().contains(QDir::toNativeSeparators(path)), qPrintable(log.lastText()));
    QVERIFY2(log.lastText().contains(says), qPrintable(log.lastText()));
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries), before);
}

// The same switch is tried twice on one pending edit, first cancelled, then agreed to, so the
// second half also shows that cancelling did no harm.
void TestCollections::switchWithPendingEdit() {
    TwoCollections two;
    const QString& first = two.first;
    const QString& second = two.second;
    MainFrm* window = two.window;
    QVERIFY(window != nullptr);
    child<QPushButton>(window, "btnEdit")->click();
    child<QLineEdit>(window, "Comic")->setText(QStringLiteral("Typed"));

    test::MessageLog log(QMessageBox::Cancel);
    window->openCollection(second);
    QCOMPARE(log.messages().size(), 1); // asked about the pending edit
    QVERIFY(log.lastText().contains("Typed"));
    // The same pointer means the window was never replaced, so the typed title is still there to
    // be saved.
    QCOMPARE(mainWindow(), window); // stayed, still editing
    QCOMPARE(child<QLineEdit>(window, "Comic")->text(), QStringLiteral("Typed"));
    QCOMPARE(collectionPath(), first);

    log.setAnswer(QMessageBox::Discard);
    window->openCollection(second);
    // The old pointer must not be used from here on, as the second collection has its own window.
    window = mainWindow();
    QCOMPARE(openedPath(window), second);
    QCOMPARE(child<QLineEdit>(window, "Comic")->text(), QStringLiteral("Second"));
    // Read from the file itself: the discarded title never reached the first collection.
    QCOMPARE(test::rows(Database(first), "SELECT Comic FROM COMICS"), {"First"});
    // This has to be on again after the switch, or closing the last window would no longer end the
    // program.
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
}

// The title bar names the file open, whichever way it came to be opened.
void TestCollections::titleNamesTheCollection() {
    // The dot inside the name is the point of this title: only the last extension may be cut off,
    // so Second.Copy.mdb shows as "Second.Copy" and not as "Second".
    TwoCollections two(QStringLiteral("Second.Copy"));
    const QString& second = two.second;
    MainFrm* window = two.window;
    QVERIFY(window != nullptr);
    QCOMPARE(window->windowTitle(), QStringLiteral("First — Pulpora"));

    setFileResponder([&](const FileRequest&) { return second; });
    child<QAction>(window, "mnuFileOpen")->trigger();
    window = mainWindow();
    QCOMPARE(window->windowTitle(), QStringLiteral("Second.Copy — Pulpora"));

    test::MessageLog log;
    child<QAction>(window, "mnuFileCompact")->trigger();
    // The item returns with the dialog still open, so the test can find it as the active modal
    // widget and press its button.
    auto* compact = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    QVERIFY(compact != nullptr);
    child<QPushButton>(compact, "btnOk")->click();
    window = mainWindow();
    QCOMPARE(openedPath(window), second);
    QCOMPARE(window->windowTitle(), QStringLiteral("Second.Copy — Pulpora"));
}

// Opening another collection ends the undo history, so the collector says first, as for a
// compaction; with nothing to undo there is nothing to ask.
void TestCollections::openAsksBeforeEndingHistory_data() {
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("opened");
    // Answering Cancel makes an unwanted question show up twice over: in the count, and by keeping
    // the second collection from opening.
    QTest::newRow("nothing to undo") << false << int(QMessageBox::Cancel) << 0 << true;
    QTest::newRow("cancelled") << true << int(QMessageBox::Cancel) << 1 << false;
    QTest::newRow("agreed") << true << int(QMessageBox::Ok) << 1 << true;
}

void TestCollections::openAsksBeforeEndingHistory() {
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(int, asked);
    QFETCH(bool, opened);
    TwoCollections two;
    const QString& first = two.first;
    const QString& second = two.second;
    MainFrm* window = two.window;
    QVERIFY(window != nullptr);
    // Deleting the only comic leaves one step to undo, which is the 1 expected below when the
    // switch is cancelled.
    if (changed)
        child<QPushButton>(window, "btnDelete")->click();

    // Set up after the deletion, so that only messages of the switch are counted.
    test::MessageLog log(static_cast<QMessageBox::StandardButton>(answer));
    window->openCollection(second);
    QCOMPARE(log.messages().size(), asked);
    if (asked > 0)
        QVERIFY2(log.lastText().contains("ends the undo history"), qPrintable(log.lastText()));
    window = mainWindow();
    QCOMPARE(openedPath(window), opened ? second : first);
    // Cancelling must keep the step, not just the collection; the window of the second collection
    // starts with an empty history.
    QCOMPARE(window->history().undoCount(), opened ? 0 : 1);
}

void TestCollections::openAndRecent() {
    TwoCollections two;
    const QString& first = two.first;
    const QString& second = two.second;
    const QString broken = two.elsewhere.filePath(QStringLiteral("Broken.mdb"));
    // 4096 bytes of text under a collection's name: the file exists, so it fails on being opened
    // and not on being looked for.
    test::writeFile(broken, QByteArray(4096, 'x'));
    MainFrm* window = two.window;
    QVERIFY(window != nullptr);

    // File > Open Collection, the path given by the chooser.
    QString asked;
    setFileResponder([&](const FileRequest& request) {
        asked = request.title;
        return second;
    });
    child<QAction>(window, "mnuFileOpen")->trigger();
    QCOMPARE(asked, QStringLiteral("Open Collection"));
    window = mainWindow();
    QCOMPARE(openedPath(window), second);
    QCOMPARE(recentCollections().mid(0, 2), (QStringList{second, first}));

    // The second recent item is the first collection.
    auto* recent = child<QMenu>(window, "mnuFileRecent");
    // The menu is never opened on screen here, so the signal that goes with opening it is sent by
    // hand before an item is used.
    emit recent->aboutToShow();
    // The collection now open heads the list, which makes the second item the one opened before
    // it.
    child<QAction>(window, "mnuFileRecent2")->trigger();
    window = mainWindow();
    QCOMPARE(openedPath(window), first);
    QCOMPARE(recentCollections().mid(0, 2), (QStringList{first, second}));
    // Opening it again moved its entry to the front; it must not also stay in its old place.
    QCOMPARE(recentCollections().count(first), 1);

    // One that cannot be opened is named, and the one that was open comes back.
    test::MessageLog log;
    window->openCollection(broken);
    QCOMPARE(log.messages().size(), 1);
    QVERIFY(log.lastText().contains(QDir::toNativeSeparators(broken)));
    QCOMPARE(openedPath(mainWindow()), first);
}

// The newest first, each once, eight at most.
void TestCollections::recentKeepsEight() {
    QTemporaryDir dir;
    const auto path = [&](int n) { return dir.filePath(QStringLiteral("%1.mdb").arg(n)); };
    for (int n = 1; n <= 10; ++n) {
        // The files exist but hold no database, as only their paths matter to the list.
        test::writeFile(path(n), "comics");
        rememberCollection(path(n));
    }
    rememberCollection(path(6));
    QCOMPARE(recentCollections(), (QStringList{path(6), path(10), path(9), path(8), path(7),
                                               path(5), path(4), path(3)}));
}

void TestCollections::recentWrittenOnceDrawn_data() {
    QTest::addColumn<QString>("end"); // how the window's first moments end
    QTest::newRow("drawn") << "drawn";
    QTest::newRow("closed at once") << "closed";
    QTest::newRow("deleted at once") << "deleted";
}

// Out of the way of the window's first sight, and never lost to a quick close.
void TestCollections::recentWrittenOnceDrawn() {
    QFETCH(QString, end);
    TwoCollections two;
    QVERIFY(two.window != nullptr);
    // Checked straight after the start, before events are handled again: nothing may be written
    // yet.
    QCOMPARE(recentCollections(), QStringList());
    // Waiting lets the event loop draw the window, after which the entry is written.
    if (end == QLatin1String("drawn")) {
        QTRY_COMPARE(recentCollections(), QStringList{two.first});
        return;
    }
    // No waiting in these two rows. The entry must be there as soon as close() or the destructor
    // returns, since the program may end right then.
    if (end == QLatin1String("closed"))
        QVERIFY(two.window->close());
    else
        delete two.window;
    QCOMPARE(recentCollections(), QStringList{two.first});
}

void TestCollections::compactOutsideProgramFolder() {
    test::ProgramDir program(false);
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath(QStringLiteral("Mine.mdb"));
    createCollection(path, false);
    addGeneratedComics(Database(path), 500);
    // Removes every second comic, 250 of 500, which leaves enough room in the file for the
    // compaction to make it visibly smaller.
    Database(path).exec("DELETE FROM COMICS WHERE ID % 2 = 0");
    const qint64 before = QFileInfo(path).size();
    MainFrm* window = startProgram(path);
    QVERIFY(window != nullptr);

    child<QAction>(window, "mnuFileCompact")->trigger();
    auto* compact = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    QVERIFY(compact != nullptr);
    test::MessageLog log;
    // The click runs the whole compaction before it returns, so the window and the file can be
    // checked at once.
    child<QPushButton>(compact, "btnOk")->click();
    window = mainWindow();
    QCOMPARE(openedPath(window), path);
    QCOMPARE(log.messages().size(), 1); // the note before the work, and no failure
    QVERIFY(QFileInfo(path).size() < before);
    QCOMPARE(Database(path).scalar("SELECT count(*) FROM COMICS").toInt(), 250);
    // Looked for in both folders: the work file must be gone from beside the collection and must
    // not have been left in the program's folder either.
    QVERIFY(!QFileInfo::exists(elsewhere.filePath(QLatin1String(WorkFileName))));
    QVERIFY(!QFileInfo::exists(program.file(QLatin1String(WorkFileName))));
}

QTEST_MAIN(TestCollections)
#include "test_collections.moc"
