#include "widgets/FocusFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusFrame>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

namespace pulpora {

namespace {

constexpr int FrameWidth = 2;

// A dark blue: 6.4:1 against white, 5.6:1 against the windows' grey.
const QColor FrameColour(0x1a, 0x5f, 0xb4);

class FocusFrameStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element != CE_FocusFrame) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(Qt::NoPen);
        painter->setBrush(FrameColour);
        const QRect outer = option->rect;
        const QRect inner = outer.adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth);
        painter->drawRect(outer.x(), outer.y(), outer.width(), FrameWidth);
        painter->drawRect(outer.x(), inner.bottom() + 1, outer.width(), FrameWidth);
        painter->drawRect(outer.x(), inner.y(), FrameWidth, inner.height());
        painter->drawRect(inner.right() + 1, inner.y(), FrameWidth, inner.height());
        painter->restore();
    }

    // Over the window, not inside the control's parent, which would clip a frame around a
    // control at its edge (the navigator's buttons).
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_FocusFrame_AboveWidget)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
            return FrameWidth;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// The control a frame goes around: an editable combo box's line has the focus, but the box
// is what the collector sees.
QWidget* framed(QWidget* focus) {
    if (auto* box = qobject_cast<QComboBox*>(focus != nullptr ? focus->parentWidget() : nullptr))
        if (static_cast<QWidget*>(box->lineEdit()) == focus)
            return box;
    return focus;
}

} // namespace

void showFocusFrames(QApplication& app) {
    QApplication::setStyle(new FocusFrameStyle(QApplication::style()->name()));
    // One frame, moved to whichever control has the focus; it goes with the window it is in.
    auto frame = std::make_shared<QPointer<QFocusFrame>>();
    QObject::connect(&app, &QApplication::focusChanged, &app, [frame](QWidget*, QWidget* now) {
        QWidget* control = framed(now);
        if (control == nullptr || control->isWindow()) {
            if (*frame)
                (*frame)->setWidget(nullptr);
            return;
        }
        if (!*frame)
            *frame = new QFocusFrame(control);
        (*frame)->setWidget(control);
    });
}

} // namespace pulpora
