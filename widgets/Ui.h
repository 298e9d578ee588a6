#pragma once

#include <QFont>
#include <QIcon>
#include <QImage>
#include <QRect>
#include <QWidget>

class QHeaderView;

namespace pulpora {

// Window designs are in twips (1440 to the inch), converted at the screen's logical DPI.
int twips(double value);
QRect twipsRect(double x, double y, double width, double height);
void placeTwips(QWidget* widget, double x, double y, double width, double height);

// A control of a window design: named, in the design's font (bold or regular), and placed
// in twips.
template <typename W>
W* designControl(QWidget* parent, const char* name, double x, double y, double width, double height,
                 bool bold);

// Centres a window on the screen: left at half the screen width less half its own,
// top likewise.
void centerOnScreen(QWidget* window);

// Keeps a window whole on its screen's free area: no larger than it, and moved inside it.
void fitOnScreen(QWidget* window);
// Shows a window of its own above the others, with the focus: asked for again, it comes back.
void bringUp(QWidget* window);

// "MS Sans Serif" in the window designs is drawn with an installed sans face.
void installFontSubstitutions();
QFont designFont(double points = 8.25, bool bold = true,
                 const QString& family = QStringLiteral("MS Sans Serif"));

// A yellow half-toned page with three black lines, 16 x 16 and 32 x 32.
QIcon programIcon();
// The same drawing at any size, for the icons an installation puts on the desktop.
QImage programIconImage(int size);

// Fixed-size windows, the program's icon and the design's font, as every window has.
void setUpWindow(QWidget* window, const QString& caption, double widthTwips, double heightTwips);
// Tab goes from each of `widgets` to the next, in the order given.
void setTabChain(const QList<QWidget*>& widgets);

// Widens each label and button placed in `window` whose text needs more room than its design
// gives it, as far as the next control to its right (or its frame's edge) allows: a language
// with longer words gets the room English leaves free.
void widenToText(QWidget* window);
// How much wider a label or push button must be to show its text whole; 0 when it fits.
int missingTextWidth(QWidget* control);
// The width a column of `header` needs to show its caption whole.
int sectionWidthForText(const QHeaderView* header, int section);

template <typename W>
W* designControl(QWidget* parent, const char* name, double x, double y, double width, double height,
                 bool bold) {
    auto* widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    // Only where the parent's differs: a combo box makes its popup list at each change of font,
    // and every window sets its own before its controls.
    if (const QFont font = designFont(8.25, bold); widget->font() != font)
        widget->setFont(font);
    placeTwips(widget, x, y, width, height);
    return widget;
}

} // namespace pulpora
