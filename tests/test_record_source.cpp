// The dynaset: rows in the source's order, moves, edits, additions, deletions, finds,
// and writes the file refuses.
#include "data/collection/RecordModel.h"
#include "data/collection/RecordSource.h"
#include "tests/CollectionFiles.h"
#include "tests/ComicGenerator.h"
#include "tests/TestSupport.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace pulpora;

namespace {
// Every comic's row in ID order, for comparing the whole file before and after.
QStringList allComics(const test::ProgramDir& dir) {
    // Sorting by ID keeps each comic at the same index between two calls, and a comic added with a
    // higher ID lands at the end, so callers can compare the lists by position.
    return test::rows(dir.open(), "SELECT * FROM COMICS ORDER BY ID");
}

// The source is either a name the database can select from, such as ByComic, or SQL text whose
// placeholders take the params in order.
void openOn(RecordSource& rs, const test::ProgramDir& dir, const QString& source,
            const QVariantList& params = {}) {
    rs.setDatabaseName(dir.database());
    requeryRecordSource(rs, source, params);
}

// Everything a write may change: the comics, each field with its storage class, and the
// ID counter.
QStringList contents(const QString& path) {
    Database db(path, Database::Mode::ReadOnly);
    // The sequence table is where SQLite keeps the last ID given out by AUTOINCREMENT, so an
    // insert that was taken back but still moved the counter shows up as a difference.
    return test::snapshot(db, QStringLiteral("COMICS")) +
           test::rows(db, "SELECT name, seq FROM sqlite_sequence ORDER BY name");
}

} // namespace

// Each test builds its own ProgramDir, so none depends on what another wrote. A slot ending in
// _data supplies the rows for the slot of the same name, which runs once per row.
class TestRecordSource : public QObject {
    Q_OBJECT
private slots:
    void refreshInViewOrder();
    void everyRowOfEveryBlock();
    void moves();
    void addNew();
    void editChangesOneRow();
    void deleteAndEof_data();
    void deleteAndEof();
    void deleteOnlyRow();
    void findFirstInSourceOrder();
    void sqlTextUpdatable();
    void readOnlyFileRefused();
    void amountStoredExactly();
    void modelPendingNewRow();
    void writeStopped_data();
    void writeStopped();
};

void TestRecordSource::refreshInViewOrder() {
    test::ProgramDir dir;
    RecordSource rs;
    openOn(rs, dir, "ByComic");
    // ID settles ties between copies with the same title and issue; without it the expected order
    // of such rows would be undefined.
    const QStringList expected =
        test::rows(dir.open(), "SELECT ID FROM COMICS ORDER BY Comic, Issue, ID");
    // The sizes are compared first because a failed QCOMPARE leaves the function, which keeps
    // expected[i] in range in the loop below.
    QCOMPARE(rs.recordCount(), expected.size());
    for (int i = 0; i < rs.recordCount(); ++i)
        QCOMPARE(QString::number(rs.idAt(i)), expected[i]);
    QCOMPARE(rs.absolutePosition(), 0);
    QCOMPARE(rs.value(u"Comic").toString(), QStringLiteral("Absolute Batman"));
    QCOMPARE(rs.fieldCount(), 34);
    QCOMPARE(rs.baseTable(), QStringLiteral("COMICS"));
}

