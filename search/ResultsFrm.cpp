#include "search/ResultsFrm.h"

#include "app/DataControl.h"
#include "app/DataGrid.h"
#include "app/ProgramDirectory.h"
#include "app/Ui.h"
#include "data/Columns.h"
#include "search/ResultsRecordSource.h"

#include <QPushButton>

namespace pulpora {

ResultsFrm::ResultsFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ResultsFrm"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setUpWindow(this, tr("Search Results"), 9990, 6630);

    Data1_ = new DataControl(this);
    Data1_->setObjectName(QStringLiteral("Data1"));
    Data1_->setCaption(QStringLiteral("Data1"));
    placeTwips(Data1_, 240, 5880, 2052, 300);
    Data1_->hide();

    DBGrid1_ = new DataGrid(*Data1_, this);
    DBGrid1_->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1_->setAccessibleName(windowTitle());
    placeTwips(DBGrid1_, 240, 240, 9492, 5412);

    btnOk_ = new QPushButton(tr("&Ok"), this);
    btnOk_->setObjectName(QStringLiteral("btnOk"));
    btnOk_->setFont(designFont(9.75, false));
    btnOk_->setDefault(true);
    placeTwips(btnOk_, 8760, 5880, 972, 492);
    connect(btnOk_, &QPushButton::clicked, this, &QDialog::accept);
    QWidget::setTabOrder(DBGrid1_, btnOk_);

    // Load.
    RecordSource& data = Data1_->recordSource();
    data.setDatabaseName(ProgramDirectory() + QLatin1String(DatabaseFileName));
    RequeryRecordSource(data, ResultsRecordSource().text, ResultsRecordSource().parameters);
    for (int field = 0; field < data.fieldCount(); ++field) {
        const ColumnInfo* column = findComicColumn(data.fieldName(field));
        DBGrid1_->showColumn(field,
                             column != nullptr && column->shownInGrid ? column->widthTwips : 0);
    }
    DBGrid1_->goToFirstCell();
    CenterOnScreen(this);
    DBGrid1_->setFocus();
}

void ResultsFrm::done(int result) {
    if (DBGrid1_->submitPending())
        QDialog::done(result);
}

} // namespace pulpora
