#include "app/Startup.h"

#include "data/Columns.h"
#include "data/JetImport.h"
#include "data/Maintenance.h"
#include "data/ProgramDirectory.h"
#include "data/Sqlite.h"
#include "main_window/MainFrm.h"
#include "widgets/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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

// Asks before converting a collection kept in the older format; false when the collector
// cancels or the conversion fails, with every file as it was.
bool convertOlderCollection(const QString& path) {
    const QString keptPath = keptJetName(path);
    const QString question =
        Tr::tr("The collection \"%1\" is kept in the older Jet database format. "
               "Pulpora will convert it to its own format under the same name.\n\n"
               "The original file is kept unchanged beside it as \"%2\".")
            .arg(QDir::toNativeSeparators(path), QFileInfo(keptPath).fileName());
    if (showMessage(nullptr, QMessageBox::Question, QStringLiteral("Pulpora"), question,
                    QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok,
                    {{QMessageBox::Ok, QStringLiteral("&Convert")}}) != QMessageBox::Ok)
        return false;
    try {
        const JetConversion conversion = convertJetCollection(path, keptPath);
        if (const QString notes = describeConversion(conversion, keptPath); !notes.isEmpty())
            showMessage(nullptr, QMessageBox::Information, QStringLiteral("Pulpora"), notes);
        return true;
    } catch (const JetImportError& error) {
        showMessage(nullptr, QMessageBox::Critical, QStringLiteral("Pulpora"),
                    Tr::tr("The collection could not be converted.\n\n%1\n\nThe "
                           "original file is unchanged.")
                        .arg(error.message()));
        return false;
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
                    {{QMessageBox::Yes, QStringLiteral("&Repair")}}) != QMessageBox::Yes)
        return false;
    try {
        const RepairReport report =
            repairDatabase(path, programDirectory() + QLatin1String(WorkFileName));
        if (!report.account.isEmpty())
            showMessage(nullptr, QMessageBox::Information, QStringLiteral("Pulpora"),
                        report.account);
        return true;
    } catch (const MaintenanceError& failure) {
        showMessage(nullptr, QMessageBox::Critical, QStringLiteral("Pulpora"), failure.message());
        return false;
    }
}

MainFrm* openMainFrm() {
    auto* window = new MainFrm([]() -> QWidget* { return loadMainFrm(); });
    window->show();
    window->startCollectionCheck();
    return window;
}

} // namespace

MainFrm* loadMainFrm() {
    const QString path = programDirectory() + QLatin1String(DatabaseFileName);
    if (isJetDatabase(path) && !convertOlderCollection(path))
        return nullptr;
    try {
        return openMainFrm();
    } catch (const DbError& error) {
        if (!error.isCorrupt()) {
            showMessage(nullptr, QMessageBox::Critical, QStringLiteral("Pulpora"),
                        describeOpenFailure(path, error));
            return nullptr;
        }
        if (!repairDamagedCollection(path, error))
            return nullptr;
    }
    try {
        return openMainFrm();
    } catch (const DbError& error) {
        showMessage(nullptr, QMessageBox::Critical, QStringLiteral("Pulpora"),
                    describeOpenFailure(path, error));
        return nullptr;
    }
}

} // namespace pulpora
