// Covers: kept in the collection file beside their comics, checked before they are taken,
// and carried through compaction and repair byte for byte.
#include "data/collection/Covers.h"
#include "data/collection/History.h"
#include "data/collection/Locations.h"
#include "data/collection/RecordSource.h"
#include "data/collection/Schema.h"
#include "data/engine/FaultPoint.h"
#include "data/files/PartFiles.h"
#include "data/transfer/ComicImport.h"
#include "data/transfer/CsvExport.h"
#include "data/transfer/XlsxExport.h"
#include "data/upkeep/Backup.h"
#include "data/upkeep/Maintenance.h"
#include "side_windows/CoverFrm.h"
#include "side_windows/ReportEngine.h"
#include "tests/CollectionFiles.h"
#include "tests/ComicGenerator.h"
#include "tests/MainFrmFixture.h"
#include "tests/TestSupport.h"
#include "widgets/CoverImage.h"
#include "widgets/CoverView.h"
#include "widgets/DataControl.h"
#include "widgets/FileChooser.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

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

// A PNG that claims to be `width` x `height` pixels: a valid header over a little data.
QByteArray claimedPng(quint32 width, quint32 height) {
    QByteArray png = encoded(picture(16, 16), "PNG");
    QByteArray chunk("IHDR");
    for (quint32 value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            chunk.append(char((value >> shift) & 0xff));
    chunk.append(png.mid(24, 5)); // depth, colour type, compression, filter, interlace
    quint32 crc = 0xffffffff;
    for (char byte : chunk) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
    }
    crc ^= 0xffffffff;
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk.append(char((crc >> shift) & 0xff));
    return png.replace(12, chunk.size(), chunk);
}

QImage plain(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

// A JPEG with a metadata segment holding an end marker, as an embedded thumbnail has.
QByteArray withEndMarkerInMetadata(const QByteArray& jpeg) {
    const QByteArray segment("\xFF\xE1\x00\x0A"
                             "Exif\x00\x00\xFF\xD9",
                             12);
    return QByteArray(jpeg).insert(2, segment);
}

Cover someCover(int seed) {
    return coverFromBytes(encoded(picture(300, 450, seed), "JPEG"), QStringLiteral("test"));
}

QStringList covers(const QString& path) {
    Database db(path, Database::Mode::ReadOnly);
    return test::rows(db, "SELECT ID, hex(Image), Type, Width, Height, hex(Thumbnail) FROM "
                          "Covers ORDER BY ID");
}

Cover plainCover(Qt::GlobalColor colour) {
    QImage image(200, 300, QImage::Format_RGB32);
    image.fill(colour);
    return coverFromImage(image, QStringLiteral("test"));
}

// The colour in the middle of what the Cover window shows.
QColor shownColour(const CoverView* view) {
    const QImage shown = test::child<QLabel>(view, "CoverPicture")->pixmap().toImage();
    return shown.isNull() ? QColor() : shown.pixelColor(shown.width() / 2, shown.height() / 2);
}

bool near(const QColor& shown, Qt::GlobalColor expected) {
    const QColor want(expected);
    return shown.isValid() && qAbs(shown.red() - want.red()) < 24 &&
           qAbs(shown.green() - want.green()) < 24 && qAbs(shown.blue() - want.blue()) < 24;
}

// Answers the file chooser with one path while it lives.
class ChosenFile {
public:
    explicit ChosenFile(const QString& path) {
        setFileResponder([path](const FileRequest&) { return path; });
    }
    ~ChosenFile() { setFileResponder({}); }
    ChosenFile(const ChosenFile&) = delete;
    ChosenFile& operator=(const ChosenFile&) = delete;
};

// Files by their paths under a folder, with what they hold.
using Files = QMap<QString, QByteArray>;

void writeFiles(const QString& folder, const Files& files) {
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        const QString path = QDir(folder).filePath(file.key());
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        test::writeFile(path, file.value());
    }
}

Files filesUnder(const QString& folder) {
    Files files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), test::fileBytes(path));
    }
    return files;
}

// Runs `work` at each pass of a write through `point`, while it lives.
class HookAt {
public:
    HookAt(const char* point, std::function<void()> work) {
        setFaultHook([=](const char* reached) {
            if (qstrcmp(reached, point) == 0)
                work();
        });
    }
    ~HookAt() { setFaultHook({}); }
    HookAt(const HookAt&) = delete;
    HookAt& operator=(const HookAt&) = delete;
};

} // namespace

