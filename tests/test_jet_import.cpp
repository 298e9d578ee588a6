// A collection kept in an older Access format (Jet or ACE): the question at start-up, the
// conversion of every field, the kept original, and the files that cannot be converted.
#include "app/Startup.h"
#include "data/collection/Columns.h"
#include "data/collection/Formats.h"
#include "data/transfer/JetImport.h"
#include "main_window/MainFrm.h"
#include "tests/TestSupport.h"
#include "widgets/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace pulpora;

namespace {

// The same comics and aliases in the two older formats.
QString legacyFixture(AccessFormat format = AccessFormat::Jet) {
    return test::fixture(format == AccessFormat::Ace
                             ? QStringLiteral("legacy/legacy-collection-ace.mdb")
                             : QStringLiteral("legacy/legacy-collection.mdb"));
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A fixture with one name in its table definitions or catalog spelt otherwise; Access keeps
// names as UTF-16, and the new name has the same length so nothing else moves.
QByteArray renamed(AccessFormat format, const QString& from, const QString& to) {
    QByteArray bytes = test::fileBytes(legacyFixture(format));
    const auto utf16 = [](const QString& s) {
        return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
    };
    const qsizetype at = bytes.indexOf(utf16(from));
    if (at < 0 || bytes.indexOf(utf16(from), at + 1) >= 0 || from.size() != to.size())
        qFatal("the fixture has no single %s", qPrintable(from));
    bytes.replace(at, to.size() * 2, utf16(to));
    return bytes;
}

// RFC 4180 records; a quoted field keeps its line breaks as they are.
QList<QStringList> readCsv(const QString& path) {
    const QString text = QString::fromUtf8(test::fileBytes(path));
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"'))
                field += text[++i];
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                field += c;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            record << std::exchange(field, {});
        } else if (c == QLatin1Char('\n')) {
            if (field.endsWith(QLatin1Char('\r')))
                field.chop(1);
            record << std::exchange(field, {});
            records << std::exchange(record, {});
        } else {
            field += c;
        }
    }
    return records;
}

// A stored value as the expected files write it: amounts to four decimals, dates as ISO
// text, empty for no value. A value of the wrong type or with drift shows as such.
QString expectedForm(ColumnKind kind, const QVariant& value) {
    if (value.isNull())
        return {};
    const bool isNumber =
        value.typeId() == QMetaType::Double || value.typeId() == QMetaType::LongLong;
    switch (kind) {
    case ColumnKind::Money:
        if (!isNumber)
            return QStringLiteral("text ") + value.toString();
        if (roundAmount(value.toDouble()) != value.toDouble())
            return QStringLiteral("drift ") + QString::number(value.toDouble(), 'g', 17);
        return QString::number(value.toDouble(), 'f', 4);
    case ColumnKind::Number:
    case ColumnKind::Id:
        return isNumber ? value.toString() : QStringLiteral("text ") + value.toString();
    case ColumnKind::Date:
    case ColumnKind::Text:
    case ColumnKind::LongText:
        break;
    }
    return value.typeId() == QMetaType::QString ? value.toString()
                                                : QStringLiteral("number ") + value.toString();
}

// Every field of every row of `table` that differs from the expected file, by ID and column.
QStringList differences(const Database& db, const char* table, const QString& expectedFile,
                        const std::function<ColumnKind(const QString&)>& kindOf) {
    const QList<QStringList> expected = readCsv(expectedFile);
    const QStringList header = expected.first();
    QStringList columns;
    for (const QString& name : header)
        columns << quoteIdentifier(name);
    Statement rows = db.prepare(QStringLiteral("SELECT %1 FROM %2 ORDER BY ID")
                                    .arg(columns.join(QLatin1Char(',')), QLatin1String(table))
                                    .toStdString());
    QStringList found;
    qsizetype row = 1;
    for (; rows.step(); ++row) {
        if (row >= expected.size()) {
            found << QStringLiteral("unexpected ID %1").arg(rows.value(0).toString());
            continue;
        }
        for (int c = 0; c < header.size(); ++c) {
            const QString got = expectedForm(kindOf(header[c]), rows.value(c));
            if (got != expected[row][c])
                found << QStringLiteral("ID %1 %2: \"%3\", expected \"%4\"")
                             .arg(expected[row][0], header[c], got, expected[row][c]);
        }
    }
    if (row != expected.size())
        found << QStringLiteral("%1 rows, expected %2").arg(row - 1).arg(expected.size() - 1);
    return found;
}

