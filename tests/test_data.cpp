// The collection's shared rules: where files are found, the pattern dialect, the
// formats, the search names and the schema.
#include "data/collection/Columns.h"
#include "data/collection/Formats.h"
#include "data/collection/IssueLabel.h"
#include "data/collection/Schema.h"
#include "data/collection/SearchField.h"
#include "data/collection/SortOrders.h"
#include "data/engine/Dialect.h"
#include "data/engine/StoredValue.h"
#include "data/files/ProgramDirectory.h"
#include "data/files/WriteAccess.h"
#include "tests/CollectionFiles.h"
#include "tests/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <limits>

#include <sys/stat.h>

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
    void invalidPattern_data();
    void invalidPattern();
    void money_data();
    void money();
    void generalNumber_data();
    void generalNumber();
    void parseDate_data();
    void parseDate();
    void amountsExact();
    void regionalFormats_data();
    void regionalFormats();
    void typedAmount_data();
    void typedAmount();
    void amountsKeptAndSorted();
    void amountsAsKept_data();
    void amountsAsKept();
    void issueLabel_data();
    void issueLabel();
    void searchField_data();
    void searchField();
    void savedOrders_data();
    void savedOrders();
    void schemaColumns();
    void sameStoredValue_data();
    void sameStoredValue();
    void neverOverwrites();
    void readOnlyToAnOrdinaryUser_data();
    void readOnlyToAnOrdinaryUser();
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
    QTest::newRow("bracketed bracket") << "a[[]"
                                       << "a[" << true;
    QTest::newRow("bracketed hash") << "[#]1"
                                    << "#1" << true;
    QTest::newRow("range case ignored") << "[A-C]at*"
                                        << "batman" << true;
    QTest::newRow("range written in either case") << "[a-C]*"
                                                  << "Batman" << true;
    QTest::newRow("range of one") << "[b-b]*"
                                  << "Batman" << true;
    QTest::newRow("hyphen at the end of a list") << "X[-]Men"
                                                 << "X-Men" << true;
    QTest::newRow("negated range") << "[!a-c]*"
                                   << "Daredevil" << true;
    QTest::newRow("negated range miss") << "[!a-c]*"
                                        << "Batman" << false;
    QTest::newRow("empty list is nothing") << "a[]b"
                                           << "ab" << true;
    QTest::newRow("empty list takes no character") << "a[]b"
                                                   << "axb" << false;
    QTest::newRow("empty list alone") << "[]"
                                      << "" << true;
    QTest::newRow("empty list alone, some text") << "[]"
                                                 << "a" << false;
    QTest::newRow("closing bracket after an empty list") << "[]a]"
                                                         << "a]" << true;
    QTest::newRow("closing bracket alone is itself") << "a]"
                                                     << "a]" << true;
    QTest::newRow("empty negated list is one character") << "[!]"
                                                         << "x" << true;
    QTest::newRow("backtracking") << "*a*b"
                                  << "aaab" << true;
    QTest::newRow("empty pattern empty value") << ""
                                               << "" << true;
}

void TestData::like() {
    QFETCH(QString, pattern);
    QFETCH(QString, value);
    QFETCH(bool, match);
    QCOMPARE(likeMatch(pattern, value), std::optional<bool>(match));
    QVERIFY(!patternProblem(pattern));
    // The same answer from the connection's LIKE, over a column as a search runs it.
    Database db(":memory:", Database::Mode::Create);
    db.exec("CREATE TABLE t (v TEXT)");
    db.scalar("INSERT INTO t VALUES (?)", {value});
    QCOMPARE(db.scalar("SELECT count(*) FROM t WHERE v LIKE ?", {pattern}).toInt(), match ? 1 : 0);
}

void TestData::likeInSql() {
    Database db(":memory:", Database::Mode::Create);
    QCOMPARE(db.scalar("SELECT 'Batman' LIKE 'bat*'").toInt(), 1);
    QCOMPARE(db.scalar("SELECT 'Batman' LIKE 'bat%'").toInt(), 0);
    QCOMPARE(db.scalar("SELECT ? LIKE ?", {"O'Neil", "o'*"}).toInt(), 1);
    QCOMPARE(db.scalar("SELECT like('b[]at*', 'Batman')").toInt(), 1);
    QVERIFY(db.scalar("SELECT NULL LIKE '*'").isNull());
    QVERIFY(db.scalar("SELECT 'Batman' LIKE NULL").isNull());
}

