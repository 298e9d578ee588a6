// What every window of the program owes the collector wherever it opens: an access key for
// each item of its menus and dialogs, a place whole on the screen, and room for its texts in
// every language it speaks.
#include "app/Language.h"
#include "app/Startup.h"
#include "data/collection/Locations.h"
#include "data/transfer/ComicImport.h"
#include "search/ResultsFrm.h"
#include "search/ResultsRecordSource.h"
#include "side_windows/HelpFrm.h"
#include "tests/MainFrmFixture.h"
#include "transfer/ImportFrm.h"
#include "transfer/ImportSummaryFrm.h"
#include "widgets/FocusFrame.h"
#include "widgets/Messages.h"
#include "widgets/Ui.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

using namespace pulpora;

namespace {

// The design gives three orders of the Sort menu the same key, P: Alt+S, P goes from one
// to the next.
const QStringList SharedSortKeys{"&Publisher", "&Penciled By", "Cover &Price"};

// What is wrong with the access keys of a list of captions, in words; empty when each has
// a key of its own.
QStringList keyFaults(const QString& where, const QStringList& captions,
                      const QStringList& shared = {}) {
    QStringList faults;
    std::map<QString, QString> owners;
    for (const QString& caption : captions) {
        const QString key = QKeySequence::mnemonic(caption).toString();
        if (key.isEmpty()) {
            faults << QStringLiteral("%1: no access key in \"%2\"").arg(where, caption);
            continue;
        }
        const auto [owner, added] = owners.emplace(key, caption);
        if (!added && !(shared.contains(caption) && shared.contains(owner->second)))
            faults << QStringLiteral("%1: %2 on \"%3\" and \"%4\"")
                          .arg(where, key, owner->second, caption);
    }
    return faults;
}

QStringList menuFaults(const QString& where, const QList<QAction*>& items) {
    QStringList captions, faults;
    for (QAction* item : items) {
        // A placeholder such as "(none yet)" is no command.
        if (item->isSeparator() || (item->objectName().isEmpty() && !item->isEnabled()))
            continue;
        captions << item->text();
        if (QMenu* sub = item->menu()) {
            emit sub->aboutToShow(); // the Open Recent items are made as it opens
            faults << menuFaults(where + QStringLiteral(" > ") + item->text(), sub->actions());
        }
    }
    return keyFaults(where, captions,
                     where.endsWith(QLatin1String("&Sort")) ? SharedSortKeys : QStringList()) +
           faults;
}

// The buttons and the labels that name a box, as shown in a dialog.
QStringList dialogFaults(QWidget* dialog) {
    QStringList captions;
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(dialog) && !button->text().isEmpty())
            captions << button->text();
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        if (label->buddy() != nullptr && label->isVisibleTo(dialog))
            captions << label->text();
    return keyFaults(dialog->objectName(), captions);
}

// The captions of a message's buttons as its box shows them, sorted.
QStringList shownButtons(const MessageRequest& request) {
    const std::unique_ptr<QMessageBox> box = messageBox(nullptr, request);
    QStringList captions;
    for (const QAbstractButton* button : box->buttons())
        captions << button->text();
    captions.sort();
    return captions;
}

void showAndWait(QWidget* window) {
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

QWidget* shownWindow(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible())
            return window;
    return nullptr;
}

