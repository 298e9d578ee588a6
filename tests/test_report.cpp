// The collection report: the shipped template printed to PDF and read back, the report
// engine's refusals, and the report and printer commands of the main window.
#include "data/collection/Checklist.h"
#include "data/collection/RecordSource.h"
#include "main_window/MainFrm.h"
#include "side_windows/ReportEngine.h"
#include "side_windows/ReportTemplate.h"
#include "tests/TestSupport.h"
#include "widgets/Ui.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

using namespace pulpora;

namespace {

// Both paths are macros supplied from outside this source, and each must expand to a string
// literal because QStringLiteral takes nothing else.
const QString ShippedTemplate = QStringLiteral(PULPORA_REPORT_TEMPLATE);
const QString ChecklistTemplate = QStringLiteral(PULPORA_CHECKLIST_TEMPLATE);

// Amounts in cents, formatted here independently of the program's own formatting.
QString dollars(qint64 cents) {
    // The digits are grouped on the magnitude so that a minus sign never gets in among the commas;
    // the sign comes back at the end as parentheses, so -500 reads "($5.00)".
    const qint64 magnitude = cents < 0 ? -cents : cents;
    QString whole = QString::number(magnitude / 100);
    // Commas go in from the right, so an insertion doesn't shift the positions still to come. For
    // "2500000" i is 4 and then 1, giving "2500,000" and then "2,500,000"; three digits or fewer
    // never enter the loop.
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, QLatin1Char(','));
    // The cents are padded to two digits with a zero, so 1 cent reads "$0.01" and not "$0.1".
    const QString text =
        QStringLiteral("$%1.%2").arg(whole).arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    return cents < 0 ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}

// One row to insert and, in the same values, what the report should print for it. An empty string
// or an unset amount stands for a column with no value.
struct Comic {
    QString title;
    int issue;
    QString date; // as printed, "" for none
    QString publisher;
    QString condition;
    std::optional<qint64> cover, mint, current; // cents
};

// The collection stores dollars as a floating-point number while the tests count in whole cents,
// so 1999 is bound as 19.99. An unset amount gives an empty QVariant, which is not the same as
// zero.
QVariant amount(std::optional<qint64> cents) {
    return cents ? QVariant(double(*cents) / 100.0) : QVariant();
}

// An unset amount becomes an empty string, which expectedBody() drops, whereas an amount of zero
// would still print as "$0.00".
QString shown(std::optional<qint64> cents) {
    return cents ? dollars(*cents) : QString();
}

// The comics of the fixture collection: a few with awkward values, and enough plain ones
// spread over titles that the report runs to several pages and groups break across them.
QList<Comic> fixtureComics() {
    // The order here is not the printed order: the Batman issues come before Amazing Fantasy, so
    // the report has to sort. Between them these rows cover a lower-case title, missing text,
    // missing amounts, a negative amount and values in the millions.
    QList<Comic> comics{
        {"Batman", 1, "01-Apr-40", "DC", "Good", 10, 250000000, 22500000},
        {"batman", 2, "01-Jun-40", "DC", "Fair", 20, 1, -500}, // the same title, in lower case
        {"Batman", 3, "", "", "", 30, 123456789, std::nullopt},
        {"Amazing Fantasy", 15, "01-Aug-62", "Marvel", "Very Good", 12, 4500000, 160000},
        {"Zot!", 1, "01-Apr-84", "Eclipse", "Near Mint", 150, std::nullopt, 1999},
    };
    const QStringList grades{"Mint", "Fine", "Poor"};
    // The index picks one of nine titles, so 110 comics make groups of 12 or 13. For i = 10 the
    // row is Filler 01, issue 110, 01-Nov-90, Fine, with a cover price of 209 cents, a mint value
    // of 1070 and a current value of 443.
    for (int i = 0; i < 110; ++i)
        comics.push_back({QStringLiteral("Filler %1").arg(i % 9, 2, 10, QLatin1Char('0')), 100 + i,
                          QDate(1990, 1 + i % 12, 1).toString(QStringLiteral("dd-MMM-yy")), "Image",
                          grades[i % 3], 199 + i, 1000 + 7 * i, 333 + 11 * i});
    return comics;
}