class TestCovers : public QObject {
    Q_OBJECT
private slots:
    void setReplaceRemove();
    void deletedWithItsComic();
    void undoBringsBothBack();
    void olderCollectionGainsCovers();
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void refusesWhatIsNoRegularFile_data();
    void refusesWhatIsNoRegularFile();
    void keptByCompaction();
    void keptByRepair();
    void keptByBackup();
    void exportedAndImportedByPath();
    void workbookTakesTheCoversAlong();
    void failedExportKeepsWhatWasThere_data();
    void failedExportKeepsWhatWasThere();
    void stoppedExportKeepsAFolderWhole_data();
    void stoppedExportKeepsAFolderWhole();
    void exportRemovesOnlyItsLeftFolders();
    void coverWindowFollowsMoves();
    void setInEditModeWrittenOnSave();
    void pastedAndRefused();
    void refusedCoverWriteKeepsTheEdit();
    void coverIsPartOfTheStep_data();
    void coverIsPartOfTheStep();
    void coversSurviveUndoAcrossImportAndDelete();
    void reportPrintsThumbnails();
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
    data.remove();
    Database other = dir.open(); // the trigger needs no pragma of the deleting connection
    QVERIFY(!hasCover(other, 1));
    QVERIFY(hasCover(other, 2));
    other.exec("DELETE FROM COMICS WHERE ID = 2");
    QCOMPARE(other.scalar("SELECT count(*) FROM Covers").toInt(), 0);
}

