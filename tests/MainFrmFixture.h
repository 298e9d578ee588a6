#pragma once

#include "main_window/MainFrm.h"
#include "tests/TestSupport.h"

#include <QPointer>
#include <QString>

namespace pulpora::test {

// The boxes of the main window bound to a column: those of its frames, and all.
QStringList frameBoxes();
QStringList boundBoxes();

// The main window on a collection of its own, shown and active so that its shortcuts
// fire, with every message answered and recorded.
class MainFrmFixture {
public:
    explicit MainFrmFixture(bool withSample = true);
    ~MainFrmFixture();
    MainFrmFixture(const MainFrmFixture&) = delete;
    MainFrmFixture& operator=(const MainFrmFixture&) = delete;

    ProgramDir dir;
    MessageLog log;
    QPointer<MainFrm> window; // null once the window has closed itself

    template <typename T = QWidget> T* child(const char* name) const {
        return test::child<T>(window.data(), name);
    }
    // The text a box holds as typed, whatever it shows.
    QString typed(const char* box) const;
    // Types into a box as the user does: focus, select everything, type over it, leave.
    void type(const char* box, const QString& text) const;
    QString shownComic() const; // the text of the Comic box
    void click(const char* button) const;
    QStringList comics() const; // every row of COMICS in ID order
};

} // namespace pulpora::test