void addComics(const Database& db, const QList<Comic>& comics) {
    // The question marks are filled by position, so the order of the values bound below must
    // follow this column list. Names with a space in them need the double quotes.
    Statement insert = db.prepare("INSERT INTO COMICS (Comic, Issue, Date, Publisher, Condition, "
                                  "\"Cover Price\", \"Mint Value\", \"Current Value\") "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    for (const Comic& c : comics) {
        const QDate date = QDate::fromString(c.date, QStringLiteral("dd-MMM-yy")).addYears(-100);
        // Empty text is bound as an empty QVariant and not as "", so the report meets absent
        // values and not blank strings.
        insert.bindAll({c.title, c.issue,
                        c.date.isEmpty() ? QVariant() : QVariant(date.toString(Qt::ISODate)),
                        c.publisher.isEmpty() ? QVariant() : QVariant(c.publisher),
                        c.condition.isEmpty() ? QVariant() : QVariant(c.condition), amount(c.cover),
                        amount(c.mint), amount(c.current)});
        insert.step();
        // The one prepared statement serves every comic, so it is reset after each step before new
        // values are bound to it.
        insert.reset();
    }
}

// What the body of the report must read, line by line, words separated by single spaces.
QStringList expectedBody(QList<Comic> comics) {
    // The list was passed by value, so sorting leaves the caller's order alone. Titles compare
    // without regard to case, which brings "Batman" 1, "batman" 2 and "Batman" 3 together in issue
    // order as one group.
    std::stable_sort(comics.begin(), comics.end(), [](const Comic& a, const Comic& b) {
        const int byTitle = a.title.compare(b.title, Qt::CaseInsensitive);
        return byTitle != 0 ? byTitle < 0 : a.issue < b.issue;
    });
    QStringList lines;
    struct Sum {
        // Sums are kept in whole cents, so the expected totals carry no floating-point rounding.
        qint64 count = 0, cover = 0, mint = 0, current = 0;
        void add(const Comic& c) {
            ++count;
            // A missing amount adds nothing, yet its comic is still counted. The Batman group
            // comes to 3 comics, 60 cents of cover price, 373456790 cents mint and 22499500 cents
            // current.
            cover += c.cover.value_or(0);
            mint += c.mint.value_or(0);
            current += c.current.value_or(0);
        }
        QString line(const QString& label) const {
            // For the Batman group this gives "Comics in title: 3 $0.60 $3,734,567.90
            // $224,995.00".
            return QStringLiteral("%1 %2 %3 %4 %5")
                .arg(label)
                .arg(count)
                .arg(dollars(cover), dollars(mint), dollars(current));
        }
    } group, all;
    for (qsizetype i = 0; i < comics.size(); ++i) {
        const Comic& c = comics[i];
        // A group opens at the first comic and wherever the title differs from the one before in
        // more than case. Its heading takes the spelling of the group's first comic.
        if (i == 0 || c.title.compare(comics[i - 1].title, Qt::CaseInsensitive) != 0)
            lines << c.title;
        QStringList words{c.title,     QString::number(c.issue), c.date,        c.publisher,
                          c.condition, shown(c.cover),           shown(c.mint), shown(c.current)};
        // An empty column leaves only white space in the PDF's text, so it must leave no word here
        // either. Issue 3 of Batman becomes "Batman 3 $0.30 $1,234,567.89".
        words.removeAll(QString());
        lines << words.join(QLatin1Char(' '));
        group.add(c);
        all.add(c);
        // The test for the last comic comes first, so comics[i + 1] is never read past the end of
        // the list.
        if (i + 1 == comics.size() ||
            c.title.compare(comics[i + 1].title, Qt::CaseInsensitive) != 0) {
            lines << group.line(QStringLiteral("Comics in title:"));
            // Only the group's sums start again; the grand total goes on adding across all groups.
            group = Sum();
        }
    }
    lines << all.line(QStringLiteral("Grand total Comics in collection:"));
    return lines;
}

QString pdfText(const QString& pdf) {
    QProcess run;
    // The -layout option keeps the columns of one printed row on one line of text, which the
    // line-by-line comparisons depend on. The final "-" sends the text to standard output instead
    // of a file.
    run.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // A tool that can't be started also makes waitForFinished() return false. The run is aborted
    // then, because an empty text passed on would look like a fault in the report.
    if (!run.waitForFinished(60000) || run.exitCode() != 0)
        qFatal("pdftotext failed on %s", qPrintable(pdf));
    return QString::fromUtf8(run.readAllStandardOutput());
}

QStringList pdfPages(const QString& pdf) {
    QStringList pages = pdfText(pdf).split(QLatin1Char('\f'));
    // pdftotext ends each page with a form feed, so splitting leaves an empty piece after the last
    // page. If it were kept, a one-page report would count as two pages.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The column headings as they read once the runs of spaces between them are collapsed. bodyLines()
// drops a line only if it equals this text exactly, so a changed heading in the template must be
// changed here too.
const QString Headings =
    QStringLiteral("Title Vol Issue Variant Date Publisher Grader Condition Cover Price Near Mint "
                   "Current Value");

// The report's lines without the report and page headers and footers.
QStringList bodyLines(const QStringList& pages) {
    QStringList lines;
    for (const QString& page : pages)
        for (const QString& line : page.split(QLatin1Char('\n'))) {
            // The spacing between columns depends on the layout, so each run of white space
            // becomes one space and both ends are trimmed before anything is compared.
            const QString words = line.simplified();
            // Header and footer lines are known by their text alone. A test comic whose title
            // began with "Page " would be dropped along with them, so fixture titles must not
            // start that way.
            if (words.isEmpty() || words == Headings || words.startsWith(u"Page ") ||
                words.startsWith(u"Comic Collection Printed"))
                continue;
            lines << words;
        }
    return lines;
}

bool printToPdf(ReportEngine& engine, const QString& pdf, QPrinter* printer = nullptr) {
    // This printer lives only until the function returns, so it serves for this one printing; a
    // caller who needs the printer afterwards passes one in.
    QPrinter own(QPrinter::HighResolution);
    QPrinter& target = printer != nullptr ? *printer : own;
    // The format and the file name are set before the engine starts, so the output goes to the
    // given file and not to a real printer.
    target.setOutputFormat(QPrinter::PdfFormat);
    target.setOutputFileName(pdf);
    engine.setPrinter(&target);
    engine.setDestination(ReportEngine::Destination::Printer);
    return engine.start();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A short write counts as a failure too. The file closes as the function returns, so the bytes
    // are in place before the caller passes the path on.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Acts on the next modal window from the event loop, as a user would.
class OnModal {
public:
    // Must be constructed before the click or trigger that opens the window. That call doesn't
    // return while the dialog is open, and only a timer running in the dialog's own event loop can
    // act on it.
    explicit OnModal(std::function<void(QWidget*)> act) {
        QObject::connect(&timer_, &QTimer::timeout, [this, act] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                // The timer stops before the action runs, because the action may itself run an
                // event loop, and another tick there would act on the window a second time.
                timer_.stop();
                // The class name is taken before the action, which may close the window.
                seen_ = modal->metaObject()->className();
                act(modal);
            }
        });
        timer_.start(20);
    }
    // Empty as long as no modal window has appeared, which is how refusals() proves that nothing
    // opened.
    QString seen() const { return seen_; }

private:
    QTimer timer_;
    QString seen_;
};

} // namespace

