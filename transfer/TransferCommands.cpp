#include "transfer/TransferCommands.h"

#include "data/collection/Collection.h"
#include "data/collection/Columns.h"
#include "data/collection/WantList.h"
#include "data/engine/Sqlite.h"
#include "data/transfer/CsvExport.h"
#include "data/transfer/XlsxExport.h"
#include "transfer/ImportFrm.h"
#include "transfer/ImportSummaryFrm.h"
#include "widgets/FileChooser.h"
#include "widgets/Messages.h"
#include "widgets/TaskProgress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <functional>

namespace pulpora {

namespace {
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Transfer)
};

// Where an export went: "12 comics written to "Comics.csv"."
void sayWritten(QWidget* parent, const QString& title, const QString& path, const QString& what) {
    showMessage(parent, QMessageBox::Information, title,
                Tr::tr("%1 written to \"%2\".").arg(what, QDir::toNativeSeparators(path)));
}

QString chooseCsv(QWidget* parent, FileRequest::Kind kind, const QString& title,
                  const QString& suggested = {}) {
    return chooseFile(parent, {kind, title, suggested, csvFileFilter()});
}

// The file of the comics' export, whose name's suffix says what it is written as; a name
// with no suffix of the formats' takes that of the filter it was chosen under.
QString chooseExport(QWidget* parent) {
    const QString csv = Tr::tr("CSV files (*.csv *.txt *.tsv)");
    const QString xlsx = Tr::tr("Excel Workbook (*.xlsx)");
    QString filter;
    const QString path = chooseFile(
        parent, {FileRequest::Save, Tr::tr("Export Comics"), Tr::tr("Comics.csv"),
                 QStringList{csv, xlsx, Tr::tr("All files (*)")}.join(QLatin1String(";;")), false,
                 &filter});
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (path.isEmpty() || QStringList{QStringLiteral("csv"), QStringLiteral("txt"),
                                      QStringLiteral("tsv"), QStringLiteral("xlsx")}
                              .contains(suffix))
        return path;
    if (filter == xlsx)
        return path + QLatin1String(".xlsx");
    return filter == csv ? path + QLatin1String(".csv") : path;
}
} // namespace

std::optional<ImportSummary> importComicsFromFile(QWidget* parent, const Collection& collection) {
    const QString path = chooseCsv(parent, FileRequest::Open, Tr::tr("Import Comics"));
    if (path.isEmpty())
        return std::nullopt;
    try {
        ImportFrm window(path, collection, parent);
        if (window.exec() != QDialog::Accepted)
            return std::nullopt;
        ImportSummaryFrm summary(window.summary(), parent);
        summary.exec();
        return window.takeSummary();
    } catch (const CsvError& e) {
        showError(parent, e.message());
        return std::nullopt;
    }
}

bool exportComicsToFile(QWidget* parent, const Database& db, const QString& source,
                        const QVariantList& params) {
    const QString path = chooseExport(parent);
    if (path.isEmpty())
        return false;
    try {
        // A large collection takes seconds: the count shows, and Cancel writes no file. The
        // export reads on a connection of its own, on the worker's thread.
        const qint64 written = runWithProgress(
            parent,
            {Tr::tr("Export Comics"),
             Tr::tr("Writing the comics to \"%1\"...").arg(QDir::toNativeSeparators(path))},
            [collection = db.path(), source, params, path](TaskControl& control) {
                return exportComicsByName(
                    Database(collection, Database::Mode::ReadOnly), source, params, path,
                    [&control](qint64 done) {
                        control.report(done, 0, Tr::tr("%1 comics written...").arg(done));
                        return !control.isCancelled();
                    });
            });
        if (written < 0)
            return false;
        sayWritten(parent, Tr::tr("Export Comics"), path,
                   written == 1 ? Tr::tr("1 comic") : Tr::tr("%1 comics").arg(written));
        return true;
    } catch (const CsvError& e) {
        showError(parent, e.message());
    } catch (const DbError& e) {
        showError(parent, Tr::tr("The comics could not be read from the collection \"%1\": %2")
                              .arg(QDir::toNativeSeparators(db.path()), e.message()));
    }
    return false;
}

