#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pulpora {

class Collection;
class ComboBox;

// The advanced search: every comic whose chosen column matches a pattern with
// wildcards, handed to the results window.
class SearchFrm : public QDialog {
    Q_OBJECT
public:
    explicit SearchFrm(Collection& collection, QWidget* parent = nullptr);

private slots:
    void onCriteriaChanged(const QString& text);
    void onFindIt();

private:
    Collection& collection_;
    // Object names of the design:   Label1 -> fieldLabel_, ByCombo -> fieldBox_,
    // Label2 -> patternLabel_, Criteria -> patternBox_, Label3 -> wildcardsLabel_,
    // btnSearch -> findButton_.
    QLabel* fieldLabel_ = nullptr;
    ComboBox* fieldBox_ = nullptr;
    QLabel* patternLabel_ = nullptr;
    QLineEdit* patternBox_ = nullptr;
    QLabel* wildcardsLabel_ = nullptr;
    QPushButton* findButton_ = nullptr;
};

} // namespace pulpora
