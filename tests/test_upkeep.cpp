// File > Compact Database and File > Repair Database: their windows, Cancel, the work
// with the main window closed, and the main window coming back after success or failure.
#include "app/Startup.h"
#include "data/collection/Columns.h"
#include "data/collection/Locations.h"
#include "data/upkeep/DamageCheck.h"
#include "data/upkeep/Maintenance.h"
#include "main_window/MainFrm.h"
#include "tests/CollectionFiles.h"
#include "tests/ComicGenerator.h"
#include "tests/TestSupport.h"
#include "widgets/DataControl.h"
#include "widgets/Ui.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <optional>

using namespace pulpora;

namespace {

using test::child;

// Only a visible MainFrm counts, so a main window that has been hidden or destroyed gives null
// here. The callers rely on that: a non-null result also proves that the window is on screen.
MainFrm* mainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<MainFrm*>(w); main != nullptr && main->isVisible())
            return main;
    return nullptr;
}

QString workFile(const test::ProgramDir& dir) {
    return dir.file(QLatin1String(WorkFileName));
}

// The rows of both tables go into one list, so a single comparison before and after the work
// covers them together. The read-only connection closes on return and holds nothing open while a
// command runs.
QStringList comicsAndAliases(const QString& path) {
    Database db(path, Database::Mode::ReadOnly);
    return test::snapshot(db, QStringLiteral("COMICS")) +
           test::snapshot(db, QStringLiteral("Aliases"));
}

// Reads the file through a connection of its own, so the result is independent of what the main
// window shows. An empty ByComic gives an empty string, because value(0) does not fail on a
// missing element.
QString firstComic(const QString& path) {
    return test::rows(Database(path, Database::Mode::ReadOnly), "SELECT Comic FROM ByComic LIMIT 1")
        .value(0);
}

// Opens the window of a File menu command; null when none opened modally.
QDialog* openFromMenu(MainFrm* main, const char* action) {
    child<QAction>(main, action)->trigger();
    // The window is looked up right after trigger() returns, so the command has to show it without
    // waiting for it to be closed.
    auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // Keyboard focus exists only in an active window, and the callers send keys to the focus
    // widget. A window that never becomes active is therefore reported as null, like one that did
    // not open.
    if (window != nullptr && !QTest::qWaitForWindowActive(window))
        return nullptr;
    return window;
}

// Answers every message, noting how things stood when the first one came.
class MessageWatch {
public:
    // The installed responder captures this, so the object must stay where it is and outlive every
    // message. That is why copying is deleted and the destructor takes the responder away.
    MessageWatch(QWidget* window, const QString& workFile) : window_(window), workFile_(workFile) {
        setMessageResponder([this](const MessageRequest& request) {
            // Later messages come after the work, when the collection is back and the cursor
            // restored, so only the first one can show how things stood beforehand.
            if (messages.isEmpty()) {
                MainFrm* main = mainWindow();
                // mainWindow() skips hidden windows, so true means two things at once: the main
                // window is still showing, and its collection has been closed.
                collectionReleased = main != nullptr && !main->collection().isOpen();
                // window_ is a QPointer and becomes null if the window is destroyed. The flag then
                // stays false, so "hidden" means hidden but still alive.
                windowHidden = window_ != nullptr && !window_->isVisible();
                const QCursor* cursor = QApplication::overrideCursor();
                hourglass = cursor != nullptr && cursor->shape() == Qt::WaitCursor;
                workFileThere = QFileInfo::exists(workFile_);
            }
            messages << request;
            return QMessageBox::Ok;
        });
    }
    ~MessageWatch() { setMessageResponder({}); }
    MessageWatch(const MessageWatch&) = delete;
    MessageWatch& operator=(const MessageWatch&) = delete;

    QList<MessageRequest> messages;
    bool collectionReleased = false;
    bool windowHidden = false;
    bool hourglass = false;
    bool workFileThere = false;

private:
    QPointer<QWidget> window_;
    QString workFile_;
};

