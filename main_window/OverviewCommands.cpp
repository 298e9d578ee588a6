#include "main_window/OverviewCommands.h"

#include "data/collection/RecordSource.h"
#include "main_window/DatabaseFailure.h"
#include "overview/CollectionListFrm.h"
#include "overview/StatisticsFrm.h"
#include "widgets/Ui.h"

namespace pulpora {

OverviewCommands::OverviewCommands(QWidget* window, RecordSource& records)
    : QObject(window), window_(window), records_(records) {}

void OverviewCommands::showList() {
    auto* list = window_->findChild<CollectionListFrm*>(QString(), Qt::FindDirectChildrenOnly);
    if (list == nullptr) {
        try {
            list = new CollectionListFrm(records_, window_);
        } catch (const DbError& error) {
            reportFailure(window_, records_.databaseName(),
                          tr("The collection list could not be opened."), error);
            return;
        }
    }
    bringUp(list);
}

void OverviewCommands::showStatistics() {
    auto* statistics = window_->findChild<StatisticsFrm*>(QString(), Qt::FindDirectChildrenOnly);
    if (statistics != nullptr)
        statistics->refresh();
    else
        statistics = new StatisticsFrm(records_.databaseName(), window_);
    bringUp(statistics);
}

} // namespace pulpora
