#include "widgets/Ui.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace pulpora {

namespace {
double logicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
}

const QScreen* screenOf(const QWidget* window) {
    return window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
}

} // namespace

QImage programIconImage(int size) {
    QImage pixmap(size, size, QImage::Format_ARGB32_Premultiplied);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    const double s = size / 16.0;
    const QRectF page(2 * s, 1 * s, 12 * s, 14 * s);
    // Half-toning: yellow and white alternate as on a 16-colour display.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (page.contains(x + 0.5, y + 0.5))
                p.fillRect(x, y, 1, 1, ((x + y) % 2 == 0) ? QColor(255, 255, 0) : Qt::white);
    // The outline keeps one pixel at the window sizes and thickens with the icon.
    const double line = std::max(1.0, std::floor(s / 2));
    p.setPen(QPen(Qt::black, line));
    p.setBrush(Qt::NoBrush);
    p.drawRect(line == 1 ? page.adjusted(0, 0, -1, -1)
                         : page.adjusted(line / 2, line / 2, -line / 2, -line / 2));
    for (int i = 0; i < 3; ++i) {
        const double y = (5 + i * 3) * s;
        p.fillRect(QRectF(4 * s, y, 8 * s, std::max(1.0, s)), Qt::black);
    }
    return pixmap;
}

int twips(double value) {
    return static_cast<int>(std::lround(value * logicalDpi() / 1440.0));
}

QRect twipsRect(double x, double y, double width, double height) {
    return QRect(twips(x), twips(y), twips(width), twips(height));
}

void placeTwips(QWidget* widget, double x, double y, double width, double height) {
    widget->setGeometry(twipsRect(x, y, width, height));
}

void centerOnScreen(QWidget* window) {
    const QScreen* screen = screenOf(window);
    if (screen == nullptr)
        return;
    const QRect area = screen->geometry();
    const QSize size = window->frameGeometry().size();
    window->move(area.x() + area.width() / 2 - size.width() / 2,
                 area.y() + area.height() / 2 - size.height() / 2);
}

void bringUp(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

void fitOnScreen(QWidget* window) {
    const QScreen* screen = screenOf(window);
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    // Before it is first shown, a window has no frame yet: room is left for the one the
    // system will give it.
    QSize frame = window->frameGeometry().size() - window->size();
    if (frame.isNull()) {
        const int border = 2 * window->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        frame = QSize(border, border + window->style()->pixelMetric(QStyle::PM_TitleBarHeight));
    }
    window->resize(window->size().boundedTo(area.size() - frame));
    const QSize outer = window->size() + frame;
    window->move(std::clamp(window->x(), area.left(),
                            std::max(area.left(), area.right() + 1 - outer.width())),
                 std::clamp(window->y(), area.top(),
                            std::max(area.top(), area.bottom() + 1 - outer.height())));
}

void installFontSubstitutions() {
    const QStringList families = QFontDatabase::families();
    for (const QString& face : {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}) {
        if (families.contains(face)) {
            QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), face);
            break;
        }
    }
    for (const QString& face :
         {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")}) {
        if (families.contains(face)) {
            QFont::insertSubstitution(QStringLiteral("Times New Roman"), face);
            break;
        }
    }
}

QFont designFont(double points, bool bold, const QString& family) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QIcon programIcon() {
    static const QIcon icon = [] {
        QIcon i;
        i.addPixmap(QPixmap::fromImage(programIconImage(16)));
        i.addPixmap(QPixmap::fromImage(programIconImage(32)));
        return i;
    }();
    return icon;
}

void setUpWindow(QWidget* window, const QString& caption, double widthTwips, double heightTwips) {
    window->setWindowTitle(caption);
    window->setWindowIcon(programIcon());
    window->setFont(designFont(8.25, false));
    window->setFixedSize(twips(widthTwips), twips(heightTwips));
}

void setTabChain(const QList<QWidget*>& widgets) {
    for (qsizetype i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

int missingTextWidth(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (label->text().isEmpty() || label->wordWrap() ||
            (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(label->text())))
            return 0;
        const int needs = label->fontMetrics().size(Qt::TextShowMnemonic, label->text()).width() +
                          2 * label->margin() + std::max(label->indent(), 0);
        return std::max(0, needs - label->contentsRect().width());
    }
    auto* button = qobject_cast<QPushButton*>(control);
    if (button == nullptr || button->text().isEmpty())
        return 0;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    int needs = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
    if (!button->icon().isNull())
        needs += button->iconSize().width() + 4;
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return std::max(0, needs - room.width());
}

void widenToText(QWidget* window) {
    constexpr int Gap = 2; // pixels left between a widened control and the next
    for (QWidget* control : window->findChildren<QWidget*>()) {
        QWidget* parent = control->parentWidget();
        if (parent == nullptr || parent->layout() != nullptr)
            continue; // a layout gives its controls their room
        const int missing = missingTextWidth(control);
        if (missing == 0)
            continue;
        const QRect place = control->geometry();
        int right = parent->contentsRect().right() + 1;
        for (const QObject* object : parent->children()) {
            const auto* other = qobject_cast<const QWidget*>(object);
            if (other == nullptr || other == control || other->isWindow())
                continue;
            const QRect g = other->geometry();
            if (g.left() > place.left() && g.top() < place.bottom() && g.bottom() > place.top())
                right = std::min(right, g.left() - Gap);
        }
        control->resize(std::clamp(place.width() + missing, place.width(), right - place.left()),
                        place.height());
    }
}

int sectionWidthForText(const QHeaderView* header, int section) {
    const QString text = header->model()->headerData(section, header->orientation()).toString();
    return header->fontMetrics().horizontalAdvance(text) +
           2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
}

} // namespace pulpora
