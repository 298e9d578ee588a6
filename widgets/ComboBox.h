#pragma once

#include <QComboBox>

namespace pulpora {

// A combo box of a window design. To a screen reader it is named by its label (its
// accessible name, else its buddy label), as every other box is, and not by the entry
// it shows. Like a line box it can be read-only: its text can then be selected and
// copied, but no entry can be chosen or typed. An entry may show a stored value in the
// collector's own words: the value is read and written as stored.
class ComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(QString storedText READ storedText WRITE setStoredText USER true)
public:
    explicit ComboBox(QWidget* parent = nullptr);

    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);
    // Entries shown as `shown` (in the order of `stored`) that stand for the stored texts.
    void addStoredItems(const QStringList& stored, const QStringList& shown);
    // The stored text of the entry shown, else the text as typed.
    QString storedText() const;
    void setStoredText(const QString& text);
    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void selectShownEntry();

    bool readOnly_ = false;
};

} // namespace pulpora