// Runs a command to the end by Enter, which presses Ok while the focus is on Cancel.
// Checks the note before the work; `main` becomes the main window that came back.
void runWithEnter(MainFrm*& main, const char* action, const test::ProgramDir& dir,
                  const QString& title, const QString& note, QList<MessageRequest>& messages) {
    // Held weakly so that the check near the end can tell that the window was really deleted and
    // not just hidden.
    QPointer<QDialog> window = openFromMenu(main, action);
    QVERIFY(window != nullptr);
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    QCOMPARE(focus->objectName(), QStringLiteral("btnCancel"));
    // A leftover work file may lie there from the start, as in leftoverKept(), so the state is
    // recorded here and compared later instead of being expected to be "absent".
    const bool workFileBefore = QFileInfo::exists(workFile(dir));
    // The main window stays through the work, whatever happens.
    const QPointer<MainFrm> before = main;
    // A failing QVERIFY or QCOMPARE returns from this function at once. The destructor refreshes
    // the caller's pointer on every way out from here on, so the caller does not keep the address
    // of a window that has since gone.
    struct Reload {
        MainFrm*& main;
        ~Reload() { main = mainWindow(); }
    } reload{main};
    {
        // The inner block ends the watch, and with it the responder, before the state after the
        // work is checked.
        MessageWatch watch(window, workFile(dir));
        // keyClick delivers the key synchronously, and the messages are read on the next line, so
        // the command has to be finished when this call returns.
        QTest::keyClick(focus, Qt::Key_Return);
        // Copied before any check, so the caller has the full list even when one of the checks
        // below fails.
        messages = watch.messages;
        QVERIFY(!messages.isEmpty());
        const MessageRequest& first = messages.first();
        QCOMPARE(first.icon, QMessageBox::Information);
        QCOMPARE(first.title, title);
        QCOMPARE(first.text, note);
        QCOMPARE(first.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // The note comes with the collection let go under the main window, the window
        // hidden, the hourglass shown, and before the work.
        QVERIFY(watch.collectionReleased);
        QVERIFY(watch.windowHidden);
        QVERIFY(watch.hourglass);
        // Equal values mean that the work had not begun: a fresh run has no work file at this
        // point, and a leftover is still in its place.
        QCOMPARE(watch.workFileThere, workFileBefore);
    }
    // No event loop runs between the key press and this line, so an object given to deleteLater()
    // would still exist. Sending the deferred deletions explicitly carries them out now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
    // Compares identity, not just presence: a newly built main window in place of the old one
    // would fail here.
    QCOMPARE(mainWindow(), before.data());
    // Override cursors form a stack, so null shows that each hourglass set during the work was
    // also taken off.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // The setting is application-wide. If it were left off after the work, closing the main window
    // would no longer end the program.
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
}

// Back in "ByComic" order on its first comic, with "Comic &Title" checked.
void verifyFreshStart(MainFrm* main, const QString& path) {
    QVERIFY(main != nullptr);
    QCOMPARE(main->records().recordSource(), QStringLiteral("ByComic"));
    // compact() and repair() step to the second comic beforehand, which is position 1. Position 0
    // therefore shows that the records were loaded anew and not merely left alone.
    QCOMPARE(main->records().absolutePosition(), 0);
    QCOMPARE(child<QLineEdit>(main, "Comic")->text(), firstComic(path));
    auto* sortComic = child<QAction>(main, "mnuSortComic");
    QCOMPARE(sortComic->text(), QStringLiteral("Comic &Title"));
    QVERIFY(sortComic->isChecked());
}

// Clicks the data control's own button, as a user would, which takes the position from 0 to 1;
// cancel() checks that number afterwards.
void moveToSecondComic(MainFrm* main) {
    child<QToolButton>(child<DataControl>(main, "Data1"), "btnNext")->click();
}

} // namespace

