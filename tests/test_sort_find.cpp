// The Sort menu and the Quick Sort options kept in step, and quick find in the order shown.
#include "data/collection/RecordSource.h"
#include "data/collection/SortOrders.h"
#include "tests/MainFrmFixture.h"
#include "widgets/DataControl.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

using namespace pulpora;
using test::MainFrmFixture;

namespace {

// Gathers the checked items instead of asking about one expected item, so a second item left
// checked shows up in verifyOrder's comparison. The names come back in the order of sortOrders().
QStringList checkedItems(const MainFrmFixture& f) {
    QStringList checked;
    for (const SortOrder& order : sortOrders())
        if (f.child<QAction>(order.menuName)->isChecked())
            checked << QLatin1String(order.menuName);
    return checked;
}

// The options that are on, by index.
QList<int> optionsOn(const MainFrmFixture& f) {
    QList<int> on;
    // Slots are numbered from 0 and the buttons are named after the number, so slot 2 is the child
    // "Option1(2)". An empty list means that no option is on, which verifyOrder expects of an
    // order without one.
    for (int i = 0; i < QuickSortSlots; ++i)
        if (f.child<QRadioButton>(qPrintable(QStringLiteral("Option1(%1)").arg(i)))->isChecked())
            on << i;
    return on;
}

QRadioButton* option(const MainFrmFixture& f, int index) {
    return f.child<QRadioButton>(qPrintable(QStringLiteral("Option1(%1)").arg(index)));
}

// Clicks an option on its round indicator: a radio button answers clicks on its indicator
// and caption only, and how far the caption reaches depends on the installed fonts.
void clickOption(const MainFrmFixture& f, int index) {
    QRadioButton* button = option(f, index);
    QStyleOptionButton style;
    // subElementRect places the indicator inside the rectangle that the style option carries.
    // initFrom copies the button's own rectangle and state there; a fresh option has an empty
    // rectangle, and the click would be aimed at the wrong place.
    style.initFrom(button);
    const QRect indicator =
        button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, button);
    QTest::mouseClick(button, Qt::LeftButton, {}, indicator.center());
}

// The order is shown from its first comic, and only its item and option are on.
void verifyOrder(const MainFrmFixture& f, const QString& source, const QString& item,
                 int optionOn) {
    // A QCOMPARE that fails returns from this function alone: the test counts as failed, but the
    // caller goes on with its next line.
    QCOMPARE(f.window->records().recordSource(), source);
    QCOMPARE(f.window->records().absolutePosition(), 0);
    // The expected comic is read on a connection of its own, straight from the named source, so
    // the check does not lean on the RecordSource under test.
    const QString first =
        f.dir.open()
            .scalar(("SELECT Comic FROM \"" + source + "\" LIMIT 1").toStdString())
            .toString();
    QCOMPARE(f.shownComic(), first);
    QCOMPARE(checkedItems(f), QStringList{item});
    QCOMPARE(optionsOn(f), optionOn < 0 ? QList<int>{} : QList<int>{optionOn});
}

// Sends key events at the cursor, so the window reacts to each character as it would to a user's
// typing. Text already in the box stays there, so the callers begin with an empty one.
void typeCriteria(const MainFrmFixture& f, const QString& by, const QString& text) {
    f.child<QComboBox>("ByCombo")->setCurrentText(by);
    auto* criteria = f.child<QLineEdit>("Criteria");
    criteria->setFocus();
    QTest::keyClicks(criteria, text);
}

} // namespace

// QtTest runs the slots in this order and fills QFETCH from the slot of the same name ending in
// _data. Each test makes its own MainFrmFixture, so no sort order or position carries over from
// one row to the next.
class TestSortFind : public QObject {
    Q_OBJECT
private slots:
    void sortItem_data();
    void sortItem();
    void quickSort_data();
    void quickSort();
    void sameOrderAgain_data();
    void sameOrderAgain();
    void quickFind_data();
    void quickFind();
    void findButtonFollowsCriteria();
    void lockedCollection();
};

void TestSortFind::sortItem_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("optionOn");
    for (const SortOrder& order : sortOrders())
        QTest::newRow(order.menuName) << QString::fromLatin1(order.menuName)
                                      << QString::fromLatin1(order.source) << order.quickSortSlot;
}

void TestSortFind::sortItem() {
    QFETCH(QString, item);
    QFETCH(QString, source);
    QFETCH(int, optionOn);
    MainFrmFixture f;
    // From an order without an option, standing on a comic other than the first.
    f.child<QAction>("mnuSortCurrentValue")->trigger();
    // Positions count from 0, so this is the sixth comic. Without the move, the check for position
    // 0 would pass even if the sort left the position alone.
    f.window->records().move(5);
    f.child<QAction>(qPrintable(item))->trigger();
    verifyOrder(f, source, item, optionOn);
    QVERIFY(f.log.messages().isEmpty());
}