// Rows are read a block at a time: every row of a collection of several blocks, read
// forwards and backwards, holds exactly what the file holds.
void TestRecordSource::everyRowOfEveryBlock() {
    test::ProgramDir dir(false);
    // This makes 327 comics, five times 64 and 7 more, so the count is not a multiple of 64.
    addGeneratedComics(dir.open(), 64 * 5 + 7);
    RecordSource rs;
    openOn(rs, dir, "ByComic");
    std::vector<QVariantList> expected;
    {
        // The inner scope ends the statement and its connection before the record source is read
        // row by row; only the copied values are kept.
        Database db = dir.open();
        Statement rows = db.prepare("SELECT * FROM ByComic");
        while (rows.step()) {
            QVariantList row;
            for (int c = 0; c < rows.columnCount(); ++c)
                row << rows.value(c);
            expected.push_back(row);
        }
    }
    QCOMPARE(rs.recordCount(), static_cast<int>(expected.size()));
    QCOMPARE(rs.fieldCount(), expected.front().size());
    const auto check = [&](int row) {
        for (int field = 0; field < rs.fieldCount(); ++field) {
            const QVariant want = expected[static_cast<size_t>(row)][field];
            const QVariant got = rs.valueAt(row, field);
            // The type is compared as well because QVariant treats an integer 1 and a double 1.0
            // as equal, which would hide a value read back in another storage class.
            if (got != want || got.typeId() != want.typeId())
                QFAIL(qPrintable(QStringLiteral("row %1, %2: \"%3\" instead of \"%4\"")
                                     .arg(row)
                                     .arg(rs.fieldName(field), got.toString(), want.toString())));
        }
    };
    const int count = rs.recordCount();
    // The index runs up and then down: with 327 rows, i = 326 and i = 327 both give row 326, and i
    // = 653 gives row 0. A QFAIL inside the lambda returns only from the lambda, so the loop
    // itself has to look for a failure.
    for (int i = 0; i < 2 * count && !QTest::currentTestFailed(); ++i)
        check(i < count ? i : 2 * count - 1 - i);
}

void TestRecordSource::moves() {
    test::ProgramDir dir;
    RecordSource rs;
    openOn(rs, dir, "ByComic");
    const int last = rs.recordCount() - 1;
    // A fresh source stands on its first row, so one step back goes past the beginning. The
    // moveFirst that follows brings back a current row before stepping on.
    rs.movePrevious();
    QVERIFY(rs.isBOF());
    rs.moveFirst();
    rs.moveNext();
    QCOMPARE(rs.absolutePosition(), 1);
    rs.moveLast();
    QCOMPARE(rs.absolutePosition(), last);
    // One step past the last row is allowed: it sets EOF and leaves no current row instead of
    // staying on the last one.
    rs.moveNext();
    QVERIFY(rs.isEOF());
    QVERIFY(!rs.hasCurrent());
}

void TestRecordSource::addNew() {
    test::ProgramDir dir;
    const QStringList before = allComics(dir);
    RecordSource rs;
    openOn(rs, dir, "ByPublisher");
    const int count = rs.recordCount();
    QVERIFY(rs.value(u"Comic").isValid()); // the block that the new row joins is read
    rs.addNew();
    rs.setValue(u"Comic", "Zot!");
    rs.setValue(u"Issue", 1);
    rs.update();
    QCOMPARE(rs.recordCount(), count + 1);
    QCOMPARE(rs.absolutePosition(), count); // joins the end until the next requery
    QCOMPARE(rs.value(u"Comic").toString(), QStringLiteral("Zot!"));
    const QStringList after = allComics(dir);
    QCOMPARE(after.size(), before.size() + 1);
    // The old rows must be an unchanged prefix of the new list, which shows both that no other
    // comic was touched and that the new one took a higher ID.
    QCOMPARE(after.mid(0, before.size()), before);
}

void TestRecordSource::editChangesOneRow() {
    test::ProgramDir dir;
    QStringList expected = allComics(dir);
    RecordSource rs;
    openOn(rs, dir, "ByComic");
    rs.move(3);
    // The ID is noted before the edit so that the stored row can be looked up independently of the
    // record source.
    const qint64 id = rs.idAt(3);
    rs.edit();
    rs.setValue(u"Condition", "Fine Plus");
    rs.setValue(u"Comic", rs.value(u"Comic")); // unchanged fields are not written
    QVERIFY(rs.isModified());
    rs.update();
    const QStringList after = allComics(dir);
    Database db = dir.open();
    QCOMPARE(db.scalar("SELECT Condition FROM COMICS WHERE ID = ?", {id}).toString(),
             QStringLiteral("Fine Plus"));
    int differing = 0;
    // Both lists are in ID order, so index i is the same comic in each. Exactly one difference
    // means the edit reached its own row and no other.
    for (int i = 0; i < after.size(); ++i)
        differing += after[i] != expected[i] ? 1 : 0;
    QCOMPARE(differing, 1);
}

void TestRecordSource::deleteAndEof_data() {
    QTest::addColumn<bool>("deleteLast");
    QTest::newRow("with a successor") << false;
    QTest::newRow("the last row") << true;
}

