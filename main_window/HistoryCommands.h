#pragma once

#include <QObject>

class QAction;
class QWidget;

namespace pulpora {

class Collection;
class RecordEditor;
struct HistoryStep;

// Edit > Undo and Redo: the changes made to the collection in this run, taken back and
// brought back one step at a time, the menu items naming the step they would undo.
class HistoryCommands : public QObject {
    Q_OBJECT
public:
    HistoryCommands(QWidget* window, Collection& collection, RecordEditor& editor,
                    QAction* undoItem, QAction* redoItem);

    void undo();
    void redo();
    // The items' captions and whether they can be used now.
    void updateItems();
    // Compaction, repair and opening another collection end the history: true when there
    // is none or the collector agrees to lose it.
    bool historyEndsConfirmed(const QString& work);

signals:
    void statusChanged(const QString& text);

private:
    void applyStep(bool undo);
    void onStepRecorded(const HistoryStep& step);

    QWidget* window_;
    Collection& collection_;
    RecordEditor& editor_;
    QAction* undoItem_;
    QAction* redoItem_;
};

} // namespace pulpora