void TestSortFind::quickSort_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("item");
    QTest::newRow("Publisher after Issue Date") << "mnuSortDate" << 1 << "ByPublisher"
                                                << "mnuSortPublisher";
    QTest::newRow("Series Title after Comic") << "mnuSortComic" << 2 << "BySeries"
                                              << "mnuSortSeries";
    QTest::newRow("Comic after Written By") << "mnuSortWriter" << 0 << "ByComic"
                                            << "mnuSortComic";
}

void TestSortFind::quickSort() {
    QFETCH(QString, before);
    QFETCH(int, clicked);
    QFETCH(QString, source);
    QFETCH(QString, item);
    MainFrmFixture f;
    f.child<QAction>(qPrintable(before))->trigger();
    f.window->records().move(3);
    clickOption(f, clicked);
    verifyOrder(f, source, item, clicked);
}

void TestSortFind::sameOrderAgain_data() {
    QTest::addColumn<QString>("item"); // empty: the option that is on is clicked again
    QTest::newRow("the checked item") << "mnuSortComic";
    QTest::newRow("the option that is on") << "";
}

void TestSortFind::sameOrderAgain() {
    QFETCH(QString, item);
    MainFrmFixture f;
    // The window opens in ByComic with option 0 on, so both rows choose the order already shown.
    // Position 7 must still go back to 0, though clicking a radio button that is on changes no
    // state, and the item must stay checked.
    f.window->records().move(7);
    if (item.isEmpty())
        clickOption(f, 0);
    else
        f.child<QAction>(qPrintable(item))->trigger();
    verifyOrder(f, "ByComic", "mnuSortComic", 0);
}

void TestSortFind::quickFind_data() {
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("by");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("byEnter");
    // The first comic, in the order shown, whose value is at or after the text, letter case aside;
    // it need not begin with the text. Empty means that there is none.
    QTest::addColumn<QString>("found");
    QTest::newRow("start of a title") << "mnuSortComic"
                                      << "Comic Title"
                                      << "Bat" << false << "Batman";
    QTest::newRow("before the current comic") << "mnuSortComic"
                                              << "Comic Title"
                                              << "Abs" << false << "Absolute Batman";
    QTest::newRow("letter case ignored") << "mnuSortComic"
                                         << "Comic Title"
                                         << "bAT" << false << "Batman";
    // "Detective Comics" sorts after "Bat" as text, and in date order it is met before any title
    // that begins with "Bat". The same text finds "Batman" in title order.
    QTest::newRow("Issue Date order") << "mnuSortDate"
                                      << "Comic Title"
                                      << "Bat" << false << "Detective Comics";
    QTest::newRow("Series Title, bracketed") << "mnuSortComic"
                                             << "Series Title"
                                             << "the" << false << "Batman: The Dark Knight Returns";
    QTest::newRow("single quote") << "mnuSortComic"
                                  << "Comic Title"
                                  << "Archie's" << false << "Archie's Pals 'n' Gals";
    // The quotes are part of the text searched for: the comic found is the first that sorts after
    // the whole of it, not one that a condition of OR '1'='1' would let through.
    QTest::newRow("quote that would end a literal") << "mnuSortComic"
                                                    << "Comic Title"
                                                    << "x' OR '1'='1" << false << "Youngblood";
    QTest::newRow("Written By, by Enter") << "mnuSortComic"
                                          << "Written By"
                                          << "todd" << true << "Spawn";
    QTest::newRow("Condition") << "mnuSortComic"
                               << "Condition"
                               << "poor" << false << "Action Comics";
    // As a pattern "[z-a" would be an unclosed set. As text it sorts before the letters in lower
    // case, 0x5B against 0x61, so a title beginning with A is already at or after it.
    QTest::newRow("a pattern's brackets are only text") << "mnuSortComic"
                                                        << "Comic Title"
                                                        << "[z-a" << false << "Absolute Batman";
    QTest::newRow("no match keeps the current comic") << "mnuSortComic"
                                                      << "Comic Title"
                                                      << "zzz" << false << "";
}

