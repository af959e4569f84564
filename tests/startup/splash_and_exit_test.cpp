// The backdrop's own settings and splash, the end of the splash with a start
// command inside its yield, and an exit from inside a tick.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPalette>

#include "black.h"
#include "board_text.h"
#include "forms.h"
#include "logic.h"
#include "play_window.h"
#include "start_up_fixture.h"
#include "trace.h"
#include "visual.h"

namespace {

using Entries = std::vector<std::string>;

TEST(Backdrop, IsABlackBorderlessWindowOutOfTheTaskBarThatTakesNoFocus) {
    black backdrop;
    EXPECT_TRUE(backdrop.isWindow());
    EXPECT_FALSE(backdrop.isVisible());
    EXPECT_TRUE(backdrop.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(backdrop.windowFlags() & Qt::WindowType_Mask, Qt::Tool) << "a tool window gets no task-bar button";
    EXPECT_TRUE(backdrop.windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_TRUE(backdrop.windowFlags() & Qt::WindowStaysOnBottomHint) << "never raised over the play window";
    EXPECT_EQ(backdrop.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(backdrop.windowTitle(), "Form1");
    EXPECT_TRUE(backdrop.autoFillBackground());
    EXPECT_EQ(backdrop.palette().color(QPalette::Window), QColor(0, 0, 0));

    EXPECT_FALSE(backdrop.Timer1.isActive());
    EXPECT_EQ(backdrop.Timer1.interval(), 1500);
    EXPECT_EQ(backdrop.Timer1.timerType(), Qt::PreciseTimer);
    EXPECT_FALSE(backdrop.Timer1.isSingleShot()) << "splashDone stops it, as the form's own timer would be";

    EXPECT_TRUE(backdrop.splash.isHidden());
    EXPECT_EQ(backdrop.splash.size(), QSize(293, 221));
    EXPECT_EQ(backdrop.splash.pixmap().size(), QSize(293, 221)) << "the splash picture, at its own size";
    EXPECT_FALSE(backdrop.splash.hasScaledContents());
}

TEST(Backdrop, ShowSplashCentresItDroppingTheHalfPixel) {
    const struct {
        int width, height, left, top;
    } screens[] = {
        {640, 480, 173, 129},    // (173.5, 129.5)
        {800, 600, 253, 189},    // (253.5, 189.5)
        {1920, 1080, 813, 429},  // (813.5, 429.5)
        {1281, 1001, 494, 390},  // even differences: no half
        {3840, 1080, 1773, 429}, // very wide
        {293, 221, 0, 0},        // exactly the splash
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(testing::Message() << s.width << " x " << s.height);
        black backdrop;
        backdrop.setGeometry(0, 0, s.width, s.height);
        backdrop.ShowSplash();
        EXPECT_EQ(backdrop.splash.pos(), QPoint(s.left, s.top));
        EXPECT_FALSE(backdrop.splash.isHidden());
    }
}

// A start command taken while the end of the splash yields starts a game that
// keeps its tick; without one, the tick is stopped. The read runs either way.
struct SplashEndCase {
    const char* name;
    bool start;
    Entries trace;
    std::int16_t state;
};

void PrintTo(const SplashEndCase& c, std::ostream* out) { *out << c.name; }

struct SplashEnd : StartUp, ::testing::WithParamInterface<SplashEndCase> {};

TEST_P(SplashEnd, AStartInsideItsYieldKeepsTheNewGameRunning) {
    const SplashEndCase& c = GetParam();
    Put(HiSco(), " 850 \r\n");
    logic& game = BringUp();
    TheTrace().entries.clear();
    if (c.start) QMetaObject::invokeMethod(qApp, [&game] { game.StartPressed(); }, Qt::QueuedConnection);
    EndSplash();
    EXPECT_EQ(TheTrace().entries, c.trace);
    EXPECT_EQ(game.iState, c.state);
    EXPECT_EQ(game.iHiScore, 850);
    EXPECT_EQ(ThePlayWindow().Timer1.isActive(), c.start);
    EXPECT_FALSE(Startup::oBlack->Timer1.isActive());
    EXPECT_FALSE(Startup::oBlack->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplashEnd,
    ::testing::Values(
        SplashEndCase{"NoStart", false,
                      {"Show", "visual.ClearBoxes", "Yield", "Yield returned", "Timer1.Enabled=0", "hiscore=850"}, 0},
        SplashEndCase{"StartInsideTheYield", true,
                      {"Show", "visual.ClearBoxes", "Yield", "visual.ClearBoxes", "Timer1.Enabled=1", "Yield returned",
                       "hiscore=850"},
                      1}),
    [](const auto& info) { return std::string(info.param.name); });

// An exit taken in the yield of a drawing member in the middle of a tick
// writes the file, and no step of that tick runs after it.
TEST_F(StartUp, AnExitInsideATickWritesTheFileAndEndsTheTickThere) {
    Put(HiSco(), " 850 \r\n");
    logic& game = BringUp();
    EndSplash();
    game.StartPressed();
    // A box resting on the floor: the tick lands it (visual.SaveTemp, which
    // yields), then hides the falling box and searches for lines.
    SetFalling(game, 1, 4, "3311");
    game.iHiScore = 1234;

    EXPECT_EXIT(
        {
            TheTrace().file = ChildTraceFile();
            TheTrace().onAdd = [&game](const std::string& entry) {
                if (entry == "visual.SaveTemp") {
                    QMetaObject::invokeMethod(qApp, [&game] { game.ExitPressed(); }, Qt::QueuedConnection);
                }
            };
            game.Timer();
            TheTrace().Add("the tick returned");
        },
        ::testing::ExitedWithCode(0), "");

    Entries seen;
    for (const auto& entry : Trace::ReadFile(ChildTraceFile())) {
        if (entry != "Yield") seen.push_back(entry);
    }
    EXPECT_EQ(seen, (Entries{"visual.SaveTemp", "MessageOff, HI.SCO holds ' 1234 '"}));
    EXPECT_EQ(Contents(HiSco()), " 1234 \r\n");
}

}  // namespace
