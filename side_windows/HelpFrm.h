#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace pulpora {

// The user's guide, "pulpora.hlp" in the program directory, in a window of its own
// that follows the guide's links and keeps a history of them.
class HelpFrm : public QWidget {
    Q_OBJECT
public:
    // The guide's file name in the program directory.
    static QString fileName();

    // Opens the guide at `path`; the window lives on its own until the user closes it.
    explicit HelpFrm(const QString& path, QWidget* parent = nullptr);

    // The first section of the guide, linked to every other.
    void showContents();

private:
    // Object names of the design:   btnBack -> backButton, btnForward -> forwardButton,
    // btnContents -> contentsButton, locals of the constructor; Browser -> browser_.
    QUrl contents_;
    QTextBrowser* browser_ = nullptr;
};

} // namespace pulpora