class TestReport : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test, so the font substitutions are in place for
    // every report printed here.
    void initTestCase() { installFontSubstitutions(); }
    void shippedReport();
    void emptyCollection();
    void pageBreaks();
    void purchasePrice();
    void copiesInShippedReport();
    void checklist();
    void templateFaults_data();
    void templateFaults();
    void refusals_data();
    void refusals();
    void previewFromMainWindow_data();
    void previewFromMainWindow();
    void printSetup();
};

// Prints the fixture collection through the shipped template, then checks each page's furniture by
// itself and the body of all pages as one continuous list.
void TestReport::shippedReport() {
    test::ProgramDir dir(false);
    const QList<Comic> comics = fixtureComics();
    addComics(dir.open(), comics);
    ReportEngine engine;
    engine.setDataFile(0, dir.database());
    engine.setReportFileName(ShippedTemplate);
    const QString pdf = dir.file("report.pdf");
    QVERIFY2(printToPdf(engine, pdf), qPrintable(engine.lastErrorText()));

    const QStringList pages = pdfPages(pdf);
    // With fewer than three pages the checks on page breaks and repeated headings would have
    // little to work on.
    QVERIFY(pages.size() >= 3);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QString words = pages[i].simplified();
        // The total must be right on page 1 as well, so the engine has to know the number of pages
        // before it finishes the first.
        QVERIFY2(words.contains(QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.size())),
                 qPrintable(words));
        QVERIFY2(words.contains(Headings), qPrintable(QStringLiteral("page %1").arg(i + 1)));
        // A group's footer never starts a page without the group's last line above it.
        const QStringList body = bodyLines({pages[i]});
        QVERIFY(!body.isEmpty() && !body.first().startsWith(u"Comics in title:"));
    }
    QVERIFY(pages.first().simplified().contains(
        QStringLiteral("Comic Collection Printed ") +
        QDate::currentDate().toString(QStringLiteral("dd-MMM-yy"))));
    const QStringList actual = bodyLines(pages);
    const QStringList expected = expectedBody(comics);
    // The lines are compared before the counts, so a failure shows the first line that differs and
    // not merely two numbers. The common length keeps both indexes in range.
    for (qsizetype i = 0; i < qMin(actual.size(), expected.size()); ++i)
        QCOMPARE(actual[i], expected[i]);
    QCOMPARE(actual.size(), expected.size());
}

// A collection without comics still prints one full page with its footer, no group lines and a
// grand total of zeros.
void TestReport::emptyCollection() {
    test::ProgramDir dir(false);
    ReportEngine engine;
    engine.setDataFile(0, dir.database());
    engine.setReportFileName(ShippedTemplate);
    QVERIFY2(printToPdf(engine, dir.file("empty.pdf")), qPrintable(engine.lastErrorText()));
    const QStringList pages = pdfPages(dir.file("empty.pdf"));
    QCOMPARE(pages.size(), 1);
    QVERIFY(pages.first().simplified().contains(u"Page 1 of 1"));
    QCOMPARE(bodyLines(pages),
             QStringList{"Grand total Comics in collection: 0 $0.00 $0.00 $0.00"});
}

