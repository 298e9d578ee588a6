#include "lookup/LookUpFrm.h"

#include "data/gcd/GcdFile.h"
#include "widgets/Ui.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace pulpora {

LookUpFrm::LookUpFrm(const GcdLookup& lookup, const QString& typed, QWidget* parent)
    : QDialog(parent), lookup_(lookup) {
    setObjectName(QStringLiteral("LookUpFrm"));
    setWindowTitle(tr("Look Up in the Grand Comics Database"));
    setWindowIcon(programIcon());

    auto* textLabel = new QLabel(tr("Title and &issue, barcode or ISBN"), this);
    textBox_ = new QLineEdit(typed, this);
    textBox_->setObjectName(QStringLiteral("LookUpText"));
    textLabel->setBuddy(textBox_);
    textBox_->setAccessibleName(tr("Title and issue, barcode or ISBN"));
    findButton_ = new QPushButton(tr("&Find"), this);
    findButton_->setObjectName(QStringLiteral("btnLookUpFind"));
    findButton_->setAutoDefault(false);

    candidates_ = new QTreeWidget(this);
    candidates_->setObjectName(QStringLiteral("grdCandidates"));
    candidates_->setAccessibleName(tr("Issues found"));
    candidates_->setRootIsDecorated(false);
    candidates_->setAllColumnsShowFocus(true);
    candidates_->setHeaderLabels({tr("Series"), tr("Years"), tr("Publisher"), tr("Issue"),
                                  tr("Variant"), tr("Cover Date"), tr("Price")});
    candidates_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    candidates_->setMinimumSize(twips(9000), twips(3600));
    countLabel_ = new QLabel(this);
    countLabel_->setObjectName(QStringLiteral("lblCandidates"));
    auto* attribution = new QLabel(gcdAttribution(), this);
    attribution->setObjectName(QStringLiteral("lblAttribution"));

    auto* buttons = new QDialogButtonBox(this);
    fillButton_ = buttons->addButton(tr("F&ill"), QDialogButtonBox::AcceptRole);
    fillButton_->setObjectName(QStringLiteral("btnFill"));
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("btnCancel"));

    auto* top = new QHBoxLayout;
    top->addWidget(textBox_, 1);
    top->addWidget(findButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textLabel);
    layout->addLayout(top);
    layout->addWidget(candidates_, 1);
    layout->addWidget(countLabel_);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(attribution, 1);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);

    connect(findButton_, &QPushButton::clicked, this, &LookUpFrm::search);
    connect(textBox_, &QLineEdit::returnPressed, this, &LookUpFrm::search);
    connect(fillButton_, &QPushButton::clicked, this, &LookUpFrm::choose);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(candidates_, &QTreeWidget::itemActivated, this, &LookUpFrm::choose);
    connect(candidates_, &QTreeWidget::currentItemChanged, this,
            [this] { fillButton_->setEnabled(candidates_->currentItem() != nullptr); });
    search();
}

std::optional<qint64> LookUpFrm::chosenIssue() const {
    return chosen_;
}

void LookUpFrm::search() {
    candidates_->clear();
    QList<GcdCandidate> found;
    try {
        found = lookup_.lookUp(textBox_->text().trimmed());
    } catch (const DbError& error) {
        countLabel_->setText(tr("The look-up failed: %1").arg(error.message()));
        fillButton_->setEnabled(false);
        return;
    } catch (const GcdError& error) {
        countLabel_->setText(error.message());
        fillButton_->setEnabled(false);
        return;
    }
    for (const GcdCandidate& c : found) {
        auto* item = new QTreeWidgetItem(
            candidates_, {c.series, c.years, c.publisher,
                          c.volume.isEmpty() ? c.number : tr("v%1 #%2").arg(c.volume, c.number),
                          c.variant, shownKeyDate(c.keyDate), c.price});
        item->setData(0, Qt::UserRole, c.issueId);
    }
    countLabel_->setText(
        found.isEmpty() ? tr("No issue of the GCD matches \"%1\".").arg(textBox_->text().trimmed())
                        : tr("%n issues found.", nullptr, int(found.size())));
    if (!found.isEmpty()) {
        candidates_->setCurrentItem(candidates_->topLevelItem(0));
        candidates_->setFocus();
    }
    fillButton_->setEnabled(!found.isEmpty());
    fillButton_->setDefault(!found.isEmpty());
}

void LookUpFrm::choose() {
    if (const QTreeWidgetItem* item = candidates_->currentItem()) {
        chosen_ = item->data(0, Qt::UserRole).toLongLong();
        accept();
    }
}

} // namespace pulpora