QStringList filesIn(const test::ProgramDir& dir) {
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class TestJetImport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutions(); }
    void detectsFormat_data();
    void detectsFormat();
    void convertsEveryField_data();
    void convertsEveryField();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void refused_data();
    void refused();
    void clearsWhatAStoppedConversionLeft_data();
    void clearsWhatAStoppedConversionLeft();
    void notesWhatStayedBehind();
    void describesColumnsLeftBehind();
};

void TestJetImport::detectsFormat_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<AccessFormat>("format");
    const QByteArray jet = test::fileBytes(legacyFixture(AccessFormat::Jet));
    const QByteArray ace = test::fileBytes(legacyFixture(AccessFormat::Ace));
    QTest::newRow("Jet 4") << jet << AccessFormat::Jet;
    QTest::newRow("ACE 2007") << ace << AccessFormat::Ace;
    QTest::newRow("header only") << ace.left(20) << AccessFormat::Ace;
    QTest::newRow("header cut short") << ace.left(19) << AccessFormat::None;
    QTest::newRow("other engine") << QByteArray(ace).replace(4, 15, "Standard XYZ DB")
                                  << AccessFormat::None;
    QTest::newRow("empty") << QByteArray() << AccessFormat::None;
}

void TestJetImport::detectsFormat() {
    QFETCH(QByteArray, content);
    QFETCH(AccessFormat, format);
    test::ProgramDir dir;
    writeFile(dir.database(), content);
    QCOMPARE(accessFormat(dir.database()), format);
}

void TestJetImport::convertsEveryField_data() {
    QTest::addColumn<AccessFormat>("format");
    QTest::addColumn<bool>("keptNameTaken");
    QTest::addColumn<QString>("keptName");
    QTest::addColumn<QString>("formatName");
    QTest::newRow("Jet, kept name free")
        << AccessFormat::Jet << false << "Comic Collection (Jet format).mdb"
        << "the older Jet database format";
    QTest::newRow("Jet, kept name taken")
        << AccessFormat::Jet << true << "Comic Collection (Jet format).mdb"
        << "the older Jet database format";
    QTest::newRow("ACE, kept name free")
        << AccessFormat::Ace << false << "Comic Collection (Access 2007 format).mdb"
        << "the Access 2007 database format";
    QTest::newRow("ACE, kept name taken")
        << AccessFormat::Ace << true << "Comic Collection (Access 2007 format).mdb"
        << "the Access 2007 database format";
}

void TestJetImport::convertsEveryField() {
    QFETCH(AccessFormat, format);
    QFETCH(bool, keptNameTaken);
    QFETCH(QString, keptName);
    QFETCH(QString, formatName);
    test::ProgramDir dir;
    const QByteArray original = test::fileBytes(legacyFixture(format));
    writeFile(dir.database(), original);
    const QString taken = dir.file(keptName);
    const QByteArray collectorsFile("a file of the collector's own");
    if (keptNameTaken)
        writeFile(taken, collectorsFile);
    const QString kept = keptNameTaken
                             ? dir.file(QString(keptName).replace(QLatin1String(" format)"),
                                                                  QLatin1String(" format 2)")))
                             : taken;

    test::MessageLog log;
    std::unique_ptr<MainFrm> window(loadMainFrm());
    QVERIFY(window);
    QCOMPARE(log.messages().size(), 1); // the question only: nothing was left behind
    const MessageRequest& question = log.messages().first();
    QCOMPARE(
        question.text,
        QStringLiteral("The collection \"%1\" is kept in %2. Pulpora will convert it to its "
                       "own format under the same name.\n\nThe original file is kept "
                       "unchanged beside it as \"%3\".")
            .arg(QDir::toNativeSeparators(dir.database()), formatName, QFileInfo(kept).fileName()));
    QCOMPARE(question.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(question.captions, ButtonCaptions({{QMessageBox::Ok, QStringLiteral("&Convert")}}));

    QCOMPARE(test::fileBytes(kept), original);
    if (keptNameTaken)
        QCOMPARE(test::fileBytes(taken), collectorsFile);
    QVERIFY(test::fileBytes(dir.database()).startsWith("SQLite format 3"));
    QStringList expectedFiles{QLatin1String(DatabaseFileName), QFileInfo(kept).fileName()};
    if (keptNameTaken)
        expectedFiles << QFileInfo(taken).fileName();
    expectedFiles.sort();
    QCOMPARE(filesIn(dir), expectedFiles);
    QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("Comic"))->text(),
             QStringLiteral("Absolute Batman"));

    Database db = dir.open();
    QCOMPARE(differences(db, ComicsTable,
                         test::fixture(QStringLiteral("legacy/legacy-collection.expected.csv")),
                         [](const QString& name) { return columnKind(name); }),
             QStringList());
    QCOMPARE(
        differences(db, AliasTable,
                    test::fixture(QStringLiteral("legacy/legacy-collection.aliases.expected.csv")),
                    [](const QString& name) {
                        return name == QLatin1String("ID") ? ColumnKind::Id : ColumnKind::Text;
                    }),
        QStringList());
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM COMICS WHERE \"Purchase Price\" IS NOT NULL"),
             QVariant(0));
    QCOMPARE(db.scalar("PRAGMA integrity_check"), QVariant(QStringLiteral("ok")));
}

