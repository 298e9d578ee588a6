#pragma once

#include "app/DataGrid.h"

namespace pulpora {

// The comics found by the last search, in a grid where they can be corrected or
// deleted; rows are not added here.
class ResultsFrm : public GridDialog {
    Q_OBJECT
public:
    // Loads the window: runs the last search on the collection.
    // Throws DbError when the search cannot be run.
    explicit ResultsFrm(QWidget* parent = nullptr);
};

} // namespace pulpora