// Qt Test runs the private slots as tests, calling one once per row when a slot of the same name
// ending in _data exists. Each test makes its own ProgramDir, so files do not carry over. Most of
// the command runs go through runWithEnter(); a failed check there leaves only that helper, so its
// callers must ask currentTestFailed() before going on.
class TestUpkeep : public QObject {
    Q_OBJECT
private slots:
    // Runs before the first test, so that no window is measured with other fonts; windows()
    // depends on text size when it checks that the prompt fits its label.
    void initTestCase() { installFontSubstitutions(); }
    void windows_data();
    void windows();
    void cancel_data();
    void cancel();
    void compact();
    void repair_data();
    void repair();
    void failures_data();
    void failures();
    void beyondRepair();
    void leftoverKept();
    void startupRepairWithLeftover();
    void backgroundCheck();
    void oneAfterAnotherWithRealBoxes_data();
    void oneAfterAnotherWithRealBoxes();
};

void TestUpkeep::windows_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("compact") << "mnuFileCompact"
                             << "CompactFrm"
                             << "Compact Database"
                             << "Click OK when you are ready to Compact the Database.";
    QTest::newRow("repair") << "mnuFileRepair"
                            << "RepairFrm"
                            << "Repair Database"
                            << "Click OK when you are ready to Repair the Database.";
}

void TestUpkeep::windows() {
    QFETCH(QString, action);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, prompt);
    test::ProgramDir dir;
    std::unique_ptr<MainFrm> main(loadMainFrm());
    QDialog* window = openFromMenu(main.get(), qPrintable(action));
    QVERIFY(window != nullptr);
    QCOMPARE(window->objectName(), name);
    QCOMPARE(window->windowTitle(), caption);
    // Without a parent the window is not deleted along with the main window, and application
    // modality is what blocks the main window meanwhile.
    QCOMPARE(window->parent(), nullptr);
    QCOMPARE(window->windowModality(), Qt::ApplicationModal);
    const Qt::WindowFlags flags = window->windowFlags();
    // This flag makes the title bar show only the hints that are set explicitly, so the absence of
    // the four below really removes those buttons and the system menu.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    for (Qt::WindowType absent : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                  Qt::WindowMaximizeButtonHint, Qt::WindowSystemMenuHint})
        QVERIFY(!flags.testFlag(absent));
    QCOMPARE(window->minimumSize(), QSize(twips(3855), twips(1410)));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(window->maximumSize(), window->minimumSize());
    const QRect screen = window->screen()->geometry();
    // One pixel of slack is needed because the centre of a rectangle with an even width or height
    // is rounded to a whole pixel.
    QVERIFY(qAbs(window->frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(window->frameGeometry().center().y() - screen.center().y()) <= 1);
    QVERIFY(!window->windowIcon().isNull());
    QVERIFY(window->font().bold());

    auto* label = child<QLabel>(window, "Label1");
    QCOMPARE(label->text(), prompt);
    QVERIFY(label->wordWrap());
    QVERIFY(label->alignment().testFlag(Qt::AlignHCenter));
    QVERIFY(label->autoFillBackground());
    QCOMPARE(label->palette().color(QPalette::Window), QColor(192, 192, 192));
    QCOMPARE(label->geometry(), twipsRect(480, 120, 2892, 492));
    // The whole prompt shows within the label.
    QVERIFY(label->heightForWidth(label->width()) <= label->height());

    auto* ok = child<QPushButton>(window, "btnOk");
    auto* cancel = child<QPushButton>(window, "btnCancel");
    QCOMPARE(ok->text(), QStringLiteral("&Ok"));
    QCOMPARE(cancel->text(), QStringLiteral("&Cancel"));
    // The buttons line up with the label: Ok starts at 480 like the label, and Cancel ends at 2160
    // + 1212 = 3372, just where the label ends at 480 + 2892.
    QCOMPARE(ok->geometry(), twipsRect(480, 720, 1212, 492));
    QCOMPARE(cancel->geometry(), twipsRect(2160, 720, 1212, 492));
    QVERIFY(ok->isDefault());
    // Focus and default differ on purpose of the check: Space would press Cancel, while
    // runWithEnter() relies on Enter pressing the default Ok.
    QCOMPARE(QApplication::focusWidget(), cancel);
    QTest::keyClick(cancel, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ok);
    window->close();
}

void TestUpkeep::cancel_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("escape");
    QTest::newRow("compact, Cancel") << "mnuFileCompact" << false;
    QTest::newRow("compact, Esc") << "mnuFileCompact" << true;
    QTest::newRow("repair, Cancel") << "mnuFileRepair" << false;
    QTest::newRow("repair, Esc") << "mnuFileRepair" << true;
}