// Opens every window of the program in turn on the fixture's collection, as the collector
// does where that is possible, and hands each to `visit` while it is shown.
void visitEveryWindow(test::MainFrmFixture& f, const std::function<void(QWidget*)>& visit) {
    MainFrm* main = f.window.data();
    QVERIFY(QFile::copy(QStringLiteral(PULPORA_HELP_FILE), f.dir.file(HelpFrm::fileName())));
    visit(main);
    const std::pair<const char*, const char*> opened[] = {
        {"mnuRecordList", "CollectionListFrm"}, {"mnuRecordStatistics", "StatisticsFrm"},
        {"mnuRecordShowCover", "CoverFrm"},     {"mnuHelpContents", "HelpFrm"},
        {"mnuFileCompact", "CompactFrm"},       {"mnuFileRepair", "RepairFrm"}};
    for (const auto& [item, name] : opened) {
        f.child<QAction>(item)->trigger();
        QWidget* window = nullptr;
        QTRY_VERIFY2((window = shownWindow(QLatin1String(name))) != nullptr, name);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The statistics are counted on a worker thread: their figures, which change the
        // window's layout, are in once Refresh may be pressed again.
        if (auto* refresh = window->findChild<QPushButton*>(QStringLiteral("btnRefresh")))
            QTRY_VERIFY(refresh->isEnabled());
        visit(window);
        if (auto* cancel = window->findChild<QPushButton*>(QStringLiteral("btnCancel")))
            cancel->click(); // upkeep hands the collection back
        else
            window->close();
        QTRY_VERIFY(shownWindow(QLatin1String(name)) == nullptr);
    }
    const std::pair<const char*, const char*> modal[] = {{"mnuHelpAbout", "AboutFrm"},
                                                         {"mnuRecordFind", "SearchFrm"},
                                                         {"btnAlias", "AliasFrm"},
                                                         {"mnuRecordScanBarcodes", "ScanFrm"},

                                                         {"mnuRecordWantList", "WantListFrm"}};
    for (const auto& [control, name] : modal) {
        bool seen = false;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&, name = name] {
            if (auto* dialog = qobject_cast<QDialog*>(shownWindow(QLatin1String(name)))) {
                poll.stop();
                visit(dialog);
                seen = true;
                dialog->accept();
            }
        });
        poll.start();
        if (auto* item = main->findChild<QAction*>(QLatin1String(control)))
            item->trigger();
        else
            f.click(control);
        QTRY_VERIFY(seen);
    }
    // Those reached through a file chooser, made as their commands make them.
    ResultsFrm results(main->collection(),
                       searchQuery(QStringLiteral("Comic Title"), QStringLiteral("*")), main);
    showAndWait(&results);
    visit(&results);
    const QString csv = f.dir.file(QStringLiteral("comics.csv"));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Comic,Issue,Cost Basis\nSpawn,1,12.50\n");
    file.close();
    ImportFrm import(csv, main->collection(), main);
    showAndWait(&import);
    visit(&import);
    ImportSummary summary;
    summary.rows = summary.added = 1;
    summary.notes << ImportNote{2, QStringLiteral("Cost Basis"), QStringLiteral("12.50"),
                                QStringLiteral("Kept in the Note.")};
    ImportSummaryFrm done(summary, main);
    showAndWait(&done);
    visit(&done);
}

// The controls Tab reaches in `window`, in the order it reaches them from the first.
QList<QWidget*> tabChain(QWidget* window) {
    QList<QWidget*> chain;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (w->window() == window && w->isVisibleTo(window) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) != 0 && w->focusProxy() == nullptr)
            chain << w;
    return chain;
}

