// Covers: set from a file, the clipboard or a drop while the comic is edited, written with
// its other changes on Save, and shown in the Cover window as the collection is browsed.
#include "main_window/MainFrm.h"

#include "data/collection/History.h"
#include "data/collection/Locations.h"
#include "data/collection/RecordSource.h"
#include "side_windows/CoverFrm.h"
#include "widgets/CoverImage.h"
#include "widgets/CoverView.h"
#include "widgets/FileChooser.h"
#include "widgets/Messages.h"
#include "widgets/Ui.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QScreen>
#include <QSettings>

namespace pulpora {

namespace {

QString notChanged() {
    return MainFrm::tr("\n\nThe comic's cover was not changed.");
}

} // namespace

void MainFrm::onSetCover() {
    if (records().editMode() == RecordSource::EditMode::None)
        return;
    FileRequest request{FileRequest::Open, tr("Set Cover"),
                        programSettings().value(setting::CoverFolder, QDir::homePath()).toString(),
                        tr("Images (*.jpg *.jpeg *.png *.webp);;All files (*)")};
    request.imagePreview = true;
    const QString path = chooseFile(this, request);
    if (path.isEmpty())
        return;
    programSettings().setValue(setting::CoverFolder, QFileInfo(path).absolutePath());
    try {
        setPendingCover(coverFromFile(path));
    } catch (const CoverError& error) {
        showError(this, error.message() + notChanged());
    }
}

void MainFrm::onPasteCover() {
    if (records().editMode() == RecordSource::EditMode::None)
        return;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    try {
        // An image's own bytes first: a copied JPEG is kept as the JPEG it is.
        for (const char* type : {"image/jpeg", "image/png", "image/webp"})
            if (data != nullptr && data->hasFormat(QLatin1String(type))) {
                setPendingCover(
                    coverFromBytes(data->data(QLatin1String(type)), tr("The clipboard's image")));
                return;
            }
        if (data != nullptr && data->hasUrls() && data->urls().first().isLocalFile()) {
            setPendingCover(coverFromFile(data->urls().first().toLocalFile()));
            return;
        }
        if (data == nullptr || !data->hasImage()) {
            showError(this, tr("The clipboard holds no image. Copy a cover picture or an image "
                               "file, then paste it again.") +
                                notChanged());
            return;
        }
        setPendingCover(
            coverFromImage(qvariant_cast<QImage>(data->imageData()), tr("The clipboard's image")));
    } catch (const CoverError& error) {
        showError(this, error.message() + notChanged());
    }
}

void MainFrm::onRemoveCover() {
    if (records().editMode() != RecordSource::EditMode::None)
        setPendingCover(std::nullopt);
}

void MainFrm::onShowCover() {
    if (coverFrm_ == nullptr) {
        coverFrm_ = new CoverFrm(records(), this);
        connect(coverFrm_->view(), &CoverView::coverDropped, this, &MainFrm::setPendingCover);
        // The cover commands work from the Cover window too, on its context menu and keys.
        coverFrm_->addActions({setCoverItem_, pasteCoverItem_, removeCoverItem_});
        coverFrm_->setContextMenuPolicy(Qt::ActionsContextMenu);
        if (coverChanged_)
            coverFrm_->view()->showPending(pendingCover_);
        // Beside the main window where the screen has room, else where the system puts it.
        const QRect frame = frameGeometry();
        const QRect screen = this->screen()->availableGeometry();
        if (frame.right() + 8 + coverFrm_->width() <= screen.right())
            coverFrm_->move(frame.right() + 8, frame.top());
        else if (frame.left() - 8 - coverFrm_->width() >= screen.left())
            coverFrm_->move(frame.left() - 8 - coverFrm_->width(), frame.top());
        fitOnScreen(coverFrm_);
    }
    coverFrm_->show();
    coverFrm_->raise();
    coverFrm_->activateWindow();
}

void MainFrm::setPendingCover(const std::optional<Cover>& cover) {
    coverChanged_ = true;
    pendingCover_ = cover;
    if (coverFrm_ != nullptr)
        coverFrm_->view()->showPending(cover);
    setStatusText(cover ? tr("The cover is set when you click Save.")
                        : tr("The cover is taken off when you click Save."));
}

void MainFrm::clearPendingCover() {
    coverChanged_ = false;
    pendingCover_.reset();
    if (coverFrm_ != nullptr)
        coverFrm_->view()->clearPending();
}

// The cover goes in the comic's own transaction and step: saved, undone and redone with it.
RecordSource::AlsoWrite MainFrm::pendingCoverWrite() const {
    if (!coverChanged_)
        return {};
    return [cover = pendingCover_](const Database& db, qint64 id) {
        return std::vector<HistoryStep>{changeCover(db, id, cover)};
    };
}

} // namespace pulpora
