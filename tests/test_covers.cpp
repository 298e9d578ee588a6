// Covers: kept in the collection file beside their comics, checked before they are taken,
// and carried through compaction and repair byte for byte.
#include "data/Covers.h"
#include "data/Maintenance.h"
#include "data/RecordSource.h"
#include "data/Schema.h"
#include "tests/CollectionFiles.h"
#include "tests/ComicGenerator.h"
#include "tests/TestSupport.h"
#include "widgets/CoverImage.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace pulpora;

namespace {

// A picture with some detail, so that a thumbnail and a decoder have work to do.
QImage picture(int width, int height, int seed = 0) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor::fromHsv((seed * 47) % 360, 200, 220));
    painter.setPen(Qt::black);
    for (int y = 0; y < height; y += 16)
        painter.drawLine(0, y, width, height - y);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::number(seed));
    return image;
}

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        qFatal("cannot encode %s", format);
    return bytes;
}

Cover someCover(int seed) {
    return coverFromBytes(encoded(picture(300, 450, seed), "JPEG"), QStringLiteral("test"));
}

QStringList covers(const QString& path) {
    Database db(path, Database::Mode::ReadOnly);
    return test::rows(db, "SELECT ID, hex(Image), Type, Width, Height, hex(Thumbnail) FROM "
                          "Covers ORDER BY ID");
}

} // namespace

class TestCovers : public QObject {
    Q_OBJECT
private slots:
    void setReplaceRemove();
    void deletedWithItsComic();
    void olderCollectionGainsCovers();
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void keptByCompaction();
    void keptByRepair();
};

void TestCovers::setReplaceRemove() {
    test::ProgramDir dir;
    Database db = dir.open();
    QVERIFY(!hasCover(db, 1));
    QVERIFY(!coverOf(db, 1));
    QVERIFY(coverThumbnail(db, 1).isEmpty());

    const Cover first = someCover(1);
    setCover(db, 1, first);
    QVERIFY(hasCover(db, 1));
    QVERIFY(!hasCover(db, 2));
    const std::optional<Cover> read = coverOf(db, 1);
    QVERIFY(read);
    QCOMPARE(read->image, first.image);
    QCOMPARE(read->type, QStringLiteral("image/jpeg"));
    QCOMPARE(read->width, 300);
    QCOMPARE(read->height, 450);
    QCOMPARE(coverThumbnail(db, 1), first.thumbnail);

    const Cover second = coverFromBytes(encoded(picture(80, 120, 2), "PNG"), "test");
    setCover(db, 1, second);
    QCOMPARE(coverOf(db, 1)->image, second.image);
    QCOMPARE(coverOf(db, 1)->type, QStringLiteral("image/png"));
    QCOMPARE(db.scalar("SELECT count(*) FROM Covers").toInt(), 1);

    // Inside the caller's transaction, which a rollback undoes.
    db.exec("BEGIN");
    QVERIFY(removeCover(db, 1));
    db.exec("ROLLBACK");
    QVERIFY(hasCover(db, 1));
    QVERIFY(removeCover(db, 1));
    QVERIFY(!removeCover(db, 1));
    QVERIFY(!hasCover(db, 1));
}

void TestCovers::deletedWithItsComic() {
    test::ProgramDir dir;
    {
        Database db = dir.open();
        setCover(db, 1, someCover(1));
        setCover(db, 2, someCover(2));
    }
    RecordSource data;
    data.setDatabaseName(dir.database());
    requeryRecordSource(data, QStringLiteral("SELECT * FROM COMICS ORDER BY ID"));
    QCOMPARE(data.idAt(0), 1);
    data.Delete();
    Database other = dir.open(); // the trigger needs no pragma of the deleting connection
    QVERIFY(!hasCover(other, 1));
    QVERIFY(hasCover(other, 2));
    other.exec("DELETE FROM COMICS WHERE ID = 2");
    QCOMPARE(other.scalar("SELECT count(*) FROM Covers").toInt(), 0);
}

void TestCovers::olderCollectionGainsCovers() {
    test::ProgramDir dir(false);
    const QString path = dir.file(QStringLiteral("old.mdb"));
    {
        Database db(path, Database::Mode::Create);
        db.exec(schemaSteps().first().sql.toStdString());
        db.exec("INSERT INTO COMICS (Comic) VALUES ('Kept')");
    }
    QCOMPARE(upgradeCollection(path, schemaSteps().mid(0, 1)).to, 1);
    const Upgrade upgrade = upgradeCollection(path);
    QCOMPARE(upgrade.from, 1);
    QCOMPARE(upgrade.to, 2);
    QVERIFY(upgrade.keptCopy.isEmpty());
    Database db(path);
    setCover(db, 1, someCover(1));
    db.exec("DELETE FROM COMICS");
    QCOMPARE(db.scalar("SELECT count(*) FROM Covers").toInt(), 0);
}