void TestSortFind::quickFind() {
    QFETCH(QString, order);
    QFETCH(QString, by);
    QFETCH(QString, text);
    QFETCH(bool, byEnter);
    QFETCH(QString, found);
    MainFrmFixture f;
    f.child<QAction>(qPrintable(order))->trigger();
    RecordSource& records = f.window->records();
    // From the third comic, the row "before the current comic" has its match behind it, where a
    // search going only forward from the current comic would miss it.
    records.move(2);
    const QString current = f.shownComic();
    typeCriteria(f, by, text);
    if (byEnter)
        QTest::keyClick(f.child("Criteria"), Qt::Key_Return);
    else
        f.click("btnFind");
    QCOMPARE(f.shownComic(), found.isEmpty() ? current : found);
    QCOMPARE(f.child<QLabel>("Panel1")->text(),
             found.isEmpty() ? QStringLiteral("No comic's %1 is at or after \"%2\".").arg(by, text)
                             : QStringLiteral("Program Ready"));
    QCOMPARE(
        f.child<DataControl>("Data1")->caption(),
        QStringLiteral("%1 of %2").arg(records.absolutePosition() + 1).arg(records.recordCount()));
    QCOMPARE(records.recordSource(), order == "mnuSortDate" ? "ByDate" : "ByComic");
    // The box is emptied and the button disabled after a miss as well as after a find. A search
    // that fails on a locked collection keeps its text instead, as lockedCollection shows.
    QVERIFY(f.child<QLineEdit>("Criteria")->text().isEmpty());
    QVERIFY(!f.child("btnFind")->isEnabled());
    QVERIFY(f.log.messages().isEmpty());
}

void TestSortFind::findButtonFollowsCriteria() {
    MainFrmFixture f;
    auto* find = f.child<QPushButton>("btnFind");
    QVERIFY(!find->isEnabled());
    QVERIFY(!find->isDefault());
    QTest::keyClick(f.child("Criteria"), Qt::Key_Return); // nothing to find
    QCOMPARE(f.window->records().absolutePosition(), 0);
    // Enabled and default go together: a default button is what Enter presses from elsewhere in
    // the window, which the key sent to ByCombo relies on below.
    typeCriteria(f, "Comic Title", "W");
    QVERIFY(find->isEnabled());
    QVERIFY(find->isDefault());
    QTest::keyClick(f.child("Criteria"), Qt::Key_Backspace);
    QVERIFY(!find->isEnabled());
    typeCriteria(f, "Comic Title", "W");
    QTest::keyClick(f.child("ByCombo"), Qt::Key_Enter); // Enter anywhere in the window
    QCOMPARE(f.shownComic(), QStringLiteral("Watchmen"));
    QVERIFY(!find->isEnabled());
    typeCriteria(f, "Comic Title", "S"); // one character enables it again
    QVERIFY(find->isEnabled());
    QVERIFY(find->isDefault());
}

void TestSortFind::lockedCollection() {
    MainFrmFixture f;
    Database other = f.dir.open();
    // The exclusive transaction shuts the window's connection out until the ROLLBACK, which also
    // takes the Note back, so the comics read afterwards are the ones that were there before.
    other.exec("BEGIN EXCLUSIVE; UPDATE COMICS SET Note = 'x' WHERE ID = 1;");
    f.window->records().move(2);
    const QString current = f.shownComic();

    f.child<QAction>("mnuSortDate")->trigger();
    QCOMPARE(f.log.messages().size(), 1);
    QVERIFY2(f.log.lastText().contains("locked by another program"), qPrintable(f.log.lastText()));
    // A sort that fails must leave more than the rows alone: the item just triggered may not stay
    // checked, and option 0 may not go off.
    QCOMPARE(f.window->records().recordSource(), QStringLiteral("ByComic"));
    QCOMPARE(checkedItems(f), QStringList{"mnuSortComic"});
    QCOMPARE(optionsOn(f), QList<int>{0});
    QCOMPARE(f.shownComic(), current);

    typeCriteria(f, "Comic Title", "Bat");
    f.click("btnFind");
    QCOMPARE(f.log.messages().size(), 2);
    QVERIFY2(f.log.lastText().contains("locked by another program"), qPrintable(f.log.lastText()));
    QCOMPARE(f.child<QLineEdit>("Criteria")->text(), QStringLiteral("Bat")); // to try again
    QCOMPARE(f.shownComic(), current);

    other.exec("ROLLBACK");
    // Pressed again with the text still in the box, nothing typed anew. The message count stays at
    // 2 to the end, so neither this search nor the sort after it logs anything.
    f.click("btnFind");
    QCOMPARE(f.shownComic(), QStringLiteral("Batman"));
    f.child<QAction>("mnuSortDate")->trigger();
    verifyOrder(f, "ByDate", "mnuSortDate", -1);
    QCOMPARE(f.log.messages().size(), 2);
}

QTEST_MAIN(TestSortFind)
#include "test_sort_find.moc"
