// The collection list in step with the main window, and the statistics with their charts.
#include "data/collection/CollectionListModel.h"
#include "data/collection/Columns.h"
#include "data/collection/Covers.h"
#include "data/collection/Formats.h"
#include "data/collection/RecordSource.h"
#include "overview/CollectionListFrm.h"
#include "overview/StatisticsFrm.h"
#include "tests/MainFrmFixture.h"
#include "widgets/CoverImage.h"
#include "widgets/CoverView.h"
#include "widgets/UniformRowView.h"

#include <QAbstractBarSeries>
#include <QAbstractTableModel>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <map>

using namespace pulpora;
using test::MainFrmFixture;

namespace {

// Opens the list through the menu action, as a user would. The list is then found by name among
// the main window's children, so the pointer stays the window's and must not be deleted by a test.
CollectionListFrm* openList(const MainFrmFixture& f) {
    f.child<QAction>("mnuRecordList")->trigger();
    return test::child<CollectionListFrm>(f.window, "CollectionListFrm");
}

// The list holds a second table, grdCopyGroups, so the comics' own table is asked for by name.
QTableView* grid(const CollectionListFrm* list) {
    return test::child<QTableView>(list, "grdComics");
}

// Every row of the list against the main window's rows: the same comics, in the same
// order, showing what the file holds.
void verifyRows(const MainFrmFixture& f, const CollectionListFrm* list) {
    // A failed QCOMPARE returns from this helper only. The calling test is marked as failed but
    // carries on with its next line.
    const RecordSource& records = f.window->records();
    const QAbstractItemModel* model = grid(list)->model();
    QCOMPARE(model->rowCount(), records.recordCount());
    const int comic = records.fieldIndex(u"Comic");
    const int value = records.fieldIndex(u"Current Value");
    // The column is looked up by its name in the model, so hiding or moving columns in the header
    // makes no difference here.
    const int valueColumn =
        static_cast<int>(CollectionListModel::columnNames().indexOf("Current Value"));
    for (int row = 0; row < model->rowCount(); ++row) {
        // The ids are compared as well as the titles, since two copies of a comic with the same
        // title could change places unseen.
        QCOMPARE(model->index(row, 0).data(CollectionListModel::IdRole).toLongLong(),
                 records.idAt(row));
        QCOMPARE(model->index(row, 0).data().toString(), records.valueAt(row, comic).toString());
        // The stored value takes the same two steps the list is expected to take, fromStorage and
        // then formatMoney, so the comparison is between texts as shown.
        QCOMPARE(model->index(row, valueColumn).data().toString(),
                 formatMoney(fromStorage(ColumnKind::Money, records.valueAt(row, value))));
    }
}

// Walks the header from left to right and turns each visual position into the model's column, so
// the result follows the order on screen and leaves out hidden columns.
QStringList shownHeadings(const CollectionListFrm* list) {
    const QHeaderView* header = grid(list)->horizontalHeader();
    QStringList shown;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int c = header->logicalIndex(visual);
        if (!header->isSectionHidden(c))
            shown << grid(list)->model()->headerData(c, Qt::Horizontal).toString();
    }
    return shown;
}

// This is the row of the current cell, or -1 when there is none.
int selectedRow(const CollectionListFrm* list) {
    return grid(list)->currentIndex().row();
}

// Joined with the same comma as listIds, so that the two strings compare directly and a difference
// in order counts as a difference.
QString idsOf(const Database& db, const QString& sql) {
    return test::rows(db, sql).join(QLatin1Char(','));
}

QString listIds(const CollectionListFrm* list) {
    QStringList ids;
    const QAbstractItemModel* model = grid(list)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        ids << model->index(row, 0).data(CollectionListModel::IdRole).toString();
    return ids.join(QLatin1Char(','));
}

// Removing a group in QSettings removes every key under it, so the remembered columns and size go
// together while the program's other settings stay.
void clearListSettings() {
    QSettings(QStringLiteral("Pulpora"), QStringLiteral("Pulpora"))
        .remove(QStringLiteral("CollectionList"));
}

// A chart's groups: name to (comics, current value).
using Series = std::map<QString, std::pair<double, double>>;

// The bar sets carry only numbers, so the names are taken from the category axis first; bar i
// belongs to category i. The cast further down needs every series in the chart to be a bar series.
Series chartSeries(const QChartView* view) {
    Series series;
    QStringList names;
    for (QAbstractAxis* axis : view->chart()->axes())
        if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis))
            names = categories->categories();
    for (QAbstractSeries* s : view->chart()->series()) {
        for (QBarSet* set : static_cast<QAbstractBarSeries*>(s)->barSets()) {
            for (int i = 0; i < set->count(); ++i) {
                // The first set to reach a group creates its pair with two zeros, and each set
                // then fills its own half. A group of 14 comics is {14, 0} until the value set
                // arrives. Any label other than "Comics" is taken as the value.
                auto& cell = series[names.value(i)];
                (set->label() == QLatin1String("Comics") ? cell.first : cell.second) = set->at(i);
            }
        }
    }
    return series;
}

// The same figures straight from SQL: group, comics, current value.
Series sqlSeries(const Database& db, const QString& sql) {
    // The query must give three columns in the order name, count, value. A name returned twice
    // would keep only its last row, so the queries group by name.
    Series series;
    Statement query = db.prepare(sql.toStdString());
    while (query.step())
        series[query.value(0).toString()] = {query.value(1).toDouble(), query.value(2).toDouble()};
    return series;
}

// Equal sizes together with every expected name being found mean that the two sets of names are
// the same, with no extra group in the chart.
void compareSeries(const Series& shown, const Series& expected) {
    QCOMPARE(shown.size(), expected.size());
    for (const auto& [name, figures] : expected) {
        QVERIFY2(shown.count(name) == 1, qPrintable(name));
        QCOMPARE(shown.at(name).first, figures.first);
        // Money is allowed to differ by less than half a cent, because sums of floating-point
        // numbers depend on the order in which they are added.
        QVERIFY2(qAbs(shown.at(name).second - figures.second) < 0.005, qPrintable(name));
    }
}