// Letter paper is 792 points high. Less the margins of 36 and 642 that leaves 114, and less the
// footer of 14 it leaves 100, which is five bands of 20 points.
void TestReport::pageBreaks() {
    // A page of five bands above its footer, and groups of one to six comics in an order
    // that brings a page break both after a group's header and before its footer.
    const QByteArray rpt =
        "<report size=\"10\"><page size=\"Letter\" margin=\"36pt\" margin-bottom=\"642pt\"/>"
        "<data source=\"COMICS\"><sort field=\"Issue\"/></data>"
        "<group field=\"Comic\">"
        " <group-header height=\"20pt\"><text width=\"1in\">Group</text>"
        "  <field name=\"Comic\" x=\"1in\" width=\"1in\"/></group-header>"
        " <group-footer height=\"20pt\"><text width=\"1in\">Count</text>"
        "  <summary function=\"count\" x=\"1in\" width=\"1in\"/></group-footer>"
        "</group>"
        "<detail height=\"20pt\"><field name=\"Comic\" width=\"1in\"/>"
        " <field name=\"Issue\" x=\"1in\" width=\"1in\"/></detail>"
        "<page-footer height=\"14pt\"><text width=\"3in\">Page {page} of {pages}</text>"
        "</page-footer></report>";
    test::ProgramDir dir(false);
    writeFile(dir.file("breaks.rpt"), rpt);
    QList<Comic> comics;
    QStringList expected;
    int group = 0;
    for (const int size : {1, 2, 3, 5, 4, 6}) {
        const QString title = QStringLiteral("G%1").arg(++group);
        expected << QStringLiteral("Group ") + title;
        for (int i = 0; i < size; ++i) {
            // Issue numbers rise through the whole list, 10 for G1, 20 and 21 for G2, so sorting
            // by issue keeps the order of insertion. A group could hold up to ten comics before
            // its numbers ran into the next group's.
            comics.push_back({title, group * 10 + i, "", "", "", {}, {}, {}});
            expected << QStringLiteral("%1 %2").arg(title).arg(group * 10 + i);
        }
        expected << QStringLiteral("Count %1").arg(size);
    }
    addComics(dir.open(), comics);
    ReportEngine engine;
    engine.setDataFile(0, dir.database());
    engine.setReportFileName(dir.file("breaks.rpt"));
    QVERIFY2(printToPdf(engine, dir.file("breaks.pdf")), qPrintable(engine.lastErrorText()));
    const QStringList pages = pdfPages(dir.file("breaks.pdf"));
    // The 33 bands fall on the pages as 5, 5, 5, 4, 4, 5 and 5. Page 4 ends one short because G5's
    // header would stand there alone, and page 5 because G5's last comic moves on to page 6 with
    // its footer.
    QCOMPARE(pages.size(), 7);
    QStringList all;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        QStringList lines = bodyLines({pages[i]});
        QVERIFY(pages[i].simplified().endsWith(
            QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.size())));
        QVERIFY2(lines.size() <= 5, qPrintable(lines.join(u'|')));
        // A header is kept with the group's first line, a footer with its last.
        QVERIFY2(!lines.last().startsWith(u"Group"), qPrintable(lines.join(u'|')));
        QVERIFY2(!lines.first().startsWith(u"Count"), qPrintable(lines.join(u'|')));
        all << lines;
    }
    // Joined together, the pages must give every line once and in order, so a band moved to the
    // next page is neither lost nor printed twice.
    QCOMPARE(all, expected);
}

void TestReport::purchasePrice() {
    const QByteArray rpt =
        "<report><data source=\"ByPurchasePrice\"/>"
        "<detail height=\"12pt\"><field name=\"Comic\" width=\"2in\"/>"
        " <field name=\"Purchase Price\" x=\"2in\" width=\"1in\" align=\"right\"/></detail>"
        "<report-footer height=\"12pt\"><text width=\"2in\">Paid</text>"
        " <summary function=\"sum\" field=\"Purchase Price\" x=\"2in\" width=\"1in\" "
        "align=\"right\"/></report-footer></report>";
    test::ProgramDir dir(false);
    writeFile(dir.file("paid.rpt"), rpt);
    // The rows go in out of price order, so the result shows the sorting. They cover a thousands
    // separator, a missing price, an amount under a dollar and a negative one; the sum is 1250.50
    // + 0.99 - 2.00 = 1249.49.
    dir.open().exec("INSERT INTO COMICS (Comic, \"Purchase Price\") VALUES ('Zot!', 1250.5), "
                    "('Batman', NULL), ('Akira', 0.99), ('Spawn', -2)");
    ReportEngine engine;
    engine.setDataFile(0, dir.database());
    engine.setReportFileName(dir.file("paid.rpt"));
    QVERIFY2(printToPdf(engine, dir.file("paid.pdf")), qPrintable(engine.lastErrorText()));
    // Lowest first, none before any, shown and summed as money.
    QCOMPARE(bodyLines(pdfPages(dir.file("paid.pdf"))),
             QStringList(
                 {"Batman", "Spawn ($2.00)", "Akira $0.99", "Zot! $1,250.50", "Paid $1,249.49"}));
}

