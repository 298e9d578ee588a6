#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace pulpora {

class Collection;
class RecordEditor;

// File > Import Comics and Export Comics: comics in from a CSV file, and out to one in the
// window's current order.
class TransferCommands : public QObject {
    Q_OBJECT
public:
    // `newCollection` is File > New Collection, offered when the sample is still open.
    TransferCommands(QWidget* window, Collection& collection, const RecordEditor& editor,
                     std::function<bool()> newCollection);

    void importComics();
    void exportComics();

private:
    QWidget* window_;
    Collection& collection_;
    const RecordEditor& editor_;
    std::function<bool()> newCollection_;
};

} // namespace pulpora
