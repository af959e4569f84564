// The game object's start-up members: its constructor, which brings up the
// backdrop and the play window, and VisualInitDone.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "black.h"
#include "close_requests.h"
#include "forms.h"
#include "logic.h"
#include "play_window.h"

namespace {

// Ties the play window to the backdrop: where the window system stacks a
// transient window over its parent (a tool or dialog play window on X11),
// the backdrop can never come in front of it. The backdrop's bottom layer
// covers the rest.
void KeepInFront(QWidget& playWindow, black& backdrop) {
    playWindow.winId();
    backdrop.winId();
    playWindow.windowHandle()->setTransientParent(backdrop.windowHandle());
}

}  // namespace

logic::logic() {
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();

    Startup::oBlack = std::make_unique<black>();
    black& backdrop = *Startup::oBlack;
    backdrop.setGeometry(0, 0, screen.width(), screen.height());
    backdrop.SetLogic(*this);
    Startup::EndOnCloseRequest(backdrop);
    backdrop.show();
    backdrop.ShowSplash();
    // The backdrop and the splash show before the long build: the window
    // system's first exposure of the backdrop, on which it is painted, comes
    // a round trip after the show, so it is waited for, briefly.
    QElapsedTimer waited;
    waited.start();
    QCoreApplication::processEvents();
    while (backdrop.windowHandle() && !backdrop.windowHandle()->isExposed() && waited.elapsed() < 100)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);

    Startup::oVisual = Startup::loadPlayForm(screen);
    pVisual = Startup::oVisual.window;
    pServices = Startup::oVisual.services;
    KeepInFront(*Startup::oVisual.widget, backdrop);
    Startup::EndOnCloseRequest(*Startup::oVisual.widget);
    visual().SetLogic(*this);
    visual().Init();  // builds the sprites, yields, then calls VisualInitDone
}

void logic::VisualInitDone() {
    if (Startup::oBlack) Startup::oBlack->Timer1.start();
}
