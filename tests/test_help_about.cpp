// The user's guide: its window opened from the Help menu and F1, every link of the
// guide, a guide that is missing; and the About window.
#include "data/collection/Locations.h"
#include "data/files/ProgramDirectory.h"
#include "main_window/MainFrm.h"
#include "side_windows/AboutFrm.h"
#include "side_windows/HelpFrm.h"
#include "tests/CollectionFiles.h"
#include "tests/TestSupport.h"
#include "widgets/Ui.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <sqlite3.h>

using namespace pulpora;

namespace {

// The guide as the build put it beside the program.
const QString BuiltGuide = QStringLiteral(PULPORA_HELP_FILE);

// Copies the built guide into the test's program directory under the name HelpFrm looks for, and
// returns its path. QFile::copy does not overwrite, so call this once per directory. A failed copy
// ends the run with qFatal, since QVERIFY cannot be used in a function that returns a value.
QString installGuide(const test::ProgramDir& dir) {
    const QString path = dir.file(HelpFrm::fileName());
    if (!QFile::copy(BuiltGuide, path))
        qFatal("cannot copy the guide from %s", qPrintable(BuiltGuide));
    return path;
}

// What one walk over the guide collects. Section names are a set, as only their presence matters,
// while the links keep their order and their repeats so that the first entry of the contents can
// be found.
struct Links {
    QSet<QString> sections; // the names links can lead to
    QStringList hrefs;      // in the order of the guide
    QStringList contents;   // the hrefs of the contents section
};

// Walks the text block by block and fragment by fragment, in reading order. The flag inContents
// carries over from block to block, so a link is counted among the contents from the heading named
// "contents" up to the next named heading. The result holds copies and stays valid when the
// browser moves on.
Links linksOf(const QTextDocument& document) {
    Links links;
    bool inContents = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            for (const QString& name : format.anchorNames()) {
                links.sections.insert(name);
                // Only a name on a heading switches the flag. A named anchor in running text adds
                // a section but does not end the contents.
                if (block.blockFormat().headingLevel() > 0)
                    inContents = name == QLatin1String("contents");
            }
            // An anchor may carry just a name and no href. Such a one is a target, already counted
            // above, and not a link.
            if (format.isAnchor() && !format.anchorHref().isEmpty()) {
                links.hrefs << format.anchorHref();
                if (inContents)
                    links.contents << format.anchorHref();
            }
        }
    }
    return links;
}

// Finds the guide's view by its type and object name, so the name "Browser" has to match the one
// HelpFrm gives it.
QTextBrowser* browserOf(QWidget* help) {
    return help->findChild<QTextBrowser*>("Browser");
}

} // namespace

// Tests the help and About windows as the user meets them, through menu items, keys and buttons.
// Each test declares its ProgramDir before any window, so the directory is destroyed after the
// windows that may still use its files.
class TestHelpAbout : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test, so the font substitutions are in place before
    // aboutLines measures text against the labels.
    void initTestCase() { installFontSubstitutions(); }
    void helpOpensAtContents_data();
    void helpOpensAtContents();
    void everyLinkLeadsToASection();
    void backForwardContents();
    void guideCannotBeOpened_data();
    void guideCannotBeOpened();
    void aboutLines_data();
    void aboutLines();
    void aboutCloses_data();
    void aboutCloses();
};

void TestHelpAbout::helpOpensAtContents_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Help > Contents") << false;
    QTest::newRow("F1") << true;
}

