#include "desktop_start_up.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "black.h"
#include "close_requests.h"
#include "forms.h"
#include "globals.h"
#include "high_score_file.h"

namespace Startup {

namespace {

QSize ScreenSize() { return QGuiApplication::primaryScreen()->geometry().size(); }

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

void DesktopStartUp::ShowBackdrop(logic& game) {
    const QSize screen = ScreenSize();
    oBlack = std::make_unique<black>();
    black& backdrop = *oBlack;
    backdrop.setGeometry(0, 0, screen.width(), screen.height());
    backdrop.SetLogic(game);
    EndOnCloseRequest(backdrop);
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
}

LoadedPlayWindow DesktopStartUp::LoadPlayWindow() {
    oVisual = loadPlayForm(ScreenSize());
    KeepInFront(*oVisual.widget, *oBlack);
    EndOnCloseRequest(*oVisual.widget);
    return {*oVisual.window, *oVisual.services};
}

void DesktopStartUp::StartSplashTimer() {
    if (oBlack) oBlack->Timer1.start();
}

std::string DesktopStartUp::HighScoreFileName() const { return sPath + "HI.SCO"; }

std::optional<std::int16_t> DesktopStartUp::ReadHighScore() { return HighScoreFile::Read(HighScoreFileName()); }

std::string DesktopStartUp::WriteHighScore(std::int16_t n) { return HighScoreFile::Write(HighScoreFileName(), n); }

void DesktopStartUp::HighScoreRead() { Startup::HighScoreRead(); }

void DesktopStartUp::EndProgram() { Startup::EndProgram(); }

DesktopStartUp& TheStartUp() {
    static DesktopStartUp startUp;
    return startUp;
}

}  // namespace Startup