void TestJetImport::cancelChangesNothing_data() {
    QTest::addColumn<AccessFormat>("format");
    QTest::newRow("Jet") << AccessFormat::Jet;
    QTest::newRow("ACE") << AccessFormat::Ace;
}

void TestJetImport::cancelChangesNothing() {
    QFETCH(AccessFormat, format);
    test::ProgramDir dir;
    const QByteArray original = test::fileBytes(legacyFixture(format));
    writeFile(dir.database(), original);
    const QStringList before = filesIn(dir);
    test::MessageLog log(QMessageBox::Cancel);
    QCOMPARE(loadMainFrm(), nullptr);
    QCOMPARE(log.messages().size(), 1);
    QCOMPARE(log.messages().first().icon, QMessageBox::Question);
    QCOMPARE(filesIn(dir), before);
    QCOMPARE(test::fileBytes(dir.database()), original);
}

// Each file is refused with words that name it ("%1"), asked about first only when the
// fault shows while its comics are read, and left exactly as it was.
void TestJetImport::refused_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("says");
    const QString notACollection = QStringLiteral("\n\nPulpora has left the file as it was.");
    for (const AccessFormat format : {AccessFormat::Jet, AccessFormat::Ace}) {
        const char* name = format == AccessFormat::Jet ? "Jet" : "ACE";
        QTest::addRow("%s, no COMICS table", name)
            << renamed(format, "COMICS", "COMIXS") << false
            << "The file \"%1\" is an Access database, but not a comic collection: it has no "
               "COMICS table. Its tables are \"Aliases\", \"COMIXS\"." +
                   notACollection;
        QTest::addRow("%s, a column missing", name)
            << renamed(format, "Checker", "Chequer") << false
            << "The file \"%1\" is not a comic collection Pulpora can open: its COMICS table "
               "lacks the column \"Checker\"." +
                   notACollection;
    }
    const QString damaged = QStringLiteral("The collection could not be converted.\n\nThe file "
                                           "\"%1\" is damaged: %2.\n\nThe original file is "
                                           "unchanged.");
    const QByteArray jet = test::fileBytes(legacyFixture(AccessFormat::Jet));
    const QByteArray ace = test::fileBytes(legacyFixture(AccessFormat::Ace));
    QTest::newRow("header page only")
        << jet.left(4096) << false << damaged.arg("%1", "it cannot be read as an Access database");
    QTest::newRow("cut in the catalog")
        << jet.left(40960) << false << damaged.arg("%1", "its list of tables cannot be read");
    QTest::newRow("cut inside a page")
        << jet.left(100000) << false << damaged.arg("%1", "it is cut short");
    QTest::newRow("last page missing")
        << jet.left(jet.size() - 4096) << true
        << damaged.arg("%1", "its table Aliases holds 12 rows, but only 0 can be read");
    QTest::newRow("ACE, cut inside a page")
        << ace.left(ace.size() - 100) << false << damaged.arg("%1", "it is cut short");
    QTest::newRow("ACE, header page only")
        << ace.left(4096) << false << damaged.arg("%1", "it cannot be read as an Access database");
}

void TestJetImport::refused() {
    QFETCH(QByteArray, content);
    QFETCH(bool, asked);
    QFETCH(QString, says);
    test::ProgramDir dir;
    writeFile(dir.database(), content);
    const QStringList before = filesIn(dir);
    test::MessageLog log;
    QCOMPARE(loadMainFrm(), nullptr);
    QCOMPARE(log.messages().size(), asked ? 2 : 1);
    QCOMPARE(log.messages().first().icon, asked ? QMessageBox::Question : QMessageBox::Critical);
    QCOMPARE(log.lastText(), says.arg(QDir::toNativeSeparators(dir.database())));
    QCOMPARE(filesIn(dir), before); // no half-made file, no kept copy
    QCOMPARE(test::fileBytes(dir.database()), content);
}

