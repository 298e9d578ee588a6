#pragma once

#include "data/collection/RecordModel.h"
#include "data/collection/RecordSource.h"

#include <QList>
#include <QWidget>

class QLabel;
class QToolButton;

namespace pulpora {

// The record-source control of a window (`Data1`): a record source on the collection,
// a model over it for bound boxes and grids, and first/previous/next/last buttons
// around a caption. At either end the buttons leave the first or last row current.
// The caption tells where the current row is ("12 of 59"), or that a new row is being
// added, and follows every move, requery, addition and deletion.
class DataControl : public QWidget {
    Q_OBJECT
public:
    explicit DataControl(QWidget* parent = nullptr);

    RecordSource& recordSource() { return source_; }
    RecordModel& model() { return model_; }
    // The caption while a new row is added.
    void setNewRowCaption(const QString& caption);
    QString caption() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static constexpr double MinimumCaptionPoints = 5;
    static constexpr int ButtonPadding = 8; // pixels beside an arrow, for the button's frame

    void sizeButtons();

    void showPosition();
    void fitCaption();

    RecordSource source_;
    RecordModel model_;
    QLabel* caption_;
    QList<QToolButton*> buttons_;
    QString newRowCaption_;
};

} // namespace pulpora
