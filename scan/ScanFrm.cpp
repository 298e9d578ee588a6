#include "scan/ScanFrm.h"

#include "data/engine/Failure.h"
#include "data/gcd/GcdLookup.h"
#include "scan/CameraReader.h"
#include "widgets/Ui.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace pulpora {

ScanFrm::ScanFrm(QWidget* parent, Collection& collection, const GcdLookup* gcd)
    : QDialog(parent), run_(collection, gcd) {
    setObjectName(QStringLiteral("ScanFrm"));
    setWindowTitle(tr("Scan Barcodes"));
    setWindowIcon(programIcon());
    layout_ = new QVBoxLayout(this);

    auto* gcdNote = new QLabel(
        gcd != nullptr
            ? tr("Each comic is filled from the Grand Comics Database where it knows the "
                 "barcode. %1")
                  .arg(gcdAttribution())
            : tr("No comic database is in use: each comic gets its barcode and what the "
                 "add-on says (issue, variant, printing)."),
        this);
    gcdNote->setObjectName(QStringLiteral("GcdNote"));
    gcdNote->setWordWrap(true);
    layout_->addWidget(gcdNote);

    auto* scanRow = new QHBoxLayout;
    auto* scanLabel = new QLabel(tr("&Scan:"), this);
    scanBox_ = new QLineEdit(this);
    scanBox_->setObjectName(QStringLiteral("ScanBox"));
    scanBox_->setPlaceholderText(tr("Scan a barcode, or type it and press Enter"));
    scanLabel->setBuddy(scanBox_);
    scanRow->addWidget(scanLabel);
    scanRow->addWidget(scanBox_, 1);
    layout_->addLayout(scanRow);

    scanList_ = new QTreeWidget(this);
    scanList_->setObjectName(QStringLiteral("ScanList"));
    scanList_->setAccessibleName(tr("Scans"));
    scanList_->setRootIsDecorated(false);
    scanList_->setHeaderLabels({tr("Barcode"), tr("Comic"), tr("Note")});
    scanList_->header()->setStretchLastSection(true);
    scanList_->setColumnWidth(0, 150);
    scanList_->setColumnWidth(1, 220);
    layout_->addWidget(scanList_, 1);

    statusLabel_ = new QLabel(this);
    statusLabel_->setObjectName(QStringLiteral("ScanStatus"));
    statusLabel_->setWordWrap(true);
    layout_->addWidget(statusLabel_);

    auto* buttons = new QDialogButtonBox(this);
    cameraButton_ = buttons->addButton(tr("Use Ca&mera"), QDialogButtonBox::ActionRole);
    cameraButton_->setObjectName(QStringLiteral("CameraButton"));
    closeButton_ = buttons->addButton(tr("&Close"), QDialogButtonBox::RejectRole);
    closeButton_->setObjectName(QStringLiteral("CloseButton"));
    closeButton_->setAutoDefault(false);
    cameraButton_->setAutoDefault(false);
    layout_->addWidget(buttons);

    connect(scanBox_, &QLineEdit::returnPressed, this, &ScanFrm::scan);
    connect(cameraButton_, &QPushButton::clicked, this, &ScanFrm::useCamera);
    connect(buttons, &QDialogButtonBox::rejected, this, &ScanFrm::reject);
    setTabChain({scanBox_, scanList_, cameraButton_, closeButton_});

    // Fits 1280x1024, and 1920x1080 at twice the scale.
    resize(620, 460);
    scanBox_->setFocus();
}

void ScanFrm::done(int result) {
    run_.finish();
    QDialog::done(result);
}

void ScanFrm::scan() {
    const QString typed = scanBox_->text();
    scanBox_->clear();
    if (typed.trimmed().isEmpty())
        return;
    try {
        list(run_.add(typed));
    } catch (const Failure& error) {
        statusLabel_->setText(
            tr("The comic of \"%1\" was not added: %2").arg(typed.trimmed(), error.message()));
    }
}

void ScanFrm::list(const ScannedComic& scanned) {
    QStringList notes;
    if (!scanned.problem.isEmpty())
        notes << scanned.problem;
    if (scanned.owned > 0)
        notes << ownedText(scanned.owned);
    if (scanned.mainCodeOnly && scanned.id >= 0)
        notes << tr("no add-on: type the issue");
    auto* row = new QTreeWidgetItem(scanList_, {scanned.barcode, scanned.name, notes.join(u"; ")});
    scanList_->scrollToItem(row);
    scanList_->setCurrentItem(row);
    statusLabel_->setText(scanned.id < 0
                              ? tr("Nothing was added for \"%1\".").arg(scanned.barcode)
                              : tr("%n comics added in this run.", nullptr, int(run_.added())));
}

void ScanFrm::useCamera() {
    if (camera_ != nullptr)
        return;
    if (!CameraReader::cameraPresent()) {
        statusLabel_->setText(tr("No camera is connected to this computer: scan with a hand "
                                 "scanner, or type the barcode."));
        return;
    }
    camera_ = new CameraReader(this);
    camera_->preview()->setMinimumHeight(200);
    layout_->insertWidget(1, camera_->preview(), 1);
    cameraButton_->setEnabled(false);
    connect(camera_, &CameraReader::read, this, [this](const QString& barcode) {
        scanBox_->setText(barcode);
        scan();
    });
    scanBox_->setFocus();
}

} // namespace pulpora