// Fourteen publishers with 1 to 14 comics each, two with no publisher, the nine grades,
// grades in other spellings and none, dates over six decades and none.
void fillStatisticsFixture(const Database& db) {
    // The figures all derive from the running number n, so the SQL in the tests and the fixed sums
    // there can be worked out again. Changing a divisor or the number of rows here changes those
    // sums.
    const QStringList grades = conditionGrades();
    const QStringList others{"mint", "VF", "", "CGC 9.4"};
    Statement insert = db.prepare(
        "INSERT INTO COMICS (Comic, Publisher, Date, Copies, Condition, \"Cover Price\", "
        "\"Mint Value\", \"Current Value\", \"Purchase Price\") "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // n runs on across the publishers and does not start again: 1 + 2 + ... + 14 is 105 comics,
    // and the two without a publisher make 107, numbered 0 to 106.
    int n = 0;
    for (int p = 1; p <= 16; ++p) {
        for (int i = 0; i < (p <= 14 ? p : 1); ++i, ++n) {
            // One of Press 13's comics has its name in capitals with a space after it.
            const QVariant publisher = p == 13 && i == 0 ? QVariant(QStringLiteral("PRESS 13 "))
                                       : p <= 14 ? QVariant(QStringLiteral("Press %1").arg(p))
                                       : p == 15 ? QVariant()
                                                 : QVariant(QStringLiteral(" "));
            // Every ninth comic has no date. For the others n % 9 is 1 to 8, so the month is 2 to
            // 9 and the fixed 0 before it gives two digits. For n = 7 the year is 1950 + 10 * 1
            // and the month 1 + 7, so the date is 1960-08-01.
            const QVariant date =
                n % 9 == 0
                    ? QVariant()
                    : QVariant(QStringLiteral("%1-0%2-01").arg(1950 + 10 * (n % 6)).arg(1 + n % 9));
            // Every fourth comic takes one of the other spellings in turn: n = 8 gives others[2],
            // the empty text, and n = 12 gives others[3]. The rest go through the grades by n % 9.
            const QVariant condition = n % 4 == 0 ? QVariant(others[(n / 4) % others.size()])
                                                  : QVariant(grades[n % grades.size()]);
            // Different divisors leave out the copies, grade, current value and purchase price, so
            // that the gaps fall on different rows. The grade chosen above is dropped when n
            // divides by 11: n = 44 would have had others[3] but gets none.
            insert.bindAll({QStringLiteral("Comic %1").arg(n), publisher, date,
                            n % 5 == 0 ? QVariant() : QVariant(1 + n % 3),
                            n % 11 == 0 ? QVariant() : condition, 0.25 * n, 2.5 * n,
                            n % 7 == 0 ? QVariant() : QVariant(1.75 * n),
                            n % 6 == 0 ? QVariant() : QVariant(3.1 * n)});
            // The one prepared statement serves every row, so it is reset after each step before
            // new values are bound to it.
            insert.step();
            insert.reset();
        }
    }
}

StatisticsFrm* openStatistics(const MainFrmFixture& f) {
    f.child<QAction>("mnuRecordStatistics")->trigger();
    // The statistics are worked out in the background, so the window exists before its figures do.
    // The wait keeps the event loop running until they are ready, for ten seconds at most.
    auto* window = test::child<StatisticsFrm>(f.window, "StatisticsFrm");
    // QVERIFY returns without a value and cannot be used in a function that returns a pointer, so
    // a timeout ends the whole test program instead.
    if (!QTest::qWaitFor([window] { return !window->isBusy(); }, 10000))
        qFatal("the statistics were not ready");
    // The work may be over before the signal that reports it has been delivered. Without this turn
    // of the event loop a test could read labels and charts that are not filled yet.
    QCoreApplication::processEvents(); // the watcher's finished signal
    return window;
}

// A million rows whose texts name their row and column, made as the view asks for them.
class NumberedRows : public QAbstractTableModel {
public:
    // A table's cells have no children, so a valid parent must give 0; otherwise a million rows
    // would seem to lie under every cell.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : 1'000'000;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : 3;
    }
    // Only the text is supplied. For every other role the empty value leaves the view to its own
    // defaults for font, colour and alignment.
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        return QStringLiteral("r%1c%2").arg(index.row()).arg(index.column());
    }
};

// The current cell is drawn whole inside the viewport, and found again where it is drawn.
void verifyCurrentShown(const QTableView& view) {
    const QRect cell = view.visualRect(view.currentIndex());
    // The whole rectangle must lie inside the viewport, so a row cut off at the top or bottom edge
    // fails too.
    QVERIFY2(view.viewport()->rect().contains(cell),
             qPrintable(QStringLiteral("row %1").arg(view.currentIndex().row())));
    // visualRect goes from cell to place and indexAt from place to cell. If they disagreed, a
    // click would land on another row than the one drawn there.
    QCOMPARE(view.indexAt(cell.center()), view.currentIndex());
}

} // namespace

// Qt Test runs each private slot as a test, apart from init and the slots ending in _data. A _data
// slot fills the table for the test of the same name, which then runs once for each row. The tests
// share no members; each builds its own fixture, and the stored list settings, the one thing left
// between them, are cleared by init.
class TestOverview : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each data row, so that columns or a size saved by one run do not
    // reach the next.
    void init() { clearListSettings(); }
    void aMillionRowsOfOneHeight_data();
    void aMillionRowsOfOneHeight();
    void listInStep_data();
    void listInStep();
    void jumpByTyping_data();
    void jumpByTyping();
    void enterMovesMainWindow();
    void followsMainWindow();
    void homeEndAndHeadings();
    void columnsRemembered();
    void coverOfTheSelectedRow();
    void statistics();
    void statisticsCountIssues();
    void paidAgainstValueAndWantList();
    void copiesGrouped();
    void saveChart_data();
    void saveChart();
    void saveChartRefused();
    void publishersNamedInASmallWindow();
    void statisticsUnreadable();
};