void TestRecordSource::deleteAndEof() {
    QFETCH(bool, deleteLast);
    test::ProgramDir dir;
    RecordSource rs;
    openOn(rs, dir, "ByComic");
    // Row 2 has neighbours on both sides; the last row has only a predecessor, which is where
    // moveLast has to land.
    const int at = deleteLast ? rs.recordCount() - 1 : 2;
    const qint64 gone = rs.idAt(at);
    // The IDs are read before the deletion, while the positions still refer to the old rows. The
    // last row has no successor to ask for, so 0 stands in and is not compared.
    const qint64 successor = deleteLast ? 0 : rs.idAt(at + 1);
    const qint64 previous = rs.idAt(at - 1);
    rs.move(at);
    rs.remove();
    QVERIFY(!rs.hasCurrent()); // none is current until a move
    QCOMPARE(rs.isEOF(), deleteLast);
    if (rs.isEOF())
        rs.moveLast();
    else
        rs.moveNext();
    QCOMPARE(rs.idAt(rs.absolutePosition()), deleteLast ? previous : successor);
    QCOMPARE(dir.open().scalar("SELECT count(*) FROM COMICS WHERE ID = ?", {gone}).toInt(), 0);
}

void TestRecordSource::deleteOnlyRow() {
    test::ProgramDir dir(false);
    dir.open().exec("INSERT INTO COMICS (Comic) VALUES ('Lone')");
    RecordSource rs;
    openOn(rs, dir, "ByComic");
    // No move is needed first, since opening the source makes its first row current.
    rs.remove();
    QVERIFY(rs.isBOF() && rs.isEOF());
    // With no current row left, another deletion throws instead of doing nothing.
    QVERIFY_THROWS_EXCEPTION(DbError, rs.remove());
    rs.addNew(); // an empty collection still takes a new comic
    rs.setValue(u"Comic", "Next");
    rs.update();
    QCOMPARE(rs.recordCount(), 1);
}

void TestRecordSource::findFirstInSourceOrder() {
    test::ProgramDir dir;
    RecordSource rs;
    openOn(rs, dir, "ByDate");
    QVERIFY(rs.findFirst("Comic >= ?", {"s"}));
    // The first in date order whose title is at or after "s", not the nearest title.
    const QString expected =
        dir.open()
            .scalar("SELECT Comic FROM COMICS WHERE Comic >= 's' ORDER BY Date, Comic, Issue, ID "
                    "LIMIT 1")
            .toString();
    QCOMPARE(rs.value(u"Comic").toString(), expected);
    // This guards the test data: if the first match by date were also the nearest title, the
    // comparison above could not tell the two orders apart.
    QVERIFY(expected != QStringLiteral("Saga")); // not the alphabetically nearest
    const int here = rs.absolutePosition();
    // A find without a match returns false and leaves the position where it was.
    QVERIFY(!rs.findFirst("Comic >= ?", {"zzzz"}));
    QCOMPARE(rs.absolutePosition(), here);
}

void TestRecordSource::sqlTextUpdatable() {
    test::ProgramDir dir;
    RecordSource rs;
    // The text has a qualified column, a bound value and a closing semicolon, and its rows must
    // still be editable. LIKE ignores ASCII case, so "spawn" finds "Spawn".
    openOn(rs, dir, "SELECT * FROM COMICS WHERE COMICS.Comic LIKE ? ORDER BY Comic, Issue;",
           {"spawn"});
    QCOMPARE(rs.recordCount(), 2);
    QCOMPARE(rs.value(u"Issue").toInt(), 1);
    rs.edit();
    rs.setValue(u"Note", "Signed");
    rs.update();
    QCOMPARE(
        dir.open().scalar("SELECT Note FROM COMICS WHERE Comic = 'Spawn' AND Issue = 1").toString(),
        QStringLiteral("Signed"));
}

