#pragma once

#include "widgets/DataGrid.h"

class QLabel;

namespace pulpora {

struct SearchQuery;

// The comics a search found, in a grid where they can be corrected or deleted; rows are
// not added here.
class ResultsFrm : public GridDialog {
    Q_OBJECT
public:
    // Loads the window: runs the search on the collection.
    // Throws DbError when the search cannot be run.
    ResultsFrm(Collection& collection, const SearchQuery& query, QWidget* parent = nullptr);

private:
    // Says how many comics the search found, and what it looked for.
    void showFound(const SearchQuery& query);

    QLabel* Found_ = nullptr;
};

} // namespace pulpora
