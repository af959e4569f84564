// Fast second presses off the board: a fast second left press comes as a
// double click, which no control off the board takes, so it does nothing;
// a fast second press of another button is a press like the first. And the
// EXIT zone, which only the left button clicks.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "window_fixture.h"

namespace {

using Journal = std::vector<std::string>;

struct FastPresses : WindowTest {
    void SetUp() override {
        WindowTest::SetUp();
        ShowWindow();
    }
    void Light(const char* zone) {
        Move(Control(zone), {4, 4});
        TakeJournal();
    }
    void OpenHelp() {
        Light("help");
        Click(Control("help0"), {40, 20});
        ASSERT_TRUE(window.MessageVisible());
        TakeJournal();
    }
};

struct Place {
    const char* name;
    const char* lit;      // the item lit first, or null
    bool panelOpen;       // the help panel open first
    const char* control;  // null: the window itself
    QPoint at;
};

const std::vector<Place> kOffTheBoard = {
    {"HELP", "help", false, "help0", {40, 20}},
    {"HELP with the panel open", "help", true, "help0", {40, 20}},
    {"START", "start", false, "start0", {50, 20}},
    {"OPTIONS", "options", false, "options0", {10, 10}},
    {"the bare background", nullptr, false, nullptr, {630, 470}},
    {"the score label", nullptr, false, "score", {50, 20}},
    {"a hover zone beside its highlight", "start", false, "start", {1, 1}},
    {"the help panel", nullptr, true, "message", {300, 300}},
    {"the board before a game", nullptr, false, "center", {100, 100}},
};

struct Outcome {
    Journal journal;
    bool panel;
    std::uint32_t games;
};

TEST_F(FastPresses, ALeftDoubleClickOffTheBoardActsAsItsFirstPressAlone) {
    for (const Place& place : kOffTheBoard) {
        SCOPED_TRACE(place.name);
        QWidget* control = place.control ? Control(place.control) : &window;
        ASSERT_NE(control, nullptr);
        // Once the slow way, once fast: both give what the first press alone gives.
        Outcome outcomes[2];
        for (int fast = 0; fast < 2; ++fast) {
            window.MessageOff();
            if (place.panelOpen) OpenHelp();
            if (place.lit) Light(place.lit);
            TakeJournal();
            const std::uint32_t games = game.GamesStarted();
            if (fast) {
                DoubleClick(control, place.at);
            } else {
                Click(control, place.at);
            }
            outcomes[fast] = {TakeJournal(), window.MessageVisible(), game.GamesStarted() - games};
        }
        EXPECT_EQ(outcomes[1].journal, outcomes[0].journal);
        EXPECT_EQ(outcomes[1].panel, outcomes[0].panel);
        EXPECT_EQ(outcomes[1].games, outcomes[0].games);
    }
}

TEST_F(FastPresses, OtherButtonsSecondPressesStayPresses) {
    struct Case {
        const char* name;
        const char* lit;
        bool panelOpen;
        const char* control;
        QPoint at;
        Qt::MouseButton button;
        Journal journal;
        bool panelAfter;
    };
    const std::vector<Case> cases = {
        {"right on OPTIONS", "options", false, "options0", {10, 10}, Qt::RightButton, {"off.wav", "off.wav"}, false},
        {"middle on OPTIONS", "options", true, "options0", {10, 10}, Qt::MiddleButton, {"off.wav", "off.wav"}, false},
        {"right on HELP opens and closes", "help", false, "help0", {40, 20}, Qt::RightButton,
         {"leavme.wav loop", "off.wav"}, false},
        {"right on the bare background", nullptr, true, nullptr, {630, 470}, Qt::RightButton,
         {"off.wav", "off.wav"}, false},
        {"middle on the score label", nullptr, false, "score", {50, 20}, Qt::MiddleButton, {"off.wav", "off.wav"},
         false},
        {"right on a hover zone", "start", false, "start", {1, 1}, Qt::RightButton, {"off.wav", "off.wav"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.MessageOff();
        if (c.panelOpen) OpenHelp();
        if (c.lit) Light(c.lit);
        TakeJournal();
        DoubleClick(c.control ? Control(c.control) : &window, c.at, c.button);
        EXPECT_EQ(TakeJournal(), c.journal);
        EXPECT_EQ(window.MessageVisible(), c.panelAfter);
    }
}

TEST_F(FastPresses, TheBoardKeepsItsDoubleClicks) {
    Falling(7, 4, 3, 1, 1, 3);
    const std::int16_t before = game.iTempUp;
    DoubleClick(Control("center"), {10, 10});
    // Two left presses, two quarter turns: up takes what was down.
    EXPECT_EQ(game.iTempUp, 1);
    EXPECT_NE(game.iTempUp, before);
}

// Right and middle presses on the EXIT zone's margins reach the bare
// background, as on the other zones; only its left click ends the program.
TEST_F(FastPresses, RightAndMiddleOnTheExitZoneArePressesOnTheBackground) {
    const QPoint margins[] = {{19, 300}, {60, 283}, {111, 300}, {60, 324}};  // window pixels
    for (bool lit : {true, false}) {
        for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            for (QPoint at : margins) {
                SCOPED_TRACE(testing::Message() << (lit ? "lit" : "dark") << " button " << int(button) << " at "
                                                << at.x() << ", " << at.y());
                OpenHelp();
                if (lit) {
                    Move(&window, {60, 300});
                    ASSERT_TRUE(Shown("exit0"));
                }
                TakeJournal();
                QWidget* target = lit ? static_cast<QWidget*>(&window) : Control("exit");
                const QPoint point = lit ? at : Control("exit")->mapFrom(&window, at);
                if (lit) {
                    Press(target, point, button);
                    Release(target, point, button);
                } else {
                    // Straight to the zone: a real pointer would light the item on its way in.
                    QTest::mousePress(target, button, {}, point);
                    QTest::mouseRelease(target, button, {}, point);
                }
                EXPECT_EQ(TakeJournal(), Journal{"off.wav"});
                EXPECT_FALSE(window.MessageVisible());
            }
        }
    }
}

}  // namespace
