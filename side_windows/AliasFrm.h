#pragma once

#include <QDialog>

class QPushButton;

namespace pulpora {

class DataControl;
class DataGrid;

// The character aliases: each character with another name it is known by, added,
// changed and deleted in a grid.
class AliasFrm : public QDialog {
    Q_OBJECT
public:
    // Loads the window: opens the alias list of the collection.
    // Throws DbError when the list cannot be read.
    explicit AliasFrm(QWidget* parent = nullptr);

    void done(int result) override;

private:
    DataGrid* DBGrid1_ = nullptr;
    DataControl* Data1_ = nullptr;
    QPushButton* btnOk_ = nullptr;
};

} // namespace pulpora