void TestRecordSource::readOnlyFileRefused() {
    test::ProgramDir dir;
    test::makeReadOnly(dir.database());
    // The bytes are taken after the file is made read-only, so they are the state the refused
    // write must leave.
    const QByteArray before = test::fileBytes(dir.database());
    RecordSource rs;
    openOn(rs, dir, "ByComic");
    // Starting the edit and setting a value succeed even on a read-only file; the refusal comes
    // from update().
    rs.edit();
    rs.setValue(u"Comic", "Changed");
    try {
        rs.update();
        // Reached only if update() did not throw; QFAIL then ends the test.
        QFAIL("the write was not refused");
    } catch (const DbError& e) {
        QVERIFY(e.isReadOnly());
        QVERIFY(!e.message().isEmpty());
    }
    QCOMPARE(rs.editMode(), RecordSource::EditMode::Edit); // still pending
    QCOMPARE(rs.value(u"Comic").toString(), QStringLiteral("Changed"));
    QCOMPARE(test::fileBytes(dir.database()), before);
}

void TestRecordSource::amountStoredExactly() {
    test::ProgramDir dir;
    RecordSource rs;
    openOn(rs, dir, "ByComic");
    // The model works on the same record source, so an edit made through it is written by that
    // source.
    RecordModel model(rs);
    const int field = rs.fieldIndex(u"Current Value");
    QVERIFY(model.setData(model.index(0, field), 10.00 * 0.7));
    QVERIFY(model.submit());
    // quote() shows the storage class along with the value: an integer reads 7, a real 7.0 and
    // text '7' with its quotes. The expected 7 therefore means the double was stored as a whole
    // number.
    QCOMPARE(dir.open()
                 .scalar("SELECT quote(\"Current Value\") FROM COMICS WHERE ID = ?", {rs.idAt(0)})
                 .toString(),
             QStringLiteral("7"));
    QCOMPARE(model.data(model.index(0, field)).toString(), QStringLiteral("7"));
}

void TestRecordSource::modelPendingNewRow() {
    test::ProgramDir dir;
    RecordSource rs;
    openOn(rs, dir, "AliasQ");
    RecordModel model(rs);
    model.setAllowAddNew(true);
    const int count = rs.recordCount();
    QCOMPARE(model.rowCount(), count + 1); // the empty row for adding
    // The row at index count is the empty one. Both values gather in the same pending row, and
    // submit() writes them as one new alias.
    QVERIFY(model.setData(model.index(count, rs.fieldIndex(u"Character")), "Robin"));
    QVERIFY(model.setData(model.index(count, rs.fieldIndex(u"AKA")), "Dick Grayson"));
    QVERIFY(model.submit());
    // One stored row more, plus a fresh empty row: with 10 aliases the model goes from 11 rows to
    // 12.
    QCOMPARE(model.rowCount(), count + 2);
    QCOMPARE(dir.open().scalar("SELECT AKA FROM Aliases WHERE Character = 'Robin'").toString(),
             QStringLiteral("Dick Grayson"));
    QSignalSpy refused(&model, &RecordModel::valueRefused);
    QVERIFY(!model.setData(model.index(0, 0), "x")); // the ID is never set
}

void TestRecordSource::writeStopped_data() {
    QTest::addColumn<QString>("write");
    QTest::addColumn<QString>("point");
    QTest::addColumn<bool>("written");
    // Three writes by three stopping points give nine rows. Only the point after the commit
    // expects the write to be there; for "update" the points are update.before, update.uncommitted
    // and update.committed.
    for (const char* write : {"update", "insert", "delete"}) {
        const QString name = QLatin1String(write);
        QTest::addRow("%s, before the transaction", write) << name << name + ".before" << false;
        QTest::addRow("%s, before the commit", write) << name << name + ".uncommitted" << false;
        QTest::addRow("%s, after the commit", write) << name << name + ".committed" << true;
    }
    QTest::newRow("update, ended before the commit") << "update"
                                                     << "update.uncommitted:exit" << false;
    // Undo puts back a comic just deleted: stopped, the deletion stands or is undone whole.
    QTest::newRow("undo, before the transaction") << "undo"
                                                  << "history.before" << false;
    QTest::newRow("undo, before the commit") << "undo"
                                             << "history.uncommitted" << false;
    QTest::newRow("undo, after the commit") << "undo"
                                            << "history.committed" << true;
    // An import of many comics, the sort indexes made anew: all of them or none.
    QTest::newRow("import, before the transaction") << "import"
                                                    << "import.before" << false;
    QTest::newRow("import, before the commit") << "import"
                                               << "import.uncommitted" << false;
    QTest::newRow("import, after the commit") << "import"
                                              << "import.committed" << true;
    // A backup never touches the collection, and its name holds a whole copy or nothing.
    QTest::newRow("backup, copied, unchecked") << "backup"
                                               << "backup.copied" << false;
    QTest::newRow("backup, checked, unnamed") << "backup"
                                              << "backup.checked" << false;
    QTest::newRow("backup, named") << "backup"
                                   << "backup.named" << true;
}

