#pragma once

#include "widgets/DataGrid.h"

namespace pulpora {

// The character aliases: each character with another name it is known by, added,
// changed and deleted in a grid.
class AliasFrm : public GridDialog {
    Q_OBJECT
public:
    // Loads the window: opens the alias list of the collection.
    // Throws DbError when the list cannot be read.
    explicit AliasFrm(Collection& collection, QWidget* parent = nullptr);

private:
    // Object names of the design:   btnImport -> importButton, btnExport -> exportButton,
    // locals of the constructor; the grid and Ok are GridDialog's.
    void load(); // the list in its saved order, its columns as designed
};

} // namespace pulpora
