/*
 * Turns a window's close event into the saving exit, or into a plain end while the high score is
 * still unread.
 */
#include "close_requests.h"

#include <QCloseEvent>
#include <QWidget>

#include "forms.h"
#include "globals.h"
#include "logic.h"
#include "play_window.h"

namespace Startup {

namespace {

bool highScoreRead = false;

class CloseRequests : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Close) return false;
        event->ignore();  // the window stays as it is until the program ends
        // EndProgram never returns, so the lines below run only with the game and window present.
        if (!highScoreRead || !oLogic || !oVisual.window) EndProgram();
        oVisual.window->MessageOff();
        oLogic->ExitPressed();
        return true;
    }
};

}  // namespace

// The window, as parent, deletes its filter.
void EndOnCloseRequest(QWidget& window) { window.installEventFilter(new CloseRequests(&window)); }

void HighScoreRead() { highScoreRead = true; }

}  // namespace Startup