void TestData::invalidPattern_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("says");
    QTest::addColumn<QString>("marked"); // the part of the pattern at fault
    const QString unclosed = QStringLiteral("has no \"]\"");
    QTest::newRow("unclosed list") << "[abc" << unclosed << "[abc";
    QTest::newRow("bracket at the end") << "abc[" << unclosed << "[";
    QTest::newRow("unclosed list with a star") << "a [*" << unclosed << "[*";
    QTest::newRow("unclosed negated list") << "[!" << unclosed << "[!";
    QTest::newRow("second list unclosed") << "[a]b[c" << unclosed << "[c";
    QTest::newRow("character counted beyond the BMP") << "\U0001F600[a"
                                                      << "character 2"
                                                      << "[a";
    QTest::newRow("reversed range") << "[z-a]"
                                    << "\"z-a\" runs backwards. Write it as \"a-z\""
                                    << "z-a";
    QTest::newRow("reversed negated range") << "[!z-a]"
                                            << "runs backwards"
                                            << "z-a";
    QTest::newRow("reversed range after others") << "x[abd-c]*"
                                                 << "\"d-c\" runs backwards"
                                                 << "d-c";
    QTest::newRow("reversed in either case") << "[Z-a]"
                                             << "runs backwards"
                                             << "Z-a";
}

void TestData::invalidPattern() {
    QFETCH(QString, pattern);
    QFETCH(QString, says);
    QFETCH(QString, marked);
    QVERIFY(!likeMatch(pattern, pattern));
    const std::optional<PatternProblem> problem = patternProblem(pattern);
    QVERIFY(problem);
    QVERIFY2(problem->message.contains(says), qPrintable(problem->message));
    QVERIFY(problem->message.contains(QStringLiteral("\"%1\"").arg(pattern)));
    QCOMPARE(pattern.mid(problem->start, problem->length), marked);
    // The engine fails the statement, on any value, rather than answer "no match".
    Database db(":memory:", Database::Mode::Create);
    db.exec("CREATE TABLE t (v TEXT); INSERT INTO t VALUES (NULL), ('abc'), ('[abc');");
    for (const char* sql :
         {"SELECT count(*) FROM t WHERE v LIKE ?", "SELECT NULL LIKE ?", "SELECT like(?, 'x')"}) {
        try {
            db.scalar(sql, {pattern});
            QFAIL(sql);
        } catch (const DbError& e) {
            QVERIFY2(e.message().contains(says), qPrintable(e.message()));
        }
    }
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
    QTest::newRow("half a cent away from zero") << QVariant(0.125) << "$0.13";
    QTest::newRow("less than a cent below zero") << QVariant(-0.001) << "($0.00)";
    QTest::newRow("below a ten-thousandth is nothing") << QVariant(-0.00001) << "$0.00";
    QTest::newRow("largest whole amount")
        << QVariant(Q_INT64_C(922337203685477)) << "$922,337,203,685,477.00";
    QTest::newRow("largest whole amount, negative")
        << QVariant(Q_INT64_C(-922337203685477)) << "($922,337,203,685,477.00)";
    QTest::newRow("the limit, exactly")
        << QVariant("922337203685477.5807") << "$922,337,203,685,477.58";
    QTest::newRow("the negative limit, exactly")
        << QVariant("-922337203685477.5808") << "($922,337,203,685,477.58)";
    QTest::newRow("near the limit as a double") << QVariant(9.2e14) << "$920,000,000,000,000.00";
    QTest::newRow("beyond the limit, from another program")
        << QVariant(1e20) << "$100,000,000,000,000,000,000.00";
    QTest::newRow("fifteen digits") << QVariant(99999999999.9999) << "$100,000,000,000.00";
    QTest::newRow("a double's noise") << QVariant(10.00 * 0.7) << "$7.00";
}

void TestData::money() {
    QFETCH(QVariant, value);
    QFETCH(QString, shown);
    QCOMPARE(formatMoney(value), shown);
}

