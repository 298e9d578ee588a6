// The collection's shared rules: where files are found, the pattern dialect, the
// formats, the search names and the schema.
#include "data/Columns.h"
#include "data/Dialect.h"
#include "data/Formats.h"
#include "data/ProgramDirectory.h"
#include "data/Schema.h"
#include "data/SearchField.h"
#include "data/SortOrders.h"
#include "tests/TestSupport.h"

#include <QTest>

using namespace pulpora;

class TestData : public QObject {
    Q_OBJECT
private slots:
    void windowsProgramDirectory_data();
    void windowsProgramDirectory();
    void programDirectoryHere();
    void like_data();
    void like();
    void likeInSql();
    void money_data();
    void money();
    void parseDate_data();
    void parseDate();
    void amountsExact();
    void searchField_data();
    void searchField();
    void savedOrders_data();
    void savedOrders();
    void schemaColumns();
    void neverOverwrites();
};

void TestData::windowsProgramDirectory_data() {
    QTest::addColumn<QString>("reported");
    QTest::addColumn<QString>("path");
    QTest::newRow("drive root keeps its backslash") << "C:\\"
                                                    << "c:\\Comic Collection.mdb";
    QTest::newRow("directory gets one") << "C:\\Comics"
                                        << "c:\\comics\\Comic Collection.mdb";
    QTest::newRow("capitals lowered") << "D:\\My Programs\\PULPORA"
                                      << "d:\\my programs\\pulpora\\Comic Collection.mdb";
}

void TestData::windowsProgramDirectory() {
    QFETCH(QString, reported);
    QFETCH(QString, path);
    QCOMPARE(programDirectoryFrom(reported, QLatin1Char('\\'), true) +
                 QLatin1String(DatabaseFileName),
             path);
}

void TestData::programDirectoryHere() {
    QCOMPARE(programDirectoryFrom("/", QLatin1Char('/'), false), QStringLiteral("/"));
    QCOMPARE(programDirectoryFrom("/opt/Pulpora", QLatin1Char('/'), false),
             QStringLiteral("/opt/Pulpora/"));
    const QString dir = programDirectory();
    QVERIFY(dir.endsWith(QLatin1Char('/')));
    QVERIFY(!dir.endsWith(QLatin1String("//")));
}

void TestData::like_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("match");
    QTest::newRow("star prefix") << "Spider*"
                                 << "Spider-Man" << true;
    QTest::newRow("star inside") << "*man*"
                                 << "The Amazing Spider-Man" << true;
    QTest::newRow("no wildcard is whole value") << "Spawn"
                                                << "Spawn 2" << false;
    QTest::newRow("no wildcard exact") << "Spawn"
                                       << "spawn" << true;
    QTest::newRow("question one char") << "Sa?a"
                                       << "Saga" << true;
    QTest::newRow("question not two") << "Sa?a"
                                      << "Sagga" << false;
    QTest::newRow("hash digit") << "X-# "
                                << "X-1 " << true;
    QTest::newRow("hash not letter") << "Issue #"
                                     << "Issue A" << false;
    QTest::newRow("range") << "[a-c]*"
                           << "Batman" << true;
    QTest::newRow("range miss") << "[a-c]*"
                                << "Daredevil" << false;
    QTest::newRow("negated") << "[!a]*"
                             << "Batman" << true;
    QTest::newRow("negated miss") << "[!a]*"
                                  << "Archie" << false;
    QTest::newRow("case ignored unicode") << "métal*"
                                          << "MÉTAL Hurlant" << true;
    QTest::newRow("percent literal") << "100%"
                                     << "100%" << true;
    QTest::newRow("percent not wildcard") << "1%"
                                          << "100" << false;
    QTest::newRow("underscore literal") << "a_b"
                                        << "axb" << false;
    QTest::newRow("single quote") << "Archie's*"
                                  << "Archie's Pals 'n' Gals" << true;
    QTest::newRow("bracketed star") << "[*]"
                                    << "*" << true;
    QTest::newRow("unclosed bracket literal") << "[abc"
                                              << "[abc" << true;
    QTest::newRow("backtracking") << "*a*b"
                                  << "aaab" << true;
    QTest::newRow("empty pattern empty value") << ""
                                               << "" << true;
}