void TestOverview::aMillionRowsOfOneHeight_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("expected"); // -1: a page on, the exact row being the screen's
    // Each run starts in column 1 and the plain keys must stay there. Ctrl+End and Ctrl+Home go to
    // the table's corners, so they end in columns 2 and 0.
    QTest::addColumn<int>("column");
    QTest::newRow("down") << 500'000 << int(Qt::Key_Down) << 0 << 500'001 << 1;
    // At either end the key must leave the current row where it is, neither wrapping round nor
    // leaving the table without a current cell.
    QTest::newRow("up from the first") << 0 << int(Qt::Key_Up) << 0 << 0 << 1;
    QTest::newRow("down from the last") << 999'999 << int(Qt::Key_Down) << 0 << 999'999 << 1;
    QTest::newRow("to the end") << 3 << int(Qt::Key_End) << int(Qt::ControlModifier) << 999'999
                                << 2;
    QTest::newRow("to the start") << 999'000 << int(Qt::Key_Home) << int(Qt::ControlModifier) << 0
                                  << 0;
    QTest::newRow("page down") << 700'000 << int(Qt::Key_PageDown) << 0 << -1 << 1;
    QTest::newRow("page up at the end") << 999'999 << int(Qt::Key_PageUp) << 0 << -1 << 1;
}