QString controlName(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// The contrast of two colours as the accessibility guidelines reckon it, from 1 to 21.
double contrast(QRgb a, QRgb b) {
    const auto luminance = [](QRgb c) {
        const auto linear = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How much of the ring around `control` (two pixels outside it, two inside) the focus turns
// to a colour of 3:1 or more against what was there.
double focusFrameShare(QWidget* window, QWidget* control) {
    const QRect area =
        QRect(control->mapTo(window, QPoint()), control->size()).adjusted(-2, -2, 2, 2);
    control->clearFocus();
    QApplication::processEvents();
    const QImage without = window->grab(area).toImage();
    control->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QImage with = window->grab(area).toImage();
    const int w = std::min(without.width(), with.width());
    const int h = std::min(without.height(), with.height());
    const int band = std::min({4, w / 4, h / 4});
    int ring = 0;
    int marked = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (x >= band && x < w - band && y >= band && y < h - band)
                continue;
            ++ring;
            if (contrast(without.pixel(x, y), with.pixel(x, y)) >= 3.0)
                ++marked;
        }
    }
    return ring == 0 ? 0.0 : double(marked) / ring;
}

// The texts a translation gives, by the English each stands for: the finished messages of
// its .ts file.
std::multimap<QString, QString> translatedTexts(const QString& tsFile) {
    std::multimap<QString, QString> texts;
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText(QXmlStreamReader::SkipChildElements); // <byte> for a CR
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
            if (type.isEmpty() && !text.isEmpty() && text != source)
                texts.emplace(source, text);
        }
    }
    if (xml.hasError())
        qFatal("%s cannot be read: %s", qPrintable(tsFile), qPrintable(xml.errorString()));
    return texts;
}

// The room a text takes as its control shows it, its access key's "&" left out, on one line
// or more.
QSize textSize(const QFontMetrics& metrics, const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) != u'&' || (++i < text.size() && text.at(i) == u'&'))
            shown += text.at(i);
    const QStringList lines = shown.split(u'\n');
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return {width, metrics.height() + int(lines.size() - 1) * metrics.lineSpacing()};
}

// What a control shows that has less room than it needs, as "text (needs x, has y)".
QString clipped(const QString& text, int needs, int has) {
    return needs <= has ? QString()
                        : QStringLiteral("\"%1\" (needs %2, has %3)").arg(text).arg(needs).arg(has);
}

QString labelClipped(const QLabel* label) {
    if (label->text().isEmpty() || label->wordWrap() ||
        (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(label->text())))
        return {};
    const int margins = 2 * label->margin() + std::max(label->indent(), 0);
    const QRect room = label->contentsRect();
    const QSize needs = textSize(label->fontMetrics(), label->text());
    const QString across = clipped(label->text(), needs.width(), room.width() - margins);
    return across.isEmpty() ? clipped(label->text(), needs.height(), room.height()) : across;
}

QString buttonClipped(QAbstractButton* button) {
    if (button->text().isEmpty())
        return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(button) != nullptr)
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton*>(button) != nullptr)
        contents = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<QPushButton*>(button) == nullptr)
        return {}; // a tool button shows its icon
    int needs = textSize(button->fontMetrics(), button->text()).width();
    if (!button->icon().isNull())
        needs += button->iconSize().width() + 4;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    return clipped(button->text(), needs, room.width());
}

QString groupBoxClipped(QGroupBox* box) {
    if (box->title().isEmpty())
        return {};
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxLabel |
                         (box->isCheckable() ? QStyle::SC_GroupBoxCheckBox : QStyle::SC_None);
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    return clipped(box->title(), label.right() + 1, box->contentsRect().right() + 1);
}

// Each text of `window` that has less room than it needs, as "window: control: text".
QStringList clippedTexts(QWidget* window) {
    QStringList faults;
    const auto fault = [&](const QWidget* control, const QString& what) {
        if (!what.isEmpty())
            faults << QStringLiteral("%1: %2: %3")
                          .arg(window->objectName(), control->objectName(), what);
    };
    const auto shown = [window](const QWidget* w) { return w->isVisibleTo(window); };
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (shown(label))
            fault(label, labelClipped(label));
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (shown(button))
            fault(button, buttonClipped(button));
    for (QGroupBox* box : window->findChildren<QGroupBox*>())
        if (shown(box))
            fault(box, groupBoxClipped(box));
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
        for (QAction* item : bar->actions())
            if (shown(bar) && !item->isSeparator() && item->isVisible())
                fault(bar, clipped(item->text(), bar->actionGeometry(item).right() + 1,
                                   bar->contentsRect().right() + 1));
    for (const QHeaderView* header : window->findChildren<QHeaderView*>()) {
        if (!shown(header) || header->orientation() != Qt::Horizontal)
            continue;
        const int margins =
            2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section) || header->sectionSize(section) == 0)
                continue;
            const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
            fault(header, clipped(text, header->fontMetrics().horizontalAdvance(text) + margins,
                                  header->sectionSize(section)));
        }
    }
    return faults;
}