// Undoing a deletion brings the comic back with its cover; redoing it takes both again.
void TestCovers::undoBringsBothBack() {
    test::ProgramDir dir;
    setCover(dir.open(), 1, someCover(1));
    const QStringList before = covers(dir.database());
    const QStringList comics = test::rows(dir.open(), "SELECT * FROM COMICS ORDER BY ID");
    RecordSource data;
    data.setCollection(&dir.collection());
    requeryRecordSource(data, QStringLiteral("SELECT * FROM COMICS ORDER BY ID"));
    data.remove();
    QVERIFY(covers(dir.database()).isEmpty());

    const Database db = dir.open();
    QCOMPARE(dir.collection().undo(), History::Outcome::Done);
    QCOMPARE(covers(dir.database()), before);
    QCOMPARE(test::rows(db, "SELECT * FROM COMICS ORDER BY ID"), comics);
    QCOMPARE(dir.collection().redo(), History::Outcome::Done);
    QVERIFY(covers(dir.database()).isEmpty());
    QCOMPARE(db.scalar("SELECT count(*) FROM COMICS WHERE ID = 1").toInt(), 0);

    // A cover given to the comic's ID meanwhile is not overwritten: the undo is refused whole.
    db.exec("INSERT INTO Covers (ID, Image, Type, Width, Height, Thumbnail) "
            "VALUES (1, x'00', 'image/png', 1, 1, x'00')");
    const QStringList meanwhile = covers(dir.database());
    QCOMPARE(dir.collection().undo(), History::Outcome::Conflict);
    QCOMPARE(covers(dir.database()), meanwhile);
    QCOMPARE(db.scalar("SELECT count(*) FROM COMICS WHERE ID = 1").toInt(), 0);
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
    const Upgrade upgrade = upgradeCollection(path, schemaSteps().mid(0, 2));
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
    // Over the 128 MB Qt decodes by default, within the 60 million pixels a cover may have.
    QTest::newRow("6000 × 6000 JPEG") << encoded(plain(6000, 6000), "JPEG") << "image/jpeg"
                                      << QSize(6000, 6000) << QSize(160, 160);
    QTest::newRow("6000 × 6000 PNG")
        << encoded(plain(6000, 6000), "PNG") << "image/png" << QSize(6000, 6000) << QSize(160, 160);
    QTest::newRow("JPEG with bytes after its end")
        << encoded(picture(300, 450), "JPEG") + QByteArray(100, '\x55') << "image/jpeg"
        << QSize(300, 450) << QSize(107, 160);
    QTest::newRow("JPEG with an end marker in its metadata")
        << withEndMarkerInMetadata(encoded(picture(300, 450), "JPEG")) << "image/jpeg"
        << QSize(300, 450) << QSize(107, 160);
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
    const QByteArray jpeg = encoded(picture(300, 450), "JPEG");
    QTest::newRow("text file named .jpg")
        << "notes.jpg" << QByteArray("Batman #1, near mint\n") << "is not a JPEG, PNG or WebP";
    QTest::newRow("BMP") << "scan.bmp" << encoded(picture(20, 20), "BMP")
                         << "is not a JPEG, PNG or WebP";
    QTest::newRow("empty file") << "empty.png" << QByteArray() << "is not a JPEG, PNG or WebP";
    QTest::newRow("truncated PNG")
        << "cut.png" << png.left(png.size() / 2) << "is a PNG image that cannot be decoded";
    // Qt decodes these, greying what is missing, and only its log says so.
    QTest::newRow("JPEG cut in half")
        << "cut.jpg" << jpeg.left(jpeg.size() / 2) << "is a JPEG image that is cut short";
    QTest::newRow("JPEG without its end marker")
        << "cut.jpg" << jpeg.chopped(2) << "is a JPEG image that is cut short";
    QTest::newRow("JPEG cut short, an end marker in its metadata")
        << "cut.jpg" << withEndMarkerInMetadata(jpeg).chopped(jpeg.size() / 3)
        << "is a JPEG image that is cut short";
    QTest::newRow("PNG header only")
        << "header.png" << png.left(8) << "is a PNG image that cannot be decoded";
    QTest::newRow("too many pixels") << "vast.png" << claimedPng(10000, 8000)
                                     << "is 10000 × 8000 pixels; a cover may have at most 60";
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

// A cover that is a pipe with no writer would hang the import, /dev/zero would fill the
// memory: neither is opened, and the comic comes in without it.
void TestCovers::refusesWhatIsNoRegularFile_data() {
    test::specialFileRows();
}

void TestCovers::refusesWhatIsNoRegularFile() {
    QFETCH(QString, kind);
    QFETCH(QString, what);
    QTemporaryDir files;
    const QString path = test::specialFile(files.path(), kind);
    const QString said = QStringLiteral("The file \"%1\" cannot be read: %2.")
                             .arg(path, what.replace(QLatin1String("%1"), files.path()));
    try {
        coverFromFile(path);
        QFAIL("the file was read");
    } catch (const CoverError& error) {
        QCOMPARE(error.message(), said);
    }
    const QString csv = files.filePath(QStringLiteral("comics.csv"));
    test::writeFile(csv, "Title,Issue,Cover\r\nNew Gods,1," + path.toUtf8() + "\r\n");
    ImportSettings settings = defaultImportSettings(csv);
    settings.readCover = readCoverFile;
    test::ProgramDir dir(false);
    const ImportSummary summary = importComics(dir.open(), csv, settings);
    QCOMPARE(summary.added, 1);
    QCOMPARE(summary.coversSet, 0);
    QCOMPARE(summary.notes.size(), 1);
    QCOMPARE(summary.notes.first().note, QStringLiteral("no cover was set: ") + said);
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

void TestCovers::keptByBackup() {
    test::ProgramDir dir;
    for (qint64 id = 1; id <= 5; ++id)
        setCover(dir.open(), id, someCover(static_cast<int>(id)));
    const QString copy = dir.file(QStringLiteral("backup.mdb"));
    QVERIFY(backUpCollection(dir.database(), copy));
    QCOMPARE(covers(copy), covers(dir.database()));
}

// A failed export names its cause and leaves what was beside it, CSV and covers folder,
// as they were, with nothing of its own.
void TestCovers::failedExportKeepsWhatWasThere_data() {
    QTest::addColumn<Files>("before"); // also all there is after the export
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QString>("message"); // %1: the folder of the export
    const Files old{{"Comics.csv", "what was there"},
                    {"Comics covers/1.jpg", "old one"},
                    {"Comics covers/7.png", "old seven"}};
    QTest::newRow("disk full after a cover")
        << old << true
        << QStringLiteral("The cover %1/Comics covers/2.jpg could not be written (the disk is "
                          "full).");
    QTest::newRow("file cannot take its name")
        << Files{{"Comics.csv/kept.txt", "the collector's"}, {"Comics covers/1.jpg", "old one"}}
        << false << QStringLiteral("The file %1/Comics.csv cannot be written: Is a directory");
    QTest::newRow("a file has the folder's name")
        << Files{{"Comics.csv", "what was there"}, {"Comics covers", "not a folder"}} << false
        << QStringLiteral(
               "The covers cannot be written to the folder %1/Comics covers: a file has that "
               "name.");
}

void TestCovers::failedExportKeepsWhatWasThere() {
    QFETCH(Files, before);
    QFETCH(bool, fullDisk);
    QFETCH(QString, message);
    test::ProgramDir dir;
    for (qint64 id : {1, 2})
        setCover(dir.open(), id, someCover(static_cast<int>(id)));
    QTemporaryDir out;
    writeFiles(out.path(), before);
    // Action Comics (1) comes before Detective Comics (2): the disk fills after the first.
    const HookAt hook("export.cover.written", [&] {
        const QStringList work =
            QDir(out.path()).entryList({"Comics covers.pulpora-*"}, QDir::Dirs);
        QCOMPARE(work.size(), 1);
        if (fullDisk)
            QFile::link(QStringLiteral("/dev/full"), out.filePath(work.first() + "/2.jpg"));
    });
    try {
        exportComics(dir.open(), QStringLiteral("ByComic"), {}, out.filePath("Comics.csv"));
        QFAIL("the export went through");
    } catch (const CsvError& error) {
        QCOMPARE(error.message(), message.arg(out.path()));
    }
    QCOMPARE(filesUnder(out.path()), before);
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({"Comics covers", "Comics.csv"}));
}

// An export stopped at any moment leaves its covers folder whole, the old one or the new
// one, and the CSV whole; the next export puts both in place and removes what it left.
void TestCovers::stoppedExportKeepsAFolderWhole_data() {
    QTest::addColumn<QString>("point");
    QTest::addColumn<bool>("newFolder");
    QTest::newRow("one cover of two written") << "export.cover.written" << false;
    QTest::newRow("all written") << "export.written" << false;
    // The one moment the folder is ahead of the CSV, between two renames.
    QTest::newRow("folder in place") << "export.covers.placed" << true;
}

void TestCovers::stoppedExportKeepsAFolderWhole() {
    QFETCH(QString, point);
    QFETCH(bool, newFolder);
    test::ProgramDir dir;
    for (qint64 id : {1, 2})
        setCover(dir.open(), id, someCover(static_cast<int>(id)));
    writeFiles(dir.path(),
               {{"export covers/1.jpg", "old one"}, {"export covers/7.png", "old seven"}});
    const QString csv = dir.file(QStringLiteral("export.csv"));
    test::writeFile(csv, "what was there");
    const Files exported{{"1.jpg", someCover(1).image}, {"2.jpg", someCover(2).image}};
    const QString folder = dir.file(QStringLiteral("export covers"));
    const QStringList parts{QStringLiteral("export*.pulpora-*")};
    const auto entries = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden;

    QVERIFY(test::writeInChild(dir.database(), QStringLiteral("export"), point));
    const Files before{{"1.jpg", "old one"}, {"7.png", "old seven"}};
    QCOMPARE(filesUnder(folder), newFolder ? exported : before);
    QCOMPARE(test::fileBytes(csv), QByteArray("what was there"));
    QCOMPARE(QDir(dir.path()).entryList(parts, entries).size(), 2); // the work folder and file

    QCOMPARE(exportComics(dir.open(), QStringLiteral("ByComic"), {}, csv), 59);
    QCOMPARE(filesUnder(folder), exported);
    QStringList paths;
    for (const QStringList& record : readCsvRecords(csv, CsvFormat{}, 100))
        if (!record.last().isEmpty())
            paths << record.last();
    QCOMPARE(paths, QStringList({"Cover", "export covers/1.jpg", "export covers/2.jpg"}));
    QCOMPARE(QDir(dir.path()).entryList(parts, entries), QStringList());
}

// What stopped exports left is removed: the work folders of that covers folder alone that
// no export is writing, never a folder of another name nor what a link leads to.
void TestCovers::exportRemovesOnlyItsLeftFolders() {
    test::ProgramDir dir;
    setCover(dir.open(), 1, someCover(1));
    QTemporaryDir out;
    PartFolder running(out.filePath("Comics covers"));
    QVERIFY(running.open());
    const Files kept{{"Comics covers.pulpora-Ab1/1.jpg", "a collector's"},
                     {"Comics covers.pulpora-Ab12Cd.old/1.jpg", "a collector's"},
                     {"Other covers.pulpora-Qq11Ww/1.jpg", "another export's"},
                     {"Mine/1.jpg", "what the link leads to"}};
    writeFiles(out.path(), kept);
    writeFiles(out.path(), {{"Comics covers.pulpora-Zz99Yy/1.jpg", "left by a stopped one"}});
    QVERIFY(QFile::link(out.filePath("Mine"), out.filePath("Comics covers.pulpora-Ln12Ln")));

    exportComics(dir.open(), QStringLiteral("ByComic"), {}, out.filePath("Comics.csv"));
    QStringList expected{"Comics covers",
                         "Comics covers.pulpora-Ab1",
                         "Comics covers.pulpora-Ab12Cd.old",
                         "Comics covers.pulpora-Ln12Ln",
                         "Comics.csv",
                         "Mine",
                         "Other covers.pulpora-Qq11Ww",
                         QFileInfo(running.path()).fileName()};
    expected.sort();
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
             expected);
    Files after = filesUnder(out.path());
    after.remove("Comics.csv");
    after.remove("Comics covers/1.jpg");
    QCOMPARE(after, kept);
}