void TestData::generalNumber_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("whole") << QVariant(12) << "12";
    QTest::newRow("fraction") << QVariant(-2.5) << "-2.5";
    QTest::newRow("zero") << QVariant(0.0) << "0";
    QTest::newRow("no value") << QVariant() << "";
    QTest::newRow("a double's noise") << QVariant(0.1 + 0.2) << "0.3";
    QTest::newRow("fifteen digits written out")
        << QVariant(Q_INT64_C(999999999999999)) << "999999999999999";
    QTest::newRow("1E+15") << QVariant(1e15) << "1E+15";
    QTest::newRow("-1E+15") << QVariant(-1e15) << "-1E+15";
    QTest::newRow("1E+15 as an integer") << QVariant(Q_INT64_C(1000000000000000)) << "1E+15";
    QTest::newRow("rounds up to 1E+15") << QVariant(999999999999999.9) << "1E+15";
    QTest::newRow("fifteen significant digits")
        << QVariant(1.23456789012346e17) << "1.23456789012346E+17";
    QTest::newRow("integer to fifteen significant digits")
        << QVariant(Q_INT64_C(123456789012345678)) << "1.23456789012346E+17";
    QTest::newRow("tiny") << QVariant(1.25e-20) << "1.25E-20";
    QTest::newRow("0.00001") << QVariant(0.00001) << "0.00001";
    QTest::newRow("0.0000001") << QVariant(0.0000001) << "0.0000001";
    QTest::newRow("fifteen places") << QVariant(1e-15) << "0.000000000000001";
    QTest::newRow("sixteen places") << QVariant(1e-16) << "1E-16";
    QTest::newRow("a third") << QVariant(1.0 / 3) << "0.333333333333333";
    QTest::newRow("more than fifteen places")
        << QVariant(0.0123456789012346) << "1.23456789012346E-2";
    QTest::newRow("exact text of a sum") << QVariant("123456789012.3456") << "123456789012.346";
    QTest::newRow("not a number") << QVariant("abc") << "abc";
}

void TestData::generalNumber() {
    QFETCH(QVariant, value);
    QFETCH(QString, shown);
    QCOMPARE(formatGeneralNumber(value), shown);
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
    QVERIFY(!parseAmount("ten dollars").ok());
    QVERIFY(!parseAmount("1,23").ok());
    QVERIFY(!parseNumber("1st").ok());
    QCOMPARE(parseNumber("0.5").value.toDouble(), 0.5);
}

// Amounts and dates as a desktop of each region shows them, and what its collector types.
void TestData::regionalFormats_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("money");      // 1234.5
    QTest::addColumn<QString>("negative");   // -1234567.891
    QTest::addColumn<QString>("edited");     // 1234.5 in its box
    QTest::addColumn<QString>("shortDate");  // 24 December 2025
    QTest::addColumn<QString>("mediumDate"); // 1 March 1994
    QTest::addColumn<QString>("typedAmount");
    QTest::addColumn<QString>("typedDate");  // 5 March 1994
    QTest::addColumn<QString>("monthAlone"); // June 1994
    QTest::newRow("en_US") << "en_US"
                           << "$1,234.50"
                           << "($1,234,567.89)"
                           << "1234.50"
                           << "24-Dec-25"
                           << "01-Mar-94"
                           << "$1,234.56"
                           << "3/5/94"
                           << "Jun 1994";
    QTest::newRow("de_DE") << "de_DE"
                           << "1.234,50\u00a0€"
                           << "(1.234.567,89\u00a0€)"
                           << "1234,50"
                           << "24-Dez-25"
                           << "01-März-94"
                           << "1.234,56 €"
                           << "05/03/94"
                           << "Juni 1994";
    QTest::newRow("fr_FR") << "fr_FR"
                           << "1\u202f234,50\u00a0€"
                           << "(1\u202f234\u202f567,89\u00a0€)"
                           << "1234,50"
                           << "24-déc-25"
                           << "01-mars-94"
                           << "1 234,56 €"
                           << "5/3/1994"
                           << "juin 1994";
    QTest::newRow("es_ES") << "es_ES"
                           << "1.234,50\u00a0€"
                           << "(1.234.567,89\u00a0€)"
                           << "1234,50"
                           << "24-dic-25"
                           << "01-mar-94"
                           << "1234,56"
                           << "5/3/94"
                           << "junio 1994";
    QTest::newRow("it_IT") << "it_IT"
                           << "1.234,50\u00a0€"
                           << "(1.234.567,89\u00a0€)"
                           << "1234,50"
                           << "24-dic-25"
                           << "01-mar-94"
                           << "€ 1.234,56"
                           << "05/03/1994"
                           << "giu 1994";
}

