#pragma once

#include <QDialog>

class QPushButton;

namespace pulpora {

class DataControl;
class DataGrid;

// The comics found by the last search, in a grid where they can be corrected or
// deleted; rows are not added here.
class ResultsFrm : public QDialog {
    Q_OBJECT
public:
    // Loads the window: runs the last search on the collection.
    // Throws DbError when the search cannot be run.
    explicit ResultsFrm(QWidget* parent = nullptr);

    void done(int result) override;

private:
    DataGrid* DBGrid1_ = nullptr;
    DataControl* Data1_ = nullptr;
    QPushButton* btnOk_ = nullptr;
};

} // namespace pulpora