void TestData::like() {
    QFETCH(QString, pattern);
    QFETCH(QString, value);
    QFETCH(bool, match);
    QCOMPARE(likeMatch(pattern, value), match);
}

void TestData::likeInSql() {
    Database db(":memory:", Database::Mode::Create);
    QCOMPARE(db.scalar("SELECT 'Batman' LIKE 'bat*'").toInt(), 1);
    QCOMPARE(db.scalar("SELECT 'Batman' LIKE 'bat%'").toInt(), 0);
    QCOMPARE(db.scalar("SELECT ? LIKE ?", {"O'Neil", "o'*"}).toInt(), 1);
    QVERIFY(db.scalar("SELECT NULL LIKE '*'").isNull());
}

void TestData::money_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << QVariant(4.99) << "$4.99";
    QTest::newRow("thousands") << QVariant(1234567.5) << "$1,234,567.50";
    QTest::newRow("negative in parentheses") << QVariant(-1.0) << "($1.00)";
    QTest::newRow("zero") << QVariant(0) << "$0.00";
    QTest::newRow("no value") << QVariant() << "";
    QTest::newRow("rounded to cents") << QVariant(1234.5678) << "$1,234.57";
}

void TestData::money() {
    QFETCH(QVariant, value);
    QFETCH(QString, shown);
    QCOMPARE(formatMoney(value), shown);
}

void TestData::parseDate_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("display form") << "19-Jun-94" << QDate(1994, 6, 19);
    QTest::newRow("two-digit year 29") << "01-Jan-29" << QDate(2029, 1, 1);
    QTest::newRow("two-digit year 30") << "01-Jan-30" << QDate(1930, 1, 1);
    QTest::newRow("four-digit year") << "19-Jun-1894" << QDate(1894, 6, 19);
    QTest::newRow("iso") << "1938-06-01" << QDate(1938, 6, 1);
    QTest::newRow("month day year") << "6/19/1994" << QDate(1994, 6, 19);
    QTest::newRow("long month") << "June 19, 1994" << QDate(1994, 6, 19);
    QTest::newRow("no such day") << "31-Feb-94" << QDate();
    QTest::newRow("not a date") << "soon" << QDate();
}

void TestData::parseDate() {
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(pulpora::parseDate(text).value_or(QDate()), date);
    if (date.isValid())
        QCOMPARE(pulpora::parseDate(formatDateForEditing(date)).value_or(QDate()), date);
}

void TestData::amountsExact() {
    QCOMPARE(roundAmount(10.00 * 0.7), 7.0);
    QCOMPARE(formatMoney(roundAmount(10.00 * 0.7)), QStringLiteral("$7.00"));
    QCOMPARE(roundAmount(2.50 * 1.1), 2.75);
    QCOMPARE(parseAmount("$1,234.56").value.toDouble(), 1234.56);
    QCOMPARE(parseAmount("(2.00)").value.toDouble(), -2.0);
    QCOMPARE(parseAmount("0.12345").value.toDouble(), 0.1235);
    QVERIFY(!parseAmount("ten dollars").ok());
    QVERIFY(!parseAmount("1,23").ok());
    QVERIFY(!parseNumber("1st").ok());
    QCOMPARE(parseNumber("0.5").value.toDouble(), 0.5);
}