void TestData::regionalFormats() {
    QFETCH(QString, locale);
    QFETCH(QString, money);
    QFETCH(QString, negative);
    QFETCH(QString, edited);
    QFETCH(QString, shortDate);
    QFETCH(QString, mediumDate);
    QFETCH(QString, typedAmount);
    QFETCH(QString, typedDate);
    QFETCH(QString, monthAlone);
    const test::Region region(locale);
    QCOMPARE(formatMoney(1234.5), money);
    QCOMPARE(formatMoney(-1234567.891), negative);
    QCOMPARE(formatAmountForEditing(1234.5), edited);
    QCOMPARE(formatShortDate(QDate(2025, 12, 24)), shortDate);
    QCOMPARE(formatMediumDate(QDate(1994, 3, 1)), mediumDate);
    // What the region shows and edits reads back as the same value.
    QCOMPARE(parseAmount(money).value.toDouble(), 1234.5);
    QCOMPARE(parseAmount(negative).value.toDouble(), -1234567.89);
    QCOMPARE(parseAmount(edited).value.toDouble(), 1234.5);
    QCOMPARE(pulpora::parseDate(formatDateForEditing(QDate(1994, 3, 5))), QDate(1994, 3, 5));
    QCOMPARE(pulpora::parseDate(shortDate), QDate(2025, 12, 24));
    // The collector's own forms, and the point that every region reads as a decimal one.
    QCOMPARE(parseAmount(typedAmount).value.toDouble(), 1234.56);
    QCOMPARE(parseAmount("12.5").value.toDouble(), 12.5);
    QCOMPARE(pulpora::parseDate(typedDate), QDate(1994, 3, 5));
    QCOMPARE(pulpora::parseDate("19-Jun-94"), QDate(1994, 6, 19));
    const std::optional<WrittenDate> month = readWrittenDate(monthAlone);
    QVERIFY(month);
    QCOMPARE(month->date, QDate(1994, 6, 1));
    QCOMPARE(month->precision, DatePrecision::Month);
}

void TestData::typedAmount_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept"); // the amount as it is edited again; empty if refused
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("refusal");
    const QString tooLarge = QStringLiteral("is too large an amount");
    const QString tooLong = QStringLiteral("has more digits than an amount keeps");
    QTest::newRow("half to even, down") << "0.12345"
                                        << "0.1234"
                                        << "$0.12"
                                        << "";
    QTest::newRow("half to even, up") << "0.12365"
                                      << "0.1236"
                                      << "$0.12"
                                      << "";
    QTest::newRow("half after an odd digit") << "0.12355"
                                             << "0.1236"
                                             << "$0.12"
                                             << "";
    QTest::newRow("more than half") << "0.123451"
                                    << "0.1235"
                                    << "$0.12"
                                    << "";
    QTest::newRow("less than half") << "0.12364999"
                                    << "0.1236"
                                    << "$0.12"
                                    << "";
    QTest::newRow("half, negative") << "-0.12345"
                                    << "-0.1234"
                                    << "($0.12)"
                                    << "";
    QTest::newRow("carried to a whole amount") << "9.99995"
                                               << "10.00"
                                               << "$10.00"
                                               << "";
    QTest::newRow("in parentheses") << "($1,234.56785)"
                                    << "-1234.5678"
                                    << "($1,234.57)"
                                    << "";
    QTest::newRow("largest whole amount") << "$922,337,203,685,477"
                                          << "922337203685477.00"
                                          << "$922,337,203,685,477.00"
                                          << "";
    QTest::newRow("largest whole amount, negative") << "-922337203685477.00"
                                                    << "-922337203685477.00"
                                                    << "($922,337,203,685,477.00)"
                                                    << "";
    QTest::newRow("fifteen digits") << "99999999999.9999"
                                    << "99999999999.9999"
                                    << "$100,000,000,000.00"
                                    << "";
    QTest::newRow("rounded into fifteen digits") << "12345678901.23455"
                                                 << "12345678901.2346"
                                                 << "$12,345,678,901.23"
                                                 << "";
    QTest::newRow("one past the limit") << "922337203685478"
                                        << ""
                                        << "" << tooLarge;
    QTest::newRow("the limit, rounded past it") << "922337203685477.58075"
                                                << ""
                                                << "" << tooLarge;
    QTest::newRow("far past the limit") << "100000000000000000000000"
                                        << ""
                                        << "" << tooLarge;
    QTest::newRow("the limit itself") << "922337203685477.5807"
                                      << ""
                                      << "" << tooLong;
    QTest::newRow("sixteen digits") << "123456789012.3456"
                                    << ""
                                    << "" << tooLong;
}

