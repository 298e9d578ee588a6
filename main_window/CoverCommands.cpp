#include "main_window/CoverCommands.h"

#include "data/collection/Locations.h"
#include "main_window/RecordEditor.h"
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
    return CoverCommands::tr("\n\nThe comic's cover was not changed.");
}

} // namespace

CoverCommands::CoverCommands(QWidget* window, RecordEditor& editor, Items items)
    : QObject(window), window_(window), editor_(editor), items_(items) {
    connect(items_.set, &QAction::triggered, this, &CoverCommands::setFromFile);
    connect(items_.paste, &QAction::triggered, this, &CoverCommands::paste);
    connect(items_.remove, &QAction::triggered, this, &CoverCommands::remove);
    connect(items_.show, &QAction::triggered, this, &CoverCommands::show);
    connect(&editor_, &RecordEditor::pendingCoverChanged, this,
            [this](const std::optional<Cover>& cover) {
                if (coverFrm_ != nullptr)
                    coverFrm_->view()->showPending(cover);
            });
    connect(&editor_, &RecordEditor::pendingCoverCleared, this, [this] {
        if (coverFrm_ != nullptr)
            coverFrm_->view()->clearPending();
    });
    setEditing(false);
}

void CoverCommands::setEditing(bool editing) {
    for (QAction* item : {items_.set, items_.paste, items_.remove})
        item->setEnabled(editing);
}

void CoverCommands::setFromFile() {
    if (!editor_.hasPendingComic())
        return;
    FileRequest request{FileRequest::Open, tr("Set Cover"),
                        programSettings().value(setting::CoverFolder, QDir::homePath()).toString(),
                        tr("Images (*.jpg *.jpeg *.png *.webp);;All files (*)")};
    request.imagePreview = true;
    const QString path = chooseFile(window_, request);
    if (path.isEmpty())
        return;
    programSettings().setValue(setting::CoverFolder, QFileInfo(path).absolutePath());
    try {
        editor_.setPendingCover(coverFromFile(path));
    } catch (const CoverError& error) {
        showError(window_, error.message() + notChanged());
    }
}

void CoverCommands::paste() {
    if (!editor_.hasPendingComic())
        return;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    try {
        // An image's own bytes first: a copied JPEG is kept as the JPEG it is.
        for (const char* type : {"image/jpeg", "image/png", "image/webp"})
            if (data != nullptr && data->hasFormat(QLatin1String(type))) {
                editor_.setPendingCover(
                    coverFromBytes(data->data(QLatin1String(type)), tr("The clipboard's image")));
                return;
            }
        if (data != nullptr && data->hasUrls() && data->urls().first().isLocalFile()) {
            editor_.setPendingCover(coverFromFile(data->urls().first().toLocalFile()));
            return;
        }
        if (data == nullptr || !data->hasImage()) {
            showError(window_, tr("The clipboard holds no image. Copy a cover picture or an "
                                  "image file, then paste it again.") +
                                   notChanged());
            return;
        }
        editor_.setPendingCover(
            coverFromImage(qvariant_cast<QImage>(data->imageData()), tr("The clipboard's image")));
    } catch (const CoverError& error) {
        showError(window_, error.message() + notChanged());
    }
}

void CoverCommands::remove() {
    if (editor_.hasPendingComic())
        editor_.setPendingCover(std::nullopt);
}

void CoverCommands::show() {
    if (coverFrm_ == nullptr) {
        coverFrm_ = new CoverFrm(editor_.records(), window_);
        connect(coverFrm_->view(), &CoverView::coverDropped, &editor_,
                &RecordEditor::setPendingCover);
        // The cover commands work from the Cover window too, on its context menu and keys.
        coverFrm_->addActions({items_.set, items_.paste, items_.remove});
        coverFrm_->setContextMenuPolicy(Qt::ActionsContextMenu);
        if (editor_.coverChanged())
            coverFrm_->view()->showPending(editor_.pendingCover());
        // Beside the main window where the screen has room, else where the system puts it.
        const QRect frame = window_->frameGeometry();
        const QRect screen = window_->screen()->availableGeometry();
        if (frame.right() + 8 + coverFrm_->width() <= screen.right())
            coverFrm_->move(frame.right() + 8, frame.top());
        else if (frame.left() - 8 - coverFrm_->width() >= screen.left())
            coverFrm_->move(frame.left() - 8 - coverFrm_->width(), frame.top());
        fitOnScreen(coverFrm_);
    }
    bringUp(coverFrm_);
}

} // namespace pulpora
