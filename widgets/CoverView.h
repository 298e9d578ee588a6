#pragma once

#include "data/collection/Covers.h"

#include <QImage>
#include <QWidget>

#include <optional>

class QLabel;
class QMimeData;
class QTimer;

namespace pulpora {

class RecordSource;

// A comic's cover from a record source's collection: the thumbnail at once, then the full
// image, decoded off the window's thread, as soon as the moves pause. It follows the
// source's current row unless told which comic to show. While the comic is edited it
// shows the cover the comic will have once saved, and takes an image dropped on it.
class CoverView : public QWidget {
    Q_OBJECT
public:
    explicit CoverView(RecordSource& records, QWidget* parent = nullptr);

    // Shows the cover of the comic `id` (-1 for none) of the source's collection, for a
    // view beside a grid whose selected row is not the current one; followCurrent() goes
    // back to following the current row.
    void showComic(qint64 id);
    void followCurrent();

    // The cover a pending edit gives the comic (none: it takes the cover off), shown in
    // place of the stored one until clearPending().
    void showPending(const std::optional<Cover>& cover);
    void clearPending();

    // Takes what was dropped as the edited comic's cover; false when the comic is not being
    // edited or the image is refused (which is said).
    bool dropCover(const QMimeData* data);

    // The comic whose cover is shown, -1 for none; and whether it is the full image yet.
    qint64 shownId() const { return shownId_; }
    bool showsFullImage() const { return !full_.isNull(); }

signals:
    // An image dropped on the view while the comic is edited, already checked.
    void coverDropped(const Cover& cover);
    // Another comic is shown, or the same one anew.
    void shown();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void showCurrent();
    void display(qint64 id);
    void loadFullImage();
    void showImage(const QImage& image);
    void showNone(const QString& text);

    RecordSource& records_;
    QLabel* picture_ = nullptr;
    QLabel* info_ = nullptr;
    QTimer* fullTimer_ = nullptr;
    bool follows_ = true;
    bool pending_ = false;
    std::optional<Cover> pendingCover_;
    qint64 shownId_ = -1;
    quint64 request_ = 0; // counts the covers shown, so a late full image is known as such
    QImage thumbnail_;
    QImage full_;
};

} // namespace pulpora