// Exported beside the CSV with their paths in a column, covers come back with an import
// into an empty collection byte for byte; a path to no image is noted, the comic kept.
// As the CSV export does: the covers in a folder beside the file, their paths in a last column.
void TestCovers::workbookTakesTheCoversAlong() {
    test::ProgramDir dir;
    for (qint64 id : {1, 2})
        setCover(dir.open(), id, someCover(static_cast<int>(id)));
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("Comics.xlsx"));
    QCOMPARE(exportComicsAsXlsx(dir.open(), QStringLiteral("ByComic"), {}, path), 59);
    QCOMPARE(filesUnder(out.filePath(QStringLiteral("Comics covers"))),
             (Files{{"1.jpg", someCover(1).image}, {"2.jpg", someCover(2).image}}));
    const QString sheet = QString::fromUtf8(test::zipEntry(path, "xl/worksheets/sheet1.xml"));
    QStringList paths;
    const QRegularExpression cell(QStringLiteral("<c r=\"AI\\d+\"[^>]*><is><t>([^<]*)</t>"));
    for (const QRegularExpressionMatch& m : cell.globalMatch(sheet))
        paths << m.captured(1);
    QCOMPARE(paths, QStringList({"Cover", "Comics covers/1.jpg", "Comics covers/2.jpg"}));
}