// Stopped at any point of a write, the collection opens, is sound, and holds what it held
// before the write or what the whole write makes of it: never a mix.
void TestRecordSource::writeStopped() {
    QFETCH(QString, write);
    QFETCH(QString, point);
    QFETCH(bool, written);
    test::ProgramDir dir;
    {
        Database db = dir.open();
        addGeneratedComics(db, 400);
        // SQLite's printf repeats the character to the given precision, so every third ID gets a
        // note of 20000 letters. That is more than a default 4096-byte page holds, so these rows
        // spill onto overflow pages and the writes deal with more than small records.
        db.exec("UPDATE COMICS SET Note = printf('%.20000c', 'n') WHERE ID % 3 = 0");
    }
    if (write == QLatin1String("import")) {
        QFile csv(dir.file(QStringLiteral("import.csv")));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("Title,Issue,Notes\n");
        // Issues cycle from 1 to 50: i = 49 gives 50 and i = 50 gives 1 again. The file is closed
        // when csv goes out of scope, so its rows are on disk before a child process runs.
        for (int i = 0; i < 3000; ++i)
            csv.write(QStringLiteral("Imported %1,%2,\"%3\"\n")
                          .arg(i)
                          .arg(i % 50 + 1)
                          .arg(QString(200, QLatin1Char('n')))
                          .toUtf8());
    }
    const QStringList original = contents(dir.database());
    if (write == QLatin1String("backup")) {
        const QString backup = dir.database() + QStringLiteral(".backup");
        QVERIFY(test::writeInChild(dir.database(), write, point));
        QCOMPARE(contents(dir.database()), original);
        // The backup's name may exist only once the copy has been made and checked; stopped
        // earlier, nothing may stand under that name.
        QCOMPARE(QFileInfo::exists(backup), written);
        if (written) {
            QCOMPARE(Database(backup).scalar("PRAGMA integrity_check").toString(),
                     QStringLiteral("ok"));
            QCOMPARE(contents(backup), original);
        }
        // A backup leaves the collection as it was, so the comparison of before and after below
        // does not apply to it.
        return;
    }
    // The state the whole write leaves, made on a copy; and the one it starts from, which
    // for an undo is where the deletion it takes back left the collection.
    const QString whole = dir.file(QStringLiteral("whole.mdb"));
    QVERIFY(QFile::copy(dir.database(), whole));
    // An empty point lets the child finish the write, which gives the complete result to compare
    // with.
    QVERIFY(test::writeInChild(whole, write, {}));
    const QStringList after = contents(whole);
    QStringList before = original;
    // Here the child deletes first and then undoes. If the undo is stopped before its commit, the
    // deletion stands, so the state to expect is the one after a finished deletion, not the
    // original.
    if (write == QLatin1String("undo")) {
        const QString deleted = dir.file(QStringLiteral("deleted.mdb"));
        QVERIFY(QFile::copy(dir.database(), deleted));
        QVERIFY(test::writeInChild(deleted, QStringLiteral("delete"), {}));
        before = contents(deleted);
    }
    // If the whole write changed nothing, the last comparison would pass wherever the child
    // stopped.
    QVERIFY(after != before);

    QVERIFY(test::writeInChild(dir.database(), write, point));
    // SQLite rolls back a transaction left unfinished when the file is next read, so the check
    // sees the collection as a later program run would. The connection is closed before contents()
    // opens its own.
    Database db(dir.database());
    QCOMPARE(db.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    db.close();
    QCOMPARE(contents(dir.database()), written ? after : before);
}

// The guiless main runs the tests with a QCoreApplication, so no display is needed. The moc
// include is required because the Q_OBJECT class is declared in a source file, not a header.
QTEST_GUILESS_MAIN(TestRecordSource)
#include "test_record_source.moc"
