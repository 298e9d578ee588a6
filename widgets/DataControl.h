#pragma once

#include "data/RecordModel.h"
#include "data/RecordSource.h"

#include <QWidget>

class QLabel;
class QToolButton;

namespace pulpora {

// The record-source control of a window (`Data1`): a record source on the collection,
// a model over it for bound boxes and grids, and first/previous/next/last buttons
// around a caption. At either end the buttons leave the first or last row current.
class DataControl : public QWidget {
    Q_OBJECT
public:
    explicit DataControl(QWidget* parent = nullptr);

    RecordSource& recordSource() { return source_; }
    RecordModel& model() { return model_; }
    void setCaption(const QString& caption);

private:
    RecordSource source_;
    RecordModel model_;
    QLabel* caption_;
};

} // namespace pulpora
