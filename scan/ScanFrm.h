#pragma once

#include "data/scan/ScanRun.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QVBoxLayout;

namespace pulpora {

class CameraReader;
class Collection;
class GcdLookup;

// Record > Scan Barcodes: a hand scanner types each barcode and Enter into the scan box, or
// the camera reads it; each adds a comic, listed as it is added. The comics of one opening
// of the window are one step to undo.
class ScanFrm : public QDialog {
    Q_OBJECT
public:
    // `gcd` fills each comic where it knows the barcode; null when no GCD is in use.
    ScanFrm(QWidget* parent, Collection& collection, const GcdLookup* gcd);

    void done(int result) override;

private:
    void scan();
    void list(const ScannedComic& scanned);
    void useCamera();

    // Object names: ScanBox -> scanBox_, ScanList -> scanList_, ScanStatus -> statusLabel_,
    // CameraButton -> cameraButton_, CloseButton -> closeButton_, GcdNote -> the note of
    // where the comics are filled from; the camera's CameraPreview.
    ScanRun run_;
    QVBoxLayout* layout_ = nullptr;
    QLineEdit* scanBox_ = nullptr;
    QTreeWidget* scanList_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QPushButton* cameraButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    CameraReader* camera_ = nullptr;
};

} // namespace pulpora
