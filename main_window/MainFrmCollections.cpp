// File > Open Collection and the collections opened lately: the main window closes on one
// collection (asking about a pending edit first) and opens on another.
#include "main_window/MainFrm.h"

#include "data/Locations.h"
#include "widgets/FileChooser.h"
#include "widgets/Ui.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace pulpora {

void MainFrm::onOpenCollection() {
    const QString path = chooseFile(this, {FileRequest::Open, tr("Open Collection"),
                                           QFileInfo(collectionPath()).absolutePath(),
                                           tr("Collections (*.mdb *.accdb);;All files (*)")});
    if (!path.isEmpty())
        openCollection(path);
}

void MainFrm::fillRecentMenu() {
    mnuFileRecent_->clear();
    const QStringList recent = recentCollections();
    for (qsizetype i = 0; i < recent.size(); ++i) {
        QAction* item = mnuFileRecent_->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(recent[i])));
        item->setObjectName(QStringLiteral("mnuFileRecent%1").arg(i + 1));
        const QString path = recent[i];
        connect(item, &QAction::triggered, this, [this, path] { openCollection(path); });
    }
    if (recent.isEmpty())
        mnuFileRecent_->addAction(tr("(none yet)"))->setEnabled(false);
}

void MainFrm::openCollection(const QString& path) {
    if (!reopen_)
        return;
    const Reopener reopen = reopen_; // this window is gone once it has closed
    const QString previous = collectionPath();
    // For a while no window of the program is open; the program must not end meanwhile.
    const ProgramKeptRunning running;
    if (close()) {
        setCollectionPath(path);
        if (reopen() == nullptr) { // it said why; the collection that was open comes back
            setCollectionPath(previous);
            if (reopen() == nullptr)
                QCoreApplication::quit();
        }
    }
}

} // namespace pulpora