// The issue as printed stands where the issue is, the number where there is none; the
// volume, variant and grader have columns of their own.
void TestReport::copiesInShippedReport() {
    test::ProgramDir dir(false);
    // The three copies have both a label and a number, a number only, and a label only.
    dir.open().exec(
        "INSERT INTO COMICS (Comic, Volume, Issue, \"Issue Label\", Variant, Grader, Condition) "
        "VALUES ('Four Color', 1, 259, 'FC 259', 'B', 'CGC', '9.8'), "
        "('Four Color', NULL, 260, NULL, NULL, NULL, NULL), "
        "('Four Color', NULL, NULL, 'NN', NULL, NULL, 'VF')");
    ReportEngine engine;
    engine.setDataFile(0, dir.database());
    engine.setReportFileName(ShippedTemplate);
    QVERIFY2(printToPdf(engine, dir.file("copies.pdf")), qPrintable(engine.lastErrorText()));
    // The copy without an issue number comes first although its label is "NN", so the order
    // follows the number and not the label. None of the copies has a price, yet the totals read as
    // zero and not as blanks.
    QCOMPARE(bodyLines(pdfPages(dir.file("copies.pdf"))),
             QStringList({"Four Color", "Four Color NN VF", "Four Color 1 FC 259 B CGC 9.8",
                          "Four Color 260", "Comics in title: 3 $0.00 $0.00 $0.00",
                          "Grand total Comics in collection: 3 $0.00 $0.00 $0.00"}));
}

QByteArray smallTemplate(const QByteArray& detail) {
    return "<report>\n<data source=\"ByComic\"/>\n<detail height=\"12pt\">\n" + detail +
           "\n</detail>\n</report>\n";
}

// Every issue of each series from its first whole number to its last, owned or missing,
// and the best grade of the copies; the collection file gains nothing to print it.
void TestReport::checklist() {
    test::ProgramDir dir(false);
    Database db = dir.open();
    // Issue 1 is held in two rows under two spellings: no number of copies counts as one, plus two
    // makes 3, and VF/NM beats Fine. Flash starts at 0.5, so its first whole number is 2 and issue
    // 1 isn't missing. Zot! has no issue number and gives no line at all.
    db.exec("INSERT INTO COMICS (Comic, Volume, Issue, Copies, Condition, Grader) VALUES "
            "('Batman', NULL, 1, NULL, 'Fine', NULL), ('batman', NULL, 1, 2, 'VF/NM', NULL), "
            "('Batman', NULL, 5, 1, 'Good', NULL), ('Batman', NULL, 7.0, 0, 'Fine', NULL), "
            "('Batman', 2, 2, NULL, '9.8', 'CGC'), ('Batman', 2, 3, NULL, NULL, NULL), "
            "('Flash', NULL, 0.5, NULL, 'Poor', NULL), ('Flash', NULL, 2, NULL, NULL, NULL), "
            "('Zot!', NULL, NULL, NULL, 'Mint', NULL)");
    // Taken after the rows are inserted and before the checklist is read or printed, so any later
    // difference comes from producing the report.
    const QByteArray before = test::fileBytes(dir.database());
    addProgramFunctions(db);
    // Absent values are turned into "-" so that they show in the joined rows. The order is by
    // Issue because Issues is text for display, such as "2-4" for a run of missing numbers.
    QCOMPARE(test::rows(db, "SELECT Series, Issues, IFNULL(Copies, '-'), "
                            "IFNULL(\"Best Grade\", '-'), Status FROM (" +
                                programRecordSource("checklist") + ") ORDER BY Series, Issue"),
             QStringList({"Batman|1|3|VF/NM|Owned", "Batman|2-4|-|-|Missing",
                          "Batman|5|1|Good|Owned", "Batman|6|-|-|Missing", "Batman|7|1|Fine|Owned",
                          "Batman (vol. 2)|2|1|9.8|Owned", "Batman (vol. 2)|3|1|-|Owned",
                          "Flash|0.5|1|Poor|Owned", "Flash|2|1|-|Owned"}));

    ReportEngine engine;
    engine.setDataFile(0, dir.database());
    engine.setReportFileName(ChecklistTemplate);
    const QString pdf = dir.file("checklist.pdf");
    QVERIFY2(printToPdf(engine, pdf), qPrintable(engine.lastErrorText()));
    QStringList lines;
    for (const QString& line : pdfText(pdf).split(QLatin1Char('\n')))
        if (const QString words = line.simplified(); !words.isEmpty())
            lines << words;
    // The first and last lines are the report's heading and the page footer, which are checked
    // separately below. "Issues owned" counts issues and not copies: Batman's first series has 5
    // copies of 3 issues.
    QCOMPARE(lines.mid(1, lines.size() - 2),
             QStringList({"Got Issue Status Copies Best Grade", "Batman", "1 Owned 3 VF/NM",
                          "2-4 Missing", "5 Owned 1 Good", "6 Missing", "7 Owned 1 Fine",
                          "Issues owned: 3", "Batman (vol. 2)", "2 Owned 1 9.8", "3 Owned 1",
                          "Issues owned: 2", "Flash", "0.5 Owned 1 Poor", "2 Owned 1",
                          "Issues owned: 2"}));
    QVERIFY(lines.first().startsWith(u"Checklist Printed "));
    QCOMPARE(lines.last(), QStringLiteral("Page 1 of 1"));
    QCOMPARE(test::fileBytes(dir.database()), before);
}