// Rows of one height are placed by reckoning: none is kept in the row header, and moving,
// scrolling, clicking and a screen reader's table all see every row in its place.
void TestOverview::aMillionRowsOfOneHeight() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, expected);
    QFETCH(int, column);
    // The model is declared before the view, so the view is destroyed first and never outlives the
    // model it points to.
    NumberedRows rows;
    UniformRowView view;
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    view.setModel(&rows);
    view.resize(420, 300);
    view.show();
    // Positions are only to be relied on once the window is really shown, and everything below
    // compares positions.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // An ordinary table view has a header section for every row. Here the header must stay empty
    // although the model has a million rows.
    QCOMPARE(view.verticalHeader()->count(), 0);

    view.setCurrentIndex(rows.index(from, 1));
    // The first and last rows cannot be brought to the centre. They must still be shown whole,
    // which the next check asks of them as well.
    view.scrollTo(view.currentIndex(), QAbstractItemView::PositionAtCenter);
    verifyCurrentShown(view);
    QTest::keyClick(&view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    const int row = view.currentIndex().row();
    // How many rows make a page depends on the font and style, so a page key need only move more
    // than five rows and stay in the table. Page Up from 999,999 must end at 999,993 or above it.
    if (expected >= 0)
        QCOMPARE(row, expected);
    else
        QVERIFY2(std::abs(row - from) > 5 && row >= 0 && row < 1'000'000,
                 qPrintable(QString::number(row)));
    QCOMPARE(view.currentIndex().column(), column);
    verifyCurrentShown(view);

    // The scroll bar's end shows the last row whole at the bottom.
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    const QRect last = view.visualRect(rows.index(999'999, 0));
    QVERIFY(view.viewport()->rect().contains(last));
    // Less than one row's height may stay empty below the last row. With rows 20 high in a
    // viewport of 280, its bottom must lie beyond 260.
    QVERIFY(last.bottom() + last.height() > view.viewport()->height());

    // A click selects the row under the pointer.
    const QModelIndex clicked = view.indexAt(QPoint(5, 2 * last.height() + 3));
    // The view is still scrolled to its end, so the row clicked is one near the last. A view that
    // reckoned the row from the pointer alone, without the scroll position, would choose one of
    // the first rows.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(clicked).center());
    QCOMPARE(view.currentIndex(), clicked);
    // selectedRows gives only rows selected across all their columns, so this checks both that the
    // whole row is selected and that the earlier one no longer is.
    QCOMPARE(view.selectionModel()->selectedRows().size(), 1);
    QCOMPARE(view.selectionModel()->selectedRows().first().row(), clicked.row());

    // A column past the viewport's edge is scrolled to, whole.
    view.horizontalHeader()->resizeSection(1, 500);
    QApplication::processEvents(); // the columns laid out again
    // Column 1 is now 500 wide in a view of 420, so column 2 begins past the right edge and can be
    // seen only after scrolling sideways.
    view.setCurrentIndex(rows.index(clicked.row(), 2));
    verifyCurrentShown(view);
    QVERIFY(view.horizontalScrollBar()->value() > 0);
    view.horizontalHeader()->resizeSection(1, 100);

    // The interface belongs to Qt's own cache and is not to be deleted here.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&view);
    QVERIFY(table != nullptr && table->tableInterface() != nullptr);
    // The count must come from the model, because the row header that could otherwise supply it is
    // empty.
    QCOMPARE(table->tableInterface()->rowCount(), 1'000'000);
    QAccessibleInterface* cell = table->tableInterface()->cellAt(clicked.row(), 2);
    QVERIFY(cell != nullptr);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("r%1c2").arg(clicked.row()));
    // Assistive tools work in screen coordinates, while visualRect gives the viewport's, so the
    // expected point is mapped before it is compared.
    QCOMPARE(cell->rect().center(),
             view.viewport()->mapToGlobal(view.visualRect(rows.index(clicked.row(), 2)).center()));
}

// Beside the grid, the cover of the row selected, which need not be the main window's.
void TestOverview::coverOfTheSelectedRow() {
    MainFrmFixture f;
    const qint64 third = f.window->records().idAt(2);
    QImage image(200, 300, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The cover is written straight to the file before the list is opened, so the list has no
    // change to notice while it is open.
    setCover(f.dir.open(), third, coverFromImage(image, QStringLiteral("test")));
    CollectionListFrm* list = openList(f);
    auto* view = test::child<CoverView>(list, "CoverView");
    QCOMPARE(view->shownId(), -1); // the first comic has none
    QTableView* table = grid(list);
    table->setCurrentIndex(table->model()->index(2, 0));
    QCOMPARE(view->shownId(), third);
    // Selecting a row in the list is only looking: the main window stays on its first comic.
    QCOMPARE(f.window->records().absolutePosition(), 0);
}

void TestOverview::listInStep_data() {
    // The text picks the branch in the test. Deleting is the last branch, without a condition, so
    // a new kind of change needs a branch of its own or it will be run as a deletion.
    QTest::addColumn<QString>("change");
    QTest::newRow("sort") << "sort";
    QTest::newRow("save") << "save";
    QTest::newRow("add") << "add";
    QTest::newRow("delete") << "delete";
}

void TestOverview::listInStep() {
    QFETCH(QString, change);
    MainFrmFixture f;
    CollectionListFrm* list = openList(f);
    // Checked before the change as well, so that a failure at the end can be put down to the
    // change.
    verifyRows(f, list);
    // verifyRows compares the list with the main window, which could both be wrong in the same
    // way. This compares it with the order read from the file by a separate query.
    QCOMPARE(listIds(list), idsOf(f.dir.open(), "SELECT ID FROM ByComic"));
    const int before = grid(list)->model()->rowCount();
    // Scrolled down, so that the rows read so far are in the way of a stale answer.
    grid(list)->scrollToBottom();
    if (change == "sort") {
        f.child<QAction>("mnuSortPublisher")->trigger();
        QCOMPARE(listIds(list), idsOf(f.dir.open(), "SELECT ID FROM ByPublisher"));
    } else if (change == "save") {
        f.window->records().move(3);
        f.click("btnEdit");
        f.type("Comic", "Zot! Renamed");
        f.click("btnSave");
        // The row keeps its place after saving, although the new title begins with a late letter
        // of the alphabet; only its text changes.
        QCOMPARE(grid(list)->model()->index(3, 0).data().toString(),
                 QStringLiteral("Zot! Renamed"));
    } else if (change == "add") {
        f.click("btnNew");
        f.type("Comic", "Aardvark Added");
        f.click("btnSave");
        QCOMPARE(grid(list)->model()->rowCount(), before + 1);
        // With the new comic added, the last row has the number held in before. A place below that
        // shows that the comic was not simply put at the end.
        const int placed = f.window->records().absolutePosition();
        QVERIFY(placed < before); // in its place in the order, as the window shows it
        QCOMPARE(grid(list)->model()->index(placed, 0).data().toString(),
                 QStringLiteral("Aardvark Added"));
    } else {
        f.window->records().move(2);
        // The id is noted before the deletion, because afterwards row 2 holds another comic.
        const qint64 gone = f.window->records().idAt(2);
        f.click("btnDelete");
        QCOMPARE(grid(list)->model()->rowCount(), before - 1);
        // The ids are split apart for the search; in the joined text, 5 would also be found inside
        // 15.
        QVERIFY(!listIds(list).split(',').contains(QString::number(gone)));
    }
    verifyRows(f, list);
    // None of the changes may have raised a message to the user.
    QVERIFY(f.log.messages().isEmpty());
}

void TestOverview::jumpByTyping_data() {
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("typed");
    // The source must be the view that goes with the order chosen, since the test takes the
    // expected row from it.
    QTest::addColumn<QString>("source");
    QTest::newRow("start of a title") << "mnuSortComic"
                                      << "bat"
                                      << "ByComic";
    QTest::newRow("between two titles") << "mnuSortComic"
                                        << "Bz"
                                        << "ByComic";
    QTest::newRow("quote in what is typed") << "mnuSortComic"
                                            << "Archie's P"
                                            << "ByComic";
    QTest::newRow("another order") << "mnuSortDate"
                                   << "Spa"
                                   << "ByDate";
}

void TestOverview::jumpByTyping() {
    QFETCH(QString, order);
    QFETCH(QString, typed);
    QFETCH(QString, source);
    MainFrmFixture f;
    f.child<QAction>(qPrintable(order))->trigger();
    CollectionListFrm* list = openList(f);
    // The keys come without a pause, so they are taken together as one search text and not as a
    // search for each letter.
    QTest::keyClicks(grid(list), typed);
    // The row wanted is the first, in the order shown, whose title is not before the typed text.
    // By date it need not begin with that text: a later title with an earlier date comes first.
    // The view's name cannot be bound as a parameter and is put in quotes, while the typed text is
    // bound, so its apostrophe does no harm.
    const qint64 expected =
        f.dir.open()
            .scalar(("SELECT ID FROM \"" + source + "\" WHERE Comic >= ? LIMIT 1").toStdString(),
                    {typed})
            .toLongLong();
    QCOMPARE(grid(list)->currentIndex().data(CollectionListModel::IdRole).toLongLong(), expected);
    QCOMPARE(f.window->records().absolutePosition(), 0); // the main window stays where it was

    // Past the last title nothing moves, and the list says so.
    const int row = selectedRow(list);
    // Waiting beyond the interval starts a new search. Without it the letters would be added to
    // the text before, "bat" becoming "batzzzz".
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClicks(grid(list), "zzzz");
    QCOMPARE(selectedRow(list), row);
    QVERIFY(test::child<QLabel>(list, "lblStatus")->text().contains("zzzz"));
}

void TestOverview::enterMovesMainWindow() {
    MainFrmFixture f;
    CollectionListFrm* list = openList(f);
    QTableView* view = grid(list);
    // Making a cell current moves only the list. The main window follows when Return is pressed.
    view->setCurrentIndex(view->model()->index(5, 0));
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(f.window->records().absolutePosition(), 5);
    QCOMPARE(f.shownComic(), view->model()->index(5, 0).data().toString());

    const QRect cell = view->visualRect(view->model()->index(8, 0));
    // A double-click as the window system delivers it: a press, then the double-click.
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(f.window->records().absolutePosition(), 8);

    // While a comic is being edited it stays current, and the list says why.
    f.click("btnEdit");
    // The list itself may still move to another row during an edit. It is only the main window
    // that refuses to leave row 8.
    view->setCurrentIndex(view->model()->index(2, 0));
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(f.window->records().absolutePosition(), 8);
    QVERIFY(test::child<QLabel>(list, "lblStatus")->text().contains("Save"));
}

void TestOverview::followsMainWindow() {
    MainFrmFixture f;
    // Moved before the list is opened, to show that the list opens on the current comic; the move
    // to the last one tests that it follows while open.
    f.window->records().move(4);
    CollectionListFrm* list = openList(f);
    QCOMPARE(selectedRow(list), 4);
    f.window->records().moveLast();
    QCOMPARE(selectedRow(list), f.window->records().recordCount() - 1);
    // Ctrl+L again brings up the same list.
    QTest::keySequence(f.window, QKeySequence(Qt::CTRL | Qt::Key_L));
    QCOMPARE(f.window->findChildren<CollectionListFrm*>().size(), 1);
}

// Home and End go down the list, not along the row; a heading sorts the main window, and
// the list follows it.
void TestOverview::homeEndAndHeadings() {
    MainFrmFixture f;
    CollectionListFrm* list = openList(f);
    QTableView* view = grid(list);
    const Database db = f.dir.open();
    const auto comicAt = [view](int row) { return view->model()->index(row, 0).data().toString(); };
    // Starting in column 2 of row 3 tells the two behaviours apart: the usual End of a table would
    // stay in row 3 and change the column.
    view->setCurrentIndex(view->model()->index(3, 2));
    QTest::keyClick(view, Qt::Key_End);
    QCOMPARE(selectedRow(list) + 1, test::rows(db, "SELECT COUNT(*) FROM COMICS").first().toInt());
    QCOMPARE(view->currentIndex().column(), 2);
    // Every column of the order is reversed, down to the ID, so that among equal titles and issues
    // this finds the same comic as the last row.
    QCOMPARE(
        comicAt(selectedRow(list)),
        test::rows(db, "SELECT Comic FROM COMICS ORDER BY Comic DESC, Issue DESC, ID DESC LIMIT 1")
            .first());
    QTest::keyClick(view, Qt::Key_Home);
    QCOMPARE(selectedRow(list), 0);
    QCOMPARE(comicAt(0),
             test::rows(db, "SELECT Comic FROM COMICS ORDER BY Comic, Issue, ID LIMIT 1").first());

    QHeaderView* header = view->horizontalHeader();
    // The section's position already allows for sideways scrolling. The click goes five pixels
    // inside its left edge, halfway down the header.
    const auto clickHeading = [header](int column) {
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    };
    clickHeading(2); // Publisher
    // The click must change the main window's own source and tick its menu entry, not just sort
    // the rows inside the list.
    QCOMPARE(f.window->records().recordSource(), QStringLiteral("ByPublisher"));
    QVERIFY(f.child<QAction>("mnuSortPublisher")->isChecked());
    QCOMPARE(comicAt(0),
             test::rows(db, "SELECT Comic FROM COMICS ORDER BY Publisher, Comic, Issue, ID LIMIT 1")
                 .first());
    clickHeading(1); // Issue: no order of its own
    QCOMPARE(f.window->records().recordSource(), QStringLiteral("ByPublisher"));
    // While a comic is being edited the order stays, and the list says why.
    f.click("btnEdit");
    clickHeading(0);
    QCOMPARE(f.window->records().recordSource(), QStringLiteral("ByPublisher"));
    QVERIFY(test::child<QLabel>(list, "lblStatus")->text().contains("Save"));
}

void TestOverview::columnsRemembered() {
    const QStringList defaults{"Comic", "Issue", "Publisher", "Date", "Condition", "Current Value"};
    QSize size;
    {
        // This fixture and its window are gone at the end of the block, so the second list can get
        // its columns and size only from what was stored.
        MainFrmFixture f;
        CollectionListFrm* list = openList(f);
        QCOMPARE(shownHeadings(list), defaults);
        // Issue off, and Near Mint and where the copy is stored on, from the header's menu.
        QHeaderView* header = grid(list)->horizontalHeader();
        for (const char* heading : {"Issue", "Near Mint", "Storage"}) {
            // Queued before the signal is sent, because opening a menu can hold the caller until
            // the menu closes. The queued call then finds the menu open, triggers the entry and
            // closes it.
            QTimer::singleShot(0, [heading] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                // A failure here leaves only the queued function; the test itself goes on to the
                // next heading.
                QVERIFY(menu != nullptr);
                for (QAction* item : menu->actions())
                    if (item->text() == QLatin1String(heading))
                        item->trigger();
                menu->close();
            });
            emit header->customContextMenuRequested(QPoint(10, 5));
        }
        list->resize(700, 333);
        // The size is read back rather than assumed, since the window may not take exactly the
        // size it was asked for.
        size = list->size();
        list->close();
    }
    MainFrmFixture f;
    CollectionListFrm* list = openList(f);
    QStringList expected = defaults;
    expected.removeOne("Issue");
    expected << "Near Mint"
             << "Storage";
    QCOMPARE(shownHeadings(list), expected);
    QCOMPARE(list->size(), size);
}

// One row per issue, in the Comic Title order, with its copies, their best grade and what
// they cost; opening one goes to its first copy among the comics.
void TestOverview::copiesGrouped() {
    // With false the collection starts without comics, which the fixed ids and exact counts below
    // depend on.
    MainFrmFixture f(false);
    // Ids 2, 3 and 4 are one issue in spite of the letter case, and id 5 is kept apart by its
    // volume. Ids 6 and 7 have no issue number and belong together by their label. Id 6 has a
    // condition that is no grade, and several rows have no price.
    f.dir.open().exec(
        "INSERT INTO COMICS (ID, Comic, Volume, Issue, \"Issue Label\", Grader, Condition, "
        "\"Purchase Price\") VALUES "
        "(1, 'X-Men', NULL, 1, NULL, NULL, 'Good', 12.5), "
        "(2, 'Amazing Spider-Man', NULL, 1, NULL, NULL, 'VF', 100), "
        "(3, 'Amazing Spider-Man', NULL, 1, NULL, 'CGC', '9.8', 900.25), "
        "(4, 'amazing spider-man', NULL, 1, NULL, NULL, 'Fine', NULL), "
        "(5, 'Amazing Spider-Man', 2, 1, NULL, NULL, 'Fair', NULL), "
        "(6, 'Four Color', NULL, NULL, 'NN', NULL, 'torn', NULL), "
        "(7, 'Four Color', NULL, NULL, 'NN', NULL, NULL, NULL), "
        "(8, 'Four Color', NULL, 259, 'FC 259', NULL, NULL, 3)");
    // The rows were inserted through another connection, so the main window has to read them again
    // before the list opens on them.
    f.window->records().refresh();
    CollectionListFrm* list = openList(f);
    auto* group = test::child<QCheckBox>(list, "chkGroupCopies");
    QCOMPARE(group->text(), QStringLiteral("&Group Copies"));
    QVERIFY(!group->isChecked());
    group->setChecked(true);
    auto* groups = test::child<QTableView>(list, "grdCopyGroups");
    QVERIFY(groups->isVisible());
    QVERIFY(!grid(list)->isVisible());
    QStringList rows;
    for (int row = 0; row < groups->model()->rowCount(); ++row) {
        QStringList texts;
        for (int c = 0; c < groups->model()->columnCount(); ++c)
            texts << groups->model()->index(row, c).data().toString();
        rows << texts.join(QLatin1Char('|'));
    }
    // The first group costs 100 + 900.25, its copy without a price adding nothing, and its best
    // grade is shown with the grader. The group of ids 6 and 7 has neither a known grade nor a
    // price, so both stay blank rather than showing $0.00. A label, where there is one, takes the
    // place of the issue number.
    QCOMPARE(rows,
             QStringList({"Amazing Spider-Man||1|3 copies|CGC 9.8|$1,000.25",
                          "Amazing Spider-Man|2|1|1 copy|Fair|", "Four Color||NN|2 copies||",
                          "Four Color||FC 259|1 copy||$3.00", "X-Men||1|1 copy|Good|$12.50"}));
    QCOMPARE(test::child<QLabel>(list, "lblStatus")->text(), QStringLiteral("5 issues"));

    // A change the main window makes is followed.
    f.window->records().move(f.window->records().rowOfId(8));
    f.click("btnDelete");
    // Id 8 was the only copy of its issue, so its whole row goes, not just one from a count of
    // copies.
    QCOMPARE(groups->model()->rowCount(), 4);
    QCOMPARE(test::child<QLabel>(list, "lblStatus")->text(), QStringLiteral("4 issues"));

    // Opening Four Color NN goes to its first copy, shown among the comics.
    const QModelIndex fourColor = groups->model()->index(2, 0);
    QCOMPARE(fourColor.data().toString(), QStringLiteral("Four Color"));
    // Sent directly in place of a key or a double-click, to test what the list does with it.
    // Opening a group also turns the grouping off.
    emit groups->activated(fourColor);
    QVERIFY(!group->isChecked());
    QVERIFY(grid(list)->isVisible());
    QCOMPARE(f.window->records().idAt(f.window->records().absolutePosition()), 6);
    QCOMPARE(grid(list)->currentIndex().data(CollectionListModel::IdRole).toLongLong(), 6);
    // Eight comics were inserted and one was deleted.
    QCOMPARE(test::child<QLabel>(list, "lblStatus")->text(), QStringLiteral("7 comics"));
}

// Copies of one title, volume, issue and issue label are one issue; the title's letter case
// and an issue typed as "1.0" do not make another.
void TestOverview::statisticsCountIssues() {
    MainFrmFixture f(false);
    const Database db = f.dir.open();
    // The columns are title, volume, issue and label. The first five rows are one issue; the label
    // 1B, the volume 2, the label NN (twice) and the title with nothing else make four more, so
    // ten comics are five issues.
    const char* rows[][4] = {
        {"Amazing Spider-Man", "", "1", ""},   {"Amazing Spider-Man", "", "1", ""},
        {"Amazing Spider-Man", "", "1", ""},   {"amazing spider-man", "", "1", ""},
        {"Amazing Spider-Man", "", "1.0", ""}, {"Amazing Spider-Man", "", "1", "1B"},
        {"Amazing Spider-Man", "2", "1", ""},  {"Four Color", "", "", "NN"},
        {"Four Color", "", "", "NN"},          {"Four Color", "", "", ""},
    };
    Statement insert = db.prepare(
        "INSERT INTO COMICS (Comic, Volume, Issue, \"Issue Label\") VALUES (?, ?, ?, ?)");
    for (const auto& row : rows) {
        QVariantList values;
        // An empty text in the table stands for a missing value and is stored as NULL, as in a
        // record where the field was never filled in.
        for (const char* value : row)
            values << (*value != 0 ? QVariant(QString::fromLatin1(value)) : QVariant());
        insert.bindAll(values);
        insert.step();
        insert.reset();
    }
    StatisticsFrm* window = openStatistics(f);
    QCOMPARE(test::child<QLabel>(window, "lblComics")->text(), QStringLiteral("10"));
    auto* issues = test::child<QLabel>(window, "lblIssues");
    QCOMPARE(issues->text(), QStringLiteral("5"));
    QCOMPARE(QAccessible::queryAccessibleInterface(issues)->text(QAccessible::Name),
             QStringLiteral("Issues: 5"));
}

// What was paid against what the comics are worth, by publisher; and the want list's entries
// still wanted, with the most the collector would pay for them.
void TestOverview::paidAgainstValueAndWantList() {
    MainFrmFixture f(false);
    const Database db = f.dir.open();
    // The first two publishers differ only in letter case and make one group: 10 + 2.25 paid and
    // 40.5 in value. A missing price or value counts as 0 in a sum, and the comic without a
    // publisher has a group of its own.
    db.exec("INSERT INTO COMICS (Comic, Publisher, \"Purchase Price\", \"Current Value\") VALUES "
            "('A', 'Marvel', 10, 40.5), ('B', 'marvel', 2.25, NULL), ('C', 'DC', NULL, 7), "
            "('D', NULL, 1, 1)");
    // An empty Found counts as still wanted, just as NULL does, and only the entry with a date is
    // left out. That leaves three, with 12.5 + 0.75 = 13.25 to pay; the one without a price adds
    // nothing.
    db.exec("INSERT INTO WantList (Title, \"Top Price\", Found) VALUES ('X', 12.5, NULL), "
            "('Y', NULL, ''), ('Z', 100, '2024-05-01'), ('W', 0.75, NULL)");
    StatisticsFrm* window = openStatistics(f);
    QCOMPARE(test::child<QLabel>(window, "lblWanted")->text(), QStringLiteral("3"));
    auto* most = test::child<QLabel>(window, "lblWantedTopPrice");
    QCOMPARE(most->text(), QStringLiteral("$13.25"));
    QCOMPARE(most->accessibleName(), QStringLiteral("Most to pay for them: $13.25"));

    auto* view = test::child<QChartView>(window, "chartPaid");
    // chartSeries is no use here: neither set is labelled "Comics", so both would be written to
    // the same half of the pair. The labels are kept in the text instead.
    QStringList names;
    for (QAbstractAxis* axis : view->chart()->axes())
        if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis))
            names = categories->categories();
    QStringList shown;
    for (QAbstractSeries* series : view->chart()->series())
        for (QBarSet* set : static_cast<QAbstractBarSeries*>(series)->barSets())
            for (int i = 0; i < set->count(); ++i)
                shown
                    << QStringLiteral("%1|%2|%3").arg(names.value(i), set->label()).arg(set->at(i));
    // Sorted because the order of groups and sets is not what this test is about.
    shown.sort();
    QCOMPARE(shown, QStringList({"DC|Current value|7", "DC|Paid|0", "Marvel|Current value|40.5",
                                 "Marvel|Paid|12.25", "No publisher|Current value|1",
                                 "No publisher|Paid|1"}));
}