void TestData::searchField_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reference");
    QTest::newRow("comic") << "Comic Title"
                           << "Comic";
    QTest::newRow("series bracketed") << "Series Title"
                                      << "[Series Title]";
    QTest::newRow("publisher") << "Publisher"
                               << "Publisher";
    QTest::newRow("inker") << "Inked By"
                           << "Inker";
    QTest::newRow("penciler") << "Penciled By"
                              << "Penciler";
    QTest::newRow("writer") << "Written By"
                            << "Story";
    QTest::newRow("condition") << "Condition"
                               << "Condition";
    QTest::newRow("none of the seven") << "Colorist"
                                       << "";
    QTest::newRow("case matters") << "comic title"
                                  << "";
}

void TestData::searchField() {
    QFETCH(QString, name);
    QFETCH(QString, reference);
    QCOMPARE(searchFieldReference(name), reference);
}

void TestData::savedOrders_data() {
    QTest::addColumn<QString>("view");
    QTest::addColumn<QStringList>("columns");
    for (const SortOrder& order : sortOrders())
        QTest::newRow(order.source) << QString::fromLatin1(order.source) << orderColumns(order);
}

void TestData::savedOrders() {
    QFETCH(QString, view);
    QFETCH(QStringList, columns);
    test::ProgramDir dir;
    Database db = dir.open();
    // Twins of some comics, equal in every column but the ID, which alone orders them.
    db.exec("INSERT INTO COMICS (Comic, Publisher, Issue, Edition, Date, Characters, Note, "
            "Copies, \"Series Title\", Part, \"Of Part\", Condition, \"Cover Price\", "
            "\"Mint Value\", \"Current Value\", Inker, Penciler, Story, Checker, "
            "\"Purchase Price\") SELECT Comic, Publisher, Issue, Edition, Date, Characters, "
            "Note, Copies, \"Series Title\", Part, \"Of Part\", Condition, \"Cover Price\", "
            "\"Mint Value\", \"Current Value\", Inker, Penciler, Story, Checker, "
            "\"Purchase Price\" FROM COMICS WHERE ID % 3 = 0");
    // The order ends in the ID, so it is total, and every comic is in it once, in the order
    // the table gives, as the engine sorts the base table itself.
    QCOMPARE(columns.last(), QStringLiteral("ID"));
    QStringList quoted;
    for (const QString& column : columns)
        quoted << quoteIdentifier(column);
    QCOMPARE(test::rows(db, "SELECT ID FROM " + quoteIdentifier(view)),
             test::rows(db, "SELECT ID FROM COMICS NOT INDEXED ORDER BY " + quoted.join(", ")));
    // Every requery is an index scan.
    const QStringList plan =
        test::rows(db, "EXPLAIN QUERY PLAN SELECT ID FROM " + quoteIdentifier(view));
    QVERIFY2(plan.join(' ').contains("INDEX"), qPrintable(plan.join('\n')));
    QVERIFY2(!plan.join(' ').contains("TEMP B-TREE"), qPrintable(plan.join('\n')));
}

void TestData::schemaColumns() {
    test::ProgramDir dir;
    Database db = dir.open();
    Statement shape = db.prepare("SELECT * FROM COMICS");
    QCOMPARE(shape.columnCount(), 21);
    for (int i = 0; i < 20; ++i)
        QCOMPARE(shape.columnName(i), QString::fromLatin1(comicColumns()[size_t(i)].name));
    QCOMPARE(shape.columnName(20), QString::fromLatin1(PurchasePriceColumn));
    QVERIFY(db.scalar("SELECT count(*) FROM COMICS").toInt() >= 40);
    QCOMPARE(test::rows(db, "SELECT Character, AKA FROM AliasQ").first(),
             QStringLiteral("Batman|Bruce Wayne"));
    QCOMPARE(db.scalar("SELECT count(*) FROM COMICS WHERE Comic = 'SPAWN'").toInt(), 2);
}

void TestData::neverOverwrites() {
    test::ProgramDir dir(false);
    const QByteArray before = test::fileBytes(dir.database());
    QVERIFY(!createCollection(dir.database(), true));
    QCOMPARE(test::fileBytes(dir.database()), before);
}

QTEST_GUILESS_MAIN(TestData)
#include "test_data.moc"
