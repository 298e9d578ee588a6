#include "main_window/FormControls.h"

#include "main_window/FormattedBox.h"
#include "widgets/ComboBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace pulpora {

QPushButton* formButton(QWidget* parent, const char* name, const QString& caption, double x,
                        double y, double w, double h) {
    auto* b = designControl<QPushButton>(parent, name, x, y, w, h, true);
    b->setText(caption);
    b->setAutoDefault(false);
    return b;
}

QLabel* formLabel(QWidget* parent, const char* name, const QString& caption, double x, double y,
                  double w, double h) {
    auto* l = designControl<QLabel>(parent, name, x, y, w, h, true);
    l->setText(caption);
    return l;
}

QGroupBox* formFrame(QWidget* parent, const char* name, const QString& caption, double x, double y,
                     double w, double h) {
    auto* f = designControl<QGroupBox>(parent, name, x, y, w, h, true);
    f->setTitle(caption);
    return f;
}

void nameByCaption(QWidget* box, QLabel* caption) {
    if (caption != nullptr) {
        caption->setBuddy(box);
        box->setAccessibleName(caption->text());
    }
}

FormattedBox* formattedBox(QWidget* parent, const char* name, QLabel* caption, ColumnKind kind,
                           double x, double y, double w, double h) {
    auto* b = new FormattedBox(kind, parent);
    b->setObjectName(QLatin1String(name));
    b->setFont(designFont(8.25, false));
    placeTwips(b, x, y, w, h);
    nameByCaption(b, caption);
    return b;
}

ComboBox* comboBox(QWidget* parent, const char* name, QLabel* caption, bool editable, double x,
                   double y, double w, double h) {
    auto* c = formBox<ComboBox>(parent, name, caption, x, y, w, h);
    c->setEditable(editable);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

QPlainTextEdit* memoBox(QWidget* parent, const char* name, QLabel* caption, double x, double y,
                        double w, double h) {
    auto* m = formBox<QPlainTextEdit>(parent, name, caption, x, y, w, h);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded); // shows that there is more
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setTabChangesFocus(true);
    return m;
}

} // namespace pulpora
