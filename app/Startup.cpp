#include "app/Startup.h"

#include "data/collection/CollectionCheck.h"
#include "data/collection/Columns.h"
#include "data/collection/Locations.h"
#include "data/collection/Schema.h"
#include "data/engine/Sqlite.h"
#include "data/transfer/JetImport.h"
#include "data/upkeep/Maintenance.h"
#include "main_window/MainFrm.h"
#include "widgets/Messages.h"
#include "widgets/TaskProgress.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <functional>

namespace pulpora {

namespace {
// The messages of this file, translatable like the windows'.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Startup)
};
} // namespace

QString describeOpenFailure(const QString& path, const DbError& error) {
    const QString file = QDir::toNativeSeparators(path);
    QString what;
    if (!QFileInfo::exists(path))
        what = Tr::tr("The collection file \"%1\" does not exist.").arg(file);
    else if (error.isNotADatabase())
        what = Tr::tr("The file \"%1\" is not a collection database.").arg(file);
    else if (error.isCorrupt())
        what = Tr::tr("The collection file \"%1\" is damaged.").arg(file);
    else if (error.isBusy())
        what = Tr::tr("The collection file \"%1\" is locked by another program. Close "
                      "that program and start Pulpora again.")
                   .arg(file);
    else
        what = Tr::tr("The collection file \"%1\" could not be opened.").arg(file);
    return what + QStringLiteral("\n\n(%1)").arg(error.message());
}

QString describeConversion(const JetConversion& conversion, const QString& keptPath) {
    const auto quoted = [](const QStringList& names) {
        return QLatin1Char('"') + names.join(QStringLiteral("\", \"")) + QLatin1Char('"');
    };
    QStringList notes;
    if (!conversion.otherColumns.isEmpty())
        notes << Tr::tr("The COMICS table has columns that the converted collection "
                        "does not hold: %1.")
                     .arg(quoted(conversion.otherColumns));
    if (!conversion.otherTables.isEmpty())
        notes << Tr::tr("The file has tables that the converted collection does not "
                        "use: %1.")
                     .arg(quoted(conversion.otherTables));
    if (conversion.aliasTable.isEmpty())
        notes << Tr::tr("The file has no table of character aliases, so the alias "
                        "list starts empty.");
    if (notes.isEmpty())
        return {};
    return Tr::tr("The collection was converted.\n\n%1\n\nEverything is still in the "
                  "original, \"%2\".")
        .arg(notes.join(QStringLiteral("\n\n")), QDir::toNativeSeparators(keptPath));
}