// Each text of `window` shown as its English though `translated` gives it another.
QStringList untranslatedTexts(QWidget* window, const std::multimap<QString, QString>& translated) {
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QGroupBox* box : window->findChildren<QGroupBox*>())
        texts << box->title();
    for (const QAction* item : window->findChildren<QAction*>())
        texts << item->text();
    for (const QHeaderView* header : window->findChildren<QHeaderView*>())
        for (int section = 0; section < header->count(); ++section)
            texts << header->model()->headerData(section, header->orientation()).toString();
    texts << window->windowTitle();
    // A word can be English for one text and the translation of another ("Note" is Italian
    // for "Notes"): only a text that no translation gives is English left over.
    QSet<QString> given;
    for (const auto& [source, translation] : translated)
        given.insert(translation);
    QStringList faults;
    for (const QString& text : texts)
        if (translated.count(text) != 0 && !given.contains(text))
            faults << QStringLiteral("%1: \"%2\"").arg(window->objectName(), text);
    return faults;
}
} // namespace

class TestWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        showFocusFrames(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }
    void menusHaveAccessKeys();
    void tabFollowsReadingOrder();
    void focusIsVisible();
    void dialogsHaveAccessKeys();
    void questionsHaveAccessKeys_data();
    void questionsHaveAccessKeys();
    void messageBoxGivesMissingKeys_data();
    void messageBoxGivesMissingKeys();
    void windowsFitTheScreen_data();
    void windowsFitTheScreen();
    void windowsFitThisScreen();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();
};

void TestWindows::menusHaveAccessKeys() {
    test::MainFrmFixture f;
    // With a collection in Open Recent, whose items are numbered.
    rememberCollection(f.dir.database());
    QCOMPARE(menuFaults(QStringLiteral("menu bar"), f.window->menuBar()->actions()), QStringList());
    QStringList menus;
    for (const QAction* item : f.window->menuBar()->actions())
        menus << item->text();
    QCOMPARE(menus, QStringList({"&File", "&Edit", "&Record", "&Sort", "&Help"}));
}

// Each control Tab reaches after another is on a line below it, or on the same line further
// right: a control inside another (a choice in a grid's row) counts as on its line. The main
// window keeps the order of its design, tested with its own.
void TestWindows::tabFollowsReadingOrder() {
    test::MainFrmFixture f;
    QStringList faults;
    visitEveryWindow(f, [&](QWidget* window) {
        if (window == f.window.data())
            return;
        const QList<QWidget*> chain = tabChain(window);
        for (qsizetype i = 1; i < chain.size(); ++i) {
            const QRect a(chain[i - 1]->mapTo(window, QPoint()), chain[i - 1]->size());
            const QRect b(chain[i]->mapTo(window, QPoint()), chain[i]->size());
            const bool below = b.top() >= a.bottom() - 2;
            const bool sameLine = b.top() <= a.bottom() && b.bottom() >= a.top();
            if (!below && !(sameLine && b.left() >= a.left()))
                faults << QStringLiteral("%1: %2 before %3")
                              .arg(window->objectName(), controlName(chain[i - 1]),
                                   controlName(chain[i]));
        }
    });
    QCOMPARE(faults, QStringList());
}

