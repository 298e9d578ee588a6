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
    QLabel* Label1_ = nullptr;
    ComboBox* ByCombo_ = nullptr;
    QLabel* Label2_ = nullptr;
    QLineEdit* Criteria_ = nullptr;
    QLabel* Label3_ = nullptr;
    QPushButton* btnSearch_ = nullptr;
};

} // namespace pulpora
