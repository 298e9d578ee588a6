// The advanced search and the character aliases, each a window of its own on the
// collection: the main window's rows and any comic pending in it are left alone.
#include "main_window/MainFrm.h"
#include "search/SearchFrm.h"
#include "side_windows/AliasFrm.h"

namespace pulpora {

void MainFrm::onSearch() {
    SearchFrm search(collection_, this);
    search.exec();
}

void MainFrm::onAlias() {
    GridDialog::openModal<AliasFrm>(
        this, tr("Comic Character Aliases"),
        tr("The aliases could not be read from the collection file \"%1\"."), collection_);
}

} // namespace pulpora
