// The game object's start-up members: its constructor, which brings up the
// backdrop and the play window, and VisualInitDone.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "black.h"
#include "forms.h"
#include "logic.h"
#include "play_window.h"

namespace {

// Keeps the play window above the backdrop for the whole run: a window
// manager stacks a transient window over the one it belongs to, so a click
// on the backdrop cannot bring it to the front.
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
    backdrop.show();
    backdrop.ShowSplash();
    QCoreApplication::processEvents();  // the backdrop and the splash show before the long build

    Startup::oVisual = Startup::loadPlayForm(screen);
    pVisual = Startup::oVisual.window;
    pServices = Startup::oVisual.services;
    KeepInFront(*Startup::oVisual.widget, backdrop);
    visual().SetLogic(*this);
    visual().Init();  // builds the sprites, yields, then calls VisualInitDone
}

void logic::VisualInitDone() {
    if (Startup::oBlack) Startup::oBlack->Timer1.start();
}