void TestUpkeep::cancel() {
    QFETCH(QString, action);
    QFETCH(bool, escape);
    test::ProgramDir dir;
    QPointer<MainFrm> main = loadMainFrm();
    moveToSecondComic(main);
    const QString comic = child<QLineEdit>(main, "Comic")->text();
    // Read after the main window has opened the collection, so the comparison below covers only
    // what opening and cancelling the window did.
    const QByteArray before = test::fileBytes(dir.database());
    test::MessageLog log;
    QPointer<QDialog> window = openFromMenu(main, qPrintable(action));
    QVERIFY(window != nullptr);
    if (escape)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else
        child<QPushButton>(window, "btnCancel")->click();
    // The window may be deleted later from the event loop, so this keeps processing events until
    // the pointer clears or the time runs out.
    QTRY_VERIFY(window.isNull());
    QVERIFY(main != nullptr);
    QVERIFY(main->isVisible());
    // Still on the second comic: cancelling must not reload the collection, which would have put
    // the position back to 0 as verifyFreshStart() expects after a run.
    QCOMPARE(main->records().absolutePosition(), 1);
    QCOMPARE(child<QLineEdit>(main, "Comic")->text(), comic);
    QVERIFY(log.messages().isEmpty());
    QCOMPARE(test::fileBytes(dir.database()), before);
    QVERIFY(!QFileInfo::exists(workFile(dir)));
    delete main;
}

void TestUpkeep::compact() {
    test::ProgramDir dir;
    {
        Database db = dir.open();
        addGeneratedComics(db, 2000);
        // Removes three rows in four: IDs 1, 2 and 3 go and 4 stays. SQLite keeps the emptied
        // pages inside the file unless auto-vacuum is on, and that is the space the compaction has
        // to win back.
        db.exec("DELETE FROM COMICS WHERE ID % 4 <> 0");
    }
    // Taken after the deletion and after its connection has closed, so it lists just the rows that
    // must survive.
    const QStringList before = comicsAndAliases(dir.database());
    const qint64 size = QFileInfo(dir.database()).size();
    MainFrm* main = loadMainFrm();
    moveToSecondComic(main);
    QList<MessageRequest> messages;
    runWithEnter(main, "mnuFileCompact", dir, QStringLiteral("Compact"),
                 QStringLiteral("Compacting Comics Database"), messages);
    // Ownership is taken only now, because runWithEnter() may have changed main, and before the
    // failure check, so that the early return frees the window too.
    std::unique_ptr<MainFrm> owner(main);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(messages.size(), 1); // nothing said when it is done
    verifyFreshStart(main, dir.database());
    QVERIFY(!QFileInfo::exists(workFile(dir)));
    QCOMPARE(comicsAndAliases(dir.database()), before);
    // About a quarter of the generated comics remain, so half the old size leaves a wide margin
    // for the other tables and partly filled pages.
    QVERIFY(QFileInfo(dir.database()).size() < size / 2);
}

// The first column names what middleLeafPage() looks up, a table or a table and its index; empty
// means no damage. An index can be rebuilt from its table, so nothing is lost there, while a
// damaged table page takes its rows with it.
void TestUpkeep::repair_data() {
    QTest::addColumn<QString>("damaged");
    QTest::addColumn<bool>("lost");
    QTest::newRow("sound file") << QString() << false;
    QTest::newRow("damaged index page") << "COMICS ByPublisher" << false;
    QTest::newRow("damaged table page") << "COMICS" << true;
}

