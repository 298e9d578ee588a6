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

    fieldLabel_ = label(this, "Label1", tr("Search &By"), true, 240, 240, 1332, 252);
    fieldBox_ = designControl<ComboBox>(this, "ByCombo", 240, 480, 2052, 315, false);
    fieldBox_->setEditable(true);
    fieldBox_->setInsertPolicy(QComboBox::NoInsert);
    fieldLabel_->setBuddy(fieldBox_);
    fieldBox_->setAccessibleName(tr("Search By"));

    patternLabel_ =
        label(this, "Label2", tr("Find All &Occurrences Of"), true, 2640, 240, 2532, 252);
    patternBox_ = designControl<QLineEdit>(this, "Criteria", 2640, 480, 2652, 288, false);
    patternLabel_->setBuddy(patternBox_);
    patternBox_->setAccessibleName(tr("Find All Occurrences Of"));

    wildcardsLabel_ = label(this, "Label3", tr("(Wildcards Are Ok)"), false, 2640, 840, 2652, 252);
    wildcardsLabel_->setAlignment(Qt::AlignCenter);

    findButton_ = designControl<QPushButton>(this, "btnSearch", 5640, 240, 972, 492, true);
    findButton_->setText(tr("&Find It!"));
    findButton_->setAutoDefault(false);
    findButton_->setEnabled(false);

    setTabChain({fieldBox_, patternBox_, findButton_});
    connect(patternBox_, &QLineEdit::textChanged, this, &SearchFrm::onCriteriaChanged);
    connect(findButton_, &QPushButton::clicked, this, &SearchFrm::onFindIt);

    // Load.
    widenToText(this);
    centerOnScreen(this);
    fieldBox_->addItems(advancedSearchFieldNames());
    fieldBox_->setCurrentText(searchFieldNames().first());
    patternBox_->setText(QString());
    fieldBox_->setFocus();
}

void SearchFrm::onCriteriaChanged(const QString& text) {
    if (text.isEmpty()) {
        findButton_->setEnabled(false);
        return;
    }
    findButton_->setEnabled(true);
    findButton_->setDefault(true);
}

void SearchFrm::onFindIt() {
    // The pattern is bound, as typed, so that its wildcards work and a quote in it is
    // only a quote.
    const SearchQuery query = searchQuery(fieldBox_->currentText(), patternBox_->text());
    if (query.text.isEmpty()) {
        const QString fields = advancedSearchFieldNames().join(QLatin1String(", "));
        showMessage(this, QMessageBox::Information, windowTitle(),
                    fieldBox_->currentText().trimmed().isEmpty()
                        ? tr("Choose the field to search in: %1.").arg(fields)
                        : tr("\"%1\" is not a field the search can look in. Choose one of: %2.")
                              .arg(fieldBox_->currentText(), fields));
        fieldBox_->setFocus();
        fieldBox_->lineEdit()->selectAll();
        return;
    }
    // Refused here, with the window open on what was typed and the fault selected, rather
    // than as a search that fails.
    if (const auto problem = patternProblem(patternBox_->text())) {
        showMessage(this, QMessageBox::Warning, windowTitle(), problem->message);
        patternBox_->setFocus();
        patternBox_->setSelection(int(problem->start), int(problem->length));
        return;
    }
    QWidget* owner = parentWidget();
    close();
    GridDialog::openModal<ResultsFrm>(
        owner, tr("Search Results"),
        tr("The search could not be run on the collection file \"%1\"."), collection_, query);
}

} // namespace pulpora
