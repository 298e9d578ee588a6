#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

namespace pulpora {

class CoverFrm;
class RecordEditor;

// Record > Set Cover, Paste Cover, Remove Cover and Show Cover: a cover set from a file,
// the clipboard or a drop while its comic is edited, and the Cover window beside the main
// window as the collection is browsed.
class CoverCommands : public QObject {
    Q_OBJECT
public:
    struct Items {
        QAction* set;
        QAction* paste;
        QAction* remove;
        QAction* show;
    };
    CoverCommands(QWidget* window, RecordEditor& editor, Items items);

    // The items that change a cover work while a comic is edited.
    void setEditing(bool editing);

private:
    void setFromFile();
    void paste();
    void remove();
    void show();

    QWidget* window_;
    RecordEditor& editor_;
    Items items_;
    QPointer<CoverFrm> coverFrm_;
};

} // namespace pulpora