void TestUpkeep::repair() {
    QFETCH(QString, damaged);
    QFETCH(bool, lost);
    test::ProgramDir dir;
    // The temporary connection closes at the end of this statement, before the main window opens
    // the same file.
    addGeneratedComics(dir.open(), 800);
    MainFrm* main = loadMainFrm();
    QVERIFY(main != nullptr);
    moveToSecondComic(main);
    // Damaged while in use: a file that cannot even be opened has to be mended elsewhere.
    if (!damaged.isEmpty())
        test::damagePage(dir.database(), test::middleLeafPage(dir.database(), damaged).number);
    // Taken after any damage. It is compared only for the sound file, where the repair must leave
    // every byte as it was.
    const QByteArray before = test::fileBytes(dir.database());
    QList<MessageRequest> messages;
    runWithEnter(main, "mnuFileRepair", dir, QStringLiteral("Repair"),
                 QStringLiteral("Repairing Comics Database"), messages);
    std::unique_ptr<MainFrm> owner(main);
    if (QTest::currentTestFailed())
        return;
    verifyFreshStart(main, dir.database());
    QCOMPARE(Database(dir.database()).scalar("PRAGMA integrity_check").toString(),
             QStringLiteral("ok"));
    QVERIFY(!QFileInfo::exists(workFile(dir)));
    if (damaged.isEmpty())
        QCOMPARE(test::fileBytes(dir.database()), before);
    // The account comes afterwards, over the main window that came back.
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[1].icon, QMessageBox::Information);
    QCOMPARE(messages[1].title, QStringLiteral("Repair"));
    const QString& account = messages[1].text;
    // The account has to match the case: nothing to repair, rows lost and the damaged file kept,
    // or everything recovered.
    if (damaged.isEmpty())
        QVERIFY2(account.contains("is sound; nothing needed repair"), qPrintable(account));
    else if (lost)
        QVERIFY2(account.contains("could not be read") &&
                     account.contains("The damaged file was kept as"),
                 qPrintable(account));
    else
        QVERIFY2(account.contains("Nothing was lost"), qPrintable(account));
}

void TestUpkeep::failures_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("says");
    QTest::newRow("compact, file read-only") << "mnuFileCompact"
                                             << "read-only file"
                                             << "is read-only";
    QTest::newRow("repair, folder read-only") << "mnuFileRepair"
                                              << "read-only folder"
                                              << "that holds the collection file";
    QTest::newRow("compact, another program writing") << "mnuFileCompact"
                                                      << "writer"
                                                      << "locked by another program";
    QTest::newRow("compact, disk full") << "mnuFileCompact"
                                        << "disk full"
                                        << "not enough room on the disk";
    QTest::newRow("repair, another program writing") << "mnuFileRepair"
                                                     << "writer"
                                                     << "locked by another program";
}

void TestUpkeep::failures() {
    QFETCH(QString, action);
    QFETCH(QString, cause);
    QFETCH(QString, says);
    test::ProgramDir dir;
    addGeneratedComics(dir.open(), 300);
    // Stays empty for the other causes. Being declared after dir, it is destroyed before it, so
    // the protection object is gone when the program folder is cleared away.
    std::optional<test::WriteProtected> protect;
    if (cause.startsWith(QLatin1String("read-only"))) {
        protect.emplace(cause.endsWith(QLatin1String("folder")) ? dir.path() : dir.database());
        // Permission bits do not stop an administrator account such as root, and the failure could
        // then not be brought about.
        if (!protect->isActive())
            QSKIP("this file system cannot refuse writing to the one running the test");
    }
    // Another program in the middle of a change: it may be read, not written.
    Database other = dir.open();
    // BEGIN IMMEDIATE takes SQLite's write lock at once, while others may still read. The main
    // window can thus open the collection and come back to it, but the command cannot get the lock
    // it needs.
    if (cause == QLatin1String("writer"))
        other.exec("BEGIN IMMEDIATE; UPDATE COMICS SET Note = 'changing' WHERE ID = 1;");
    std::optional<test::FullDisk> full;
    // Worked out from the finished file, so the figure stays below the size of a whole copy
    // however many comics were generated.
    if (cause == QLatin1String("disk full"))
        full.emplace(QFileInfo(dir.database()).size() / 2);
    const QByteArray before = test::fileBytes(dir.database());

    MainFrm* main = loadMainFrm();
    QVERIFY(main != nullptr);
    const bool compacting = action == QLatin1String("mnuFileCompact");
    QList<MessageRequest> messages;
    runWithEnter(main, qPrintable(action), dir,
                 compacting ? QStringLiteral("Compact") : QStringLiteral("Repair"),
                 compacting ? QStringLiteral("Compacting Comics Database")
                            : QStringLiteral("Repairing Comics Database"),
                 messages);
    std::unique_ptr<MainFrm> owner(main);
    if (QTest::currentTestFailed())
        return;
    // The cause of the failure is still in force here, so this also shows that the collection can
    // be opened again while the file is protected or locked.
    verifyFreshStart(main, dir.database());
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[1].icon, QMessageBox::Warning);
    QCOMPARE(messages[1].title, messages[0].title);
    // One warning has to carry both halves: why the command failed, and that the named file was
    // left alone.
    QVERIFY2(messages[1].text.contains(says), qPrintable(messages[1].text));
    QVERIFY2(messages[1].text.contains(QStringLiteral("\"%1\" was not changed.")
                                           .arg(QDir::toNativeSeparators(dir.database()))),
             qPrintable(messages[1].text));
    QCOMPARE(test::fileBytes(dir.database()), before);
    // A copy begun before the failure must be cleared away as well, or the next run would meet it
    // as a leftover.
    QVERIFY(!QFileInfo::exists(workFile(dir)));
    // Held until now on purpose: ending the change earlier would release the lock while the
    // command was still being tested.
    if (cause == QLatin1String("writer"))
        other.exec("ROLLBACK");
}

