#pragma once

#include <QObject>

class QWidget;

namespace pulpora {

class RecordSource;

// Record > Collection List and Record > Statistics: windows of their own beside the main
// window, one of each at a time.
class OverviewCommands : public QObject {
    Q_OBJECT
public:
    OverviewCommands(QWidget* window, RecordSource& records);

    void showList();
    // Asked again, the window counts again: the collection may have changed since.
    void showStatistics();

private:
    QWidget* window_;
    RecordSource& records_;
};

} // namespace pulpora
