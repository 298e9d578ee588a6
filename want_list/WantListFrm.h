#pragma once

#include "widgets/DataGrid.h"

#include <QVariant>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPrinter;

namespace pulpora {

// The want list: each entry a title with an issue or a range of them, added, changed and
// deleted in a grid, searched and sorted; beside it, the issues missing from a series
// between the first and the last the collection has, to add to the list all at once.
class WantListFrm : public GridDialog {
    Q_OBJECT
public:
    // Opens the list, with the series of `title` and `volume` (the current comic's) in the
    // missing issues' boxes. Throws DbError when the list cannot be read.
    WantListFrm(Collection& collection, const QString& title, const QVariant& volume,
                QWidget* parent = nullptr);

    // The entries shown, in their order, as a printed list.
    void print(QPrinter& printer);

private:
    // Object names:   txtSearch -> searchBox_, cboSort -> sortBox_,
    // txtMissingTitle -> missingTitleBox_, txtMissingVolume -> missingVolumeBox_,
    // btnMissing, lstMissing -> missingList_, btnAddAll -> addAllButton_, btnFound,
    // btnImport, btnExport, btnPrint (locals of the constructor); the grid and Ok are
    // GridDialog's.
    void load();
    void showMissing();
    void addAllMissing();
    void markFound();
    void printWithPreview();

    QLineEdit* searchBox_ = nullptr;
    QComboBox* sortBox_ = nullptr;
    QLineEdit* missingTitleBox_ = nullptr;
    QLineEdit* missingVolumeBox_ = nullptr;
    QListWidget* missingList_ = nullptr;
    QPushButton* addAllButton_ = nullptr;
};

} // namespace pulpora