void TestHelpAbout::helpOpensAtContents() {
    QFETCH(bool, byKey);
    test::ProgramDir dir;
    const QString guide = installGuide(dir);
    test::MessageLog log;
    MainFrm w;
    w.show();
    // The F1 key is a shortcut of the window, and Qt delivers shortcuts only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    for (int time = 0; time < 2; ++time) { // asking again brings back the same window
        if (byKey)
            QTest::keyClick(&w, Qt::Key_F1);
        else
            w.findChild<QAction*>("mnuHelpContents")->trigger();
        // Not waited for: the command has returned with the guide open beside the window.
        const QList<HelpFrm*> open = w.findChildren<HelpFrm*>();
        // In the second round this proves that the existing window was reused: a second HelpFrm
        // would make the size 2.
        QCOMPARE(open.size(), 1);
        QVERIFY(open.first()->isVisible());
        QVERIFY(!open.first()->isModal());
        QTextBrowser* browser = browserOf(open.first());
        QCOMPARE(browser->source().toLocalFile(), guide);
        QCOMPARE(browser->source().fragment(), QStringLiteral("contents"));
        QCOMPARE(browser->documentTitle(), QStringLiteral("Pulpora Help"));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Getting started")));
        // Leaves the contents, so that the second round shows that asking again also returns to
        // the start and not just to the place last read.
        browser->setSource(QUrl(QStringLiteral("#value")));
    }
    QVERIFY(log.messages().isEmpty());
}

// Checks the guide's links in both directions: each link has a target inside the guide, and each
// section is reachable from the contents.
void TestHelpAbout::everyLinkLeadsToASection() {
    test::ProgramDir dir;
    HelpFrm help(installGuide(dir));
    QTextBrowser* browser = browserOf(&help);
    const Links links = linksOf(*browser->document());
    // Guards the loops below, which would pass without checking anything if no links were found.
    QVERIFY(links.hrefs.size() > 20);
    // The contents lead to every section but themselves.
    QSet<QString> listed;
    for (const QString& href : links.contents)
        listed.insert(QUrl(href).fragment());
    QSet<QString> sections = links.sections;
    sections.remove(QStringLiteral("contents"));
    // Comparing whole sets catches both a section left out of the contents and an entry whose
    // section does not exist. The contents section was removed first because it does not list
    // itself.
    QCOMPARE(listed, sections);
    const QUrl base = browser->source();
    for (const QString& href : links.hrefs) {
        // A bare "#value" resolves to the guide's own address with a new fragment, whereas a link
        // to another file or site keeps its own address. Comparing the two without their fragments
        // tells them apart.
        const QUrl target = base.resolved(QUrl(href));
        QVERIFY2(target.adjusted(QUrl::RemoveFragment) == base.adjusted(QUrl::RemoveFragment),
                 qPrintable(href)); // no link leaves the guide
        // The names found in the text decide here, because the browser takes over an unknown
        // fragment as its source all the same, so the check after setSource alone would not notice
        // it.
        QVERIFY2(links.sections.contains(target.fragment()), qPrintable(href));
        browser->setSource(target);
        QCOMPARE(browser->source().fragment(), target.fragment());
    }
}

void TestHelpAbout::backForwardContents() {
    test::ProgramDir dir;
    HelpFrm help(installGuide(dir));
    help.show();
    QVERIFY(QTest::qWaitForWindowActive(&help));
    QTextBrowser* browser = browserOf(&help);
    auto* back = help.findChild<QToolButton*>("btnBack");
    auto* forward = help.findChild<QToolButton*>("btnForward");
    auto* contents = help.findChild<QToolButton*>("btnContents");
    // A window just opened has one place in its history, so there is nowhere to go in either
    // direction.
    QVERIFY(!back->isEnabled());
    QVERIFY(!forward->isEnabled());
    // The first link of the contents, followed from the keyboard.
    QCOMPARE(QApplication::focusWidget(), browser);
    // Tab moves to the first link in the view and Return follows it, so no mouse position has to
    // be computed.
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Return);
    const QString first = linksOf(*browser->document()).contents.first();
    QCOMPARE(browser->source().fragment(), QUrl(first).fragment());
    QVERIFY(back->isEnabled());
    back->click();
    QCOMPARE(browser->source().fragment(), QStringLiteral("contents"));
    QVERIFY(forward->isEnabled());
    forward->click();
    QCOMPARE(browser->source().fragment(), QUrl(first).fragment());
    // Adds a second place to the history. The contents button then adds the contents after it,
    // which is why Alt+Left further down must land on "clipboard".
    browser->setSource(QUrl(QStringLiteral("#clipboard")));
    contents->click();
    QCOMPARE(browser->source().fragment(), QStringLiteral("contents"));
    // The same from the keyboard, the focus staying in the guide.
    QTest::keyClick(browser, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(browser->source().fragment(), QStringLiteral("clipboard"));
    QTest::keyClick(browser, Qt::Key_Home, Qt::AltModifier);
    QCOMPARE(browser->source().fragment(), QStringLiteral("contents"));
    // Neither the button click nor the keys may take the focus away, or the reader could not go on
    // scrolling from the keyboard.
    QCOMPARE(QApplication::focusWidget(), browser);
}

