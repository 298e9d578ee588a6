// The advanced search and the character aliases, each a window of its own on the
// collection: the main window's rows and any comic pending in it are left alone.
#include "app/Messages.h"
#include "app/ProgramDirectory.h"
#include "data/Columns.h"
#include "data/Sqlite.h"
#include "main_window/MainFrm.h"
#include "search/SearchFrm.h"
#include "side_windows/AliasFrm.h"

#include <QDir>

namespace pulpora {

void MainFrm::onSearch() {
    SearchFrm search(this);
    search.exec();
}

void MainFrm::onAlias() {
    try {
        AliasFrm aliases(this);
        aliases.exec();
    } catch (const DbError& error) {
        showMessage(
            this, QMessageBox::Warning, tr("Comic Character Aliases"),
            tr("The aliases could not be read from the collection file \"%1\".\n\n(%2)")
                .arg(QDir::toNativeSeparators(ProgramDirectory() + QLatin1String(DatabaseFileName)),
                     error.message()));
    }
}

} // namespace pulpora
