#pragma once

#include "data/engine/BackgroundTask.h"
#include "data/transfer/ComicImport.h"

#include <QDialog>

#include <utility>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace pulpora {

class Collection;

// Matches each column of a file (CSV, or a workbook's sheet) to a column of the collection (or the
// Note, or nothing), shows the first rows as they will be stored with every cell that cannot be
// stored as it is marked, and imports the file with a progress bar and Cancel. Accepted
// once the comics are in; the collection is untouched otherwise. A fault of the file's text
// (a quote never closed, a field too large) is shown above the preview, and Import waits
// until another separator or encoding reads the file without it. For a workbook, a sheet
// chooser stands in place of the separator and encoding.
class ImportFrm : public QDialog {
    Q_OBJECT
public:
    // Reads the start of the file; throws CsvError when it cannot be read.
    ImportFrm(const QString& path, const Collection& collection, QWidget* parent = nullptr);

    static constexpr int PreviewRows = 20;

    ImportSettings settings() const;
    const ImportSummary& summary() const { return summary_; }
    // The summary handed over, its undo step with it; the window keeps an empty one.
    ImportSummary takeSummary() { return std::exchange(summary_, {}); }

public slots:
    void startImport();

protected:
    void reject() override;

private:
    void reread();
    void fillMapping();
    void updatePreview();
    ColumnTarget targetOf(int fileColumn) const;

    QString path_;
    const Collection& collection_;
    CsvFormat format_;
    QList<QStringList> records_; // the first ones, header included
    QStringList headers_;
    const KnownExport* recognized_ = nullptr; // the program whose export the headers show
    QString fault_;                           // why the file cannot be imported as it is read now
    int rows_ = 1;                            // the file's, which the bar shows before an import
    ImportSummary summary_;
    bool running_ = false;
    BackgroundTask task_;

    // Object names of the design:   lblFile -> fileLabel_, lblRecognized -> recognizedLabel_,
    // cboSeparator -> separatorBox_, cboEncoding -> encodingBox_, cboSheet -> sheetBox_,
    // chkHeader -> headerBox_, grdMapping -> mappingTable_ (its boxes cboTarget0.. in its cells),
    // lblFault -> faultLabel_, grdPreview -> previewTable_, cboDuplicates -> duplicatesBox_,
    // prgImport -> progressBar_, btnImport -> importButton_, btnCancel -> cancelButton_.
    QLabel* fileLabel_ = nullptr;
    QLabel* recognizedLabel_ = nullptr;
    QComboBox* separatorBox_ = nullptr;
    QComboBox* encodingBox_ = nullptr;
    QComboBox* sheetBox_ = nullptr;
    QCheckBox* headerBox_ = nullptr;
    QTableWidget* mappingTable_ = nullptr;
    QLabel* faultLabel_ = nullptr;
    QTableWidget* previewTable_ = nullptr;
    QComboBox* duplicatesBox_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QPushButton* importButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

} // namespace pulpora
