// A new game, emptying the board and one cell, storing the falling box.
#include <gtest/gtest.h>

#include "board_text.h"
#include "logic.h"
#include "recording_window.h"

namespace {

using Calls = std::vector<std::string>;

// The one window is handed to the game twice, as its play window and as its services, so drawing,
// captions and timer calls land in a single log in true order. It is declared before game because
// members are built in that order and the game is built from it.
struct NewGame : ::testing::Test {
    RecordingWindow window;
    logic game{window, window};
};

// Each field starts with a leftover from an earlier game, so a value the start fails to reset
// shows up. The call list is compared whole, which fixes the order too, and the absence of a Yield
// entry is part of the check.
TEST_F(NewGame, SetsEverythingUpInOrderWithoutYielding) {
    game.iHiScore = 850;
    game.lScore = 1230;
    game.iLevel = 7;
    game.iCount = 12;
    game.iState = 4;
    window.timer1Interval = 159;
    SetBoard(game, {"3311 . . . . . ."});

    game.StartPressed();

    EXPECT_EQ(window.TakeCalls(),
              (Calls{"visual.ClearBoxes", "gameOver.Visible=0", "Timer1.Enabled=1", "center.Picture=geysir0",
                     "level=1", "score=0", "Timer1.Interval=333", "center.Enabled=1"}));
    EXPECT_EQ(game.iState, 1);
    EXPECT_EQ(game.iLevel, 1);
    EXPECT_EQ(game.lScore, 0);
    EXPECT_EQ(game.iCount, 0);
    EXPECT_EQ(game.iHiScore, 850);  // the high score lives across games
    EXPECT_EQ(BoardText(game).back(), ". . . . . . .");
}

TEST_F(NewGame, FirstTickBringsABoxToTheEntry) {
    game.StartPressed();
    window.TakeCalls();
    window.NextBox(1, 3, 3, 1);
    game.Timer();
    EXPECT_EQ(window.TakeCalls(), (Calls{"PaintTemp(10,4,1,3,3,1)"}));
    EXPECT_EQ(game.iState, 2);
    EXPECT_EQ(game.iTempY, 10);
    EXPECT_EQ(game.iTempX, 4);
}

TEST_F(NewGame, ClearBoxesEmptiesOnlyTheBoardAndAlwaysHidesTheQuarters) {
    for (bool full : {true, false}) {
        SCOPED_TRACE(full ? "full board" : "empty board");
        // Only the first pass fills the board. The second clears a board that is empty already and
        // must still log the call.
        if (full) SetBoard(game, std::vector<std::string>(10, "3333 1133 3131 2311 1111 3113 1331"));
        game.iTempX = 5;
        game.iState = 2;
        game.ClearBoxes();
        EXPECT_EQ(window.TakeCalls(), (Calls{"visual.ClearBoxes"}));
        EXPECT_EQ(BoardText(game), std::vector<std::string>(10, ". . . . . . ."));
        EXPECT_TRUE(CellsWhole(game));
        EXPECT_EQ(game.iState, 2);
        EXPECT_EQ(game.iTempX, 5);
    }
}

TEST_F(NewGame, RemoveFreesTheCellBeforeItsYield) {
    SetBoard(game, {"1331 3311 . . . . ."});
    bool freeDuringYield = false;
    // The hook runs after the window has logged the call but before Remove returns, so it sees the
    // grids as a re-entering key press would.
    window.RunInside("visual.Remove", 1, [&] { freeDuringYield = game.iBoxUp[1][2] == 0 && game.iBoxRight[1][2] == 0; });
    game.Remove(1, 2);
    EXPECT_TRUE(freeDuringYield);
    EXPECT_EQ(BoardText(game).back(), "1331 . . . . . .");
    EXPECT_EQ(window.TakeCalls(), (Calls{"visual.Remove(1,2)"}));

    game.Remove(1, 5);  // a free cell: the grids stay, the quarters are still hidden
    EXPECT_EQ(BoardText(game).back(), "1331 . . . . . .");
    EXPECT_EQ(window.TakeCalls(), (Calls{"visual.Remove(1,5)"}));
}

TEST_F(NewGame, SaveTempStoresTheBoxBeforeItsYieldAndLeavesTheState) {
    SetFalling(game, 3, 6, "3131");
    std::string cellDuringYield;
    // BoardText lists row 10 first, so row 3 is at index 10 - 3 = 7.
    window.RunInside("visual.SaveTemp", 1, [&] { cellDuringYield = BoardText(game)[10 - 3]; });
    game.SaveTemp();
    EXPECT_EQ(cellDuringYield, ". . . . . 3131 .");
    EXPECT_EQ(window.TakeCalls(), (Calls{"visual.SaveTemp(3,6)"}));
    EXPECT_EQ(game.iState, 2);
}

}  // namespace