// Each row pairs a faulty template with the place and reason to be reported. notATemplate is true
// only where the document isn't a report at all, as opposed to a report with a mistake in it.
void TestReport::templateFaults_data() {
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("notATemplate");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("reason");
    QTest::newRow("misspelt attribute") << smallTemplate("  <text widht=\"1in\">x</text>") << false
                                        << 4 << 3 << "<text> has no attribute \"widht\"";
    QTest::newRow("length not a length")
        << smallTemplate("  <field name=\"Comic\" width=\"wide\"/>") << false << 4 << 3
        << "<field> \"width\" is \"wide\", not a length";
    QTest::newRow("unknown placeholder")
        << smallTemplate("  <text width=\"1in\">Page {pgae}</text>") << false << 4 << 3
        << "\"{pgae}\" is not one of {page}, {pages} and {date}";
    QTest::newRow("open brace") << smallTemplate("  <text width=\"1in\">{page</text>") << false << 4
                                << 3 << "a \"{\" is never closed";
    QTest::newRow("summary in the detail")
        << smallTemplate("  <summary function=\"count\" width=\"1in\"/>") << false << 4 << 3
        << "a <summary> belongs in <group-footer> or <report-footer>";
    // The opening tag of the report footer takes 28 characters, so the summary after it begins at
    // column 29.
    QTest::newRow("sum of nothing")
        << QByteArray("<report>\n<data source=\"ByComic\"/>\n<report-footer height=\"1in\">"
                      "<summary function=\"sum\" width=\"1in\"/></report-footer></report>")
        << false << 3 << 29 << "a <summary> of function \"sum\" needs a \"field\"";
    QTest::newRow("field in the page header")
        << QByteArray("<report>\n<data source=\"ByComic\"/>\n<page-header height=\"1in\">\n"
                      " <field name=\"Comic\" width=\"1in\"/></page-header></report>")
        << false << 4 << 2 << "a <field> belongs in <detail>, <group-header> or <group-footer>";
    QTest::newRow("second detail")
        << QByteArray("<report><data source=\"ByComic\"/>\n<detail height=\"1in\"/>\n"
                      "<detail height=\"1in\"/></report>")
        << false << 3 << 1 << "the report has a second <detail>";
    // Letter paper is 8.5 inches wide, and two margins of 5 inches need 10.
    QTest::newRow("margins wider than the paper")
        << QByteArray("<report><data source=\"ByComic\"/>\n<page size=\"Letter\" "
                      "margin=\"5in\"/></report>")
        << false << 2 << 1 << "the margins leave nothing of the page";
    // Something absent has no place of its own, so the fault is reported at the end of the report:
    // column 9 is the last character of its closing tag.
    QTest::newRow("no record source") << QByteArray("<report>\n</report>") << false << 2 << 9
                                      << "the report has no <data> naming its record source";
    QTest::newRow("tags out of step")
        << QByteArray("<report>\n<data source=\"ByComic\">\n</report>") << false << 3 << 9
        << "Opening and ending tag mismatch";
    QTest::newRow("plain text") << QByteArray("Comics I own") << true << 1 << 1
                                << "Start tag expected";
    QTest::newRow("another document") << QByteArray("<html><body/></html>") << true << 1 << 1
                                      << "its first element is <html>, not <report>";
}

