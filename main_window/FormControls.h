#pragma once

#include "data/collection/Columns.h"
#include "widgets/Ui.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace pulpora {

class ComboBox;
class FormattedBox;

// The main window's controls as its design places them, in twips on their parent.
QPushButton* formButton(QWidget* parent, const char* name, const QString& caption, double x,
                        double y, double w, double h);
QLabel* formLabel(QWidget* parent, const char* name, const QString& caption, double x, double y,
                  double w, double h);
QGroupBox* formFrame(QWidget* parent, const char* name, const QString& caption, double x, double y,
                     double w, double h);
FormattedBox* formattedBox(QWidget* parent, const char* name, QLabel* caption, ColumnKind kind,
                           double x, double y, double w, double h);
ComboBox* comboBox(QWidget* parent, const char* name, QLabel* caption, bool editable, double x,
                   double y, double w, double h);
QPlainTextEdit* memoBox(QWidget* parent, const char* name, QLabel* caption, double x, double y,
                        double w, double h);

// A box takes its accessible name from its label, which becomes its buddy.
void nameByCaption(QWidget* box, QLabel* caption);

template <typename W>
W* formBox(QWidget* parent, const char* name, QLabel* caption, double x, double y, double w,
           double h) {
    auto* b = designControl<W>(parent, name, x, y, w, h, false);
    nameByCaption(b, caption);
    return b;
}

} // namespace pulpora