void TestData::typedAmount() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, shown);
    QFETCH(QString, refusal);
    const Parsed parsed = parseForColumn(ColumnKind::Money, typed);
    if (!refusal.isEmpty()) {
        QVERIFY(!parsed.value.isValid());
        QVERIFY2(parsed.error.contains(refusal), qPrintable(parsed.error));
        QVERIFY(parsed.error.contains(typed));
        return;
    }
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    QCOMPARE(formatAmountForEditing(parsed.value), kept);
    QCOMPARE(formatMoney(parsed.value), shown);
    // What is kept reads back as itself.
    QCOMPARE(parseForColumn(ColumnKind::Money, kept).value, parsed.value);
}

// Amounts written to the file come back exact, and the saved orders sort them exactly,
// the largest and the smallest steps included.
void TestData::amountsKeptAndSorted() {
    test::ProgramDir dir;
    Database db = dir.open();
    const QStringList typed = {
        "922337203685477",  "0.0001",  "-922337203685477", "99999999999.9999",
        "99999999999.9998", "-0.0001", "922337203685476",  "0",
        "12345.6789"};
    const QStringList ids = test::rows(db, "SELECT ID FROM COMICS ORDER BY ID");
    QVERIFY(ids.size() >= typed.size());
    db.exec("UPDATE COMICS SET \"Cover Price\" = NULL");
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const Parsed parsed = parseForColumn(ColumnKind::Money, typed[i]);
        QVERIFY2(parsed.ok(), qPrintable(parsed.error));
        db.scalar("UPDATE COMICS SET \"Cover Price\" = ? WHERE ID = ?",
                  {toStorage(ColumnKind::Money, parsed.value), ids[i]});
    }
    QStringList sorted;
    Statement view = db.prepare("SELECT \"Cover Price\" FROM ByCoverPrice WHERE \"Cover Price\" "
                                "IS NOT NULL");
    while (view.step())
        sorted << formatAmountForEditing(view.value(0));
    QCOMPARE(sorted, QStringList({"-922337203685477.00", "-0.0001", "0.00", "0.0001", "12345.6789",
                                  "99999999999.9998", "99999999999.9999", "922337203685476.00",
                                  "922337203685477.00"}));
    // The sum of a report, exact to the ten-thousandth beyond what a double holds.
    const qint64 sum = *amountUnits(QVariant("99999999999.9999")) + *amountUnits(12345.6789);
    QCOMPARE(displayText(ColumnKind::Money, amountFromUnits(sum)), "$100,000,012,345.68");
    QCOMPARE(formatAmountForEditing(amountFromUnits(sum)), "100000012345.6788");
    // An older collection's amount at the limit comes in as the nearest one kept.
    const qint64 limit = std::numeric_limits<qint64>::max();
    QCOMPARE(formatAmountForEditing(amountFromUnits(keepableUnits(limit))), "922337203685477.00");
    QCOMPARE(formatAmountForEditing(amountFromUnits(keepableUnits(-sum))), "-100000012345.678");
}