void TestCovers::exportedAndImportedByPath() {
    test::ProgramDir dir;
    for (qint64 id : {1, 4, 9})
        setCover(dir.open(), id, someCover(static_cast<int>(id)));
    QTemporaryDir out;
    const QString csv = out.filePath(QStringLiteral("Comics.csv"));
    exportComics(dir.open(), QStringLiteral("ByComic"), {}, csv);
    QVERIFY(QFileInfo::exists(out.filePath(QStringLiteral("Comics covers/4.jpg"))));

    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readLine().trimmed().endsWith(",Cover"));
    file.close();
    QVERIFY(file.open(QIODevice::Append));
    // Its ID and title, every other column empty, and the cover.
    file.write("999,Nowhere Man" + QByteArray(33, ',') + "Comics covers/missing.png\n");
    file.close();

    const QString other = out.filePath(QStringLiteral("Other.mdb"));
    createCollection(other, false);
    ImportSettings settings = defaultImportSettings(csv);
    settings.readCover = readCoverFile;
    settings.undoable = true;
    const ImportSummary summary = importComics(Database(other), csv, settings);
    QCOMPARE(summary.coversSet, 3);
    QCOMPARE(summary.notes.size(), 1);
    QVERIFY2(summary.notes.first().note.contains("missing.png"),
             qPrintable(summary.notes.first().note));
    QCOMPARE(covers(other), covers(dir.database()));
    QCOMPARE(
        Database(other).scalar("SELECT count(*) FROM COMICS WHERE Comic = 'Nowhere Man'").toInt(),
        1);

    // The import is one step: its comics go with their covers, and come back with them.
    const Database db(other);
    History history;
    history.record(summary.undoStep);
    QCOMPARE(history.undo(db), History::Outcome::Done);
    QVERIFY(covers(other).isEmpty());
    QCOMPARE(db.scalar("SELECT count(*) FROM COMICS").toInt(), 0);
    QCOMPARE(history.redo(db), History::Outcome::Done);
    QCOMPARE(covers(other), covers(dir.database()));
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

void TestCovers::coverWindowFollowsMoves() {
    test::MainFrmFixture f;
    RecordSource& records = f.window->records();
    {
        Database db = f.dir.open();
        setCover(db, records.idAt(0), plainCover(Qt::red));
        setCover(db, records.idAt(1), plainCover(Qt::blue));
    }
    QVERIFY(f.window->findChild<CoverFrm*>() == nullptr);
    QTest::keyClick(f.window, Qt::Key_K, Qt::ControlModifier);
    auto* window = f.window->findChild<CoverFrm*>(QStringLiteral("CoverFrm"));
    QVERIFY(window != nullptr);
    QVERIFY(window->isVisible());
    CoverView* cover = window->view();
    QCOMPARE(cover->shownId(), records.idAt(0));
    QCOMPARE(window->windowTitle(), "Cover: " + records.value(u"Comic").toString() + " " +
                                        records.value(u"Issue").toString());
    QTRY_VERIFY(cover->showsFullImage());
    QVERIFY(near(shownColour(cover), Qt::red));

    // The thumbnail at once, the full image as soon as the window is idle.
    records.moveNext();
    QCOMPARE(cover->shownId(), records.idAt(1));
    QVERIFY(!cover->showsFullImage());
    QVERIFY(near(shownColour(cover), Qt::blue));
    QTRY_VERIFY(cover->showsFullImage());
    QVERIFY(near(shownColour(cover), Qt::blue));
    QVERIFY(test::child<QLabel>(cover, "CoverInfo")->text().contains("200 × 300"));
    QCOMPARE(window->windowTitle(), "Cover: " + records.value(u"Comic").toString() + " " +
                                        records.value(u"Issue").toString());

    records.moveNext();
    QCOMPARE(cover->shownId(), records.idAt(2));
    QCOMPARE(test::child<QLabel>(cover, "CoverPicture")->text(), QStringLiteral("No cover"));
    QVERIFY(test::child<QLabel>(cover, "CoverPicture")->pixmap().isNull());
    records.moveFirst();
    QVERIFY(near(shownColour(cover), Qt::red));

    // Told which comic to show, as beside a grid, until it follows again.
    cover->showComic(records.idAt(1));
    QVERIFY(near(shownColour(cover), Qt::blue));
    records.moveNext();
    records.moveNext();
    QCOMPARE(cover->shownId(), records.idAt(1));
    cover->followCurrent();
    QCOMPARE(cover->shownId(), records.idAt(2));

    // Its size is the one it was last given.
    window->resize(420, 610);
    window->close();
    CoverFrm another(records);
    QCOMPARE(another.size(), QSize(420, 610));
}