void TestJetImport::clearsWhatAStoppedConversionLeft_data() {
    QTest::addColumn<QString>("stopAt"); // empty: the files are made as a stopped run left them
    QTest::newRow("stopped once written") << "convert.written";
    QTest::newRow("stopped once the original had its second name") << "convert.kept";
    QTest::newRow("original copied where the file system has no links") << "";
}

// The next conversion removes the half-made file and its journal, keeps the original once
// under the name it was given, and leaves alone the collector's files of like names.
void TestJetImport::clearsWhatAStoppedConversionLeft() {
    QFETCH(QString, stopAt);
    test::ProgramDir dir;
    const QByteArray original = test::fileBytes(legacyFixture());
    writeFile(dir.database(), original);
    const QString kept = dir.file(QStringLiteral("Comic Collection (Jet format).mdb"));
    if (stopAt.isEmpty()) {
        writeFile(kept, original);
        writeFile(dir.file(QStringLiteral("Comic Collection.mdb.pulpora-Ab12Cd")), "half");
        writeFile(dir.file(QStringLiteral("Comic Collection.mdb.pulpora-Ab12Cd-journal")), "j");
    } else {
        QVERIFY(test::writeInChild(dir.database(), QStringLiteral("convert"), stopAt));
    }
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.pulpora-*")}, QDir::Files).size(),
             stopAt.isEmpty() ? 2 : 1);
    QCOMPARE(test::fileBytes(dir.database()), original);
    const QStringList collectors{QStringLiteral("Comic Collection.mdb.backup"),
                                 QStringLiteral("Comic Collection.mdb.pulpora-notes"),
                                 QStringLiteral("Comic Collection.mdb.pulpora-Ab12Cd.txt")};
    for (const QString& name : collectors)
        writeFile(dir.file(name), "the collector's own");

    test::MessageLog log;
    std::unique_ptr<MainFrm> window(loadMainFrm());
    QVERIFY(window);
    QVERIFY2(log.messages().first().text.contains(QLatin1String(
                 "kept unchanged beside it as \"Comic Collection (Jet format).mdb\"")),
             qPrintable(log.messages().first().text));
    QStringList expected = collectors;
    expected << QLatin1String(DatabaseFileName) << QFileInfo(kept).fileName();
    expected.sort();
    QCOMPARE(filesIn(dir), expected);
    QCOMPARE(test::fileBytes(kept), original);
    QVERIFY(test::fileBytes(dir.database()).startsWith("SQLite format 3"));
}

void TestJetImport::notesWhatStayedBehind() {
    // With its AKA column named otherwise, the alias table is one the collection cannot use.
    test::ProgramDir dir;
    writeFile(dir.database(), renamed(AccessFormat::Jet, "AKA", "AKX"));
    test::MessageLog log;
    std::unique_ptr<MainFrm> window(loadMainFrm());
    QVERIFY(window);
    QCOMPARE(log.messages().size(), 2);
    const MessageRequest& notes = log.messages().last();
    QCOMPARE(notes.icon, QMessageBox::Information);
    QVERIFY2(notes.text.contains(QLatin1String("tables that the converted collection does not "
                                               "use: \"Aliases\"")),
             qPrintable(notes.text));
    QVERIFY2(notes.text.contains(QLatin1String("alias list starts empty")), qPrintable(notes.text));
    QVERIFY2(notes.text.contains(QDir::toNativeSeparators(
                 dir.file(QStringLiteral("Comic Collection (Jet format).mdb")))),
             qPrintable(notes.text));
    QCOMPARE(dir.open().scalar("SELECT COUNT(*) FROM COMICS"), QVariant(60));
}

void TestJetImport::describesColumnsLeftBehind() {
    JetConversion conversion;
    conversion.aliasTable = QStringLiteral("Aliases");
    QCOMPARE(describeConversion(conversion, QStringLiteral("/c/kept.mdb")), QString());
    conversion.otherColumns = QStringList{"Signed By", "Grade Notes"};
    const QString text = describeConversion(conversion, QStringLiteral("/c/kept.mdb"));
    QVERIFY2(text.contains(QLatin1String("columns that the converted collection does not hold: "
                                         "\"Signed By\", \"Grade Notes\"")),
             qPrintable(text));
    QVERIFY(text.contains(QDir::toNativeSeparators(QStringLiteral("/c/kept.mdb"))));
}

QTEST_MAIN(TestJetImport)
#include "test_jet_import.moc"