// Wherever the focus is, a frame shows it that stands out 3:1 from what it covers.
void TestWindows::focusIsVisible() {
    test::MainFrmFixture f;
    QStringList faults;
    visitEveryWindow(f, [&](QWidget* window) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            return;
        for (QWidget* control : tabChain(window)) {
            if (qobject_cast<QComboBox*>(control->parentWidget()) != nullptr)
                continue; // an editable box's line: the frame goes around the box
            const double share = focusFrameShare(window, control);
            if (share < 0.3)
                faults << QStringLiteral("%1: %2 (%3)")
                              .arg(window->objectName(), controlName(control))
                              .arg(share, 0, 'f', 2);
        }
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
}

void TestWindows::dialogsHaveAccessKeys() {
    test::MainFrmFixture f;
    QStringList faults, dialogs;
    visitEveryWindow(f, [&](QWidget* window) {
        if (qobject_cast<QDialog*>(window) == nullptr)
            return;
        dialogs << window->objectName();
        faults << dialogFaults(window);
    });
    QCOMPARE(faults, QStringList());
    QCOMPARE(dialogs,
             QStringList({"CompactFrm", "RepairFrm", "AboutFrm", "SearchFrm", "AliasFrm", "ScanFrm",
                          "WantListFrm", "ResultsFrm", "ImportFrm", "ImportSummaryFrm"}));
}

// The questions of more than one answer, each asked as the program asks it, then shown as
// the collector would see it.
void TestWindows::questionsHaveAccessKeys_data() {
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("cancel edit") << "cancel edit" << QStringList({"&Discard", "&Cancel"});
    QTest::newRow("close while editing")
        << "close" << QStringList({"&Save", "&Discard", "&Cancel"});
    QTest::newRow("first start") << "first start"
                                 << QStringList({"&Sample Collection", "&Empty Collection",
                                                 "&Import a Spreadsheet...", "&Cancel"});
}

void TestWindows::questionsHaveAccessKeys() {
    QFETCH(QString, question);
    QFETCH(QStringList, buttons);
    std::unique_ptr<test::MainFrmFixture> f;
    QTemporaryDir data;
    std::unique_ptr<test::MessageLog> log;
    if (question == QLatin1String("first start")) {
        test::ProgramDir program(false);
        QVERIFY(QFile::remove(program.database()));
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        log = std::make_unique<test::MessageLog>(QMessageBox::Cancel);
        QCOMPARE(startProgram(), nullptr);
        qunsetenv("XDG_DATA_HOME");
    } else {
        f = std::make_unique<test::MainFrmFixture>();
        f->log.setAnswer(QMessageBox::Cancel);
        f->click("btnEdit");
        f->type("Comic", QStringLiteral("Changed"));
        if (question == QLatin1String("close"))
            f->window->close();
        else
            f->child<QAction>("mnuRecordCancel")->trigger();
    }
    const QList<MessageRequest>& asked = log ? log->messages() : f->log.messages();
    QCOMPARE(asked.size(), 1);
    buttons.sort();
    QCOMPARE(shownButtons(asked.first()), buttons);
}

void TestWindows::messageBoxGivesMissingKeys_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<ButtonCaptions>("captions");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("a key of its own")
        << int(QMessageBox::Ok | QMessageBox::Cancel)
        << ButtonCaptions({{QMessageBox::Ok, "&Convert"}}) << QStringList({"&Convert", "C&ancel"});
    QTest::newRow("keys kept") << int(QMessageBox::Yes | QMessageBox::No) << ButtonCaptions()
                               << QStringList({"&Yes", "&No"});
    QTest::newRow("one button") << int(QMessageBox::Ok) << ButtonCaptions() << QStringList({"&OK"});
}

void TestWindows::messageBoxGivesMissingKeys() {
    QFETCH(int, buttons);
    QFETCH(ButtonCaptions, captions);
    QFETCH(QStringList, shown);
    shown.sort();
    QCOMPARE(shownButtons({QMessageBox::Question, QStringLiteral("Pulpora"), QStringLiteral("?"),
                           QMessageBox::StandardButtons(buttons), captions}),
             shown);
}

