// The menu's hover rule, its four items, the help panel and its pause, and
// the presses that close the panel.
#include <gtest/gtest.h>

#include <QLabel>

#include "sprite_board.h"
#include "window_fixture.h"

namespace {

using Journal = std::vector<std::string>;

struct Menu : WindowTest {
    void SetUp() override {
        WindowTest::SetUp();
        ShowWindow();
    }
    // Lights an item by moving the pointer onto its zone, as a player does.
    void Light(const char* zone) {
        Move(Control(zone), {4, 4});
        TakeJournal();
    }
    void OpenHelp() {
        Light("help");
        Press(Control("help0"), {40, 20});
        Release(Control("help0"), {40, 20});
        ASSERT_TRUE(window.MessageVisible());
        TakeJournal();
    }
    // Joins the names of the shown highlights in a fixed order, so two lit at once give "start0
    // exit0", which equals no single name, and none lit gives an empty string.
    std::string Lit() const {
        std::string lit;
        for (const char* highlight : {"start0", "options0", "exit0", "help0"})
            if (Shown(highlight)) lit += std::string(lit.empty() ? "" : " ") + highlight;
        return lit;
    }
};

TEST_F(Menu, AnItemLightsWithItsSoundAndTheOthersGoDark) {
    EXPECT_EQ(Lit(), "");  // nothing lit until the pointer comes
    // No zone follows itself, so each move must light something new and play down.wav exactly
    // once; the second half repeats the zones in another order.
    const char* const zones[] = {"start", "options", "exit", "help", "start", "exit", "options", "help"};
    for (const char* zone : zones) {
        SCOPED_TRACE(zone);
        Move(Control(zone), {1, 1});
        EXPECT_EQ(Lit(), std::string(zone) + "0");
        EXPECT_EQ(TakeJournal(), Journal{"down.wav"});
    }
}

TEST_F(Menu, MovingAboutALitItemOrLeavingAndComingBackPlaysNothing) {
    Move(Control("exit"), {30, 20});
    TakeJournal();
    // Over the highlight, over the zone's margins, off to the bare window and back.
    Move(Control("exit0"), {10, 10});
    // exit0 covers x 2 to 89 and y 3 to 38 of its zone, so (1, 1) and (93, 40) lie in the margins
    // at opposite corners.
    Move(Control("exit"), {1, 1});
    Move(Control("exit"), {93, 40});
    Move(&window, {5, 470});
    Move(Control("score"), {50, 20});
    Move(Control("exit"), {50, 20});
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Lit(), "exit0");  // still lit after the pointer left
}

TEST_F(Menu, LightingAnItemWithThePanelOpenEndsTheTuneAndKeepsThePause) {
    Falling(7, 4);
    OpenHelp();
    Move(Control("options"), {5, 5});
    EXPECT_EQ(TakeJournal(), Journal{"down.wav"});
    EXPECT_TRUE(window.MessageVisible());
    game.Timer();
    EXPECT_EQ(game.iTempY, 7);
}

TEST_F(Menu, HelpOpensWithItsLoopedTuneAfterAYieldAndPausesTheGame) {
    Falling(7, 4);
    Light("help");
    YieldProbe probe;
    std::vector<std::string> atYield;
    // Called at each yield, this notes whether the panel is up by then. One "shown" is enough, as
    // other yields may come before it.
    probe.watcher = [&] { atYield.push_back(window.MessageVisible() ? "shown" : "hidden"); };
    probe.Arm();
    Press(Control("help0"), {40, 20}, Qt::RightButton);  // any button
    probe.Disarm();
    EXPECT_TRUE(std::find(atYield.begin(), atYield.end(), "shown") != atYield.end());
    EXPECT_EQ(TakeJournal(), Journal{"leavme.wav loop"});
    Release(Control("help0"), {40, 20}, Qt::RightButton);

    // The board stands still across ticks; the keys act as they would, but Down.
    for (int tick = 0; tick < 3; ++tick) game.Timer();
    EXPECT_EQ(game.iTempY, 7);
    Key(Qt::Key_Down);
    EXPECT_EQ(game.iTempY, 7);
    Key(Qt::Key_Left);
    EXPECT_EQ(game.iTempX, 3);
    Key(Qt::Key_Up);
    EXPECT_EQ(window.Boxtemp1()->tag, QStringLiteral("2"));
    // The panel covers the board: the pointer there moves nothing.
    Move(Control("center"), {280, 300});
    // x 280 on the board lies over column 7, which starts at 252, so a move that got through would
    // show in iTempX.
    EXPECT_EQ(game.iTempX, 3);
    EXPECT_TRUE(window.MessageVisible());
    EXPECT_TRUE(journal.empty());
}

