// Browsing 10,000 comics that all have covers in the Cover window, checking and setting a
// cover, and what each cover adds to the collection file.
#include "bench/Collection.h"
#include "data/collection/Covers.h"
#include "data/collection/RecordSource.h"
#include "data/collection/Schema.h"
#include "data/engine/Sqlite.h"
#include "side_windows/CoverFrm.h"
#include "widgets/CoverImage.h"
#include "widgets/CoverView.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace pulpora;

namespace {

constexpr int Comics = 10000;
constexpr int Pictures = 50; // distinct images, given to the comics in turn

// A scanned cover's size and detail: a 600 x 900 JPEG of some 100 KB.
QByteArray scannedCover(int seed) {
    QImage image(600, 900, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            painter.fillRect(x, y, 3, 3,
                             QColor::fromHsv((x * 7 + y * 3 + seed * 37) % 360,
                                             (x ^ y ^ seed) % 200 + 55,
                                             (x * y + seed) % 155 + 100));
    painter.setFont(QFont(QStringLiteral("Liberation Sans"), 72, QFont::Bold));
    painter.drawText(image.rect(), Qt::AlignCenter, QString::number(seed));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

const std::vector<Cover>& covers() {
    static const std::vector<Cover> made = [] {
        std::vector<Cover> list;
        for (int i = 0; i < Pictures; ++i)
            list.push_back(coverFromBytes(scannedCover(i), QStringLiteral("generated")));
        return list;
    }();
    return made;
}

struct Growth {
    double fileBytesPerCover = 0;
    double imageBytesPerCover = 0;
    double thumbnailBytesPerCover = 0;
};
Growth growth;

// The generated collection with a cover for every comic, made once.
QString collectionWithCovers() {
    static const QString path = [] {
        const QString copy =
            bench::copyOfCollection(Comics, QStringLiteral("covers-%1.mdb").arg(Comics));
        upgradeCollection(copy);
        const qint64 before = QFileInfo(copy).size();
        double images = 0;
        double thumbnails = 0;
        {
            Database db(copy);
            Transaction transaction(db);
            Statement ids = db.prepare("SELECT ID FROM COMICS ORDER BY ID");
            for (int i = 0; ids.step(); ++i) {
                const Cover& cover = covers()[size_t(i % Pictures)];
                setCover(db, ids.int64(0), cover);
                images += cover.image.size();
                thumbnails += cover.thumbnail.size();
            }
            transaction.commit();
        }
        const double added = QFileInfo(copy).size() - before;
        growth = {added / Comics, images / Comics, thumbnails / Comics};
        return copy;
    }();
    return path;
}

// The next comic, or the first after the last.
void moveOn(RecordSource& records) {
    if (records.absolutePosition() + 1 >= records.recordCount())
        records.moveFirst();
    else
        records.moveNext();
}

// One move in the Cover window, to the moment the thumbnail is on the screen; each run
// moves through every comic.
void BM_CoverWindowMoveThumbnail(benchmark::State& state) {
    RecordSource records;
    records.setDatabaseName(collectionWithCovers());
    requeryRecordSource(records, QStringLiteral("ByComic"));
    CoverFrm window(records);
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        moveOn(records); // the window shows the thumbnail before this returns
        if (window.view()->shownId() != records.idAt(records.absolutePosition()))
            state.SkipWithError("the window did not follow");
    }
    state.counters["file_bytes_per_cover"] = growth.fileBytesPerCover;
    state.counters["image_bytes_per_cover"] = growth.imageBytesPerCover;
    state.counters["thumbnail_bytes_per_cover"] = growth.thumbnailBytesPerCover;
}

// One move, to the moment the full image has replaced the thumbnail.
void BM_CoverWindowMoveFullImage(benchmark::State& state) {
    RecordSource records;
    records.setDatabaseName(collectionWithCovers());
    requeryRecordSource(records, QStringLiteral("ByComic"));
    CoverFrm window(records);
    window.resize(360, 520);
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        moveOn(records);
        while (!window.view()->showsFullImage())
            QApplication::processEvents();
    }
}

// The same thumbnail read straight through SQLite, for comparison.
void BM_RawThumbnailRead(benchmark::State& state) {
    Database db(collectionWithCovers(), Database::Mode::ReadOnly);
    Statement read = db.prepare("SELECT Thumbnail FROM Covers WHERE ID = ?");
    qint64 id = 0;
    for (auto _ : state) {
        id = id % Comics + 1;
        read.bind(1, id);
        read.step();
        benchmark::DoNotOptimize(read.value(0));
        read.reset();
    }
}

// Checking a scanned image and making its thumbnail, then writing it in its own transaction.
void BM_CheckAndSetCover(benchmark::State& state) {
    const QString path = bench::copyOfCollection(Comics, QStringLiteral("set-covers.mdb"));
    upgradeCollection(path);
    Database db(path);
    const QByteArray image = scannedCover(7);
    qint64 id = 0;
    for (auto _ : state) {
        id = id % Comics + 1;
        setCover(db, id, coverFromBytes(image, QStringLiteral("generated")));
    }
}

} // namespace

BENCHMARK(BM_CoverWindowMoveThumbnail)->Iterations(Comics)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoverWindowMoveFullImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawThumbnailRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckAndSetCover)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return pulpora::bench::runWindowBenchmarks(argc, argv);
}