void TestCovers::setInEditModeWrittenOnSave() {
    test::MainFrmFixture f;
    const qint64 id = f.window->records().idAt(0);
    const QString path = f.dir.file(QStringLiteral("front.png"));
    const QByteArray bytes = encoded(picture(240, 360, 5), "PNG");
    test::writeFile(path, bytes);
    ChosenFile chosen(path);
    auto* setItem = f.child<QAction>("mnuRecordSetCover");
    QVERIFY(!setItem->isEnabled()); // in browse mode
    f.child<QAction>("mnuRecordShowCover")->trigger();
    CoverView* cover = f.window->findChild<CoverFrm*>(QStringLiteral("CoverFrm"))->view();

    f.click("btnEdit");
    QVERIFY(setItem->isEnabled());
    setItem->trigger();
    QVERIFY(!hasCover(f.dir.open(), id)); // not before Save
    QTRY_VERIFY(cover->showsFullImage()); // but shown as it will be
    f.click("btnSave");
    QCOMPARE(coverOf(f.dir.open(), id)->image, bytes);
    QVERIFY(f.log.messages().isEmpty());

    // Dropped onto the Cover window, which takes nothing in browse mode.
    const QString other = f.dir.file(QStringLiteral("back.jpg"));
    const QByteArray otherBytes = encoded(picture(100, 150, 6), "JPEG");
    test::writeFile(other, otherBytes);
    auto* urls = new QMimeData;
    urls->setUrls({QUrl::fromLocalFile(other)});
    QVERIFY(!cover->dropCover(urls));
    f.click("btnEdit");
    QVERIFY(cover->dropCover(urls));
    QVERIFY2(f.log.messages().isEmpty(), qPrintable(f.log.lastText()));
    f.click("btnSave");
    QCOMPARE(coverOf(f.dir.open(), id)->image, otherBytes);
    delete urls;

    // Taken off, then a change discarded with the edit.
    f.click("btnEdit");
    f.child<QAction>("mnuRecordRemoveCover")->trigger();
    QCOMPARE(test::child<QLabel>(cover, "CoverPicture")->text(), QStringLiteral("No cover"));
    f.click("btnSave");
    QVERIFY(!hasCover(f.dir.open(), id));
    f.click("btnEdit");
    setItem->trigger();
    f.log.setAnswer(QMessageBox::Discard);
    f.window->close();
    QTRY_VERIFY(f.window.isNull());
    QVERIFY(!hasCover(f.dir.open(), id));
}