void TestUpkeep::beyondRepair() {
    test::ProgramDir dir;
    MainFrm* main = loadMainFrm();
    // runWithEnter() sets main to whatever window is visible afterwards, possibly none, so the
    // original is remembered separately for ownership and comparison.
    QPointer<MainFrm> first = main;
    const QByteArray garbage(8192, 'x');
    // The file is replaced only after the main window has opened the good one, since start-up
    // could not have opened this content.
    test::writeFile(dir.database(), garbage);
    QList<MessageRequest> messages;
    // The collection cannot come back on a file that is no collection: the program ends, as
    // at start-up, its window holding no collection meanwhile.
    runWithEnter(main, "mnuFileRepair", dir, QStringLiteral("Repair"),
                 QStringLiteral("Repairing Comics Database"), messages);
    std::unique_ptr<MainFrm> owner(first);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(main, first.data());
    QVERIFY(!main->collection().isOpen());
    // In order: the note before the work, why the file cannot be opened again, and the verdict of
    // the repair.
    QCOMPARE(messages.size(), 3);
    QVERIFY2(messages[1].text.contains("is a text file, not a database"),
             qPrintable(messages[1].text));
    QCOMPARE(messages[2].title, QStringLiteral("Repair"));
    QVERIFY2(messages[2].text.contains("is not a collection database, so it cannot be repaired"),
             qPrintable(messages[2].text));
    QCOMPARE(test::fileBytes(dir.database()), garbage);
    // The collection file is the only one in the folder, so neither a work file nor a kept copy
    // was left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QLatin1String(DatabaseFileName)});
}

// A work file left by a compaction that did not finish, holding something the collection
// does not, is kept aside; the compaction goes ahead and says where it went.
void TestUpkeep::leftoverKept() {
    test::ProgramDir dir;
    const QByteArray precious("the only copy of someone's collection");
    // The content is no database at all, so it cannot be shown to be in the collection and must
    // not be thrown away. Because it is there before the run, runWithEnter() also checks that it
    // is still in place when the note appears.
    test::writeFile(workFile(dir), precious);
    // The name carries today's date in ISO form, year-month-day, which is free of characters that
    // file names forbid.
    const QString kept = dir.file(
        QStringLiteral("TEMP (kept %1).MDB").arg(QDate::currentDate().toString(Qt::ISODate)));
    MainFrm* main = loadMainFrm();
    QList<MessageRequest> messages;
    runWithEnter(main, "mnuFileCompact", dir, QStringLiteral("Compact"),
                 QStringLiteral("Compacting Comics Database"), messages);
    std::unique_ptr<MainFrm> owner(main);
    if (QTest::currentTestFailed())
        return;
    verifyFreshStart(main, dir.database());
    // compact() ends with the note alone; the second message appears here because something was
    // set aside that the user has to know about.
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[1].icon, QMessageBox::Information);
    QVERIFY2(messages[1].text.contains(
                 QStringLiteral("kept as \"%1\"").arg(QDir::toNativeSeparators(kept))),
             qPrintable(messages[1].text));
    QCOMPARE(test::fileBytes(kept), precious);
    QVERIFY(!QFileInfo::exists(workFile(dir)));
}

