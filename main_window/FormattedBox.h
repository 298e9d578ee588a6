#pragma once

#include "data/collection/Columns.h"

#include <QLineEdit>
#include <QVariant>

namespace pulpora {

// A box with a display format and no input mask: it takes up to 64 characters of free
// text, shows its value in the format when it does not have the focus, and while it
// has the focus shows a form that can be typed over (a date keeps its century).
class FormattedBox : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QVariant value READ value WRITE setValue USER true)
public:
    FormattedBox(ColumnKind kind, QWidget* parent = nullptr);

    ColumnKind kind() const { return kind_; }
    // The typed value: a QDate, an amount, no value when empty, or the text itself
    // when it is neither (see error()).
    QVariant value() const;
    void setValue(const QVariant& value);
    // Why the typed text is not a value of this kind; empty when it is.
    QString error() const;
    // The text as typed, whatever the box shows.
    QString typedText() const;

signals:
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString editForm(const QVariant& value) const;
    QString displayForm(const QString& typed) const;

    ColumnKind kind_;
    QString typed_;
};

} // namespace pulpora