void TestReport::templateFaults() {
    QFETCH(QByteArray, xml);
    QFETCH(bool, notATemplate);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, reason);
    const TemplateParse parsed = parseReportTemplate(xml);
    QVERIFY(!parsed.report);
    // Only a part of the reason is compared, since the XML parser's own messages may say more than
    // the text given in the row.
    QVERIFY2(parsed.problem.reason.contains(reason), qPrintable(parsed.problem.reason));
    QCOMPARE(parsed.problem.notATemplate, notATemplate);
    QCOMPARE(parsed.problem.place.line, line);
    QCOMPARE(parsed.problem.place.column, column);
}

// The state of the main window that a refused report must leave as it found it.
QStringList windowState(MainFrm& w) {
    // Takes in the comic shown, the text of the panel and the position in the records, then
    // whether each named control is enabled. Two lists taken before and after a command can then
    // be compared as a whole.
    QStringList state{w.findChild<QLineEdit*>(QStringLiteral("Comic"))->text(),
                      w.findChild<QLabel*>(QStringLiteral("Panel1"))->text(),
                      QString::number(w.records().absolutePosition())};
    for (QWidget* control : w.findChildren<QWidget*>())
        if (!control->objectName().isEmpty())
            state << control->objectName() + QLatin1String(control->isEnabled() ? " on" : " off");
    return state;
}

// Some of these faults lie in the template alone; others, such as a field the table lacks, show
// only when it is set against the database or the page.
void TestReport::refusals_data() {
    QTest::addColumn<QByteArray>("content"); // of the template; empty for none
    QTest::addColumn<bool>("removeDatabase");
    QTest::addColumn<QString>("text"); // %1 the template, %2 the database
    QTest::newRow("template missing")
        << QByteArray() << false << "The report template \"%1\" does not exist.";
    QTest::newRow("not a template")
        << QByteArray("\x89PNG\r\n\x1a\n") << false
        << "The file \"%1\" is not a report template (line 1, column 1: Encountered incorrectly "
           "encoded content).";
    QTest::newRow("malformed")
        << smallTemplate("  <field name=\"Comic\" width=\"1in\">") << false
        << "The report template \"%1\" has an error at line 5, column 9: Opening and ending tag "
           "mismatch.";
    QTest::newRow("field the table lacks")
        << smallTemplate("  <field name=\"Publsher\" width=\"1in\"/>") << false
        << "The report template \"%1\" names the field \"Publsher\" at line 4, column 3, but the "
           "record source \"ByComic\" has no such field.";
    QTest::newRow("sum of text")
        << QByteArray("<report><data source=\"COMICS\"/>\n<report-footer height=\"1in\">\n"
                      "<summary function=\"sum\" field=\"Publisher\" width=\"1in\"/>"
                      "</report-footer></report>")
        << false
        << "The report template \"%1\" sums the field \"Publisher\" at line 3, column 1, but that "
           "field holds text.";
    QTest::newRow("record source missing")
        << QByteArray("<report>\n<data source=\"ByTitle\"/></report>") << false
        << "The report template \"%1\" reads the record source \"ByTitle\" at line 2, column 1, "
           "but the database \"%2\" has no table or saved view of that name.";
    QTest::newRow("band taller than the page")
        << QByteArray("<report><data source=\"ByComic\"/><detail height=\"11in\"/></report>")
        << false
        << "The report template \"%1\" does not fit on the page: its bands need 11.00 in of the "
           "10.00 in between the margins.";
    // The shipped template is used so that the missing database is the only thing left to refuse.
    QTest::newRow("database missing")
        << test::fileBytes(ShippedTemplate) << true << "The database \"%2\" does not exist.";
}

void TestReport::refusals() {
    QFETCH(QByteArray, content);
    QFETCH(bool, removeDatabase);
    QFETCH(QString, text);
    test::ProgramDir dir;
    const QString rpt = dir.file(QLatin1String(ReportFileName));
    // Empty content means that no template is written, which is the case of the missing file.
    if (!content.isEmpty())
        writeFile(rpt, content);
    MainFrm w;
    w.show();
    // The database goes only after the window has opened and shows its records, so the refusal
    // comes from the print command and not from starting up.
    if (removeDatabase)
        QVERIFY(QFile::remove(dir.database()));
    const QStringList before = windowState(w);
    test::MessageLog log;
    // Closes any window that opens against expectation; without it the click would wait for a user
    // and the test would hang.
    OnModal unexpected([](QWidget* modal) { modal->close(); });
    w.findChild<QPushButton*>(QStringLiteral("btnPrint"))->click();
    QCOMPARE(unexpected.seen(), QString());
    QCOMPARE(log.messages().size(), 1);
    const MessageRequest& shown = log.messages().first();
    // The paths are known only once the directory exists, so they are put into the expected text
    // here, with the platform's own separators as the message shows them.
    QCOMPARE(shown.text,
             text.replace(QStringLiteral("%1"), QDir::toNativeSeparators(rpt))
                 .replace(QStringLiteral("%2"), QDir::toNativeSeparators(dir.database())));
    QCOMPARE(shown.icon, QMessageBox::NoIcon);
    QCOMPARE(shown.title, QStringLiteral("Pulpora"));
    QCOMPARE(shown.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(windowState(w), before);
}

void TestReport::previewFromMainWindow_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("Print button") << "btnPrint";
    QTest::newRow("File > Print Report...") << "mnuFilePrint";
}

