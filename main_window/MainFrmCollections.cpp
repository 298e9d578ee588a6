// File > New Collection, Open Collection and the collections opened lately: the main window
// closes on one collection (asking about a pending edit first) and opens on another.
#include "main_window/MainFrm.h"

#include "data/collection/Locations.h"
#include "data/collection/Schema.h"
#include "widgets/FileChooser.h"
#include "widgets/Messages.h"
#include "widgets/Ui.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace pulpora {

// Success is read from the result, since openCollection() returns nothing: whether it was declined
// or fell back to the previous collection, collection_.path() is then not the new path.
bool MainFrm::onNewCollection() {
    // Asked before the file is made, so that a pending edit kept leaves no file behind.
    if (!prepare_ || !confirmLeavingEdit())
        return false;
    QString path =
        chooseFile(this, {FileRequest::Save, tr("New Collection"),
                          QFileInfo(collectionPath()).absoluteDir().filePath(tr("My Comics.mdb")),
                          tr("Collections (*.mdb);;All files (*)")});
    if (path.isEmpty())
        return false;
    // Done before createCollection(), so that its check for an existing file sees the final name.
    // "Marvel" becomes "Marvel.mdb", while "My.Comics" already has the suffix "Comics" and stays
    // as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".mdb");
    const QString file = QDir::toNativeSeparators(path);
    try {
        if (!createCollection(path, false)) {
            showError(this, tr("The file \"%1\" already exists, and a new collection does not "
                               "replace it. Choose another name, or open it with File > Open "
                               "Collection.")
                                .arg(file));
            return false;
        }
    } catch (const DbError& error) {
        showError(
            this,
            tr("The collection \"%1\" could not be made.\n\n(%2)").arg(file, error.message()));
        return false;
    }
    openCollection(path);
    return collection_.path() == path;
}

void MainFrm::onOpenCollection() {
    const QString path = chooseFile(this, {FileRequest::Open, tr("Open Collection"),
                                           QFileInfo(collectionPath()).absolutePath(),
                                           tr("Collections (*.mdb *.accdb);;All files (*)")});
    if (!path.isEmpty())
        openCollection(path);
}

void MainFrm::fillRecentMenu() {
    // Clearing also deletes the actions the menu owns, and their connections with them, so
    // refilling leaves no stale entries.
    recentMenu_->clear();
    const QStringList recent = recentCollections();
    for (qsizetype i = 0; i < recent.size(); ++i) {
        // The first entry reads "&1 " and its path, so the 1 key picks it. The path goes in last,
        // so a "%1" within it is not taken for a placeholder.
        QAction* item = recentMenu_->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(recent[i])));
        item->setObjectName(QStringLiteral("mnuFileRecent%1").arg(i + 1));
        // The handler captures its own copy, because the list is gone by the time the entry is
        // clicked.
        const QString path = recent[i];
        connect(item, &QAction::triggered, this, [this, path] { openCollection(path); });
    }
    if (recent.isEmpty())
        recentMenu_->addAction(tr("(none yet)"))->setEnabled(false);
}

void MainFrm::openCollection(const QString& path) {
    // Both questions come before anything is touched, so a refusal changes nothing.
    if (!prepare_ || !confirmLeavingEdit() ||
        !historyEndsConfirmed(tr("Opening another collection")))
        return;
    // One that cannot be opened (it said why) leaves this one as it is, its history too.
    if (!prepare_(path))
        return;
    // Kept now, because takeUpCollection() points collection_ at the new file.
    const QString previous = collection_.path();
    releaseCollection();
    if (takeUpCollection(path)) {
        rememberCollection(path);
        return;
    }
    // With neither collection open the window has nothing to show, so the program ends.
    if (!takeUpCollection(previous))
        QCoreApplication::quit();
}

// Drops a pending edit without asking; callers must have settled it first.
void MainFrm::releaseCollection() {
    records().cancelUpdate();
    setEditing(false);
    collection_.close();
}

// An empty std::function throws when called, hence the test before prepare_ runs.
bool MainFrm::reopenCollection() {
    const QString path = collection_.path();
    return prepare_ && prepare_(path) && takeUpCollection(path);
}

bool MainFrm::takeUpCollection(const QString& path) {
    try {
        setCollectionPath(path);
        collection_.open(path);
        // The same source and parameters run again on the new file, which keeps the order shown.
        requeryRecordSource(records(), records().recordSource(), records().parameters());
        startCollectionCheck();
        return true;
    } catch (const DbError& error) {
        // The query may fail after the file has opened, so it is closed here rather than left half
        // taken up.
        collection_.close();
        reportFailure(
            tr("The collection \"%1\" could not be opened.").arg(QDir::toNativeSeparators(path)),
            error);
        return false;
    }
}

} // namespace pulpora
