#include "black.h"

#include <cmath>

#include <QPalette>
#include <QPixmap>

#include "logic.h"
#include "task_bar.h"

black::black(QWidget* parent)
    // A tool window has no task-bar button. It stays in the bottom layer, so
    // a window manager never raises it over the play window, and a click on
    // it does not take the focus from the play window.
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint |
                          Qt::WindowDoesNotAcceptFocus),
      Timer1(this), splash(this) {
    setWindowTitle(QStringLiteral("Form1"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, Qt::black);
    setPalette(ground);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);

    splash.setPixmap(QPixmap(QStringLiteral(":/pictures/splash.png")));
    splash.setFixedSize(kSplashWidth, kSplashHeight);
    splash.move(277, 174);  // the design place; ShowSplash moves it before it is seen
    splash.hide();

    Timer1.setTimerType(Qt::PreciseTimer);
    Timer1.setInterval(kSplashInterval);
    connect(&Timer1, &QTimer::timeout, this, &black::splashDone);
    KeepOutOfTaskBar(*this);
}

void black::ShowSplash() {
    const double top = (height() - splash.height()) / 2.0;
    const double left = (width() - splash.width()) / 2.0;
    splash.move(static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)));
    splash.show();
}

void black::SetLogic(logic& game) { pLogic = &game; }

void black::splashDone() {
    Timer1.stop();
    setEnabled(false);
    pLogic->splashDone();
}
