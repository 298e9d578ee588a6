// The eleven orders of the Sort menu and the three Quick Sort options, kept in step.
#include "main_window/MainFrm.h"

#include "data/Columns.h"
#include "data/RecordSource.h"

#include <QAction>
#include <QButtonGroup>
#include <QRadioButton>

namespace pulpora {

void MainFrm::onSortCommand(QAction* item) {
    const int order = static_cast<int>(sortItems_.indexOf(item));
    if (order >= 0)
        sortBy(order);
}

void MainFrm::onQuickSort(int) {
    // The sort items come in the order of the options, so the option's place is the order's.
    for (int option = 0; option < 3; ++option) {
        if (Option1Buttons_[option]->isChecked())
            return sortBy(option);
    }
}

// Requeries `Data1` in the order of the sort item at `order`, then shows that order alone
// as checked and switches on its option, if it has one.
void MainFrm::sortBy(int order) {
    const QString shown = records().recordSource();
    try {
        requeryRecordSource(records(), sortOrderNames().at(order));
    } catch (const DbError& error) {
        // The rows of the order shown stay, and so do its check and option.
        records().setRecordSource(shown);
        order = static_cast<int>(sortOrderNames().indexOf(shown));
        reportFailure(tr("The collection could not be sorted."), error);
    }
    Option1_->setExclusive(false); // so that all three can be off
    for (int option = 0; option < 3; ++option)
        Option1Buttons_[option]->setChecked(option == order);
    Option1_->setExclusive(true);
    for (int i = 0; i < sortItems_.size(); ++i)
        sortItems_[i]->setChecked(i == order);
}

} // namespace pulpora
