#pragma once

class QApplication;

namespace pulpora {

// A frame that shows where the keyboard focus is, in every window: two pixels just outside
// the control, dark enough to stand out 3:1 from any of the program's backgrounds, where the
// platform style draws at most a faint outline.
void showFocusFrames(QApplication& app);

} // namespace pulpora