void TestOverview::statistics() {
    MainFrmFixture f(false);
    const Database db = f.dir.open();
    fillStatisticsFixture(db);
    StatisticsFrm* window = openStatistics(f);

    // A comic with no number of copies counts as one copy, as the IFNULL says.
    Statement totals = db.prepare(
        "SELECT COUNT(*), SUM(IFNULL(Copies, 1)), SUM(\"Purchase Price\"), SUM(\"Cover Price\"), "
        "SUM(\"Mint Value\"), SUM(\"Current Value\") FROM COMICS");
    QVERIFY(totals.step());
    const char* labels[6] = {"lblComics",     "lblCopies",        "lblPaid",
                             "lblCoverPrice", "lblNearMintValue", "lblCurrentValue"};
    const char* captions[6] = {"Comics",       "Copies",          "Paid",
                               "Cover prices", "Near-mint value", "Current value"};
    for (int i = 0; i < 6; ++i) {
        // The first two figures are counts, written with English thousands separators; the other
        // four are money.
        const QString expected = i < 2 ? QLocale(QLocale::English).toString(totals.int64(i))
                                       : formatMoney(totals.value(i).toDouble());
        auto* label = test::child<QLabel>(window, labels[i]);
        QCOMPARE(label->text(), expected);
        // A screen reader reads a label by its name alone: it must carry the figure.
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name),
                 QStringLiteral("%1: %2").arg(QLatin1String(captions[i]), expected));
    }
    // Paid sums the purchase prices, which the cover prices beside it are not.
    auto* paid = test::child<QLabel>(window, "lblPaid");
    // Worked out by hand from the fixture: the numbers 0 to 106 add up to 5,671, those divisible
    // by 6 to 918, and 3.1 times the remaining 4,753 is 14,734.30.
    QCOMPARE(paid->text(), QStringLiteral("$14,734.30"));
    QCOMPARE(paid->accessibleName(), QStringLiteral("Paid: $14,734.30"));

    // The twelve publishers with the most comics; the rest, no publisher among them, as one.
    Series publishers = sqlSeries(db, "SELECT MAX(TRIM(Publisher)), COUNT(*), "
                                      "TOTAL(\"Current Value\") FROM COMICS "
                                      "WHERE TRIM(Publisher) <> '' "
                                      "GROUP BY TRIM(Publisher) COLLATE NOCASE "
                                      "ORDER BY 2 DESC LIMIT 12");
    // Press 3 to Press 14 are the twelve largest, with no ties to make the choice uncertain. Press
    // 1 and Press 2 with their 3 comics and the two without a publisher make 5 under Other.
    publishers["Other"] = sqlSeries(db, "SELECT 'Other', COUNT(*), TOTAL(\"Current Value\") "
                                        "FROM COMICS WHERE IFNULL(TRIM(Publisher), '') = '' "
                                        "OR Publisher IN ('Press 1', 'Press 2')")["Other"];
    compareSeries(chartSeries(test::child<QChartView>(window, "chartPublisher")), publishers);

    // The nine grades as named, and the notation of the estimate ("VF" is Very Fine, "CGC 9.4"
    // Near Mint); every other text ("mint" in lower case, "") and none as Other.
    const auto spelled = [](const QString& grade) {
        // Gives the further spelling to add to the SQL list, so Very Fine is looked up as 'Very
        // Fine', 'VF'. Most grades get nothing added.
        return grade == QLatin1String("Very Fine")   ? QStringLiteral(", 'VF'")
               : grade == QLatin1String("Near Mint") ? QStringLiteral(", 'CGC 9.4'")
                                                     : QString();
    };
    Series grades;
    // The comparison is binary so that "mint" is not counted as Mint, whatever collation the
    // column has.
    for (const QString& grade : conditionGrades())
        grades[grade] = sqlSeries(db, "SELECT 'g', COUNT(*), TOTAL(\"Current Value\") FROM "
                                      "COMICS WHERE Condition COLLATE BINARY IN ('" +
                                          grade + "'" + spelled(grade) + ")")["g"];
    // NULL is asked for separately, because NOT IN gives neither true nor false for it and those
    // comics would be missed.
    grades["Other"] = sqlSeries(db, "SELECT 'o', COUNT(*), TOTAL(\"Current Value\") FROM COMICS "
                                    "WHERE Condition IS NULL OR Condition COLLATE BINARY NOT IN (" +
                                        QStringLiteral("'") + conditionGrades().join("','") +
                                        "', 'VF', 'CGC 9.4')")["o"];
    compareSeries(chartSeries(test::child<QChartView>(window, "chartGrade")), grades);
    // Series is a map sorted by name, so compareSeries cannot see the order of the bars. The order
    // is checked here on the figures themselves.
    QCOMPARE(window->statistics().byGrade.first().name, QStringLiteral("Mint"));

    // The first three digits of the year make the name: 1960-08-01 gives 196 and so 1960s.
    Series decades = sqlSeries(db, "SELECT substr(Date, 1, 3) || '0s', COUNT(*), "
                                   "TOTAL(\"Current Value\") FROM COMICS WHERE Date IS NOT NULL "
                                   "GROUP BY 1");
    decades["No date"] = sqlSeries(db, "SELECT 'n', COUNT(*), TOTAL(\"Current Value\") FROM "
                                       "COMICS WHERE Date IS NULL")["n"];
    compareSeries(chartSeries(test::child<QChartView>(window, "chartDecade")), decades);
    QCOMPARE(window->statistics().byDecade.first().name, QStringLiteral("1950s"));
    QCOMPARE(window->statistics().byDecade.last().name, QStringLiteral("No date"));
    QVERIFY(f.log.messages().isEmpty());
}

