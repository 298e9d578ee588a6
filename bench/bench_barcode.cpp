// Reading a comic's barcode from a 3000 x 4000 phone photo of its cover: with its add-on,
// without one (the add-on is looked for first), and from a cover with none at all.
#include "bench/Collection.h"
#include "data/scan/BarcodeImage.h"
#include "tests/BarcodePicture.h"

#include <QImage>

#include <benchmark/benchmark.h>

using namespace pulpora;

namespace {

const QSize PhotoSize(3000, 4000);

QImage photo(const QString& addOn, bool withBarcode = true) {
    const QImage sticker =
        withBarcode ? test::barcodeSticker(QStringLiteral("759606202003"), addOn, 7) : QImage();
    // Held a little askew and a little out of focus; turning keeps the photo's size close.
    return test::coverPhoto(sticker, PhotoSize, 2.5, 1, 2).copy(QRect(QPoint(0, 0), PhotoSize));
}

void read(benchmark::State& state, const QImage& image, bool found) {
    for (auto _ : state) {
        const auto barcode = readBarcodeImage(image);
        if (barcode.has_value() != found)
            state.SkipWithError("the barcode was not read as expected");
        benchmark::DoNotOptimize(barcode);
    }
}

void BM_PhotoWithAddOn(benchmark::State& state) {
    read(state, photo(QStringLiteral("00211")), true);
}
BENCHMARK(BM_PhotoWithAddOn)->Unit(benchmark::kMillisecond);

void BM_PhotoMainCodeAlone(benchmark::State& state) {
    read(state, photo({}), true);
}
BENCHMARK(BM_PhotoMainCodeAlone)->Unit(benchmark::kMillisecond);

void BM_PhotoWithoutBarcode(benchmark::State& state) {
    read(state, photo({}, false), false);
}
BENCHMARK(BM_PhotoWithoutBarcode)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return pulpora::bench::runWindowBenchmarks(argc, argv); // the masthead's font
}
