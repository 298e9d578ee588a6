#include "lookup/SeriesFrm.h"

#include "data/collection/CopyNames.h"
#include "widgets/Ui.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace pulpora {

SeriesFrm::SeriesFrm(const QString& seriesName, const QList<SeriesEntry>& entries, QWidget* parent)
    : QDialog(parent), entries_(entries) {
    setObjectName(QStringLiteral("SeriesFrm"));
    setWindowTitle(tr("Series: %1").arg(seriesName));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_DeleteOnClose);

    issues_ = new QTreeWidget(this);
    issues_->setObjectName(QStringLiteral("grdSeriesIssues"));
    issues_->setAccessibleName(tr("Issues of %1").arg(seriesName));
    issues_->setRootIsDecorated(false);
    issues_->setAllColumnsShowFocus(true);
    issues_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    issues_->setHeaderLabels(
        {tr("Issue"), tr("Variant"), tr("Cover Date"), tr("Owned"), tr("Best Grade")});
    issues_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    issues_->setMinimumSize(twips(7200), twips(4800));
    int owned = 0;
    int missing = 0;
    for (const SeriesEntry& e : entries_) {
        const bool variant = e.issue.variantOf != 0;
        if (!variant)
            (e.copies > 0 ? owned : missing) += 1;
        const QString held = e.copies > 0 ? copiesText(e.copies)
                             : variant    ? QString()
                                          : tr("missing");
        auto* item =
            new QTreeWidgetItem(issues_, {e.issue.number, e.issue.variant,
                                          shownKeyDate(e.issue.keyDate), held, e.bestGrade});
        if (e.copies == 0 && !variant) {
            QFont font = item->font(3);
            font.setBold(true);
            item->setFont(3, font);
        }
    }
    auto* summary = new QLabel(tr("%1 of %n issues owned; %2 missing. Variants are listed "
                                  "under their issue and not counted.",
                                  nullptr, int(owned + missing))
                                   .arg(owned)
                                   .arg(missing),
                               this);
    summary->setObjectName(QStringLiteral("lblSeriesSummary"));
    summary->setWordWrap(true);
    auto* attribution = new QLabel(gcdAttribution(), this);
    attribution->setObjectName(QStringLiteral("lblAttribution"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("btnClose"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The issues chosen, or every missing one when none is.
    QPushButton* want = buttons->addButton(tr("&Add to Want List"), QDialogButtonBox::ActionRole);
    want->setObjectName(QStringLiteral("btnAddToWantList"));
    connect(want, &QPushButton::clicked, this, [this] {
        QStringList numbers;
        for (const GcdSeriesIssue& issue : chosenIssues())
            numbers << issue.number;
        emit wanted(numbers);
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(issues_, 1);
    layout->addWidget(summary);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(attribution, 1);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);
    issues_->setFocus();
}

QList<GcdSeriesIssue> SeriesFrm::chosenIssues() const {
    QList<GcdSeriesIssue> chosen;
    const QList<QTreeWidgetItem*> selected = issues_->selectedItems();
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        const bool picked = selected.isEmpty()
                                ? entries_[i].copies == 0 && entries_[i].issue.variantOf == 0
                                : selected.contains(issues_->topLevelItem(int(i)));
        if (picked)
            chosen << entries_[i].issue;
    }
    return chosen;
}

} // namespace pulpora
