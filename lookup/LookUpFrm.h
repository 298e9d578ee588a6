#pragma once

#include "data/gcd/GcdLookup.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace pulpora {

// Record > Look Up: the GCD's issues that what was typed names (a title and issue, a
// barcode or an ISBN), one to be chosen to fill the comic.
class LookUpFrm : public QDialog {
    Q_OBJECT
public:
    LookUpFrm(const GcdLookup& lookup, const QString& typed, QWidget* parent = nullptr);

    // The GCD issue chosen with Fill; none when the window was cancelled.
    std::optional<qint64> chosenIssue() const;

private:
    void search();
    void choose();

    // Object names: LookUpText -> textBox_, btnLookUpFind -> findButton_,
    // grdCandidates -> candidates_, lblCandidates -> countLabel_, btnFill -> fillButton_,
    // btnCancel, lblAttribution.
    const GcdLookup& lookup_;
    QLineEdit* textBox_ = nullptr;
    QPushButton* findButton_ = nullptr;
    QTreeWidget* candidates_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QPushButton* fillButton_ = nullptr;
    std::optional<qint64> chosen_;
};

} // namespace pulpora
