#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QCamera;
class QMediaCaptureSession;
class QVideoFrame;
class QVideoWidget;
class QWidget;

namespace pulpora {

// The first camera's picture in a preview, read for a comic barcode a few times a second.
// A code counts once two reads in a row agree on it; the same code again counts only after
// the camera has shown none, so that a comic held up is scanned once.
class CameraReader : public QObject {
    Q_OBJECT
public:
    static bool cameraPresent();

    // The preview is `parent`'s child, object name CameraPreview.
    explicit CameraReader(QWidget* parent);
    ~CameraReader() override;
    QWidget* preview() const;

signals:
    void read(const QString& barcode);

private:
    void frameShown(const QVideoFrame& frame);

    QCamera* camera_;
    QMediaCaptureSession* session_;
    QVideoWidget* preview_;
    QElapsedTimer sinceRead_;
    QString lastSeen_;
    QString lastTaken_;
};

} // namespace pulpora
