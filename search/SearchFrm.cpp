#include "search/SearchFrm.h"

#include "app/Messages.h"
#include "app/Ui.h"
#include "data/SearchField.h"
#include "search/ResultsFrm.h"
#include "search/ResultsRecordSource.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pulpora {

namespace {
QLabel* label(QWidget* parent, const char* name, const QString& caption, bool bold, double x,
              double y, double w, double h) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    l->setFont(designFont(8.25, bold));
    placeTwips(l, x, y, w, h);
    return l;
}
} // namespace

SearchFrm::SearchFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SearchFrm"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setUpWindow(this, tr("Advanced Search"), 6810, 1230);

    Label1_ = label(this, "Label1", tr("Search By"), true, 240, 240, 1332, 252);
    ByCombo_ = new QComboBox(this);
    ByCombo_->setObjectName(QStringLiteral("ByCombo"));
    ByCombo_->setEditable(true);
    ByCombo_->setInsertPolicy(QComboBox::NoInsert);
    placeTwips(ByCombo_, 240, 480, 2052, 315);
    Label1_->setBuddy(ByCombo_);
    ByCombo_->setAccessibleName(Label1_->text());

    Label2_ = label(this, "Label2", tr("Find All Occurences Of"), true, 2640, 240, 2532, 252);
    Criteria_ = new QLineEdit(this);
    Criteria_->setObjectName(QStringLiteral("Criteria"));
    placeTwips(Criteria_, 2640, 480, 2652, 288);
    Label2_->setBuddy(Criteria_);
    Criteria_->setAccessibleName(Label2_->text());

    Label3_ = label(this, "Label3", tr("(Wilcards Are Ok)"), false, 2640, 840, 2652, 252);
    Label3_->setAlignment(Qt::AlignCenter);

    btnSearch_ = new QPushButton(tr("Find It!"), this);
    btnSearch_->setObjectName(QStringLiteral("btnSearch"));
    btnSearch_->setFont(designFont(8.25, true));
    btnSearch_->setAutoDefault(false);
    btnSearch_->setEnabled(false);
    placeTwips(btnSearch_, 5640, 240, 972, 492);

    QWidget::setTabOrder(ByCombo_, Criteria_);
    QWidget::setTabOrder(Criteria_, btnSearch_);
    connect(Criteria_, &QLineEdit::textChanged, this, &SearchFrm::onCriteriaChanged);
    connect(btnSearch_, &QPushButton::clicked, this, &SearchFrm::onFindIt);

    // Load.
    CenterOnScreen(this);
    ByCombo_->addItems(searchFieldNames());
    ByCombo_->setCurrentText(QStringLiteral("Comic Title"));
    Criteria_->setText(QString());
    ByCombo_->setFocus();
}

void SearchFrm::onCriteriaChanged(const QString& text) {
    if (text.isEmpty()) {
        btnSearch_->setEnabled(false);
        return;
    }
    btnSearch_->setEnabled(true);
    btnSearch_->setDefault(true);
}

void SearchFrm::onFindIt() {
    // The pattern is bound, as typed, so that its wildcards work and a quote in it is
    // only a quote.
    const SearchQuery query = searchQuery(ByCombo_->currentText(), Criteria_->text());
    if (query.text.isEmpty()) {
        const QString fields = searchFieldNames().join(QLatin1String(", "));
        showMessage(this, QMessageBox::Information, windowTitle(),
                    ByCombo_->currentText().trimmed().isEmpty()
                        ? tr("Choose the field to search in: %1.").arg(fields)
                        : tr("\"%1\" is not a field the search can look in. Choose one of: %2.")
                              .arg(ByCombo_->currentText(), fields));
        ByCombo_->setFocus();
        ByCombo_->lineEdit()->selectAll();
        return;
    }
    ResultsRecordSource() = query;
    QWidget* owner = parentWidget();
    close();
    GridDialog::openModal<ResultsFrm>(
        owner, tr("Search Results"),
        tr("The search could not be run on the collection file \"%1\"."));
}

} // namespace pulpora
