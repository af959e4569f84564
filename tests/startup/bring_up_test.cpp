// The bring-up on a 640 x 480 screen, call by call: the backdrop and the
// splash before the play window is loaded, the splash timer started only by
// VisualInitDone, and the play window shown by the end of the splash, never
// before 1500 ms have passed since.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWindow>

#include "black.h"
#include "entry.h"
#include "forms.h"
#include "globals.h"
#include "logic.h"
#include "start_up_fixture.h"
#include "trace.h"
#include "visual.h"
#include "tracing_play_window.h"

namespace {

using Entries = std::vector<std::string>;

// Qt returns null when no override cursor is set, which counts as normal here.
std::string Busy() {
    const QCursor* pointer = QGuiApplication::overrideCursor();
    return pointer != nullptr && pointer->shape() == Qt::WaitCursor ? "busy pointer" : "normal pointer";
}

// The window is checked first, so box 312 is only asked for once there is a play window to hold
// it.
std::string Sprites() {
    return Startup::oVisual.window && ThePlayWindow().Box1(312) != nullptr ? "sprites built" : "no sprites";
}

// Timer1 belongs to the backdrop, so before that exists the timer reads as off.
std::string SplashTimer() {
    return Startup::oBlack && Startup::oBlack->Timer1.isActive() ? "splash timer on" : "splash timer off";
}

// Logs the moments the backdrop, the splash and the play window are shown.
class ShowWatch : public QObject {
public:
    // Installed on the application, this sees the events of its objects before they do. Returning
    // false on each path passes them on, so watching does not change the bring-up. Shows that come
    // before oBlack is set go unlogged.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !Startup::oBlack) return false;
        black& backdrop = *Startup::oBlack;
        if (watched == &backdrop) {
            const QRect g = backdrop.geometry();
            TheTrace().Add("black shown at " + Place(g.topLeft()) + " " + std::to_string(g.width()) + " x " +
                           std::to_string(g.height()) + ", " + Busy());
        } else if (watched == &backdrop.splash) {
            TheTrace().Add("splash shown at " + Place(backdrop.splash.pos()));
        } else if (Startup::oVisual.widget && watched == Startup::oVisual.widget.get()) {
            TheTrace().Add("play window shown");
        }
        return false;
    }

private:
    static std::string Place(QPoint p) { return "(" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")"; }
};

// Given to Main as its loader, so the first entry records the pointer and timer state before the
// play window is made.
Startup::PlayForm LoadWatched(QSize screen) {
    TheTrace().Add("loading, " + Busy() + ", " + SplashTimer());
    return LoadTraced<visual>(screen);
}

// Main gets this in place of a real message box, so a refused display check fails the test at once
// and does not wait for a click.
void NoBox(QMessageBox&) { ADD_FAILURE() << "the display check refused 96 dpi"; }

TEST_F(StartUp, BringUpInOrderThenThePlayWindowAfterTheSplash) {
    ShowWatch watch;
    qApp->installEventFilter(&watch);
    QElapsedTimer sinceInit;
    qint64 shownAfter = -1;
    // Called for entries as they are added, and adds entries of its own. Those match none of the
    // three names tested here, so the nesting stops after one level.
    TheTrace().onAdd = [&](const std::string& entry) {
        // The lambda is queued, not called, so it runs only when events are processed; the
        // expected list has it between Yield and Yield returned.
        if (entry == "Init") {
            // Runs in the yield that Init makes before it calls VisualInitDone.
            QMetaObject::invokeMethod(
                qApp, [] { TheTrace().Add("inside Init, " + Sprites() + ", " + SplashTimer()); }, Qt::QueuedConnection);
        } else if (entry == "Init returned") {
            // The 1500 ms are counted from here, the moment Init has returned.
            sinceInit.start();
            TheTrace().Add("after Init, " + SplashTimer());
        } else if (entry == "Show") {
            // If Show came before Init returned, the clock is not running and -1 makes the check
            // for 1500 ms fail.
            shownAfter = sinceInit.isValid() ? sinceInit.elapsed() : -1;
        }
    };

    Startup::Main(Startup::ScreenMetric{96, 96, 1}, NoBox, LoadWatched);
    TheTrace().Add("Main returned, " + Busy());
    // There are 1440 twips to the inch, and 1440 / 96 dpi = 15.
    EXPECT_EQ(Startup::iTwipsX, 15);
    EXPECT_EQ(Startup::iTwipsY, 15);
    EXPECT_EQ(Startup::sPath, QCoreApplication::applicationDirPath().toStdString() + "/");
    // ASSERT ends the test here if Main stopped before making the logic, so the wait below is not
    // entered.
    ASSERT_TRUE(Startup::oLogic);
    Startup::sPath = dir.path + "/";  // the read at the end of the splash uses the test's directory

    // The splash timer ends the wait; this loop only lets it run.
    QElapsedTimer guard;
    guard.start();
    // The condition is read only between calls to processEvents, so the handler that switches the
    // timer off has run to its end by then. The 20 s guard keeps a timer that never stops from
    // hanging the test.
    while (Startup::oBlack->Timer1.isActive() && guard.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    qApp->removeEventFilter(&watch);

    // The whole list is compared, so an extra, missing or swapped entry fails. It pins the timer
    // as off while loading and inside Init, on once Init has returned, and the pointer as normal
    // by the time Main returns.
    EXPECT_EQ(TheTrace().entries,
              (Entries{"black shown at (0, 0) 640 x 480, busy pointer",
                       "splash shown at (173, 129)",
                       "loading, busy pointer, splash timer off",
                       "load visual",
                       "visual loaded",
                       "visual.logic",
                       "Init",
                       "Yield",
                       "inside Init, sprites built, splash timer off",
                       "Yield returned",
                       "Init returned",
                       "after Init, splash timer on",
                       "Main returned, normal pointer",
                       "Show",
                       "play window shown",
                       "visual.ClearBoxes",
                       "Yield",
                       "Yield returned",
                       "Timer1.Enabled=0",
                       "hiscore=0"}));
    EXPECT_GE(shownAfter, 1500) << "the play window came up before the splash's 1.5 s were over";

    black& backdrop = *Startup::oBlack;
    EXPECT_TRUE(backdrop.isVisible()) << "the backdrop stays behind the play window";
    EXPECT_FALSE(backdrop.isEnabled());
    EXPECT_FALSE(backdrop.Timer1.isActive()) << "the splash timer fires once";
    // isHidden is false unless the widget was hidden explicitly, so this checks that the splash
    // was not taken down when the play window came up.
    EXPECT_FALSE(backdrop.splash.isHidden());
    QWidget& play = *Startup::oVisual.widget;
    EXPECT_TRUE(play.isVisible());
    EXPECT_EQ(play.geometry(), QRect(0, 0, 640, 480)) << "the play window covers the whole small screen";
    // An ASSERT, because the next check dereferences the handle, which is null for a widget
    // without a native window.
    ASSERT_NE(play.windowHandle(), nullptr);
    EXPECT_EQ(play.windowHandle()->transientParent(), backdrop.windowHandle())
        << "kept in front of the backdrop";
}

}  // namespace
