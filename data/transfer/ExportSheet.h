#pragma once

#include "data/collection/Columns.h"
#include "data/transfer/CsvExport.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace pulpora {

class PartFile;
class PartFolder;
class Statement;

// What an export of the comics leaves to the format of its file. The rows, their order,
// the covers' folder, the progress and Cancel are the export's, whatever the format.
class ExportSheet {
public:
    virtual ~ExportSheet() = default;
    // The query's current row; `cover` is the path of its cover where the file has a
    // column of covers, empty for a comic without one.
    virtual void row(const Statement& select, QByteArrayView cover) = 0;
    // Puts the whole file in place, with the covers' folder where there is one.
    virtual void commit(PartFolder* covers) = 0;
};

// Opens the file of a format at `path` and writes its header: the columns of `kinds`, then
// the covers' column where `header` has one more.
using OpenSheet = std::function<std::unique_ptr<ExportSheet>(
    const QString& path, const QStringList& header, const QList<ColumnKind>& kinds)>;

template <typename Sheet>
std::unique_ptr<ExportSheet> openSheet(const QString& path, const QStringList& header,
                                       const QList<ColumnKind>& kinds) {
    return std::make_unique<Sheet>(path, header, kinds);
}

// exportComics in the format that `open` writes.
qint64 exportComicsAs(const Database& db, const QString& source, const QVariantList& params,
                      const QString& path, const ExportProgress& progress, const OpenSheet& open);

// The written part takes the file's name, and the covers' folder its own, both or neither.
void placeExport(PartFile& part, const QString& path, PartFolder* covers);

[[noreturn]] void cannotWrite(const QString& path, const QString& reason);

} // namespace pulpora