void TestHelpAbout::guideCannotBeOpened_data() {
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("says");
    QTest::newRow("missing") << false << "is missing";
    QTest::newRow("not a file") << true << "cannot be read";
}

// Asks for the guide when it cannot be shown. The outcome must be one message that names the full
// path and the reason, with no help window left behind.
void TestHelpAbout::guideCannotBeOpened() {
    QFETCH(bool, present);
    QFETCH(QString, says);
    test::ProgramDir dir;
    if (present) // a directory in its place: there, but no guide to read
        QVERIFY(QDir(dir.path()).mkdir(HelpFrm::fileName()));
    test::MessageLog log;
    MainFrm w;
    w.showHelp();
    // Exactly one message: a second would mean that the same failure was reported twice.
    QCOMPARE(log.messages().size(), 1);
    // The message shows the path in the form of the platform, so the expected path is converted
    // before it is compared.
    const QString path = QDir::toNativeSeparators(dir.file(HelpFrm::fileName()));
    QVERIFY2(log.lastText().contains(QStringLiteral("\"%1\"").arg(path)),
             qPrintable(log.lastText()));
    QVERIFY2(log.lastText().contains(says), qPrintable(log.lastText()));
    // A window made before the failure was noticed would still be a child of the main window and
    // be found here.
    QCOMPARE(w.findChildren<HelpFrm*>().size(), 0);
}

void TestHelpAbout::aboutLines_data() {
    QTest::addColumn<bool>("installed");
    QTest::newRow("run from the build") << false;
    QTest::newRow("installed") << true;
}

