#pragma once

#include "data/collection/Covers.h"

#include <QObject>

#include <optional>

class QAction;
class QWidget;

namespace pulpora {

class Collection;
class GcdCommands;
class RecordEditor;

// Record > Scan Barcodes and Read Barcode from Image: comics entered by a hand scanner or
// a camera in the scan window, a barcode read from a picture for the comic being edited,
// and the offer to fill an empty Barcode box from a cover as it is set.
class ScanCommands : public QObject {
    Q_OBJECT
public:
    struct Items {
        QAction* scan;
        QAction* readImage;
    };
    ScanCommands(QWidget* window, Collection& collection, RecordEditor& editor, GcdCommands& gcd,
                 Items items);

signals:
    void statusChanged(const QString& text);

private:
    void scan();
    void readImage();
    void offerCoverBarcode(const std::optional<Cover>& cover);

    QWidget* window_;
    Collection& collection_;
    RecordEditor& editor_;
    GcdCommands& gcd_;
};

} // namespace pulpora