// Each screen in a program of its own, the offscreen platform given the screen's size.
void TestWindows::windowsFitTheScreen_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QByteArray>("scale");
    QTest::addColumn<QSize>("logical");
    QTest::newRow("1280x1024") << 1280 << 1024 << QByteArray("1") << QSize(1280, 1024);
    QTest::newRow("1920x1080 at 2x") << 1920 << 1080 << QByteArray("2") << QSize(960, 540);
}

void TestWindows::windowsFitTheScreen() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QByteArray, scale);
    QFETCH(QSize, logical);
    QTemporaryDir dir;
    QFile config(dir.filePath(QStringLiteral("screen.json")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, "
                                "\"width\": %1, \"height\": %2, \"logicalDpi\": 96}]}")
                     .arg(width)
                     .arg(height)
                     .toUtf8());
    config.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=") + config.fileName());
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
    environment.insert(QStringLiteral("PULPORA_TEST_SCREEN"),
                       QStringLiteral("%1x%2").arg(logical.width()).arg(logical.height()));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("windowsFitThisScreen")});
    QVERIFY(child.waitForFinished(300000));
    const QByteArray output = child.readAll();
    if (child.exitCode() != 0)
        qInfo().noquote() << output;
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             output.constData());
    QVERIFY2(output.contains("PASS   : TestWindows::windowsFitThisScreen()"), output.constData());
}

// The part of the program run for one screen.
void TestWindows::windowsFitThisScreen() {
    const QByteArray screenSize = qgetenv("PULPORA_TEST_SCREEN");
    if (screenSize.isEmpty())
        QSKIP("run by windowsFitTheScreen, for each screen");
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(QStringLiteral("%1x%2").arg(area.width()).arg(area.height()).toLatin1(), screenSize);
    test::MainFrmFixture f;
    QStringList faults;
    visitEveryWindow(f, [&](QWidget* window) {
        QCoreApplication::processEvents();
        if (!area.contains(window->frameGeometry()))
            faults << QStringLiteral("%1 at %2,%3 %4x%5")
                          .arg(window->objectName())
                          .arg(window->frameGeometry().x())
                          .arg(window->frameGeometry().y())
                          .arg(window->frameGeometry().width())
                          .arg(window->frameGeometry().height());
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

// Each language the program has a translation for, English among them.
void TestWindows::textsFitInEveryLanguage_data() {
    QTest::addColumn<QString>("language");
    const QStringList translations =
        QDir(QStringLiteral(PULPORA_QM_DIR)).entryList({QStringLiteral("pulpora_*.qm")});
    QVERIFY(translations.contains(QStringLiteral("pulpora_en.qm")));
    for (const QString& file : translations) {
        const QString language = file.mid(8).chopped(3);
        QTest::newRow(qPrintable(language)) << language;
    }
}

// Every window in each language: each text has the room it needs, and none is left in
// English where its translation has another.
void TestWindows::textsFitInEveryLanguage() {
    QFETCH(QString, language);
    const auto american = qScopeGuard([] {
        useLanguage(QLocale(QLocale::English, QLocale::UnitedStates),
                    QStringLiteral(PULPORA_QM_DIR));
    });
    useLanguage(QLocale(language), QStringLiteral(PULPORA_QM_DIR));
    installFontSubstitutions();
    const std::multimap<QString, QString> translated =
        translatedTexts(QStringLiteral(PULPORA_TS_DIR "/pulpora_%1.ts").arg(language));
    test::MainFrmFixture f;
    QStringList clippedFaults, untranslated;
    visitEveryWindow(f, [&](QWidget* window) {
        QCoreApplication::processEvents();
        clippedFaults << clippedTexts(window);
        untranslated << untranslatedTexts(window, translated);
    });
    QVERIFY2(clippedFaults.isEmpty(), qPrintable(clippedFaults.join(QStringLiteral("\n"))));
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral("\n"))));
}

QTEST_MAIN(TestWindows)
#include "test_windows.moc"
