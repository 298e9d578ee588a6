#include "main_window/FormattedBox.h"

#include "data/collection/Formats.h"

#include <QFocusEvent>

namespace pulpora {

FormattedBox::FormattedBox(ColumnKind kind, QWidget* parent) : QLineEdit(parent), kind_(kind) {
    setMaxLength(64);
    if (kind == ColumnKind::Money)
        setAlignment(Qt::AlignRight | Qt::AlignVCenter); // as the grid's money columns
}

QString FormattedBox::typedText() const {
    return hasFocus() ? text() : typed_;
}

QVariant FormattedBox::value() const {
    const Parsed parsed = parseForColumn(kind_, typedText());
    return parsed.ok() ? parsed.value : QVariant(typedText());
}

QString FormattedBox::error() const {
    return parseForColumn(kind_, typedText()).error;
}

void FormattedBox::setValue(const QVariant& value) {
    typed_ = editForm(value);
    setText(hasFocus() ? typed_ : displayForm(typed_));
}

QString FormattedBox::editForm(const QVariant& value) const {
    if (!value.isValid() || value.isNull())
        return {};
    if (kind_ == ColumnKind::Date && value.typeId() == QMetaType::QDate)
        return formatDateForEditing(value.toDate());
    if (kind_ == ColumnKind::Money)
        return formatAmountForEditing(value);
    return value.toString();
}

QString FormattedBox::displayForm(const QString& typed) const {
    const Parsed parsed = parseForColumn(kind_, typed);
    if (!parsed.ok() || !parsed.value.isValid())
        return typed; // shown as typed until it is corrected
    if (kind_ == ColumnKind::Date)
        return formatShortDate(parsed.value.toDate());
    if (kind_ == ColumnKind::Money)
        return formatMoney(parsed.value);
    return typed;
}

void FormattedBox::focusInEvent(QFocusEvent* event) {
    const bool modified = isModified();
    // A box the program selected for typing over stays selected in its typed form.
    const bool wholeSelected = hasSelectedText() && selectedText() == text();
    setText(typed_);
    if (wholeSelected)
        selectAll();
    setModified(modified);
    QLineEdit::focusInEvent(event);
    emit gotFocus();
}

void FormattedBox::focusOutEvent(QFocusEvent* event) {
    // A value longer than the box stays whole unless the shown part was changed.
    if (text() != typed_.left(maxLength()))
        typed_ = text();
    const bool modified = isModified();
    setText(displayForm(typed_));
    setModified(modified);
    QLineEdit::focusOutEvent(event);
}

} // namespace pulpora
