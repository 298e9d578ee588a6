#pragma once

#include <QList>
#include <QObject>

class QWidget;

namespace pulpora {

class Collection;
class RecordSource;
struct CollectionChange;
struct WantMatch;

// Record > Want List and File > Print Checklist; and, whenever comics come into the
// collection (typed, imported, scanned or looked up), the want list's entries they fill,
// offered to be marked found.
class WantListCommands : public QObject {
    Q_OBJECT
public:
    WantListCommands(QWidget* window, Collection& collection, RecordSource& records);

    // Opens the list with the current comic's series in its missing issues' boxes.
    void showWantList();
    void printChecklist();

signals:
    void statusChanged(const QString& text);

private:
    void follow(const CollectionChange& change);
    void offerFound(const QList<WantMatch>& matches);

    QWidget* window_;
    Collection& collection_;
    RecordSource& records_;
    // The comics up to this ID were looked for on the want list, or were there when the
    // collection was opened: a comic brought back by an undo is not offered again.
    qint64 lastLookedAt_ = 0;
};

} // namespace pulpora
