// Makes one write on a collection, as the windows do:
// write_and_stop <collection> <update|insert|delete|undo|backup|import|export|convert>,
// where undo takes back the deletion of a comic, backup copies the collection to
// "<collection>.backup", import brings in "import.csv" beside it, export writes
// "export.csv" beside it and convert converts a collection in an older format. With
// PULPORA_STOP_AT set, the process dies at that point of the write, as a power cut or a
// crash would stop it.
#include "data/collection/Collection.h"
#include "data/collection/History.h"
#include "data/collection/RecordSource.h"
#include "data/transfer/ComicImport.h"
#include "data/transfer/CsvExport.h"
#include "data/transfer/JetImport.h"
#include "data/upkeep/Backup.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <cstdio>

using namespace pulpora;

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    const QString write = QString::fromLocal8Bit(argv[2]);
    const QString note(30000, QLatin1Char('w')); // spans overflow pages
    try {
        if (write == QLatin1String("convert")) {
            const QString path = QString::fromLocal8Bit(argv[1]);
            convertJetCollection(path, keptOriginalName(path, accessFormat(path)));
            return 0;
        }
        RecordSource rs;
        rs.setDatabaseName(QString::fromLocal8Bit(argv[1]));
        requeryRecordSource(rs, QStringLiteral("ByComic"));
        rs.move(rs.recordCount() / 2);
        if (write == QLatin1String("update")) {
            rs.edit();
            rs.setValue(u"Comic", QStringLiteral("Saved While Stopping"));
            rs.setValue(u"Copies", 7);
            rs.setValue(u"Note", note);
            rs.update();
        } else if (write == QLatin1String("insert")) {
            rs.addNew();
            rs.setValue(u"Comic", QStringLiteral("Added While Stopping"));
            rs.setValue(u"Note", note);
            rs.update();
        } else if (write == QLatin1String("delete")) {
            rs.remove();
        } else if (write == QLatin1String("undo")) {
            Collection collection;
            collection.open(rs.databaseName());
            rs.setCollection(&collection);
            requeryRecordSource(rs, QStringLiteral("ByComic"));
            rs.move(rs.recordCount() / 2);
            rs.remove();
            collection.undo();
        } else if (write == QLatin1String("import")) {
            const QString csv = QFileInfo(rs.databaseName()).dir().filePath("import.csv");
            importComics(Database(rs.databaseName()), csv, defaultImportSettings(csv));
        } else if (write == QLatin1String("export")) {
            const QString csv = QFileInfo(rs.databaseName()).dir().filePath("export.csv");
            exportComics(Database(rs.databaseName()), QStringLiteral("ByComic"), {}, csv);
        } else if (write == QLatin1String("backup")) {
            backUpCollection(rs.databaseName(), rs.databaseName() + QLatin1String(".backup"));
        } else {
            return 2;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
