#include "search/SearchFrm.h"

#include "data/collection/SearchField.h"
#include "data/engine/Dialect.h"
#include "search/ResultsFrm.h"
#include "search/ResultsRecordSource.h"
#include "widgets/ComboBox.h"
#include "widgets/Messages.h"
#include "widgets/Ui.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pulpora {

namespace {
QLabel* label(QWidget* parent, const char* name, const QString& caption, bool bold, double x,
              double y, double w, double h) {
    auto* l = designControl<QLabel>(parent, name, x, y, w, h, bold);
    l->setText(caption);
    return l;
}
} // namespace

SearchFrm::SearchFrm(Collection& collection, QWidget* parent)
    : QDialog(parent), collection_(collection) {
    setObjectName(QStringLiteral("SearchFrm"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setUpWindow(this, tr("Advanced Search"), 6810, 1230);

    Label1_ = label(this, "Label1", tr("Search &By"), true, 240, 240, 1332, 252);
    ByCombo_ = designControl<ComboBox>(this, "ByCombo", 240, 480, 2052, 315, false);
    ByCombo_->setEditable(true);
    ByCombo_->setInsertPolicy(QComboBox::NoInsert);
    Label1_->setBuddy(ByCombo_);
    ByCombo_->setAccessibleName(tr("Search By"));

    Label2_ = label(this, "Label2", tr("Find All &Occurrences Of"), true, 2640, 240, 2532, 252);
    Criteria_ = designControl<QLineEdit>(this, "Criteria", 2640, 480, 2652, 288, false);
    Label2_->setBuddy(Criteria_);
    Criteria_->setAccessibleName(tr("Find All Occurrences Of"));

    Label3_ = label(this, "Label3", tr("(Wildcards Are Ok)"), false, 2640, 840, 2652, 252);
    Label3_->setAlignment(Qt::AlignCenter);

    btnSearch_ = designControl<QPushButton>(this, "btnSearch", 5640, 240, 972, 492, true);
    btnSearch_->setText(tr("&Find It!"));
    btnSearch_->setAutoDefault(false);
    btnSearch_->setEnabled(false);

    QWidget::setTabOrder(ByCombo_, Criteria_);
    QWidget::setTabOrder(Criteria_, btnSearch_);
    connect(Criteria_, &QLineEdit::textChanged, this, &SearchFrm::onCriteriaChanged);
    connect(btnSearch_, &QPushButton::clicked, this, &SearchFrm::onFindIt);

    // Load.
    centerOnScreen(this);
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
    // Refused here, with the window open on what was typed and the fault selected, rather
    // than as a search that fails.
    if (const auto problem = patternProblem(Criteria_->text())) {
        showMessage(this, QMessageBox::Warning, windowTitle(), problem->message);
        Criteria_->setFocus();
        Criteria_->setSelection(int(problem->start), int(problem->length));
        return;
    }
    QWidget* owner = parentWidget();
    close();
    GridDialog::openModal<ResultsFrm>(
        owner, tr("Search Results"),
        tr("The search could not be run on the collection file \"%1\"."), collection_, query);
}

} // namespace pulpora
