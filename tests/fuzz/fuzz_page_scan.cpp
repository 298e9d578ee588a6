// A repair reads a damaged collection file page by page: whatever its bytes, the reader
// must find what rows it can without reading outside the file or failing otherwise.
#include "data/engine/PageScan.h"
#include "data/engine/Sqlite.h"

#include <QTemporaryFile>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QTemporaryFile file;
    if (!file.open() ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        return 0;
    file.flush();
    using pulpora::TableShape;
    TableShape comics;
    comics.name = QStringLiteral("COMICS");
    comics.rootPage = 2;
    comics.columns = 3;
    comics.rowidColumn = 0;
    comics.counter = 1000;
    TableShape sequence;
    sequence.name = QStringLiteral("sqlite_sequence");
    sequence.rootPage = 3;
    sequence.columns = 2;
    sequence.user = false;
    try {
        const pulpora::PageFile pages(file.fileName());
        const QList<pulpora::TableSalvage> salvage =
            pulpora::planSalvage(pages, {comics, sequence}, {4});
        qint64 rows = 0;
        for (const pulpora::TableSalvage::Leaf& leaf : salvage[0].leaves)
            pulpora::readLeaf(pages, leaf.page, [&](qint64, const QList<pulpora::Field>& fields) {
                if (fields.size() > comics.columns)
                    __builtin_trap(); // a row wider than its table was taken for it
                ++rows;
            });
        if (rows < salvage[0].rows)
            __builtin_trap(); // the plan promised rows the leaves do not hold
    } catch (const pulpora::DbError&) {
    }
    return 0;
}
