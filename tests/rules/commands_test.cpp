// The player's commands: turn, sideways, follow the pointer, step down, drop.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "board_text.h"
#include "box_patterns.h"
#include "logic.h"
#include "recording_window.h"

namespace {

using Calls = std::vector<std::string>;
using Rows = std::vector<std::string>;

// Gives each test a started game with a known falling box. The window must be declared before the
// game, since members are constructed in that order and the game is built from it.
struct Commands : ::testing::Test {
    RecordingWindow window;
    logic game{window, window};

    // A game with the box (sides up 3, down 1, left 3, right 1) falling at (iY, iX) over the board.
    void Falling(std::int16_t iY, std::int16_t iX, const Rows& board = {}) {
        // The start comes first, because the board, the box and state 2 set next must replace what
        // it leaves. TakeCalls comes last, so the log then holds what the command under test does
        // and none of the setup.
        game.StartPressed();
        SetBoard(game, board);
        SetFalling(game, iY, iX, "3131");
        window.TakeCalls();
    }
};

struct Command {
    const char* name;
    std::function<void(logic&)> run;
};

// The random games use an index below this table's size to pick a command and give 6 and 7 other
// meanings. A seventh entry here would take over 6 and end the random pointer moves there.
const std::vector<Command> kCommands = {
    {"RotateKeyPressed", [](logic& g) { g.RotateKeyPressed(); }},
    {"LeftKeyPressed", [](logic& g) { g.LeftKeyPressed(); }},
    {"RightKeyPressed", [](logic& g) { g.RightKeyPressed(); }},
    {"MouseToCol(1)", [](logic& g) { g.MouseToCol(1); }},
    {"DownKeyPressed", [](logic& g) { g.DownKeyPressed(); }},
    {"DownMousePressed", [](logic& g) { g.DownMousePressed(); }},
};

TEST_F(Commands, ActOnlyWhileABoxFalls) {
    for (std::int16_t state : {0, 1, 2, 3, 4, 5}) {
        for (const Command& command : kCommands) {
            SCOPED_TRACE(std::string(command.name) + " in state " + std::to_string(state));
            Falling(5, 4);
            game.iState = state;
            window.timer1Enabled = state != 0;  // before the first game the timer is stopped
            const bool timerBefore = window.timer1Enabled;
            command.run(game);
            // At (5, 4) on an empty board there is room to both sides and below, so in state 2
            // each command has something to log.
            if (state == 2) {
                EXPECT_FALSE(window.calls.empty());
            } else {
                EXPECT_EQ(window.calls, Calls{});
                EXPECT_EQ(window.timer1Enabled, timerBefore);
                EXPECT_EQ(game.iTempY, 5);
                EXPECT_EQ(game.iTempX, 4);
                EXPECT_EQ(game.iTempUp, 3);
                EXPECT_EQ(game.iState, state);
            }
        }
    }
}

int Pattern(const logic& g) { return PatternNumber(g.iTempUp, g.iTempDown, g.iTempLeft, g.iTempRight); }

TEST_F(Commands, TurnIsAQuarterClockwiseAndFourBringItBack) {
    // Indexed by pattern number, with entry 0 as filler. The turns form closed rings: 1 to 2 to 3
    // to 4 and back, 5 with 6, 7 to 8 to 9 to 10 and back, and 11 onto itself. Ring lengths of 4,
    // 2 and 1 all divide four, which is why four turns restore the box.
    const int next[12] = {0, 2, 3, 4, 1, 6, 5, 8, 9, 10, 7, 11};
    for (int up : {1, 3})
        for (int right : {1, 3})
            for (int down : {1, 3})
                for (int left : {1, 3}) {
                    // A pipe counts 3 and a bare side 1, so two pipes sum to 3 + 3 + 1 + 1 = 8 and
                    // one pipe to 6. Of the 16 combinations this skips five and leaves eleven.
                    if (up + right + down + left < 8) continue;  // fewer than two pipes
                    Falling(6, 7, {". . . . . . 1111"});  // against the wall, on a stack
                    SetFalling(game, 6, 7, up, down, left, right);
                    const int first = Pattern(game);
                    SCOPED_TRACE(first);
                    game.RotateKeyPressed();
                    EXPECT_EQ(Pattern(game), next[first]);
                    // For example 3131 (up, down, left, right) becomes 3113: the left pipe is now
                    // on top, the upper one on the right, and the two bare sides fill the bottom
                    // and the left.
                    EXPECT_EQ(game.iTempUp, left);  // the left pipe goes to the top
                    EXPECT_EQ(game.iTempRight, up);
                    // PaintTemp logs the new sides as up, down, left, right, which are the old
                    // left, right, down and up.
                    EXPECT_EQ(window.calls.back(), "PaintTemp(6,7," + std::to_string(left) + "," +
                                                       std::to_string(right) + "," + std::to_string(down) + "," +
                                                       std::to_string(up) + ")");
                    for (int i = 0; i < 3; ++i) game.RotateKeyPressed();
                    EXPECT_EQ(Pattern(game), first);
                    EXPECT_EQ(window.Count("PaintTemp"), 4);
                }
}

// The box is in row 1 throughout, so a single board row is level with it. In the last case the
// taken cell is in row 2 and must not stop the move.
TEST_F(Commands, SidewaysMovesStopAtWallsAndTakenCells) {
    struct Case { const char* name; std::int16_t column; Rows board; bool left; std::int16_t after; };
    const std::vector<Case> cases = {
        {"left into a free cell", 4, {}, true, 3},
        {"right into a free cell", 4, {}, false, 5},
        {"left at the wall", 1, {}, true, 1},
        {"right at the wall", 7, {}, false, 7},
        {"left toward a taken cell", 4, {". . 1111 . . . ."}, true, 4},
        {"right toward a taken cell", 4, {". . . . 1111 . ."}, false, 4},
        {"a taken cell on another row does not count", 4, {". . 1111 . . . .", ". . . . . . ."}, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Falling(1, c.column, c.board);
        c.left ? game.LeftKeyPressed() : game.RightKeyPressed();
        EXPECT_EQ(game.iTempX, c.after);
        // A refused move must leave no trace in the log: equal columns before and after mean an
        // empty list, otherwise exactly one MoveTemp.
        EXPECT_EQ(window.calls, c.after == c.column ? Calls{} : Calls{"MoveTemp(1," + std::to_string(c.after) + ")"});
    }
}

// However many cells the box crosses, one MoveTemp to the final column is logged. From column 6
// toward 1 with column 2 taken, it stops at 3. A blocked first cell still draws the box in place,
// while its own column or a target outside 1 to 7 logs nothing.
TEST_F(Commands, FollowingThePointerWalksOverFreeCellsOfItsRow) {
    struct Case { const char* name; std::int16_t column, target; Rows board; Calls calls; std::int16_t after; };
    const std::vector<Case> cases = {
        {"to the far left", 4, 1, {}, {"MoveTemp(3,1)"}, 1},
        {"to the far right", 4, 7, {}, {"MoveTemp(3,7)"}, 7},
        {"stops next to a taken cell", 6, 1, {". 1111 . . . . ."}, {"MoveTemp(3,3)"}, 3},
        {"first cell taken: stays, still drawn", 4, 7, {". . . . 1111 . ."}, {"MoveTemp(3,4)"}, 4},
        {"own column", 4, 4, {}, {}, 4},
        {"column 0", 4, 0, {}, {}, 4},
        {"column 8", 4, 8, {}, {}, 4},
        {"column -1", 4, -1, {}, {}, 4},
        {"column 9", 4, 9, {}, {}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two free rows are added below the case's row to lift it to row 3, where the box falls.
        Falling(3, c.column, c.board.empty() ? Rows{} : Rows{c.board[0], ". . . . . . .", ". . . . . . ."});
        game.MouseToCol(c.target);
        EXPECT_EQ(window.calls, c.calls);
        EXPECT_EQ(game.iTempX, c.after);
    }
}

// The timer goes off and on after the tick's own calls, so the interval to the next fall counts
// from this step.
TEST_F(Commands, StepDownRunsOneTickThenRestartsTheTimer) {
    Falling(5, 2);
    game.DownKeyPressed();
    EXPECT_EQ(window.TakeCalls(), (Calls{"MoveTemp(4,2)", "Cue(down.wav)", "Timer1.Enabled=0", "Timer1.Enabled=1"}));
    EXPECT_EQ(game.iTempY, 4);
}

// A drop lowers the box without drawing it and then runs one ordinary tick, which decides the
// outcome. Over a stack of two the box is lowered to row 3 and that tick lands it. Over an empty
// column it is lowered to row 2, and the tick moves it to row 1 with the sound.
TEST_F(Commands, DropHasThreeOutcomes) {
    struct Case { const char* name; std::int16_t row; Rows board; Calls calls; };
    // The two boxes fill rows 2 and 1 of column 1 and make no line with the landed box, so the
    // landing tick runs on to the next box.
    const Rows stackOfTwo = {"1311 . . . . . .", "3111 . . . . . ."};
    const std::vector<Case> cases = {
        {"onto a stack: lands at once, no landing sound", 8, stackOfTwo,
         {"visual.SaveTemp(3,1)", "RemoveTemp", "Yield", "PaintTemp(10,4,3,3,3,3)", "Timer1.Enabled=0",
          "Timer1.Enabled=1"}},
        {"empty column: to row 2, a step to the floor", 9, {},
         {"MoveTemp(1,1)", "Cue(box.wav)", "Timer1.Enabled=0", "Timer1.Enabled=1"}},
        {"already resting: an ordinary tick", 3, stackOfTwo,
         {"visual.SaveTemp(3,1)", "RemoveTemp", "Yield", "PaintTemp(10,4,3,3,3,3)", "Timer1.Enabled=0",
          "Timer1.Enabled=1"}},
        {"row 2 over a free floor: an ordinary step", 2, {},
         {"MoveTemp(1,1)", "Cue(box.wav)", "Timer1.Enabled=0", "Timer1.Enabled=1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Falling(c.row, 1, c.board);
        game.DownMousePressed();
        EXPECT_EQ(window.calls, c.calls);
    }
}

// The steps build on one another: the turn leaves 3113, the left move takes the box to column 2,
// and the drop takes it from row 8 to row 2. Its tick is idle under the panel, so nothing draws
// the new row until the next command that paints.
TEST_F(Commands, WhileTheHelpPanelIsShown) {
    Falling(8, 3);
    window.messageVisible = true;

    game.RotateKeyPressed();
    game.LeftKeyPressed();
    EXPECT_EQ(window.TakeCalls(), (Calls{"PaintTemp(8,3,3,1,1,3)", "MoveTemp(8,2)"}));

    game.DownKeyPressed();  // its tick does nothing, the timer still restarts
    EXPECT_EQ(window.TakeCalls(), (Calls{"Timer1.Enabled=0", "Timer1.Enabled=1"}));
    EXPECT_EQ(game.iTempY, 8);

    game.DownMousePressed();  // lowers the box, draws nothing
    EXPECT_EQ(window.TakeCalls(), (Calls{"Timer1.Enabled=0", "Timer1.Enabled=1"}));
    EXPECT_EQ(game.iTempY, 2);

    game.RotateKeyPressed();  // the sprite catches up at the dropped row
    EXPECT_EQ(window.TakeCalls(), (Calls{"PaintTemp(2,2,1,3,1,3)"}));
}

// The box rests on (1, 2) and moves over the free (1, 1). Resting is therefore judged afresh at
// each tick and not remembered from before the move.
TEST_F(Commands, RestingBoxMovedOverAFreeCellFallsOnAtTheNextTick) {
    Falling(2, 2, {". 3111 . . . . ."});
    game.LeftKeyPressed();
    window.TakeCalls();
    game.Timer();
    EXPECT_EQ(window.TakeCalls(), (Calls{"MoveTemp(1,1)", "Cue(box.wav)"}));
}

// Long games from random commands and ticks, seeded so a failure replays.
TEST_F(Commands, RandomGamesKeepTheBoardSound) {
    std::int32_t bestScore = 0;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        // Draws left over from the previous seed would change the boxes of this one, and a failing
        // seed would no longer replay alone.
        window.draws.clear();
        game.StartPressed();
        std::int32_t lastScore = 0;
        std::uint32_t games = game.GamesStarted();
        for (int step = 0; step < 4000; ++step) {
            for (int i = 0; i < 4; ++i) window.draws.push_back(std::uniform_real_distribution<double>(0, 1)(random));
            // Values 0 to 5 run a table command and 6 sends the pointer to a column from -1 to 9,
            // both ends outside the board. A 7 restarts once the game is over; otherwise it is a
            // tick, like 8 and 9.
            const int what = std::uniform_int_distribution<int>(0, 9)(random);
            if (what < static_cast<int>(kCommands.size())) {
                kCommands[what].run(game);
            } else if (what == 6) {
                game.MouseToCol(static_cast<std::int16_t>(std::uniform_int_distribution<int>(-1, 9)(random)));
            } else if (what == 7 && window.gameOverVisible) {
                game.StartPressed();
            } else {
                game.Timer();
            }
            ASSERT_TRUE(CellsWhole(game)) << "step " << step;
            ASSERT_GE(game.iCount, 0);
            // The thirtieth vanished box raises the level and restarts the count, so 30 must not
            // be seen between steps.
            ASSERT_LE(game.iCount, 29);
            // A step may begin a new game, whose score starts over, so scores are compared within
            // one game.
            if (game.GamesStarted() == games) {
                ASSERT_GE(game.lScore, lastScore) << "step " << step;
            }
            games = game.GamesStarted();
            lastScore = game.lScore;
            bestScore = std::max(bestScore, game.lScore);
            if (game.iState == 2) {
                ASSERT_TRUE(ColumnsGapless(game)) << "step " << step;
                ASSERT_GE(game.iTempX, 1);
                ASSERT_LE(game.iTempX, 7);
                ASSERT_GE(game.iTempY, 1);
                ASSERT_LE(game.iTempY, 10);
                ASSERT_EQ(game.iBoxUp[game.iTempY][game.iTempX], 0) << "the falling box's cell is taken";
            }
            window.calls.clear();
        }
    }
    EXPECT_GT(bestScore, 0) << "no line was ever made: the games tested nothing";
}

}  // namespace