// Runs the command up to the preview, prints from there to a PDF and checks which collection was
// read and that the preview had as many pages as the print.
void TestReport::previewFromMainWindow() {
    QFETCH(QString, command);
    test::ProgramDir elsewhere(false);
    addComics(elsewhere.open(),
              {{"Only In The Other File", 1, "01-Jan-99", "DC", "Mint", 100, 100, 100}});
    test::ProgramDir dir;
    // The template names the other collection; the program directory's is read.
    QByteArray rpt = test::fileBytes(ShippedTemplate);
    // The text to replace must match the shipped template's attribute letter for letter, because
    // replace() changes nothing when it finds no match.
    rpt.replace("database=\"Comic Collection.mdb\"",
                "database=\"" + elsewhere.database().toUtf8() + '"');
    writeFile(dir.file(QLatin1String(ReportFileName)), rpt);
    MainFrm w;
    w.show();
    // The program's printer is shared by all the tests in this run, so it is set to write a PDF
    // for this one and put back below.
    QPrinter& printer = programPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.file("printed.pdf"));
    int previewPages = 0;
    OnModal preview([&](QWidget* modal) {
        if (auto* view = modal->findChild<QPrintPreviewWidget*>()) {
            previewPages = view->pageCount();
            view->print(); // as the preview's Print does, on the printer it was given
        }
        // Closes whatever window came up, with or without a preview in it, so that the command
        // returns and the checks below can run.
        modal->close();
    });
    test::MessageLog log;
    if (command.startsWith(u"btn"))
        w.findChild<QPushButton*>(command)->click();
    else
        w.findChild<QAction*>(command)->trigger();
    // Put back before the first comparison, because a failed QCOMPARE leaves the function at once
    // and would skip it.
    printer.setOutputFormat(QPrinter::NativeFormat);
    QCOMPARE(preview.seen(), QStringLiteral("QPrintPreviewDialog"));
    QCOMPARE(log.messages().size(), 0);
    const QStringList pages = pdfPages(dir.file("printed.pdf"));
    QCOMPARE(previewPages, pages.size());
    const QString printed = pages.join(QLatin1Char('\n'));
    QVERIFY(printed.contains(u"Absolute Batman"));
    QVERIFY(!printed.contains(u"Only In The Other File"));
}

// Accepts the Print Setup dialog with the printer in landscape, then prints and reads the page
// size back from the PDF.
void TestReport::printSetup() {
    test::ProgramDir dir;
    writeFile(dir.file(QLatin1String(ReportFileName)), test::fileBytes(ShippedTemplate));
    MainFrm w;
    w.show();
    QPrinter& printer = programPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.file("setup.pdf"));
    printer.setPageOrientation(QPageLayout::Landscape);
    QString title;
    OnModal dialog([&](QWidget* modal) {
        title = modal->windowTitle();
        // The dialog is accepted and not closed, since closing it would count as cancelling and
        // choose nothing.
        qobject_cast<QDialog*>(modal)->accept();
    });
    w.findChild<QAction*>(QStringLiteral("mnuFileSetup"))->trigger();
    QCOMPARE(dialog.seen(), QStringLiteral("QPrintDialog"));
    QCOMPARE(title, QStringLiteral("Print Setup"));
    QVERIFY(programPrinterPageChosen());

    // The report keeps the paper and orientation chosen, over the template's portrait.
    ReportEngine engine;
    // This engine is given no printer of its own. The page is looked for in setup.pdf, the file
    // set on the program's printer, so that is where the report has to go.
    engine.setDataFile(0, dir.database());
    engine.setReportFileName(dir.file(QLatin1String(ReportFileName)));
    engine.setDestination(ReportEngine::Destination::Printer);
    QVERIFY2(engine.start(), qPrintable(engine.lastErrorText()));
    printer.setOutputFormat(QPrinter::NativeFormat);
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {dir.file("setup.pdf")});
    QVERIFY(info.waitForFinished(60000));
    // pdfinfo gives the page size in points, width first. Letter paper on its side is 11 by 8.5
    // inches, which is 792 x 612; the template's portrait would read 612 x 792.
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(u"792 x 612"));
}

// Supplies main() with a QApplication, which the windows and dialogs need. The moc output is
// included after it because the test class is declared in a source file and not in a header.
QTEST_MAIN(TestReport)
#include "test_report.moc"