TEST_F(Menu, EveryCloseRequestHidesThePanelAndPlaysOff) {
    // Each press comes up again where it went down.
    const auto press = [this](QWidget* control, QPoint at, Qt::MouseButton button) {
        Press(control, at, button);
        Release(control, at, button);
    };
    const struct {
        const char* how;
        std::function<void()> close;
    } cases[] = {
        {"a second press on HELP", [&] { press(Control("help0"), {40, 20}, Qt::LeftButton); }},
        {"a click on the panel", [this] { Click(Control("message"), {300, 300}); }},
        {"a click on the title", [this] { Click(Control("Label1"), {5, 5}); }},
        {"a click on the heading", [this] { Click(Control("Label4"), {5, 5}); }},
        {"a click on an instruction line", [this] { Click(Control("Label6"), {300, 9}); }},
        {"a press on OPTIONS",
         [&] {
             Light("options");
             press(Control("options0"), {10, 10}, Qt::MiddleButton);
         }},
        {"a press on the bare background", [&] { press(&window, {630, 470}, Qt::RightButton); }},
        {"a press on a hover zone beside its highlight",
         [&] {
             Light("start");
             // start0 begins 2 pixels to the right of its zone's left edge, so (1, 1) is still on
             // the zone itself.
             press(Control("start"), {1, 1}, Qt::LeftButton);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // The cases share one window, and this gives each of them an open panel and an empty
        // journal. Exactly one off.wav is expected, so the release after a press must add none.
        OpenHelp();
        c.close();
        EXPECT_FALSE(window.MessageVisible());
        EXPECT_EQ(TakeJournal(), Journal{"off.wav"});
    }
}

TEST_F(Menu, CloseRequestsPlayOffWithThePanelHiddenToo) {
    Light("options");
    Press(Control("options0"), {10, 10});
    EXPECT_EQ(TakeJournal(), Journal{"off.wav"});
    Release(Control("options0"), {10, 10});
    Press(&window, {5, 5});
    EXPECT_EQ(TakeJournal(), Journal{"off.wav"});
    EXPECT_FALSE(window.MessageVisible());
    EXPECT_EQ(game.iState, 0);  // nothing else
}

TEST_F(Menu, AClickNeedsThePressAndTheReleaseOnTheSameControl) {
    OpenHelp();
    Press(Control("message"), {300, 300});
    Move(&window, {5, 5});
    // The press began on the panel and the release comes on the window, so neither gets a click; a
    // press begun on the window would have played off.wav at once.
    Release(&window, {5, 5});
    EXPECT_TRUE(window.MessageVisible());
    EXPECT_TRUE(journal.empty());
}

TEST_F(Menu, StartClosesThePanelFirstSoTheNewGameRunsAtOnce) {
    for (bool panelOpen : {true, false}) {
        SCOPED_TRACE(panelOpen);
        if (panelOpen) OpenHelp();
        Light("start");
        Click(Control("start0"), {50, 20});
        EXPECT_EQ(TakeJournal(), Journal{"off.wav"});
        EXPECT_FALSE(window.MessageVisible());
        EXPECT_EQ(game.iState, 1);
        EXPECT_TRUE(Control("center")->isEnabled());
        // 24 hours in milliseconds, 86,400,000, still fits an int. It keeps Timer1 from ticking
        // during the test, so the call below is the tick that brings the box in.
        window.Timer1.setInterval(24 * 3600 * 1000);
        game.Timer();
        EXPECT_EQ(game.iState, 2);  // the first box entered
    }
}

TEST_F(Menu, ExitOnItsHighlightClosesThePanelThenExitsWithTheSave) {
    OpenHelp();
    Light("exit");
    Click(Control("exit0"), {44, 18});
    EXPECT_EQ(TakeJournal(), (Journal{"off.wav", "ExitPressed", "off.wav"}));
    EXPECT_FALSE(window.MessageVisible());
}

TEST_F(Menu, TheOpenPanelCoversTheScoreColumnWhichShowsItsNewTextOnceClosed) {
    const auto yellowIn = [this](const char* label) {
        // grab renders the window with its children in stacking order, so an open panel hides what
        // lies beneath it. Blended letter edges do not match the exact colour, which is why the
        // test later asks just for more than none.
        const QImage shot = window.grab(Control(label)->geometry()).toImage();
        int yellow = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) yellow += shot.pixelColor(x, y) == QColor(255, 255, 192);
        return yellow;
    };
    OpenHelp();
    window.SetScoreCaption("4711");
    window.SetHiscoreCaption("4711");
    EXPECT_EQ(yellowIn("score"), 0);
    EXPECT_EQ(yellowIn("hiscore"), 0);
    // Row 20 of score is y 124 of the window, in the gap between Label5, which ends at 122, and
    // Label6, which starts at 125, so bare panel is expected there.
    EXPECT_EQ(window.grab(Control("score")->geometry()).toImage().pixelColor(50, 20), QColor(0, 0, 128));
    window.MessageOff();
    EXPECT_GT(yellowIn("score"), 0);
    EXPECT_GT(yellowIn("hiscore"), 0);
}

TEST_F(Menu, NewGamesAndGameOverLeaveTheLitItemAndThePanelAsTheyAre) {
    Falling(7, 4);
    OpenHelp();
    Key(Qt::Key_Return);
    EXPECT_EQ(Lit(), "help0");
    EXPECT_TRUE(window.MessageVisible());
    // The open panel would hold back the tick below, and with it the game over.
    window.MessageOff();
    game.iBoxUp[10][4] = game.iBoxDown[10][4] = game.iBoxLeft[10][4] = game.iBoxRight[10][4] = 3;
    game.Timer();  // no box can enter: game over
    ASSERT_TRUE(Shown("gameOver"));
    EXPECT_EQ(Lit(), "help0");
}

}  // namespace