void TestData::amountsAsKept_data() {
    QTest::addColumn<qint64>("units");
    QTest::addColumn<QVariant>("kept");
    QTest::newRow("whole") << qint64(50000) << QVariant(qint64(5));
    QTest::newRow("decimals") << qint64(12345) << QVariant(1.2345);
    QTest::newRow("the least, below zero") << qint64(-1) << QVariant(-0.0001);
    QTest::newRow("fifteen digits") << qint64(999999999999999) << QVariant(99999999999.9999);
    QTest::newRow("sixteen digits")
        << qint64(1234567890123457) << QVariant(QStringLiteral("123456789012.3457"));
    QTest::newRow("fifteen digits, more units than a double holds exactly")
        << qint64(123456789012345000) << QVariant(12345678901234.5);
    QTest::newRow("sixteen digits, more units than a double holds exactly")
        << qint64(90071992547409930) << QVariant(QStringLiteral("9007199254740.993"));
}

// The file keeps an integer, a double or, beyond fifteen digits, the exact text.
void TestData::amountsAsKept() {
    QFETCH(qint64, units);
    QFETCH(QVariant, kept);
    const QVariant value = amountFromUnits(units);
    QCOMPARE(value.metaType(), kept.metaType());
    QCOMPARE(value, kept);
}

void TestData::issueLabel_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QVariant>("issue");
    QTest::addColumn<QVariant>("volume");
    QTest::addColumn<QString>("variant");
    const QVariant none;
    QTest::newRow("plain") << "259" << QVariant(259LL) << none << "";
    QTest::newRow("decimal") << "7.1" << QVariant(7.1) << none << "";
    QTest::newRow("Four Color") << "FC 259" << QVariant(259LL) << none << "";
    QTest::newRow("bracketed run count") << "FC #907(#1)" << QVariant(907LL) << none << "";
    QTest::newRow("named with hash") << "Annual #3" << QVariant(3LL) << none << "";
    QTest::newRow("half") << "1/2" << QVariant(0.5) << none << "";
    QTest::newRow("cover letter") << "1B" << QVariant(1LL) << none << "B";
    QTest::newRow("cover letter lower") << "12 c" << QVariant(12LL) << none << "C";
    QTest::newRow("volume and issue") << "V1#2" << QVariant(2LL) << QVariant(1LL) << "";
    QTest::newRow("volume spelled") << "Vol. 3 #14" << QVariant(14LL) << QVariant(3LL) << "";
    QTest::newRow("hash") << "#94" << QVariant(94LL) << none << "";
    QTest::newRow("spaced") << "  # 94 " << QVariant(94LL) << none << "";
    QTest::newRow("range") << "1-4" << QVariant(1LL) << none << "";
    QTest::newRow("no number") << "NN" << none << none << "";
    QTest::newRow("year annual") << "1971 Annual" << none << none << "";
    QTest::newRow("half by zero") << "1/0" << none << none << "";
    QTest::newRow("empty") << "" << none << none << "";
}

void TestData::issueLabel() {
    QFETCH(QString, label);
    QFETCH(QVariant, issue);
    QFETCH(QVariant, volume);
    QFETCH(QString, variant);
    const PrintedIssue read = readIssueLabel(label);
    QCOMPARE(read.issue, issue);
    QCOMPARE(read.volume, volume);
    QCOMPARE(read.variant, variant);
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
    const auto byTitle = [](const char* first) {
        return QStringList{first, "Comic", "Issue", "ID"};
    };
    QTest::newRow("ByComic") << "ByComic"
                             << QStringList{"Comic",   "Volume",   "Issue", "Issue Label",
                                            "Variant", "Printing", "ID"};
    QTest::newRow("ByPublisher") << "ByPublisher" << byTitle("Publisher");
    QTest::newRow("BySeries") << "BySeries"
                              << QStringList{"Series Title", "Part", "Comic", "Issue", "ID"};
    QTest::newRow("ByDate") << "ByDate" << byTitle("Date");
    QTest::newRow("ByInker") << "ByInker" << byTitle("Inker");
    QTest::newRow("ByPenciler") << "ByPenciler" << byTitle("Penciler");
    QTest::newRow("ByWriter") << "ByWriter" << byTitle("Story");
    QTest::newRow("ByCondition") << "ByCondition" << byTitle("Condition");
    QTest::newRow("ByCoverPrice") << "ByCoverPrice" << byTitle("Cover Price");
    QTest::newRow("ByMintValue") << "ByMintValue" << byTitle("Mint Value");
    QTest::newRow("ByCurrentValue") << "ByCurrentValue" << byTitle("Current Value");
    QTest::newRow("ByPurchasePrice") << "ByPurchasePrice" << byTitle("Purchase Price");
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
    QCOMPARE(shape.columnCount(), 34);
    QCOMPARE(qsizetype(comicColumns().size()), 34);
    // The table of columns is the schema's, name and declared type, in the file's order.
    const QStringList declared =
        test::rows(db, "SELECT name, type FROM pragma_table_info('COMICS')");
    for (int i = 0; i < 34; ++i) {
        const ColumnInfo& column = comicColumns()[size_t(i)];
        QCOMPARE(shape.columnName(i), QString::fromLatin1(column.name));
        QCOMPARE(declared[i], QStringLiteral("%1|%2").arg(column.name, column.sqlType));
    }
    QVERIFY(db.scalar("SELECT count(*) FROM COMICS").toInt() >= 40);
    QCOMPARE(test::rows(db, "SELECT Character, AKA FROM AliasQ").first(),
             QStringLiteral("Batman|Bruce Wayne"));
    QCOMPARE(db.scalar("SELECT count(*) FROM COMICS WHERE Comic = 'SPAWN'").toInt(), 2);
}