void TestOverview::saveChart_data() {
    // The number is cast back to the chart's enum in the test, and the ending of the name decides
    // the format expected.
    QTest::addColumn<int>("chart");
    QTest::addColumn<QString>("name");
    QTest::newRow("publishers as PNG") << int(StatisticsFrm::ByPublisher) << "publishers.png";
    QTest::newRow("decades as SVG") << int(StatisticsFrm::ByDecade) << "decades.svg";
}

void TestOverview::saveChart() {
    QFETCH(int, chart);
    QFETCH(QString, name);
    MainFrmFixture f;
    StatisticsFrm* window = openStatistics(f);
    const QString path = f.dir.file(name);
    QVERIFY(window->saveChart(static_cast<StatisticsFrm::Chart>(chart), path));
    if (name.endsWith(".svg")) {
        const QByteArray svg = test::fileBytes(path);
        QVERIFY(svg.contains("<svg"));
        // The decade must be found as readable text, so the axis labels are written as text and
        // not as outlines.
        QVERIFY(svg.contains("1950s"));
        return;
    }
    const QImage image(path);
    QVERIFY(!image.isNull());
    QVERIFY(image.width() > 200 && image.height() > 200);
    // More than the background: the bars are drawn.
    const QRgb background = image.pixel(0, 0);
    // The corner pixel is taken as the background. One pixel in sixteen is looked at, and each
    // that differs adds one, so a blank picture gives 0.
    int drawn = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            drawn += image.pixel(x, y) != background;
    QVERIFY(drawn > 100);
}

