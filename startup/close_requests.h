#pragma once
// A close request from the window manager (Alt+F4 on a desktop) to either of
// the program's windows ends the program as the exit that saves does, with
// no question: the player asked the desktop to close it. Qt alone would
// only hide the window: it never counts tool windows as the last one, so
// the program would run on with no window to take input.

class QWidget;

namespace Startup {

// Watches the window for close requests.
void EndOnCloseRequest(QWidget& window);
// The high score has been read: from now on a close request saves it.
// Before, it ends the program without writing, so the file keeps its score.
void HighScoreRead();

}  // namespace Startup