void TestData::sameStoredValue_data() {
    QTest::addColumn<QVariant>("a");
    QTest::addColumn<QVariant>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("null and nothing")
        << QVariant() << QVariant(QMetaType::fromType<qint64>()) << true;
    QTest::newRow("null and zero") << QVariant() << QVariant(qint64(0)) << false;
    QTest::newRow("null and empty text") << QVariant() << QVariant(QString("")) << false;
    QTest::newRow("integer and real of one value") << QVariant(qint64(3)) << QVariant(3.0) << true;
    QTest::newRow("int and 64-bit integer") << QVariant(3) << QVariant(qint64(3)) << true;
    QTest::newRow("integers a double cannot tell apart")
        << QVariant(qint64(9007199254740992)) << QVariant(qint64(9007199254740993)) << false;
    QTest::newRow("reals") << QVariant(2.5) << QVariant(2.5) << true;
    QTest::newRow("number and its text") << QVariant(qint64(3)) << QVariant(QString("3")) << false;
    QTest::newRow("letter case") << QVariant(QString("Spawn")) << QVariant(QString("SPAWN"))
                                 << false;
    QTest::newRow("text and bytes") << QVariant(QString("x")) << QVariant(QByteArray("x")) << false;
}

void TestData::sameStoredValue() {
    QFETCH(QVariant, a);
    QFETCH(QVariant, b);
    QFETCH(bool, same);
    QCOMPARE(pulpora::sameStoredValue(a, b), same);
    QCOMPARE(pulpora::sameStoredValue(b, a), same);
}

void TestData::neverOverwrites() {
    test::ProgramDir dir(false);
    const QByteArray before = test::fileBytes(dir.database());
    QVERIFY(!createCollection(dir.database(), true));
    QCOMPARE(test::fileBytes(dir.database()), before);
}

QTEST_GUILESS_MAIN(TestData)
void TestData::readOnlyToAnOrdinaryUser_data() {
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<int>("access");
    QTest::newRow("writable") << 0777 << 0666 << int(WriteAccess::Writable);
    QTest::newRow("file read-only") << 0777 << 0444 << int(WriteAccess::FileReadOnly);
    QTest::newRow("folder read-only") << 0555 << 0666 << int(WriteAccess::FolderReadOnly);
}

// The permission bits refuse an ordinary user with EACCES, not EPERM as an immutable file does.
void TestData::readOnlyToAnOrdinaryUser() {
    QFETCH(int, folderMode);
    QFETCH(int, fileMode);
    QFETCH(int, access);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("collections"));
    const QString file = folder + QStringLiteral("/Comic Collection.mdb");
    QVERIFY(QDir().mkdir(folder));
    test::writeFile(file, "comics");
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
    QVERIFY(::chmod(QFile::encodeName(file).constData(), mode_t(fileMode)) == 0);
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)) == 0);
    const int seen = test::asOrdinaryUser(
        [&] { return QFileInfo::exists(file) ? int(writeAccess(file)) : 254; });
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    if (seen == -1 || seen == 254)
        QSKIP("no ordinary user can reach the test's folder");
    QCOMPARE(seen, access);
}

#include "test_data.moc"
