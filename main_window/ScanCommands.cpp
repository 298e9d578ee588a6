#include "main_window/ScanCommands.h"

#include "data/collection/Locations.h"
#include "data/gcd/GcdLookup.h"
#include "data/scan/BarcodeImage.h"
#include "main_window/GcdCommands.h"
#include "main_window/RecordEditor.h"
#include "scan/ScanFrm.h"
#include "widgets/FileChooser.h"
#include "widgets/Messages.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSettings>

namespace pulpora {

ScanCommands::ScanCommands(QWidget* window, Collection& collection, RecordEditor& editor,
                           GcdCommands& gcd, Items items)
    : QObject(window), window_(window), collection_(collection), editor_(editor), gcd_(gcd) {
    connect(items.scan, &QAction::triggered, this, &ScanCommands::scan);
    connect(items.readImage, &QAction::triggered, this, &ScanCommands::readImage);
    connect(&editor_, &RecordEditor::pendingCoverChanged, this, &ScanCommands::offerCoverBarcode);
}

void ScanCommands::scan() {
    if (!editor_.confirmLeaving())
        return;
    // Without a GCD file in use, scans are filled from their barcodes.
    const std::optional<GcdLookup> gcd = gcd_.openLookup(false);
    ScanFrm frm(window_, collection_, gcd ? &*gcd : nullptr);
    frm.exec();
}

void ScanCommands::readImage() {
    const QString path = chooseFile(
        window_, {FileRequest::Open, tr("Read Barcode from Image"),
                  programSettings().value(setting::CoverFolder, QDir::homePath()).toString(),
                  tr("Images (*.jpg *.jpeg *.png *.webp);;All files (*)"), true});
    if (path.isEmpty())
        return;
    const QString shown = QDir::toNativeSeparators(path);
    const QImage image(path);
    if (image.isNull()) {
        showError(window_,
                  tr("\"%1\" is not a picture Pulpora can read. No barcode was read.").arg(shown));
        return;
    }
    const auto barcode = readBarcodeImage(image);
    if (!barcode) {
        showMessage(window_, QMessageBox::Information, tr("Read Barcode from Image"),
                    tr("No comic barcode (UPC-A or EAN-13) was found in \"%1\".").arg(shown));
        return;
    }
    if (!editor_.hasPendingComic())
        editor_.addNew();
    editor_.setBarcode(*barcode);
    emit statusChanged(
        tr("The barcode %1 was read from \"%2\": it is saved with the comic when you click Save.")
            .arg(*barcode, shown));
}

void ScanCommands::offerCoverBarcode(const std::optional<Cover>& cover) {
    if (!cover || !editor_.barcode().trimmed().isEmpty())
        return;
    const auto barcode = readBarcodeImage(QImage::fromData(cover->image));
    if (barcode &&
        showMessage(
            window_, QMessageBox::Question, tr("Barcode on the Cover"),
            tr("The cover shows the barcode %1. Fill the empty Barcode box with it?").arg(*barcode),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes)
        editor_.setBarcode(*barcode);
}

} // namespace pulpora