void TestOverview::saveChartRefused() {
    MainFrmFixture f;
    StatisticsFrm* window = openStatistics(f);
    const QString path = f.dir.file("no such folder/chart.png");
    // The folder does not exist, so the file cannot be created. The call must return false and
    // report it exactly once, naming the file.
    QVERIFY(!window->saveChart(StatisticsFrm::ByGrade, path));
    QCOMPARE(f.log.messages().size(), 1);
    QVERIFY(f.log.lastText().contains("chart.png"));
}

// On a small screen at a large scale every publisher is still named, in smaller letters,
// where the chart would leave only "...".
void TestOverview::publishersNamedInASmallWindow() {
    MainFrmFixture f;
    StatisticsFrm* window = openStatistics(f);
    // The room it has on a screen of 1080 lines at twice the scale.
    window->resize(900, 540);
    auto* view = test::child<QChartView>(window, "chartPublisher");
    // The resize may take effect only later, and a minimum height could hold the window taller
    // than 540, so the test waits for the real height.
    QTRY_COMPARE(window->height(), 540);
    QStringList shown;
    // The chart may lay out its labels again some time after the resize, so they are collected
    // afresh on every try. Clearing the list keeps labels of an earlier layout from counting.
    QTRY_VERIFY2(([&] {
                     shown.clear();
                     // The text drawn is read from the scene, not from the axis, whose categories
                     // would hold the full names even where the chart shortened them.
                     for (const QGraphicsItem* item : view->scene()->items())
                         if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item))
                             shown << text->toPlainText();
                     return shown.contains(QStringLiteral("Les Humanoïdes Associés"));
                 }()),
                 qPrintable(shown.join(", ")));
    // With the long name awaited above, these are the twelve publishers and Other.
    for (const char* name : {"Marvel", "DC", "Image", "Dark Horse", "Gold Key", "Epic",
                             "Archie Series", "Charlton", "Eclipse", "Harvey", "Dargaud", "Other"})
        QVERIFY2(shown.contains(QString::fromUtf8(name)), name);
}

void TestOverview::statisticsUnreadable() {
    test::ProgramDir dir;
    test::MessageLog log;
    const QString path = dir.file("Not There.mdb");
    // The window is made alone, without a main window, on a file that does not exist. It is
    // declared after the log and so is destroyed before it.
    StatisticsFrm window(path, nullptr);
    QVERIFY(QTest::qWaitFor([&window] { return !window.isBusy(); }, 10000));
    // As in openStatistics, the finished signal must be delivered before the results can be read.
    QCoreApplication::processEvents();
    QCOMPARE(log.messages().size(), 1);
    QVERIFY(log.lastText().contains("Not There.mdb"));
    // With no figures there is no chart to save, so the button must be off.
    QVERIFY(!test::child<QWidget>(&window, "btnSaveChart")->isEnabled());
    auto* comics = test::child<QLabel>(&window, "lblComics");
    QCOMPARE(comics->text(), QString());
    // With no figure the accessible name is the caption alone, without the colon that would
    // announce a number.
    QCOMPARE(comics->accessibleName(), QStringLiteral("Comics"));
}

// Supplies main with an application object and runs the slots. The include after it is needed
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestOverview)
#include "test_overview.moc"