namespace {

// A list kept in a table of its own (the aliases, the want list), as a file reads and writes it.
struct ListFile {
    QString importTitle;
    QString exportTitle;
    QString suggestedName;
    QString table;
    QString view;
    QStringList columns;
    QString skipped;  // the summary's line of rows skipped, "%1" for their count
    QString notAdded; // "%1" the collection, "%2" the reason
    QString notRead;
    std::function<QString(qint64)> written; // "12 aliases"
};

bool importListFromFile(QWidget* parent, Collection& collection, const ListFile& list) {
    const Database& db = collection.database();
    const QString path = chooseCsv(parent, FileRequest::Open, list.importTitle);
    if (path.isEmpty())
        return false;
    try {
        RowImportSummary summary = importRows(db, path, list.table, list.columns);
        if (summary.added > 0)
            collection.recordWrite(std::move(summary.undoStep));
        showMessage(parent, QMessageBox::Information, list.importTitle,
                    Tr::tr("Added: %1").arg(summary.added) + u'\n' +
                        list.skipped.arg(summary.skipped));
        return summary.added > 0;
    } catch (const CsvError& e) {
        showError(parent, e.message());
    } catch (const DbError& e) {
        showError(parent, list.notAdded.arg(QDir::toNativeSeparators(db.path()), e.message()));
    }
    return false;
}

bool exportListToFile(QWidget* parent, const Database& db, const ListFile& list) {
    const QString path = chooseCsv(parent, FileRequest::Save, list.exportTitle, list.suggestedName);
    if (path.isEmpty())
        return false;
    try {
        const qint64 written = exportRows(db, list.view, list.columns, path);
        sayWritten(parent, list.exportTitle, path, list.written(written));
        return true;
    } catch (const CsvError& e) {
        showError(parent, e.message());
    } catch (const DbError& e) {
        showError(parent, list.notRead.arg(QDir::toNativeSeparators(db.path()), e.message()));
    }
    return false;
}

ListFile aliasFile() {
    return {Tr::tr("Import Aliases"),
            Tr::tr("Export Aliases"),
            Tr::tr("Aliases.csv"),
            QLatin1String(AliasTable),
            QLatin1String(AliasQ),
            {QStringLiteral("Character"), QStringLiteral("AKA")},
            Tr::tr("Skipped, already in the list or with no character: %1"),
            Tr::tr("The aliases could not be added to the collection \"%1\": %2"
                   "\n\nThe list is as it was."),
            Tr::tr("The aliases could not be read from the collection \"%1\": %2"),
            [](qint64 n) { return n == 1 ? Tr::tr("1 alias") : Tr::tr("%1 aliases").arg(n); }};
}

ListFile wantListFile() {
    return {Tr::tr("Import Want List"),
            Tr::tr("Export Want List"),
            Tr::tr("Want List.csv"),
            QLatin1String(WantTable),
            QLatin1String(WantQ),
            wantColumns(),
            Tr::tr("Skipped, already in the list or with no title: %1"),
            Tr::tr("The want list could not be added to the collection \"%1\": %2"
                   "\n\nThe list is as it was."),
            Tr::tr("The want list could not be read from the collection \"%1\": %2"),
            [](qint64 n) { return n == 1 ? Tr::tr("1 entry") : Tr::tr("%1 entries").arg(n); }};
}

} // namespace

bool importAliasesFromFile(QWidget* parent, Collection& collection) {
    return importListFromFile(parent, collection, aliasFile());
}

bool exportAliasesToFile(QWidget* parent, const Database& db) {
    return exportListToFile(parent, db, aliasFile());
}

bool importWantListFromFile(QWidget* parent, Collection& collection) {
    return importListFromFile(parent, collection, wantListFile());
}

bool exportWantListToFile(QWidget* parent, const Database& db) {
    return exportListToFile(parent, db, wantListFile());
}

} // namespace pulpora