void TestCovers::accepted_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("thumbnail");
    QTest::newRow("JPEG") << encoded(picture(600, 900), "JPEG") << "image/jpeg" << QSize(600, 900)
                          << QSize(107, 160);
    QTest::newRow("PNG") << encoded(picture(400, 200), "PNG") << "image/png" << QSize(400, 200)
                         << QSize(320, 160);
    QTest::newRow("WebP") << encoded(picture(320, 480), "WEBP") << "image/webp" << QSize(320, 480)
                          << QSize(107, 160);
    QTest::newRow("small image kept at its size")
        << encoded(picture(50, 70), "PNG") << "image/png" << QSize(50, 70) << QSize(50, 70);
}

void TestCovers::accepted() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, type);
    QFETCH(QSize, size);
    QFETCH(QSize, thumbnail);
    test::ProgramDir dir;
    const QString path = dir.file(QStringLiteral("cover.img")); // the name says nothing
    test::writeFile(path, bytes);
    const Cover cover = coverFromFile(path);
    QCOMPARE(cover.image, bytes);
    QCOMPARE(cover.type, type);
    QCOMPARE(QSize(cover.width, cover.height), size);
    QImage small;
    QVERIFY(small.loadFromData(cover.thumbnail));
    QCOMPARE(small.size(), thumbnail);
    QCOMPARE(decodeCover(cover.image).size(), size);
    QCOMPARE(decodeCover(cover.image, QSize(100, 100)).size(),
             size.scaled(100, 100, Qt::KeepAspectRatio).boundedTo(size));
}

void TestCovers::refused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");
    const QByteArray png = encoded(picture(300, 300), "PNG");
    QTest::newRow("text file named .jpg")
        << "notes.jpg" << QByteArray("Batman #1, near mint\n") << "is not a JPEG, PNG or WebP";
    QTest::newRow("BMP") << "scan.bmp" << encoded(picture(20, 20), "BMP")
                         << "is not a JPEG, PNG or WebP";
    QTest::newRow("empty file") << "empty.png" << QByteArray() << "is not a JPEG, PNG or WebP";
    QTest::newRow("truncated PNG")
        << "cut.png" << png.left(png.size() / 2) << "is a PNG image that cannot be decoded";
    QTest::newRow("PNG header only")
        << "header.png" << png.left(8) << "is a PNG image that cannot be decoded";
    QByteArray huge = encoded(picture(100, 100), "JPEG");
    huge.append(QByteArray(MaxCoverBytes + 1 - huge.size(), '\0'));
    QTest::newRow("over 20 MB") << "huge.jpg" << huge << "a cover may be at most 20 MB";
}

void TestCovers::refused() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    test::ProgramDir dir;
    const QString path = dir.file(name);
    test::writeFile(path, bytes);
    try {
        coverFromFile(path);
        QFAIL("the image was taken");
    } catch (const CoverError& error) {
        QVERIFY2(error.message().contains(why), qPrintable(error.message()));
        QVERIFY2(error.message().contains(QLatin1Char('"') + path + QLatin1Char('"')),
                 qPrintable(error.message()));
    }
    try {
        coverFromFile(dir.file(QStringLiteral("missing.png")));
        QFAIL("a missing file was taken");
    } catch (const CoverError& error) {
        QVERIFY2(error.message().contains("missing.png\" cannot be read"),
                 qPrintable(error.message()));
    }
}

void TestCovers::keptByCompaction() {
    test::ProgramDir dir;
    {
        Database db = dir.open();
        addGeneratedComics(db, 200);
        for (qint64 id = 1; id <= 200; id += 7)
            setCover(db, id, someCover(static_cast<int>(id)));
        db.exec("DELETE FROM COMICS WHERE ID BETWEEN 20 AND 120"); // room to compact
    }
    const QStringList before = covers(dir.database());
    QVERIFY(before.size() > 10);
    compactCollection(dir.database(), dir.file(QLatin1String(WorkFileName)));
    QCOMPARE(covers(dir.database()), before);
    Database db = dir.open(); // the trigger came along
    db.exec("DELETE FROM COMICS WHERE ID = 8");
    QVERIFY(!hasCover(db, 8));
}

void TestCovers::keptByRepair() {
    test::ProgramDir dir;
    {
        Database db = dir.open();
        addGeneratedComics(db, 2000);
        for (qint64 id = 1; id <= 2000; id += 97)
            setCover(db, id, someCover(static_cast<int>(id)));
    }
    const QStringList before = covers(dir.database());
    const test::Page page = test::middleLeafPage(dir.database(), QStringLiteral("COMICS"));
    test::damagePage(dir.database(), page.number);
    const RepairReport report = repairDatabase(dir.database(), dir.file(WorkFileName));
    QVERIFY(!report.wasSound);
    QCOMPARE(covers(dir.database()), before);
    QVERIFY2(report.account.contains(QStringLiteral("and %1 covers were kept").arg(before.size())),
             qPrintable(report.account));
    Database db = dir.open();
    QCOMPARE(db.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    db.exec("DELETE FROM COMICS WHERE ID = 1");
    QVERIFY(!hasCover(db, 1));
}

QTEST_MAIN(TestCovers)
#include "test_covers.moc"
