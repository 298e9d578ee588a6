#pragma once

#include <QObject>

class QWidget;

namespace pulpora {

// Edit > Cut, Copy and Paste: text moved between the clipboard and the selection of the box
// that has the focus, the boxes' own keys handed on to these commands.
class ClipboardCommands : public QObject {
    Q_OBJECT
public:
    // Takes the keys of every box the window holds now.
    explicit ClipboardCommands(QWidget* window);

    void cut();
    void copy();
    void paste();
};

} // namespace pulpora
