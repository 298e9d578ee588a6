#pragma once

#include <QObject>

class QWidget;

namespace pulpora {

class RecordSource;

// File > Back Up Collection: a checked copy of the collection file where the collector
// chooses, never over the file itself.
class BackupCommand : public QObject {
    Q_OBJECT
public:
    BackupCommand(QWidget* window, const RecordSource& records);

    void backUp();

signals:
    void statusChanged(const QString& text);

private:
    QWidget* window_;
    const RecordSource& records_;
};

} // namespace pulpora
