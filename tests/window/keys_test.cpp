// The key table, the quit question, and the tick relay.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "sprite_board.h"
#include "window_fixture.h"

namespace {

// Sends key events to the shown window and checks what they do to the falling box, the game state,
// the help panel and the quit question, then checks that the tick timer reaches the game. A test
// places a box with Falling or starts a game, sends its input, and reads the result from the game,
// the window and the journal of sounds and exits. Two quit tests replace askQuit and so get an
// answer at once; the third leaves it alone, meets a modal box, and has to answer that from a
// queued callback.
struct Keys : WindowTest {
    void SetUp() override {
        WindowTest::SetUp();
        ShowWindow();
    }
};

TEST_F(Keys, TheWindowIsActiveOnceShownAndTakesTheKeys) {
    EXPECT_EQ(QApplication::activeWindow(), &window);
    Falling(6, 4);
    Key(Qt::Key_Left);
    EXPECT_EQ(game.iTempX, 3);
}

TEST_F(Keys, EachKeyCallsItsCommandWhateverModifierIsHeld) {
    const Qt::KeyboardModifiers held[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
                                          Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier};
    const struct {
        const char* what;
        Qt::Key key;
        std::int16_t row, column;
        const char* tag;
        std::int16_t state;
    } cases[] = {
        {"Left moves left", Qt::Key_Left, 6, 3, "1", 2},
        {"Right moves right", Qt::Key_Right, 6, 5, "1", 2},
        {"Up turns", Qt::Key_Up, 6, 4, "2", 2},
        {"Down steps one row", Qt::Key_Down, 5, 4, "1", 2},
        {"Enter starts a new game", Qt::Key_Return, 6, 4, "1", 1},
        {"keypad Enter too", Qt::Key_Enter, 6, 4, "1", 1},
        {"another key does nothing", Qt::Key_Space, 6, 4, "1", 2},
        {"a letter does nothing", Qt::Key_A, 6, 4, "1", 2},
    };
    // Eight keys under five modifier sets make 40 runs in one window, so Falling has to open each
    // run: it undoes the move, the turn or the new game of the run before.
    for (const auto& c : cases) {
        for (Qt::KeyboardModifiers modifiers : held) {
            SCOPED_TRACE(testing::Message() << c.what << ", modifiers " << modifiers);
            Falling(6, 4, 3, 1, 1, 3);  // pattern 1
            Key(c.key, modifiers);
            EXPECT_EQ(game.iTempY, c.row);
            EXPECT_EQ(game.iTempX, c.column);
            EXPECT_EQ(window.Boxtemp1()->tag, QLatin1String(c.tag));
            EXPECT_EQ(game.iState, c.state);
        }
    }
    EXPECT_EQ(ExitsPressed(), 0);
}

TEST_F(Keys, EveryRepeatOfAHeldKeyCounts) {
    Falling(8, 4);
    const auto repeat = [this](Qt::Key key) {
        // The last argument marks the press as an auto-repeat, which is how Qt reports a key held
        // down.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(&window, &press);
    };
    // From column 4 the first press gives 3 and the first repeat 2; of the next two repeats, one
    // reaches column 1 and the other has nowhere to go.
    Key(Qt::Key_Left);
    repeat(Qt::Key_Left);
    EXPECT_EQ(game.iTempX, 2);
    repeat(Qt::Key_Left);
    repeat(Qt::Key_Left);  // column 1 reached: no further
    EXPECT_EQ(game.iTempX, 1);
    const std::uint32_t games = game.GamesStarted();
    repeat(Qt::Key_Return);
    repeat(Qt::Key_Return);
    EXPECT_EQ(game.GamesStarted(), games + 2);
}

TEST_F(Keys, AKeyReachesTheWindowWhicheverControlHasTheFocus) {
    Falling(6, 4);
    QWidget* label = Control("score");
    label->setFocusPolicy(Qt::StrongFocus);
    label->setFocus();
    Key(Qt::Key_Right);
    EXPECT_EQ(game.iTempX, 5);
}

TEST_F(Keys, EnterWithTheHelpPanelShownStartsAGameThatStaysPaused) {
    Control("message")->show();
    Key(Qt::Key_Return);
    EXPECT_EQ(game.iState, 1);
    EXPECT_TRUE(window.MessageVisible());
    // Ticks with the panel shown leave state 1 as it is; the first tick after MessageOff brings
    // the box in and moves the state to 2.
    game.Timer();
    game.Timer();
    EXPECT_EQ(game.iState, 1);  // no box entered
    EXPECT_TRUE(window.Boxtemp1()->isHidden());
    window.MessageOff();
    game.Timer();
    EXPECT_EQ(game.iState, 2);
}

TEST_F(Keys, EscAnsweredNoChangesNothing) {
    Falling(6, 4);
    // The panel is shown directly and not through HELP, whose tune would land in the journal that
    // must be empty at the end.
    Control("message")->show();
    int asked = 0;
    window.askQuit = [&] {
        ++asked;
        return QMessageBox::No;
    };
    const int timer = window.Timer1.timerId();
    Key(Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(window.MessageVisible());
    EXPECT_EQ(game.iTempX, 4);
    EXPECT_EQ(game.iState, 2);
    EXPECT_EQ(window.Timer1.timerId(), timer);  // neither stopped nor restarted
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(ExitsPressed(), 0);
}

TEST_F(Keys, EscAnsweredYesClosesThePanelThenExitsInAnyState) {
    window.askQuit = [] { return QMessageBox::Yes; };
    const struct {
        const char* when;
        std::function<void()> arrange;
    } cases[] = {
        {"before the first game", [] {}},
        {"during a game, with the panel shown",
         [this] {
             Falling(6, 4);
             Control("message")->show();
         }},
        {"after game over",
         [this] {
             // The entry cell (10, 4) is filled before the first tick, so no box can enter and
             // that tick ends the game.
             game.StartPressed();
             game.iBoxUp[10][4] = game.iBoxDown[10][4] = game.iBoxLeft[10][4] = game.iBoxRight[10][4] = 3;
             game.Timer();
             ASSERT_TRUE(Shown("gameOver"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        c.arrange();
        // Emptied just before Esc, so that sounds made while arranging do not count. The first
        // off.wav stands ahead of ExitPressed, which shows that the panel is closed before the
        // exit begins.
        TakeJournal();
        Key(Qt::Key_Escape);
        EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"off.wav", "ExitPressed", "off.wav"}));
        EXPECT_FALSE(window.MessageVisible());
    }
}

TEST_F(Keys, TheQuitQuestionIsAStopBoxWithNoAsItsDefault) {
    Falling(6, 4);
    bool inspected = false;
    // The question blocks inside Key until it is answered, so this check is queued beforehand and
    // runs in the box's own event loop. A failed ASSERT_NE leaves just the lambda; inspected then
    // stays false and fails the test outside.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("Do you really want to quit Pexara"));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("System message"));
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
        EXPECT_TRUE(window.Timer1.isActive());  // the tick goes on behind the question
        inspected = true;
        QTest::keyClick(box, Qt::Key_Return);  // Enter answers No
    });
    Key(Qt::Key_Escape);
    EXPECT_TRUE(inspected);
    EXPECT_EQ(ExitsPressed(), 0);
    EXPECT_EQ(game.iState, 2);
}

TEST_F(Keys, BeforeTheFirstGameAndAfterGameOverThePointerMovesNothingButKeysStillAct) {
    Falling(6, 4);
    window.SetCenterEnabled(false);  // as before the first game and after game over
    QWidget* board = Control("center");
    Move(board, {10, 400});
    Press(board, {10, 400}, Qt::RightButton);
    Release(board, {10, 400}, Qt::RightButton);
    DoubleClick(window.Boxtemp1(), {20, 20});
    EXPECT_EQ(game.iTempX, 4);
    EXPECT_EQ(game.iTempY, 6);
    EXPECT_EQ(window.Boxtemp1()->tag, QStringLiteral("1"));
    Key(Qt::Key_Left);
    EXPECT_EQ(game.iTempX, 3);
}

TEST_F(Keys, EveryTimeoutOfTheTickTimerRunsATick) {
    game.StartPressed();
    window.Timer1.setInterval(1);
    // A row below 10 takes two ticks, one to enter at row 10 and one to fall. State 2 is asked for
    // as well, because iTempY says nothing before a box has entered. The wait gives up after ten
    // seconds.
    EXPECT_TRUE(QTest::qWaitFor([this] { return game.iState == 2 && game.iTempY < 10; }, 10000));
}

TEST_F(Keys, ATimeoutDuringATicksYieldStartsNoTickInsideIt) {
    game.StartPressed();
    window.Timer1.setInterval(0);  // due at every yield
    game.Timer();                  // a box enters, its painting yields twice
    EXPECT_EQ(game.iState, 2);
    // A tick nested in either yield would already have lowered the box to row 9.
    EXPECT_EQ(game.iTempY, 10);
    QCoreApplication::processEvents();  // outside a tick the timeout runs one
    EXPECT_EQ(game.iTempY, 9);
}

}  // namespace
