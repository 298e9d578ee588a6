#include "main_window/BackupCommand.h"

#include "data/collection/RecordSource.h"
#include "data/upkeep/Backup.h"
#include "widgets/FileChooser.h"
#include "widgets/Messages.h"
#include "widgets/TaskProgress.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace pulpora {

namespace {

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

BackupCommand::BackupCommand(QWidget* window, const RecordSource& records)
    : QObject(window), window_(window), records_(records) {}

void BackupCommand::backUp() {
    const QString title = tr("Back Up Collection");
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString target = chooseFile(window_, {FileRequest::Save, title,
                                          QDir(documents).filePath(defaultBackupName()),
                                          tr("Collections (*.mdb);;All files (*)")});
    if (target.isEmpty())
        return;
    if (QFileInfo(target).suffix().isEmpty())
        target += QLatin1String(".mdb");
    const QString source = records_.databaseName();
    if (QFileInfo(target).canonicalFilePath() == QFileInfo(source).canonicalFilePath()) {
        showError(window_, tr("The backup cannot replace the collection file \"%1\" itself. "
                              "Choose another name or place.")
                               .arg(shownPath(source)));
        return;
    }
    const QString checking = tr("Checking the backup \"%1\"...").arg(shownPath(target));
    bool written = false;
    try {
        // The box shows only when the copy takes a while, as it does on a large collection.
        written = runWithProgress(
            window_,
            {title, tr("Backing up the collection to \"%1\"...").arg(shownPath(target)), true,
             QStringLiteral("BackupProgress")},
            [source, target, checking](TaskControl& control) {
                return backUpCollection(source, target, [&](int copied, int total) {
                    control.report(copied, total);
                    if (copied < total || control.isCancelled())
                        return !control.isCancelled();
                    // The check of the copy follows, which takes a moment and is not stopped.
                    control.setStage(checking, false);
                    return true;
                });
            });
    } catch (const BackupError& error) {
        showError(window_, error.message());
        emit statusChanged(tr("The collection was not backed up."));
        return;
    }
    if (!written) {
        emit statusChanged(tr("The backup was cancelled; no file was written."));
        return;
    }
    showMessage(window_, QMessageBox::Information, title,
                tr("The collection was backed up to \"%1\".").arg(shownPath(target)));
    emit statusChanged(tr("Backed up to \"%1\".").arg(shownPath(target)));
}

} // namespace pulpora
