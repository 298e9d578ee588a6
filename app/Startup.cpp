#include "app/Startup.h"

#include "app/Messages.h"
#include "app/ProgramDirectory.h"
#include "data/Columns.h"
#include "data/Sqlite.h"
#include "main_window/MainFrm.h"

#include <QDir>
#include <QFileInfo>

namespace pulpora {

QString describeOpenFailure(const QString& path, const DbError& error) {
    const QString file = QDir::toNativeSeparators(path);
    QString what;
    if (!QFileInfo::exists(path))
        what = QStringLiteral("The collection file \"%1\" does not exist.").arg(file);
    else if (error.isNotADatabase())
        what = QStringLiteral("The file \"%1\" is not a collection database.").arg(file);
    else if (error.isCorrupt())
        what = QStringLiteral("The collection file \"%1\" is damaged. Repair it with File > Repair "
                              "Database, or restore it from a backup.")
                   .arg(file);
    else if (error.isBusy())
        what = QStringLiteral("The collection file \"%1\" is locked by another program. Close "
                              "that program and start Pulpora again.")
                   .arg(file);
    else
        what = QStringLiteral("The collection file \"%1\" could not be opened.").arg(file);
    return what + QStringLiteral("\n\n(%1)").arg(error.message());
}

MainFrm* loadMainFrm() {
    const QString path = ProgramDirectory() + QLatin1String(DatabaseFileName);
    try {
        auto* window = new MainFrm;
        window->show();
        return window;
    } catch (const DbError& error) {
        showMessage(nullptr, QMessageBox::Critical, QStringLiteral("Pulpora"),
                    describeOpenFailure(path, error));
        return nullptr;
    }
}

} // namespace pulpora