namespace {

// Says why the file is not a collection; the program then ends with the file untouched.
void refuseFile(const QString& why) {
    showMessage(nullptr, QMessageBox::Critical, QStringLiteral("Pulpora"),
                why + Tr::tr("\n\nPulpora has left the file as it was."));
}

// Asks before converting a collection kept in an older Access format; false when it holds
// no collection, the collector cancels or the conversion fails, with every file as it was.
bool convertOlderCollection(const QString& path, AccessFormat format) {
    const auto failed = [](const JetImportError& error) {
        if (error.kind() == JetImportError::Kind::NotACollection)
            refuseFile(error.message());
        else
            showMessage(nullptr, QMessageBox::Critical, QStringLiteral("Pulpora"),
                        Tr::tr("The collection could not be converted.\n\n%1\n\nThe "
                               "original file is unchanged.")
                            .arg(error.message()));
        return false;
    };
    try {
        checkJetCollection(path);
    } catch (const JetImportError& error) {
        return failed(error);
    }
    const QString keptPath = keptOriginalName(path, format);
    const QString question =
        (format == AccessFormat::Ace
             ? Tr::tr("The collection \"%1\" is kept in the Access 2007 database format. "
                      "Pulpora will convert it to its own format under the same name.\n\n"
                      "The original file is kept unchanged beside it as \"%2\".")
             : Tr::tr("The collection \"%1\" is kept in the older Jet database format. "
                      "Pulpora will convert it to its own format under the same name.\n\n"
                      "The original file is kept unchanged beside it as \"%2\"."))
            .arg(QDir::toNativeSeparators(path), QFileInfo(keptPath).fileName());
    if (showMessage(nullptr, QMessageBox::Question, QStringLiteral("Pulpora"), question,
                    QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok,
                    {{QMessageBox::Ok, Tr::tr("&Convert")}}) != QMessageBox::Ok)
        return false;
    try {
        const JetConversion conversion = convertJetCollection(path, keptPath);
        if (const QString notes = describeConversion(conversion, keptPath); !notes.isEmpty())
            showMessage(nullptr, QMessageBox::Information, QStringLiteral("Pulpora"), notes);
        return true;
    } catch (const JetImportError& error) {
        return failed(error);
    }
}

// Offers to repair a collection found damaged at start-up, where the main window's own
// Repair command cannot be reached; true once it was repaired.
bool repairDamagedCollection(const QString& path, const DbError& error) {
    const QString question =
        describeOpenFailure(path, error) +
        Tr::tr("\n\nPulpora can repair it now: every comic that can still be read is "
               "kept, and if any are lost the damaged file is kept beside the "
               "repaired one.");
    if (showMessage(nullptr, QMessageBox::Warning, QStringLiteral("Pulpora"), question,
                    QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes,
                    {{QMessageBox::Yes, Tr::tr("&Repair")}}) != QMessageBox::Yes)
        return false;
    try {
        const RepairReport report = repairDatabase(path, workFileBeside(path));
        if (!report.account.isEmpty())
            showMessage(nullptr, QMessageBox::Information, QStringLiteral("Pulpora"),
                        report.account);
        return true;
    } catch (const MaintenanceError& failure) {
        showMessage(nullptr, QMessageBox::Critical, QStringLiteral("Pulpora"), failure.message());
        return false;
    }
}

// The collection to start on: none, one ready, or an empty one to import a spreadsheet into.
enum class FirstCollection { Cancelled, Ready, ForImport };

// At the first start, with no collection anywhere, one is made in the user's data folder:
// the sample comics to look around with, or none, to type or import comics into.
// Cancelled when the collector cancels or the file cannot be made, having said why.
FirstCollection makeFirstCollection(const QString& path) {
    const QString question =
        Tr::tr("Welcome to Pulpora. You have no collection yet; Pulpora will keep yours in "
               "\"%1\".\n\nStart with the sample collection, to look around, with an "
               "empty one, or with the comics of a spreadsheet?")
            .arg(QDir::toNativeSeparators(path));
    const QMessageBox::StandardButton answer =
        showMessage(nullptr, QMessageBox::Question, QStringLiteral("Pulpora"), question,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Open | QMessageBox::Cancel,
                    QMessageBox::Yes,
                    {{QMessageBox::Yes, Tr::tr("&Sample Collection")},
                     {QMessageBox::No, Tr::tr("&Empty Collection")},
                     {QMessageBox::Open, Tr::tr("&Import a Spreadsheet...")}});
    if (answer != QMessageBox::Yes && answer != QMessageBox::No && answer != QMessageBox::Open)
        return FirstCollection::Cancelled;
    const QString folder = QFileInfo(path).absolutePath();
    try {
        if (!QDir().mkpath(folder))
            throw DbError(-1, Tr::tr("the folder cannot be made"), path);
        createCollection(path, answer == QMessageBox::Yes);
        return answer == QMessageBox::Open ? FirstCollection::ForImport : FirstCollection::Ready;
    } catch (const DbError& error) {
        showMessage(nullptr, QMessageBox::Critical, QStringLiteral("Pulpora"),
                    Tr::tr("The collection \"%1\" could not be made in the folder \"%2\".\n\n"
                           "(%3)")
                        .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(folder),
                             error.message()));
        return FirstCollection::Cancelled;
    }
}

