#include "side_windows/CoverFrm.h"

#include "data/collection/CopyNames.h"
#include "data/collection/Locations.h"
#include "data/collection/RecordSource.h"
#include "widgets/CoverView.h"
#include "widgets/Ui.h"

#include <QSettings>
#include <QVBoxLayout>

namespace pulpora {

CoverFrm::CoverFrm(RecordSource& records, QWidget* parent)
    : QWidget(parent, Qt::Window), records_(records) {
    setObjectName(QStringLiteral("CoverFrm"));
    setWindowTitle(tr("Cover"));
    setWindowIcon(programIcon());
    auto* layout = new QVBoxLayout(this);
    view_ = new CoverView(records, this);
    layout->addWidget(view_);
    connect(view_, &CoverView::shown, this, &CoverFrm::updateTitle);
    resize(programSettings().value(setting::CoverWindowSize, QSize(360, 520)).toSize());
}

// The size is kept however the window goes: closed, or with the main window.
CoverFrm::~CoverFrm() {
    programSettings().setValue(setting::CoverWindowSize, size());
}

void CoverFrm::updateTitle() {
    const bool adding = records_.editMode() == RecordSource::EditMode::AddNew;
    QString title;
    if (view_->shownId() >= 0 || adding) {
        const CopyDetails copy = CopyDetails::fromValues(
            [this](const char* column) { return records_.value(QString::fromLatin1(column)); });
        try {
            title = copyName(records_.database(), copy);
        } catch (const DbError&) {
            title = copyName(copy, {}); // the other copies are not to be told from it
        }
    }
    setWindowTitle(title.isEmpty() ? tr("Cover") : tr("Cover: %1").arg(title));
}

void CoverFrm::hideEvent(QHideEvent* event) {
    programSettings().setValue(setting::CoverWindowSize, size());
    QWidget::hideEvent(event);
}

} // namespace pulpora
