#include "widgets/ComboBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

namespace pulpora {

namespace {

// Qt names a combo box by its current entry on this platform; ours are named as a line
// box is. The entry stays its value, and the list still opens as its action.
class AccessibleComboBox : public QAccessibleWidget {
public:
    explicit AccessibleComboBox(ComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        return QStringList(showMenuAction()) << QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == showMenuAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    ComboBox* box() const { return static_cast<ComboBox*>(widget()); }
};

QAccessibleInterface* accessibleComboBox(const QString& className, QObject* object) {
    if (className == QLatin1String(ComboBox::staticMetaObject.className()))
        return new AccessibleComboBox(static_cast<ComboBox*>(object));
    return nullptr;
}

} // namespace

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleComboBox);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

void ComboBox::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    if (QLineEdit* line = lineEdit())
        line->setReadOnly(readOnly);
}

void ComboBox::showPopup() {
    if (!readOnly_)
        QComboBox::showPopup();
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
    // Of an editable box's keys only these step to another entry; the others move and
    // select in its text, which is locked. Every key of a drop-down list chooses.
    static const QList<int> steps{Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                                  Qt::Key_F4};
    if (readOnly_ && (!isEditable() || steps.contains(event->key()))) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void ComboBox::wheelEvent(QWheelEvent* event) {
    if (readOnly_)
        event->ignore();
    else
        QComboBox::wheelEvent(event);
}

} // namespace pulpora