void TestCovers::pastedAndRefused() {
    test::MainFrmFixture f;
    const qint64 id = f.window->records().idAt(0);
    const QImage image = picture(150, 220, 7);
    QGuiApplication::clipboard()->setImage(image);
    f.click("btnEdit");
    QTest::keyClick(f.window, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    f.click("btnSave");
    std::optional<Cover> pasted = coverOf(f.dir.open(), id);
    QVERIFY(pasted);
    QCOMPARE(pasted->type, QStringLiteral("image/png"));
    QCOMPARE(QSize(pasted->width, pasted->height), image.size());
    QVERIFY(f.log.messages().isEmpty());

    // Nothing to paste, and a file that is no image: each said, the cover kept.
    const QByteArray kept = pasted->image;
    f.click("btnEdit");
    QGuiApplication::clipboard()->setText(QStringLiteral("Batman"));
    f.child<QAction>("mnuRecordPasteCover")->trigger();
    QVERIFY2(f.log.lastText().contains("The clipboard holds no image"),
             qPrintable(f.log.lastText()));
    const QString notes = f.dir.file(QStringLiteral("notes.jpg"));
    test::writeFile(notes, "not a picture");
    {
        ChosenFile chosen(notes);
        f.child<QAction>("mnuRecordSetCover")->trigger();
    }
    QVERIFY2(f.log.lastText().contains(notes) &&
                 f.log.lastText().contains("The comic's cover was not changed"),
             qPrintable(f.log.lastText()));
    f.click("btnSave");
    QCOMPARE(coverOf(f.dir.open(), id)->image, kept);
}

void TestCovers::refusedCoverWriteKeepsTheEdit() {
    test::MainFrmFixture f;
    const qint64 id = f.window->records().idAt(0);
    const QString path = f.dir.file(QStringLiteral("front.png"));
    test::writeFile(path, encoded(picture(60, 90), "PNG"));
    ChosenFile chosen(path);
    Database other = f.dir.open();
    other.exec("CREATE TRIGGER refuse BEFORE INSERT ON Covers BEGIN "
               "SELECT RAISE(ABORT, 'no room for covers'); END");
    f.click("btnEdit");
    f.type("Note", QStringLiteral("signed"));
    f.child<QAction>("mnuRecordSetCover")->trigger();
    f.click("btnSave");
    // The comic and its cover are one write: neither is saved, and both stay pending.
    QVERIFY2(f.log.lastText().contains("The comic was not saved") &&
                 f.log.lastText().contains("no room for covers"),
             qPrintable(f.log.lastText()));
    QVERIFY(f.child<QPushButton>("btnSave")->isEnabled()); // still being edited
    QVERIFY(other.scalar("SELECT Note FROM COMICS WHERE ID = ?", {id}).toString() != "signed");
    QVERIFY(!hasCover(other, id));
    other.exec("DROP TRIGGER refuse");
    f.click("btnSave");
    QVERIFY(hasCover(other, id));
    QCOMPARE(other.scalar("SELECT Note FROM COMICS WHERE ID = ?", {id}).toString(), "signed");
    QVERIFY(!f.child<QPushButton>("btnSave")->isEnabled());
}

void TestCovers::coverIsPartOfTheStep_data() {
    QTest::addColumn<bool>("hadCover");
    QTest::addColumn<QString>("change"); // "set" or "remove"
    QTest::addColumn<bool>("withEdit");
    QTest::addColumn<QString>("undoCaption");
    QTest::newRow("set alone") << false << "set" << false << "&Undo Cover of \"Absolute Batman 1\"";
    QTest::newRow("set with an edit")
        << false << "set" << true << "&Undo Save \"Absolute Batman 1\"";
    QTest::newRow("replaced alone")
        << true << "set" << false << "&Undo Cover of \"Absolute Batman 1\"";
    QTest::newRow("replaced with an edit")
        << true << "set" << true << "&Undo Save \"Absolute Batman 1\"";
    QTest::newRow("removed alone")
        << true << "remove" << false << "&Undo Cover of \"Absolute Batman 1\"";
    QTest::newRow("removed with an edit")
        << true << "remove" << true << "&Undo Save \"Absolute Batman 1\"";
}

// A comic's fields and its cover are one step: undo and redo give back the file byte for
// byte, covers and comics alike.
void TestCovers::coverIsPartOfTheStep() {
    QFETCH(bool, hadCover);
    QFETCH(QString, change);
    QFETCH(bool, withEdit);
    QFETCH(QString, undoCaption);
    test::MainFrmFixture f;
    const qint64 id = f.window->records().idAt(0);
    if (hadCover)
        setCover(f.dir.open(), id, someCover(1));
    const QString path = f.dir.file(QStringLiteral("front.png"));
    test::writeFile(path, encoded(picture(240, 360, 5), "PNG"));
    ChosenFile chosen(path);
    const QStringList comicsBefore = f.comics();
    const QStringList coversBefore = covers(f.dir.database());

    f.click("btnEdit");
    if (withEdit)
        f.type("Note", QStringLiteral("signed"));
    f.child<QAction>(change == QLatin1String("set") ? "mnuRecordSetCover" : "mnuRecordRemoveCover")
        ->trigger();
    f.click("btnSave");
    const QStringList comicsAfter = f.comics();
    const QStringList coversAfter = covers(f.dir.database());
    QVERIFY(coversAfter != coversBefore);
    QCOMPARE(comicsAfter != comicsBefore, withEdit);
    auto* undo = f.child<QAction>("mnuEditUndo");
    QCOMPARE(undo->text(), undoCaption);

    for (int round = 0; round < 2; ++round) {
        undo->trigger();
        QCOMPARE(f.comics(), comicsBefore);
        QCOMPARE(covers(f.dir.database()), coversBefore);
        f.child<QAction>("mnuEditRedo")->trigger();
        QCOMPARE(f.comics(), comicsAfter);
        QCOMPARE(covers(f.dir.database()), coversAfter);
    }
    QVERIFY2(f.log.messages().isEmpty(), qPrintable(f.log.lastText()));
}

// A cover set in the window, an import bringing covers, and a deletion taking one along:
// three steps back and three forward leave every cover as it was at each step.
void TestCovers::coversSurviveUndoAcrossImportAndDelete() {
    test::MainFrmFixture f;
    f.log.setAnswer(QMessageBox::Yes); // the import's undo asks first
    const QString png = f.dir.file(QStringLiteral("front.png"));
    test::writeFile(png, encoded(picture(240, 360, 5), "PNG"));
    QList<QPair<QStringList, QStringList>> states{{f.comics(), covers(f.dir.database())}};
    const auto keep = [&] { states << qMakePair(f.comics(), covers(f.dir.database())); };
    {
        ChosenFile chosen(png);
        f.click("btnEdit");
        f.child<QAction>("mnuRecordSetCover")->trigger();
        f.click("btnSave");
    }
    keep();
    // The import as the window records it: one step, made in its own transaction.
    QTemporaryDir files;
    test::writeFile(files.filePath(QStringLiteral("a.jpg")), encoded(picture(90, 120, 7), "JPEG"));
    test::writeFile(files.filePath(QStringLiteral("b.png")), encoded(picture(90, 120, 8), "PNG"));
    const QString csv = files.filePath(QStringLiteral("new.csv"));
    test::writeFile(csv, "Title,Issue,Cover\r\nNew Gods,1,a.jpg\r\nMister Miracle,1,b.png\r\n");
    ImportSettings settings = defaultImportSettings(csv);
    settings.readCover = readCoverFile;
    settings.undoable = true;
    const ImportSummary summary = importComics(f.window->collection().database(), csv, settings);
    QCOMPARE(summary.coversSet, 2);
    f.window->collection().recordWrite(summary.undoStep);
    keep();
    // The comic with the window's cover goes, and its cover with it.
    f.window->records().moveFirst();
    f.click("btnDelete");
    keep();
    QCOMPARE(covers(f.dir.database()).size(), 2);

    for (int step = 3; step > 0; --step) {
        f.child<QAction>("mnuEditUndo")->trigger();
        QCOMPARE(f.comics(), states[step - 1].first);
        QCOMPARE(covers(f.dir.database()), states[step - 1].second);
    }
    for (int step = 1; step <= 3; ++step) {
        f.child<QAction>("mnuEditRedo")->trigger();
        QCOMPARE(f.comics(), states[step].first);
        QCOMPARE(covers(f.dir.database()), states[step].second);
    }
}

void TestCovers::reportPrintsThumbnails() {
    test::ProgramDir dir(false);
    {
        Database db = dir.open();
        db.exec("INSERT INTO COMICS (Comic) VALUES ('Red'), ('Plain'), ('Green')");
        setCover(db, 1, plainCover(Qt::red));
        setCover(db, 3, plainCover(Qt::green));
    }
    const QString rpt = dir.file(QStringLiteral("covers.rpt"));
    test::writeFile(rpt, R"(<report>
        <data database="Comic Collection.mdb" source="COMICS"><sort field="Comic"/></data>
        <detail height="1.5in"><field name="Comic" width="2in"/>
        <cover x="2in" width="2in" align="center"/></detail></report>)");
    ReportEngine engine;
    engine.setDataFile(0, dir.database());
    engine.setReportFileName(rpt);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.file(QStringLiteral("covers.pdf"));
    printer.setOutputFileName(pdf);
    engine.setPrinter(&printer);
    engine.setDestination(ReportEngine::Destination::Printer);
    QVERIFY2(engine.start(), qPrintable(engine.lastErrorText()));
    QCOMPARE(
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"),
                           QStringLiteral("-singlefile"), pdf, dir.file(QStringLiteral("page"))}),
        0);
    const QImage page(dir.file(QStringLiteral("page.png")));
    QVERIFY(!page.isNull());
    // Down the cover column: green, nothing for the comic without a cover, then red.
    QList<Qt::GlobalColor> seen;
    const int x = page.width() * 3 / 8.5 + 1; // the middle of the column, 3in from the left
    for (int y = 0; y < page.height(); ++y)
        for (Qt::GlobalColor colour : {Qt::red, Qt::green})
            if (near(page.pixelColor(x, y), colour) && (seen.isEmpty() || seen.last() != colour))
                seen << colour;
    QCOMPARE(seen, (QList<Qt::GlobalColor>{Qt::green, Qt::red}));

    // It prints where a comic is, and nowhere else.
    test::writeFile(rpt, R"(<report><data database="x" source="COMICS"/>
        <page-header height="1in"><cover width="1in"/></page-header></report>)");
    QVERIFY(!engine.start());
    QVERIFY2(engine.lastErrorText().contains("a <cover> belongs in <detail>"),
             qPrintable(engine.lastErrorText()));
}

QTEST_MAIN(TestCovers)
#include "test_covers.moc"
