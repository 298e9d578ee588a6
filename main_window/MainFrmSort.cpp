// The orders of the Sort menu and the Quick Sort options, kept in step.
#include "main_window/MainFrm.h"

#include "data/collection/RecordSource.h"
#include "data/collection/SortOrders.h"

#include <QAction>
#include <QButtonGroup>
#include <QRadioButton>

namespace pulpora {

void MainFrm::onSortCommand(QAction* item) {
    const int order = static_cast<int>(sortItems_.indexOf(item));
    if (order >= 0)
        sortBy(order);
}

void MainFrm::onQuickSort(int slot) {
    if (const SortOrder* order = quickSortOrder(slot))
        sortBy(static_cast<int>(order - sortOrders().data()));
}

// Requeries the navigator in the order at `order` of the sort orders, then shows that order alone
// as checked and switches on its option, if it has one.
void MainFrm::sortBy(int order) {
    const QString shown = records().recordSource();
    try {
        requeryRecordSource(records(), QLatin1String(sortOrders()[order].source));
    } catch (const DbError& error) {
        // The rows of the order shown stay, and so do its check and option.
        records().setRecordSource(shown);
        const SortOrder* kept = findSortOrder(shown);
        order = kept != nullptr ? static_cast<int>(kept - sortOrders().data()) : -1;
        reportFailure(tr("The collection could not be sorted."), error);
    }
    const int slot = order >= 0 ? sortOrders()[order].quickSortSlot : -1;
    quickSortGroup_->setExclusive(false); // so that all of them can be off
    for (int option = 0; option < QuickSortSlots; ++option)
        quickSortButtons_[option]->setChecked(option == slot);
    quickSortGroup_->setExclusive(true);
    for (int i = 0; i < sortItems_.size(); ++i)
        sortItems_[i]->setChecked(i == order);
}

} // namespace pulpora
