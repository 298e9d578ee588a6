#pragma once

#include <QComboBox>

namespace pulpora {

// A combo box of a window design. To a screen reader it is named by its label (its
// accessible name, else its buddy label), as every other box is, and not by the entry
// it shows. Like a line box it can be read-only: its text can then be selected and
// copied, but no entry can be chosen or typed.
class ComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
public:
    explicit ComboBox(QWidget* parent = nullptr);

    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);
    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void selectShownEntry();

    bool readOnly_ = false;
};

} // namespace pulpora
