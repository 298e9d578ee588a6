#pragma once

#include "widgets/DataGrid.h"

class QLabel;
class QPushButton;

namespace pulpora {

struct SearchQuery;

// The comics a search found, in a grid where they can be corrected or deleted; rows are
// not added here. It can be resized, and keeps its size between runs.
class ResultsFrm : public GridDialog {
    Q_OBJECT
public:
    // Loads the window: runs the search on the collection.
    // Throws DbError when the search cannot be run.
    ResultsFrm(Collection& collection, const SearchQuery& query, QWidget* parent = nullptr);
    ~ResultsFrm() override; // keeps the window's size for the next search

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Says how many comics the search found, and what it looked for.
    void showFound(const SearchQuery& query);

    // Object names of the design:   Found -> foundLabel_, btnExport -> exportButton_; the grid
    // and Ok are GridDialog's.
    QLabel* foundLabel_ = nullptr;
    QPushButton* exportButton_ = nullptr;
};

} // namespace pulpora