// Brings the collection to this version of the program, saying what was done to it; false
// when it cannot be upgraded, having said why. Throws DbError when it cannot be opened.
bool upgradeForOpening(const QString& path, Upgrade& done) {
    try {
        // A large collection's upgrade takes a while: its kept copy, then every index a
        // step makes again.
        const Upgrade upgrade = runWithProgress(
            nullptr,
            ProgressBox(QStringLiteral("Pulpora"), Tr::tr("Upgrading the collection..."), false,
                        QStringLiteral("upgradeProgress")),
            [path](TaskControl& control) {
                return upgradeCollection(path, schemaSteps(), &control);
            });
        if (!upgrade.keptCopy.isEmpty())
            showMessage(
                nullptr, QMessageBox::Information, QStringLiteral("Pulpora"),
                Tr::tr("The collection \"%1\" was brought up to this version of Pulpora. "
                       "The file as it was is kept beside it as \"%2\".")
                    .arg(QDir::toNativeSeparators(path), QFileInfo(upgrade.keptCopy).fileName()));
        if (!upgrade.remade.isEmpty())
            showMessage(nullptr, QMessageBox::Warning, QStringLiteral("Pulpora"),
                        remadeObjectsMessage(path, upgrade.remade));
        done = upgrade;
        return true;
    } catch (const SchemaError& failure) {
        showMessage(nullptr, QMessageBox::Critical, QStringLiteral("Pulpora"), failure.message());
        return false;
    }
}

// Runs `open` on the collection at `path`; a damaged file is offered for repair once, and
// opened again when it was repaired. False when it cannot be opened, having said why.
bool withRepairOffered(const QString& path, const std::function<bool()>& open) {
    try {
        return open();
    } catch (const DbError& error) {
        if (!error.isCorrupt()) {
            showMessage(nullptr, QMessageBox::Critical, QStringLiteral("Pulpora"),
                        describeOpenFailure(path, error));
            return false;
        }
        if (!repairDamagedCollection(path, error))
            return false;
    }
    try {
        return open();
    } catch (const DbError& error) {
        showMessage(nullptr, QMessageBox::Critical, QStringLiteral("Pulpora"),
                    describeOpenFailure(path, error));
        return false;
    }
}

} // namespace

std::optional<Upgrade> prepareCollection(const QString& path) {
    if (const AccessFormat format = accessFormat(path); format != AccessFormat::None) {
        if (!convertOlderCollection(path, format))
            return std::nullopt;
    } else if (const QString why = whyNotACollection(path); !why.isEmpty()) {
        refuseFile(why);
        return std::nullopt;
    }
    Upgrade upgrade;
    if (!withRepairOffered(path, [&] { return upgradeForOpening(path, upgrade); }))
        return std::nullopt;
    return upgrade;
}

MainFrm* loadMainFrm() {
    const QString path = collectionPath();
    const std::optional<Upgrade> upgrade = prepareCollection(path);
    if (!upgrade)
        return nullptr;
    MainFrm* window = nullptr;
    if (!withRepairOffered(path, [&] {
            window = new MainFrm(prepareCollection);
            return true;
        }))
        return nullptr;
    // Asked before it is shown: the upgrade's question may be what draws it first.
    window->rememberCollectionWhenDrawn();
    window->show();
    window->afterUpgrade(*upgrade);
    window->startCollectionCheck();
    return window;
}

MainFrm* startProgram(const QString& named) {
    if (!named.isEmpty()) {
        setCollectionPath(named);
        return loadMainFrm();
    }
    const QString path = defaultCollectionPath();
    const FirstCollection made =
        QFileInfo::exists(path) ? FirstCollection::Ready : makeFirstCollection(path);
    if (made == FirstCollection::Cancelled)
        return nullptr;
    setCollectionPath(path);
    MainFrm* window = loadMainFrm();
    // The import window opens over the main window, once that is on the screen.
    if (window != nullptr && made == FirstCollection::ForImport)
        QTimer::singleShot(0, window, [window] {
            window->findChild<QAction*>(QStringLiteral("mnuFileImport"))->trigger();
        });
    return window;
}

} // namespace pulpora
