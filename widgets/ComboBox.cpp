#include "widgets/ComboBox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

namespace pulpora {

namespace {

constexpr int StoredRole = Qt::UserRole + 1;

// Qt names a combo box by its current entry on this platform; ours are named as a line
// box is. The entry stays its value, and the list still opens as its action. A screen
// reader finds the entry where it finds it in Qt's own box: in the selected item of the
// list, the first child, and for a box one types in, in the text of the second. Where the
// platform bridge offers no selection of the list, a reader takes the box's own text: the
// entry it shows, read-only.
class AccessibleComboBox : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleComboBox(ComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(int startOffset, int endOffset) const override {
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        return {};
    }

    int childCount() const override { return box()->isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->isEditable())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child->object() == box()->view())
            return 0;
        if (box()->isEditable() && child->object() == box()->lineEdit())
            return 1;
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        QLineEdit* line = box()->lineEdit();
        if (line != nullptr && QRect(line->mapToGlobal(QPoint(0, 0)), line->size()).contains(x, y))
            return child(1);
        return nullptr;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return shown();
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
    QString shown() const { return box()->currentText(); }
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
    // Qt brings the list to the current entry only as it opens, and a box one types in
    // keeps its current entry whatever it is given to show. The list's selected item is
    // what a screen reader reads as the box's value, so it follows what the box shows.
    connect(this, &QComboBox::currentIndexChanged, this, &ComboBox::selectShownEntry);
    connect(this, &QComboBox::editTextChanged, this, &ComboBox::selectShownEntry);
}

void ComboBox::selectShownEntry() {
    const int entry = isEditable() ? findText(currentText()) : currentIndex();
    view()->selectionModel()->setCurrentIndex(
        model()->index(entry, modelColumn(), rootModelIndex()),
        QItemSelectionModel::ClearAndSelect);
}

void ComboBox::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    if (QLineEdit* line = lineEdit())
        line->setReadOnly(readOnly);
}

void ComboBox::showPopup() {
    if (readOnly_)
        return;
    QComboBox::showPopup();
    selectShownEntry();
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

void ComboBox::addStoredItems(const QStringList& stored, const QStringList& shown) {
    for (qsizetype i = 0; i < stored.size(); ++i) {
        addItem(shown.at(i));
        setItemData(count() - 1, stored.at(i), StoredRole);
    }
}

QString ComboBox::storedText() const {
    const int shown = findText(currentText(), Qt::MatchExactly);
    const QVariant stored = shown >= 0 ? itemData(shown, StoredRole) : QVariant();
    return stored.isValid() ? stored.toString() : currentText();
}

void ComboBox::setStoredText(const QString& text) {
    const int entry = findData(text, StoredRole, Qt::MatchExactly);
    setCurrentText(entry >= 0 ? itemText(entry) : text);
}

} // namespace pulpora