// The repair offered at start-up clears a leftover out of its way, and the collection opens.
void TestUpkeep::startupRepairWithLeftover() {
    test::ProgramDir dir;
    addGeneratedComics(dir.open(), 300);
    // A repair stopped half-way: a copy cut short, with the journal that would undo it.
    test::writeFile(workFile(dir), test::fileBytes(dir.database()).left(8192));
    // SQLite treats a file of this name beside a database as its rollback journal. Left there, it
    // could be applied to the next database made under the work file's name, so it has to go along
    // with the copy. It is 8 + 504 = 512 bytes long.
    test::writeFile(workFile(dir) + "-journal",
                    QByteArray("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8) + QByteArray(504, '\0'));
    // The index of the first order damaged: start-up cannot open the collection.
    test::damagePage(dir.database(), test::middleLeafPage(dir.database(), "COMICS ByComic").number);
    // Yes is the answer to every message, which accepts the repair offered while loadMainFrm() is
    // running.
    test::MessageLog log(QMessageBox::Yes);
    std::unique_ptr<MainFrm> main(loadMainFrm());
    QVERIFY2(main != nullptr, qPrintable(log.lastText()));
    // The offer has to come first: it shows that the damage stopped the opening, and not that the
    // repair ran unasked.
    QVERIFY2(log.messages().first().text.contains("is damaged"),
             qPrintable(log.messages().first().text));
    QVERIFY(!QFileInfo::exists(workFile(dir)));
    QVERIFY(!QFileInfo::exists(workFile(dir) + "-journal"));
    QCOMPARE(Database(dir.database()).scalar("PRAGMA integrity_check").toString(),
             QStringLiteral("ok"));
}

// Damage to a page of comics that opening the collection does not read is found by the
// check that runs after start-up, which offers the repair; without damage it says nothing.
void TestUpkeep::backgroundCheck() {
    // The switch is global. Turning it off in a destructor keeps the check from running in later
    // tests, even when a failed check returns early.
    struct Enabled {
        Enabled() { DamageCheck::setEnabled(true); }
        ~Enabled() { DamageCheck::setEnabled(false); }
    };
    test::ProgramDir dir;
    addGeneratedComics(dir.open(), 800);
    const Enabled enabled;
    test::MessageLog log(QMessageBox::No);
    {
        // Sound: nothing to say, and closing the window at once stops the check.
        std::unique_ptr<MainFrm> main(loadMainFrm());
        QVERIFY(main != nullptr);
        // Processes events for 300 ms, giving the check time to run and report something if it
        // were going to.
        QTest::qWait(300);
        QVERIFY2(log.messages().isEmpty(), qPrintable(log.lastText()));
        // Destroyed at the closing brace without any events processed, so its check is cut off
        // right after starting. The log is not emptied, so a stray message would spoil the count
        // of 1 expected below.
        std::unique_ptr<MainFrm> again(loadMainFrm());
    }
    test::damagePage(dir.database(), test::middleLeafPage(dir.database(), "COMICS").number);
    const QByteArray damaged = test::fileBytes(dir.database());
    QPointer<MainFrm> main = loadMainFrm();
    QVERIFY(main != nullptr);
    // The offer arrives some time after the window has opened, so the test waits for it with the
    // event loop running.
    QTRY_COMPARE(log.messages().size(), 1);
    const MessageRequest& offer = log.messages().first();
    QCOMPARE(offer.icon, QMessageBox::Warning);
    QVERIFY2(offer.text.contains(
                 QStringLiteral("\"%1\" is damaged").arg(QDir::toNativeSeparators(dir.database()))),
             qPrintable(offer.text));
    QVERIFY(offer.buttons.testFlag(QMessageBox::Yes));
    QCOMPARE(test::fileBytes(dir.database()), damaged); // declined: nothing done
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    delete main;

    // Accepted, it opens the repair window.
    log.setAnswer(QMessageBox::Yes);
    // Declining changed nothing, so the file is still damaged and a second start finds the same
    // damage.
    main = loadMainFrm();
    QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
    QCOMPARE(QApplication::activeModalWidget()->objectName(), QStringLiteral("RepairFrm"));
    QApplication::activeModalWidget()->close();
    delete main;
}

void TestUpkeep::oneAfterAnotherWithRealBoxes_data() {
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<bool>("damaged");
    QTest::newRow("repair, repair") << QStringList{"mnuFileRepair", "mnuFileRepair"} << false;
    QTest::newRow("repair, compact") << QStringList{"mnuFileRepair", "mnuFileCompact"} << false;
    QTest::newRow("compact, repair") << QStringList{"mnuFileCompact", "mnuFileRepair"} << false;
    QTest::newRow("compact, compact, compact")
        << QStringList{"mnuFileCompact", "mnuFileCompact", "mnuFileCompact"} << false;
    // Three steps that depend on each other: the compaction refuses the damaged file, the repair
    // mends it with some comics lost, and the same compaction then goes through.
    QTest::newRow("damaged: compaction refused, then repair")
        << QStringList{"mnuFileCompact", "mnuFileRepair", "mnuFileCompact"} << true;
}

// The boxes are the program's own, each closed by its default button a moment after it
// opens; the main window stays open under every one of them.
void TestUpkeep::oneAfterAnotherWithRealBoxes() {
    QFETCH(QStringList, actions);
    QFETCH(bool, damaged);
    test::ProgramDir dir;
    addGeneratedComics(dir.open(), 800);
    // Counted before the damage, so it is the full number against which the loss is measured at
    // the end.
    const qint64 comics = rowCount(dir.open(), QStringLiteral("COMICS"));
    const QPointer<MainFrm> main = loadMainFrm();
    QVERIFY(main);
    std::unique_ptr<MainFrm> owner(main.data());
    if (damaged)
        test::damagePage(dir.database(),
                         test::middleLeafPage(dir.database(), QStringLiteral("COMICS")).number);
    QStringList shown;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        // The Compact and Repair windows are modal too but are not message boxes. The cast leaves
        // them alone, and the loop below presses their Ok itself.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown << box->text();
            // A box without a default button is simply accepted, because leaving it open would
            // block the test for good.
            box->defaultButton() != nullptr ? box->defaultButton()->click() : box->accept();
        }
    });
    // The timer fires inside the event loop that each box runs for itself; that is how a box can
    // be closed while the click that led to it has not yet returned.
    closer.start(20);
    for (const QString& action : actions) {
        child<QAction>(main.data(), qPrintable(action))->trigger();
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(window != nullptr);
        // Returns once the work is done and its boxes are closed, so the checks below see the
        // state in which the next command starts.
        child<QPushButton>(window, "btnOk")->click();
        QVERIFY(main);
        // Holds after the refused compaction as well: the collection is open again before the next
        // command.
        QVERIFY(main->collection().isOpen());
        QVERIFY(main->isVisible());
    }
    closer.stop();
    QCOMPARE(Database(dir.database()).scalar("PRAGMA integrity_check").toString(),
             QStringLiteral("ok"));
    const qint64 kept = rowCount(dir.open(), QStringLiteral("COMICS"));
    QVERIFY(damaged ? kept < comics : kept == comics);
    // The window's count must match the file's, which shows that it reads the file as it is after
    // the last command.
    QCOMPARE(main->records().recordCount(), kept);
    // Exactly one refusal: the first compaction meets the damage, and the one after the repair
    // must not.
    if (damaged)
        QVERIFY2(shown.filter(QStringLiteral("is damaged, so it cannot be compacted")).size() == 1,
                 qPrintable(shown.join(u'\n')));
}

// Supplies main() with a QApplication, which the widgets need. The .moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestUpkeep)
#include "test_upkeep.moc"
