// Commands that arrive inside the yields of a landing, as a held key's
// repeats or a quick hand do: the landed box is in the grids already, so
// nothing may move it, land it again or deal a second box for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "board_text.h"
#include "logic.h"
#include "recording_window.h"

namespace {

using Rows = std::vector<std::string>;

int BoxesOn(const logic& game) {
    int boxes = 0;
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 7; ++column) boxes += game.iBoxUp[row][column] != 0;
    return boxes;
}

struct Landing {
    const char* name;
    Rows board;
    std::int16_t iY;  // the falling box rests here, in column 4
};

struct Inside {
    const char* name;
    std::function<void(logic&)> run;
};

TEST(CommandsInsideALanding, NeitherMoveNorLandTheBoxAgain) {
    const std::vector<Landing> landings = {
        {"on the floor", {}, 1},
        {"on a box", {". . . 3311 . . ."}, 2},
        {"on a stack beside others", {". . 3311 3311 . . .", ". . 3311 3311 . . ."}, 3},
    };
    const std::vector<Inside> commands = {
        {"Down", [](logic& g) { g.DownKeyPressed(); }},
        {"Down twice (key repeat)", [](logic& g) { g.DownKeyPressed(); g.DownKeyPressed(); }},
        {"Left then Down", [](logic& g) { g.LeftKeyPressed(); g.DownKeyPressed(); }},
        {"Right then Down", [](logic& g) { g.RightKeyPressed(); g.DownKeyPressed(); }},
        {"pointer then drop", [](logic& g) { g.MouseToCol(1); g.DownMousePressed(); }},
        {"drop", [](logic& g) { g.DownMousePressed(); }},
        {"turn", [](logic& g) { g.RotateKeyPressed(); }},
        {"Left", [](logic& g) { g.LeftKeyPressed(); }},
    };
    // The yields of the landing itself: the store's and the hiding's.
    const std::vector<std::string> yields = {"visual.SaveTemp", "RemoveTemp"};

    for (const Landing& landing : landings) {
        for (const Inside& command : commands) {
            for (const std::string& yield : yields) {
                SCOPED_TRACE(std::string("landing ") + landing.name + ", " + command.name + " inside " + yield);
                RecordingWindow window;
                logic game{window, window};
                game.StartPressed();
                SetBoard(game, landing.board);
                SetFalling(game, landing.iY, 4, "3131");
                const int before = BoxesOn(game);
                window.TakeCalls();
                window.RunInside(yield, 1, [&] { command.run(game); });

                game.Timer();  // lands the box; the search finds nothing and the next box enters

                EXPECT_EQ(BoxesOn(game), before + 1) << "board:\n" << ::testing::PrintToString(BoardText(game));
                EXPECT_NE(game.iBoxUp[landing.iY][4], 0) << "the box is not where it landed";
                EXPECT_EQ(window.Count("PaintTemp(10,4,"), 1) << "next boxes dealt";
                EXPECT_EQ(game.iState, 2);
                EXPECT_EQ(game.iTempY, 10);
                EXPECT_EQ(game.iTempX, 4);
                // Nothing draws the falling box between its landing and the next box.
                const std::vector<std::string> calls = window.TakeCalls();
                bool landed = false;
                for (const std::string& call : calls) {
                    if (call.rfind("visual.SaveTemp", 0) == 0) landed = true;
                    if (call.rfind("PaintTemp(10,4,", 0) == 0) break;
                    if (landed) {
                        EXPECT_NE(call.rfind("MoveTemp", 0), 0u) << call;
                        EXPECT_NE(call.rfind("PaintTemp", 0), 0u) << call;
                    }
                }
                EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                                        [](const std::string& call) { return call.rfind("visual.SaveTemp", 0) == 0; }),
                          1)
                    << "landings";
                EXPECT_TRUE(CellsWhole(game));
                EXPECT_TRUE(ColumnsGapless(game));
            }
        }
    }
}

// A board full to the entry: the box landing there is followed at once by
// one that lands as it enters, then game over. Commands inside the first
// landing must not deal a box after the game is over.
TEST(CommandsInsideALanding, DealNoBoxAfterGameOver) {
    const Rows fullBelow = {". . . . . . .", ". . . . . . .", ". . . 3311 . . .", ". . . 3311 . . .",
                            ". . . 3311 . . .", ". . . 3311 . . .", ". . . 3311 . . .", ". . . 3311 . . .",
                            ". . . 3311 . . .", ". . . 3311 . . ."};
    const std::vector<Inside> commands = {
        {"Down", [](logic& g) { g.DownKeyPressed(); }},
        {"drop", [](logic& g) { g.DownMousePressed(); }},
        {"Left then Down", [](logic& g) { g.LeftKeyPressed(); g.DownKeyPressed(); }},
    };
    for (const Inside& command : commands) {
        for (const std::string yield : {"visual.SaveTemp", "RemoveTemp"}) {
            SCOPED_TRACE(std::string(command.name) + " inside " + yield);
            RecordingWindow window;
            logic game{window, window};
            game.StartPressed();
            SetBoard(game, fullBelow);
            SetFalling(game, 9, 4, "3131");
            window.RunInside(yield, 1, [&] { command.run(game); });
            game.Timer();  // lands at row 9; the next box lands as it enters, at row 10
            EXPECT_EQ(game.iState, 3);
            EXPECT_EQ(BoxesOn(game), 10);
            game.Timer();  // the search, then the next box cannot enter: game over
            EXPECT_TRUE(window.gameOverVisible);
            EXPECT_FALSE(window.timer1Enabled);
            EXPECT_EQ(game.iState, 1);
            EXPECT_EQ(BoxesOn(game), 0);
        }
    }
}

}  // namespace
