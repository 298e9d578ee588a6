#include "widgets/CoverView.h"

#include "data/collection/RecordSource.h"
#include "widgets/CoverImage.h"
#include "widgets/Messages.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

namespace pulpora {

namespace {

// Image types an edit takes straight from a drag, bytes as they are.
const char* const ImageTypes[] = {"image/jpeg", "image/png", "image/webp"};

} // namespace

CoverView::CoverView(RecordSource& records, QWidget* parent) : QWidget(parent), records_(records) {
    setObjectName(QStringLiteral("CoverView"));
    setAcceptDrops(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("CoverPicture"));
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setMinimumSize(120, 160);
    picture_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    picture_->setAccessibleName(tr("Cover"));
    layout->addWidget(picture_, 1);
    info_ = new QLabel(this);
    info_->setObjectName(QStringLiteral("CoverInfo"));
    info_->setAlignment(Qt::AlignCenter);
    layout->addWidget(info_);

    // A zero timer runs once the moves queued before it are done, so holding a key down
    // starts no decoding of full images until it is let go.
    fullTimer_ = new QTimer(this);
    fullTimer_->setSingleShot(true);
    fullTimer_->setInterval(0);
    connect(fullTimer_, &QTimer::timeout, this, &CoverView::loadFullImage);
    for (auto signal :
         {&RecordSource::currentChanged, &RecordSource::refreshed, &RecordSource::editModeChanged})
        connect(&records_, signal, this, &CoverView::showCurrent);
    connect(&records_, &RecordSource::rowChanged, this, [this](int row) {
        if (row == records_.absolutePosition())
            showCurrent();
    });
}

void CoverView::showComic(qint64 id) {
    follows_ = false;
    display(id);
}

void CoverView::followCurrent() {
    follows_ = true;
    showCurrent();
}

void CoverView::showPending(const std::optional<Cover>& cover) {
    pending_ = true;
    pendingCover_ = cover;
    showCurrent();
}

void CoverView::clearPending() {
    pending_ = false;
    pendingCover_.reset();
    showCurrent();
}

void CoverView::showCurrent() {
    if (!follows_)
        return;
    const bool adding = records_.editMode() == RecordSource::EditMode::AddNew;
    display(records_.isOpen() && records_.hasCurrent() && !adding
                ? records_.idAt(records_.absolutePosition())
                : -1);
}

void CoverView::display(qint64 id) {
    if (!isVisible())
        return; // shown again when the view is
    fullTimer_->stop();
    ++request_; // a full image still being decoded is no longer wanted
    full_ = QImage();
    shownId_ = id;
    emit shown();
    QByteArray thumbnail;
    if (pending_) {
        if (pendingCover_)
            thumbnail = pendingCover_->thumbnail;
    } else if (shownId_ >= 0 && records_.isOpen()) {
        try {
            thumbnail = coverThumbnail(records_.database(), shownId_);
        } catch (const DbError& error) {
            showNone(tr("The cover cannot be read:\n%1").arg(error.message()));
            return;
        }
    }
    if (thumbnail.isEmpty()) {
        showNone(tr("No cover"));
        return;
    }
    thumbnail_ = decodeCover(thumbnail);
    showImage(thumbnail_);
    fullTimer_->start();
}

void CoverView::loadFullImage() {
    std::optional<Cover> cover;
    try {
        if (pending_)
            cover = pendingCover_;
        else if (records_.isOpen() && shownId_ >= 0)
            cover = coverOf(records_.database(), shownId_);
    } catch (const DbError&) {
        return; // the thumbnail stays
    }
    if (!cover)
        return;
    // Decoded at most at the screen's size, which any window of it can show, and off the
    // window's thread, so that a large image never holds up the next move.
    const QScreen* screen =
        this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    const QSize box =
        screen != nullptr ? screen->size() * screen->devicePixelRatio() : QSize(2048, 2048);
    const QString info = tr("%1 × %2 pixels, %3")
                             .arg(cover->width)
                             .arg(cover->height)
                             .arg(coverSuffix(cover->type).toUpper());
    QThreadPool::globalInstance()->start(
        [self = QPointer<CoverView>(this), request = request_, bytes = cover->image, box, info] {
            const QImage image = decodeCover(bytes, box);
            // Handed back through the application object, which outlives every window.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, request, image, info] {
                    if (self != nullptr && self->request_ == request && !image.isNull()) {
                        self->full_ = image;
                        self->showImage(image);
                        self->info_->setText(info);
                    }
                },
                Qt::QueuedConnection);
        });
}

void CoverView::showImage(const QImage& image) {
    const qreal ratio = devicePixelRatioF();
    const QSize room = picture_->size() * ratio;
    QImage scaled = image.scaled(room, Qt::KeepAspectRatio,
                                 image.height() > room.height() ? Qt::SmoothTransformation
                                                                : Qt::FastTransformation);
    scaled.setDevicePixelRatio(ratio);
    picture_->setPixmap(QPixmap::fromImage(scaled));
    if (full_.isNull())
        info_->clear();
}

void CoverView::showNone(const QString& text) {
    thumbnail_ = QImage();
    picture_->clear();
    picture_->setText(text);
    info_->clear();
}

void CoverView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (follows_)
        showCurrent();
    else
        display(shownId_);
}

void CoverView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!full_.isNull())
        showImage(full_);
    else if (!thumbnail_.isNull())
        showImage(thumbnail_);
}

void CoverView::dragEnterEvent(QDragEnterEvent* event) {
    if (records_.editMode() == RecordSource::EditMode::None)
        return; // a cover is set while its comic is edited
    const QMimeData* data = event->mimeData();
    bool usable = data->hasImage() || data->hasUrls();
    for (const char* type : ImageTypes)
        usable = usable || data->hasFormat(QLatin1String(type));
    if (usable)
        event->acceptProposedAction();
}

void CoverView::dropEvent(QDropEvent* event) {
    if (dropCover(event->mimeData()))
        event->acceptProposedAction();
}

bool CoverView::dropCover(const QMimeData* data) {
    if (records_.editMode() == RecordSource::EditMode::None)
        return false;
    try {
        std::optional<Cover> cover;
        for (const char* type : ImageTypes)
            if (!cover && data->hasFormat(QLatin1String(type)))
                cover = coverFromBytes(data->data(QLatin1String(type)), tr("The dropped image"));
        if (!cover && data->hasUrls()) {
            const QUrl url = data->urls().first();
            if (!url.isLocalFile())
                throw CoverError(tr("The dropped address %1 is not a file on this computer; "
                                    "save the image first, then drop the file.")
                                     .arg(url.toString()));
            cover = coverFromFile(url.toLocalFile());
        }
        if (!cover)
            cover =
                coverFromImage(qvariant_cast<QImage>(data->imageData()), tr("The dropped image"));
        emit coverDropped(*cover);
        return true;
    } catch (const CoverError& error) {
        showError(this, error.message() + tr("\n\nThe comic's cover was not changed."));
        return false;
    }
}

} // namespace pulpora
