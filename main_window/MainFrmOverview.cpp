// Record > Collection List and Record > Statistics: windows of their own beside the main
// window, one of each at a time.
#include "main_window/MainFrm.h"

#include "data/collection/RecordSource.h"
#include "overview/CollectionListFrm.h"
#include "overview/StatisticsFrm.h"
#include "widgets/Messages.h"

#include <QDir>

namespace pulpora {

namespace {

template <typename Window> void bringUp(Window* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void MainFrm::onCollectionList() {
    auto* list = findChild<CollectionListFrm*>(QString(), Qt::FindDirectChildrenOnly);
    if (list == nullptr) {
        try {
            list = new CollectionListFrm(records(), this);
        } catch (const DbError& error) {
            reportFailure(tr("The collection list could not be opened."), error);
            return;
        }
    }
    bringUp(list);
}

void MainFrm::onStatistics() {
    // Asked again, the window counts again: the collection may have changed since.
    auto* statistics = findChild<StatisticsFrm*>(QString(), Qt::FindDirectChildrenOnly);
    if (statistics != nullptr)
        statistics->refresh();
    else
        statistics = new StatisticsFrm(records().databaseName(), this);
    bringUp(statistics);
}

} // namespace pulpora
