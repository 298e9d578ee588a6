#pragma once

#include "data/Covers.h"

#include <QImage>
#include <QWidget>

#include <optional>

class QLabel;
class QMimeData;
class QTimer;

namespace pulpora {

class RecordSource;

// The current comic's cover in a window of its own, which follows its record source as it
// moves: the thumbnail at once, then the full image as soon as the moves pause. While a
// comic is edited it shows the cover the comic will have once saved, and takes an image
// dropped on it.
class CoverFrm : public QWidget {
    Q_OBJECT
public:
    explicit CoverFrm(RecordSource& records, QWidget* parent = nullptr);
    ~CoverFrm() override;

    // The cover a pending edit gives the comic (none: it takes the cover off), shown in
    // place of the stored one until clearPending().
    void showPending(const std::optional<Cover>& cover);
    void clearPending();

    // Takes what was dropped on the window as the edited comic's cover; false when the
    // comic is not being edited or the image is refused (which is said).
    bool dropCover(const QMimeData* data);

    // The comic whose cover is shown, -1 for none; and whether it is the full image yet.
    qint64 shownId() const { return shownId_; }
    bool showsFullImage() const { return !full_.isNull(); }

signals:
    // An image dropped on the window while the comic is edited, already checked.
    void coverDropped(const Cover& cover);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void showCurrent();
    void loadFullImage();
    void showImage(const QImage& image);
    void showNone(const QString& text);

    RecordSource& records_;
    QLabel* view_ = nullptr;
    QLabel* info_ = nullptr;
    QTimer* fullTimer_ = nullptr;
    bool pending_ = false;
    std::optional<Cover> pendingCover_;
    qint64 shownId_ = -1;
    quint64 request_ = 0; // counts the covers shown, so a late full image is known as such
    QImage thumbnail_;
    QImage full_;
};

} // namespace pulpora
