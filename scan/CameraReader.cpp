#include "scan/CameraReader.h"

#include "data/scan/BarcodeImage.h"

#include <QCamera>
#include <QImage>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

namespace pulpora {

namespace {

// Reading every frame would take the window's thread; a few reads a second find a code
// as soon as it is held still.
constexpr qint64 ReadEveryMs = 250;
constexpr int ReadWidth = 1280;

} // namespace

bool CameraReader::cameraPresent() {
    return !QMediaDevices::videoInputs().isEmpty();
}

CameraReader::CameraReader(QWidget* parent)
    : QObject(parent), camera_(new QCamera(QMediaDevices::defaultVideoInput(), this)),
      session_(new QMediaCaptureSession(this)), preview_(new QVideoWidget(parent)) {
    preview_->setObjectName(QStringLiteral("CameraPreview"));
    preview_->setAccessibleName(tr("Camera picture"));
    session_->setCamera(camera_);
    session_->setVideoOutput(preview_);
    connect(preview_->videoSink(), &QVideoSink::videoFrameChanged, this, &CameraReader::frameShown);
    sinceRead_.start();
    camera_->start();
}

CameraReader::~CameraReader() {
    camera_->stop();
}

QWidget* CameraReader::preview() const {
    return preview_;
}

void CameraReader::frameShown(const QVideoFrame& frame) {
    if (sinceRead_.elapsed() < ReadEveryMs)
        return;
    sinceRead_.restart();
    QImage image = frame.toImage();
    if (image.width() > ReadWidth)
        image = image.scaledToWidth(ReadWidth, Qt::SmoothTransformation);
    const QString seen = readBarcodeImage(image).value_or(QString());
    if (!seen.isEmpty() && seen == lastSeen_ && seen != lastTaken_) {
        lastTaken_ = seen;
        emit read(seen);
    }
    if (seen.isEmpty())
        lastTaken_.clear();
    lastSeen_ = seen;
}

} // namespace pulpora
