#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace pulpora {

// The program's name, version, rights and licence, and where its files lie.
class AboutFrm : public QDialog {
    Q_OBJECT
public:
    explicit AboutFrm(QWidget* parent = nullptr);

    // The ten lines, from the top.
    static QStringList lines();

public slots:
    // Without a control box the window closes only through Ok: Esc and the window
    // manager's close leave it open.
    void reject() override;

private:
    // The paths are as long as the folders make them: the window widens to show them whole.
    void widenForLongestLine();

    // Object names of the design:   Label1..Label10 -> the lines, locals of the constructor,
    // btnOk -> okButton_; and lblAttribution -> attribution_.
    QPushButton* okButton_ = nullptr;
    QLabel* attribution_ = nullptr;
};

} // namespace pulpora
