#include "side_windows/AliasFrm.h"

#include "app/DataControl.h"
#include "app/DataGrid.h"
#include "app/ProgramDirectory.h"
#include "app/Ui.h"
#include "data/Columns.h"

#include <QPushButton>

namespace pulpora {

namespace {
constexpr double ColumnWidth = 2819.9;
}

AliasFrm::AliasFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AliasFrm"));
    // A resizable window of its own, with no minimize or maximize button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setWindowTitle(tr("Comic Character Aliases"));
    setWindowIcon(programIcon());
    setFont(designFont(8.25, false));
    resize(twips(6750), twips(6540));

    Data1_ = new DataControl(this);
    Data1_->setObjectName(QStringLiteral("Data1"));
    Data1_->setCaption(QStringLiteral("Data1"));
    placeTwips(Data1_, 240, 5880, 2292, 300);
    Data1_->hide();

    DBGrid1_ = new DataGrid(*Data1_, this);
    DBGrid1_->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1_->setAccessibleName(windowTitle());
    placeTwips(DBGrid1_, 240, 240, 6252, 5412);

    btnOk_ = new QPushButton(tr("&Ok"), this);
    btnOk_->setObjectName(QStringLiteral("btnOk"));
    btnOk_->setFont(designFont(8.25, true));
    btnOk_->setDefault(true);
    placeTwips(btnOk_, 5520, 5880, 972, 492);
    connect(btnOk_, &QPushButton::clicked, this, &QDialog::accept);
    QWidget::setTabOrder(DBGrid1_, btnOk_);

    // Load.
    RecordSource& data = Data1_->recordSource();
    data.setDatabaseName(ProgramDirectory() + QLatin1String(DatabaseFileName));
    RequeryRecordSource(data, QLatin1String(AliasQ));
    Data1_->model().setAllowAddNew(true);
    for (int field = 0; field < data.fieldCount(); ++field)
        DBGrid1_->showColumn(field, data.isFieldWritable(field) ? ColumnWidth : 0);
    DBGrid1_->goToFirstCell();
    CenterOnScreen(this);
    DBGrid1_->setFocus();
}

void AliasFrm::done(int result) {
    // Rows are written as they are left; the one still being typed is written now.
    if (DBGrid1_->submitPending())
        QDialog::done(result);
}

} // namespace pulpora