// The licence, the collection and the settings file are named where this run has them.
void TestHelpAbout::aboutLines() {
    QFETCH(bool, installed);
    test::ProgramDir dir;
    QTemporaryDir root;
    // In a run from the build, the licence and the collection both lie in the program's directory.
    // These values are replaced below for an installed program.
    QString licence = dir.file("LICENSE");
    QString collection = dir.database();
    if (installed) {
        QVERIFY(QDir().mkpath(root.filePath("usr/bin")));
        QVERIFY(QDir().mkpath(root.filePath("usr/share/doc/pulpora")));
        setProgramDirectoryForTesting(root.filePath("usr/bin"));
        licence = root.filePath("usr/share/doc/pulpora/copyright");
        collection = root.filePath("home/.local/share/Pulpora/Comic Collection.mdb");
        setCollectionPath(collection);
    }
    // The licence is written, and the paths above are set, before the window is made, as its texts
    // name them.
    test::writeFile(licence, "MIT");
    AboutFrm about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About Pulpora"));
    QVERIFY(!(about.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(about.windowFlags() & Qt::WindowSystemMenuHint));
    // Entry i belongs to Label(i + 1), so the order here matters. The Qt and SQLite versions are
    // asked of the libraries in use, so an upgrade of either does not break the test.
    const QStringList expected{
        "Pulpora",
        "Version 1.0",
        "Copyright \u00a9 2026 The Pulpora developers",
        "The Pulpora developers",
        "Free software under the MIT licence",
        "Source code: the Pulpora repository",
        "No warranty: see " + licence,
        QStringLiteral("Qt %1 and SQLite %2").arg(qVersion(), sqlite3_libversion()),
        "The collection: " + collection,
        "The settings: " + QDir::homePath() + "/.config/Pulpora/Pulpora.conf",
    };
    // As wide as the design, or wider by as much as the longest line needs.
    const int wider = about.width() - twips(4230);
    QVERIFY(wider >= 0);
    // Tops of the ten labels in twips, in the same order as the expected texts.
    const double tops[10] = {240, 600, 960, 1440, 1800, 2040, 2280, 2640, 3000, 3240};
    for (int i = 0; i < 10; ++i) {
        auto* label = about.findChild<QLabel*>(QStringLiteral("Label%1").arg(i + 1));
        QVERIFY(label != nullptr);
        QCOMPARE(label->text(), expected[i]);
        QCOMPARE(label->geometry(), twipsRect(120, tops[i], 3972, 252).adjusted(0, 0, wider, 0));
        QVERIFY(label->alignment() & Qt::AlignHCenter);
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(label->text())); // nothing clipped
        QVERIFY2(label->fontMetrics().height() <= label->height(), qPrintable(label->text()));
    }
    auto* title = about.findChild<QLabel*>("Label1");
    QCOMPARE(title->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(title->font().pointSizeF(), 10.5);
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(about.findChild<QLabel*>("Label4")->font().pointSizeF(), 9.75);
    QVERIFY(about.findChild<QLabel*>("Label4")->font().bold());
    QVERIFY(about.findChild<QLabel*>("Label2")->font().bold());
    auto* ok = about.findChild<QPushButton*>("btnOk");
    QCOMPARE(ok->text(), QStringLiteral("&Ok"));
    QCOMPARE(ok->geometry(), twipsRect(1560, 3720, 1092, 492).translated(wider / 2, 0));
    QVERIFY(ok->isDefault());
    auto* attribution = about.findChild<QLabel*>("lblAttribution");
    QCOMPARE(attribution->text(), QStringLiteral("Comic data from the Grand Comics Database "
                                                 "(comics.org), CC BY-SA 4.0"));
    // The attribution stands below the button but still inside the window, so the height has to
    // grow with it.
    QVERIFY(attribution->geometry().top() > ok->geometry().bottom());
    QVERIFY(attribution->geometry().bottom() <= about.height());
}

void TestHelpAbout::aboutCloses_data() {
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("Ok clicked") << false;
    QTest::newRow("Enter") << true;
}

// The About window is modal, so triggering its menu item does not return until it closes. The work
// is therefore done in a timer callback, and the findings are kept in flags checked afterwards: a
// failed QVERIFY inside the callback would leave only the callback, with the window still open.
void TestHelpAbout::aboutCloses() {
    QFETCH(bool, byEnter);
    test::ProgramDir dir;
    MainFrm w;
    w.show();
    bool wasOpen = false;
    bool escapeIgnored = false;
    bool closed = false;
    // A timer of zero fires as soon as the modal window runs its event loop. The captured locals
    // stay alive, as this function is still waiting in trigger() below.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* about = qobject_cast<AboutFrm*>(modal);
        if (about == nullptr) {
            if (modal != nullptr)
                modal->close(); // another window: closed, so that the test fails instead of waiting
            return;
        }
        wasOpen = true;
        QTest::keyClick(about, Qt::Key_Escape); // no control box, no cancel button
        about->close();
        // Read after both attempts, so one flag covers Escape and close(): had either worked, the
        // window would be hidden by now.
        escapeIgnored = about->isVisible();
        if (byEnter)
            QTest::keyClick(about, Qt::Key_Return);
        else
            about->findChild<QPushButton*>("btnOk")->click();
        closed = !about->isVisible();
        // done() ends the dialog without passing through the key or the button, which lets
        // trigger() return even when both fail.
        if (!closed)
            about->done(QDialog::Rejected); // so that the test never blocks
    });
    w.findChild<QAction*>("mnuHelpAbout")->trigger();
    QVERIFY(wasOpen);
    QVERIFY(escapeIgnored);
    QVERIFY(closed);
    // Hiding is not enough: a window kept as a child would pile up each time About is opened.
    QCOMPARE(w.findChildren<AboutFrm*>().size(), 0); // unloaded
}

QTEST_MAIN(TestHelpAbout)
#include "test_help_about.moc"
