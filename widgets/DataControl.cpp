#include "widgets/DataControl.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QToolButton>

#include <algorithm>

namespace pulpora {

DataControl::DataControl(QWidget* parent)
    : QWidget(parent), source_(this), model_(source_, this), caption_(new QLabel(this)) {
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(grey);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const auto button = [this](const char* name, const QString& text, const QString& glyph,
                               auto move) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(glyph);
        b->setToolTip(text);
        b->setAccessibleName(text);
        b->setAutoRaise(false);
        connect(b, &QToolButton::clicked, this, [this, move] { (source_.*move)(); });
        buttons_ << b;
        return b;
    };
    QToolButton* first =
        button("btnFirst", tr("First"), QStringLiteral("|\u25C4"), &RecordSource::moveFirst);
    QToolButton* previous = button("btnPrevious", tr("Previous"), QStringLiteral("\u25C4"),
                                   &RecordSource::movePrevious);
    QToolButton* next =
        button("btnNext", tr("Next"), QStringLiteral("\u25BA"), &RecordSource::moveNext);
    QToolButton* last =
        button("btnLast", tr("Last"), QStringLiteral("\u25BA|"), &RecordSource::moveLast);
    // Previous and Next stop at the ends instead of standing before or past them.
    connect(previous, &QToolButton::clicked, this, [this] {
        if (source_.isBOF())
            source_.moveFirst();
    });
    connect(next, &QToolButton::clicked, this, [this] {
        if (source_.isEOF())
            source_.moveLast();
    });
    caption_->setObjectName(QStringLiteral("Caption"));
    caption_->setAlignment(Qt::AlignCenter);
    // The caption takes the width the buttons leave, whatever its text asks for; the text
    // is fitted to it instead.
    caption_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    caption_->installEventFilter(this);
    // The buttons grey out while a row is edited; where it stands is still to be read.
    QPalette readable = caption_->palette();
    readable.setColor(QPalette::Disabled, QPalette::WindowText,
                      readable.color(QPalette::Active, QPalette::WindowText));
    caption_->setPalette(readable);
    for (const auto changed :
         {&RecordSource::refreshed, &RecordSource::currentChanged, &RecordSource::editModeChanged})
        connect(&source_, changed, this, &DataControl::showPosition);
    connect(&source_, &RecordSource::rowAppended, this, &DataControl::showPosition);
    connect(&source_, &RecordSource::rowRemoved, this, &DataControl::showPosition);
    layout->addWidget(first);
    layout->addWidget(previous);
    layout->addWidget(caption_, 1);
    layout->addWidget(next);
    layout->addWidget(last);
    sizeButtons();
}

// The buttons as narrow as their arrows allow, so that the caption has the room of a
// count of seven digits.
void DataControl::sizeButtons() {
    const QFontMetrics metrics(font());
    for (QToolButton* b : std::as_const(buttons_))
        b->setFixedWidth(metrics.horizontalAdvance(b->text()) + ButtonPadding);
}

void DataControl::setNewRowCaption(const QString& caption) {
    newRowCaption_ = caption;
    showPosition();
}

QString DataControl::caption() const {
    return caption_->text();
}

void DataControl::showPosition() {
    if (source_.editMode() == RecordSource::EditMode::AddNew && !newRowCaption_.isEmpty()) {
        caption_->setText(newRowCaption_);
        fitCaption();
        return;
    }
    const QLocale locale;
    caption_->setText(tr("%1 of %2")
                          .arg(locale.toString(source_.absolutePosition() + 1),
                               locale.toString(source_.recordCount())));
    fitCaption();
}

// The control's own font while the caption fits; a smaller one where it would be cut, as
// "1,000,000 of 1,000,000" would.
void DataControl::fitCaption() {
    QFont shown = font();
    const int room = caption_->contentsRect().width();
    const QString text = caption_->text();
    while (shown.pointSizeF() > MinimumCaptionPoints &&
           QFontMetrics(shown).horizontalAdvance(text) > room)
        shown.setPointSizeF(std::max(MinimumCaptionPoints, shown.pointSizeF() - 0.25));
    caption_->setFont(shown);
}

bool DataControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == caption_ && event->type() == QEvent::Resize)
        fitCaption();
    return QWidget::eventFilter(watched, event);
}

void DataControl::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        sizeButtons();
        fitCaption();
    }
}

} // namespace pulpora
