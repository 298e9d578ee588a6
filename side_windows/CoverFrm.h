#pragma once

#include <QWidget>

namespace pulpora {

class CoverView;
class RecordSource;

// The current comic's cover in a window of its own, which follows its record source as it
// moves and keeps the size it was last given.
class CoverFrm : public QWidget {
    Q_OBJECT
public:
    explicit CoverFrm(RecordSource& records, QWidget* parent = nullptr);
    ~CoverFrm() override;

    CoverView* view() const { return view_; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void updateTitle();

    RecordSource& records_;
    CoverView* view_ = nullptr;
};

} // namespace pulpora
