// The tick: its frame, new boxes, the fall, game over, the worked line example.
#include <gtest/gtest.h>

#include "board_text.h"
#include "logic.h"
#include "recording_window.h"

namespace {

using Calls = std::vector<std::string>;

// Column 4 filled from row 1 up to the given row with boxes that make no line.
std::vector<std::string> ColumnFourUpTo(int top) {
    std::vector<std::string> rows(10, ". . . . . . .");
    // Rows are listed from the top, so row iY sits at index 10 - iY. With top = 9, indexes 9 down
    // to 1 are filled and index 0, the entry row, stays free; with 10 the entry is taken as well.
    for (int iY = 1; iY <= top; ++iY) rows[10 - iY] = ". . . 3311 . . .";
    return rows;
}

struct Tick : ::testing::Test {
    RecordingWindow window;
    logic game{window, window};

    // A game in progress with the falling box at (iY, iX).
    void Falling(std::int16_t iY, std::int16_t iX, const std::string& sides) {
        // Starting a game empties the board, so a test must call SetBoard after Falling, not
        // before. The new game also sets the state, which is why the falling box is placed second.
        game.StartPressed();
        SetFalling(game, iY, iX, sides);
        window.TakeCalls();
    }
};

TEST_F(Tick, WorkedLineFromMarkToRemoval) {
    Falling(2, 3, "3311");
    SetBoard(game, {"3311 3311 . . . . ."});

    game.Timer();
    EXPECT_EQ(window.TakeCalls(), (Calls{"MoveTemp(1,3)", "Cue(box.wav)"}));

    game.Timer();
    // The landed box completes three in a row, and the tick goes straight on to the line search.
    // The up sides are marked first, each going from 3 to 2 with corner number 3, then the down
    // sides with number 4. The line cue comes only at the third cell, just before that cell is
    // repainted.
    EXPECT_EQ(window.TakeCalls(),
              (Calls{"visual.SaveTemp(1,3)", "RemoveTemp",
                     "PaintChange(1,1,2,3,1,1)", "PaintQuelmCorr(1,1,3)",
                     "PaintChange(1,2,2,3,1,1)", "PaintQuelmCorr(1,2,3)",
                     "Cue(line.wav)", "PaintChange(1,3,2,3,1,1)", "PaintQuelmCorr(1,3,3)",
                     "PaintChange(1,1,2,2,1,1)", "PaintQuelmCorr(1,1,4)",
                     "PaintChange(1,2,2,2,1,1)", "PaintQuelmCorr(1,2,4)",
                     "Cue(line.wav)", "PaintChange(1,3,2,2,1,1)", "PaintQuelmCorr(1,3,4)"}));
    EXPECT_EQ(game.iState, 4);

    game.Timer();
    Calls burn{"Yield"};
    // Each burnt side goes from 2 to 1 and scores 10. Column 1 shows 10 and 20, column 2 shows 30
    // and 40, column 3 shows 50 and 60.
    for (int iX : {1, 2, 3}) {
        const std::string cell = std::to_string(iX);
        burn.push_back("PaintChange(1," + cell + ",1,2,1,1)");
        burn.push_back("ClearQuelmCorr(1," + cell + ",3)");
        burn.push_back("score=" + std::to_string(20 * iX - 10));
        burn.push_back("PaintChange(1," + cell + ",1,1,1,1)");
        burn.push_back("ClearQuelmCorr(1," + cell + ",4)");
        burn.push_back("score=" + std::to_string(20 * iX));
    }
    // The high score follows once, at the end of the run, not after each of the six score steps.
    burn.push_back("hiscore=60");
    EXPECT_EQ(window.TakeCalls(), burn);
    EXPECT_EQ(game.iState, 5);

    // The box has to be queued before this tick, because the removal runs on through a second
    // search to a new box within the same call.
    window.NextBox(3, 1, 1, 3);
    game.Timer();
    // Each removed box adds 100 to the 60 from burning: 160, 260, 360.
    EXPECT_EQ(window.TakeCalls(),
              (Calls{"visual.Remove(1,1)", "score=160", "visual.Remove(1,2)", "score=260",
                     "visual.Remove(1,3)", "score=360",
                     "Yield",  // the empty burning step of the second search
                     "PaintTemp(10,4,3,1,1,3)", "hiscore=360"}));
    EXPECT_EQ(game.lScore, 360);
    EXPECT_EQ(game.iCount, 3);
    EXPECT_EQ(game.iState, 2);
    EXPECT_EQ(BoardText(game).back(), ". . . . . . .");
    // The terms are the runs of the four Timer calls above, in order.
    EXPECT_EQ(window.reseeds, 1 + 2 + 1 + 5);  // every run reseeds, nested ones too
}

TEST_F(Tick, PausedTickDoesNothingAtAll) {
    Falling(5, 2, "3131");
    SetBoard(game, {"2311 2311 2311 . . . ."});
    // State 4 with marked sides, and a score above the high score, would give a running tick
    // something to burn and a high score to raise, so a tick that got through would be noticed.
    game.iState = 4;
    game.lScore = 500;
    window.messageVisible = true;
    const auto board = BoardText(game);
    for (int i = 0; i < 3; ++i) game.Timer();
    EXPECT_TRUE(window.calls.empty());
    EXPECT_EQ(window.reseeds, 0);
    EXPECT_EQ(BoardText(game), board);
    EXPECT_EQ(game.iState, 4);
    EXPECT_EQ(game.iHiScore, 0);
    // The timer keeps going during a pause; it is the visible message that makes each tick return
    // early.
    EXPECT_TRUE(window.timer1Enabled);
}

TEST_F(Tick, GameOverWhenAnyCodeAtTheEntryIsTaken) {
    // Pointers to the four grids let each pass occupy the entry cell in just one of them, so a
    // check that looked at fewer than four would fail a pass.
    for (auto grid : {&logic::iBoxUp, &logic::iBoxDown, &logic::iBoxLeft, &logic::iBoxRight}) {
        SCOPED_TRACE(grid == &logic::iBoxUp ? "up" : grid == &logic::iBoxDown ? "down" : grid == &logic::iBoxLeft ? "left" : "right");
        game.StartPressed();
        // A new game keeps the high score, so without this reset the later passes would start at
        // 70 and log no "hiscore=70".
        game.iHiScore = 0;
        game.lScore = 70;
        SetBoard(game, {"3311 . . . . . ."});
        (game.*grid)[10][4] = 3;
        window.TakeCalls();
        // Starts as true so that a hook that never ran fails the check below.
        bool gameOverShownDuringYield = true;
        window.RunInside("Yield", 1, [&] { gameOverShownDuringYield = window.gameOverVisible; });

        game.Timer();

        // The board is cleared and the timer stopped before the yield; the game-over sign comes
        // only after it.
        EXPECT_EQ(window.TakeCalls(), (Calls{"visual.ClearBoxes", "Timer1.Enabled=0", "Yield", "gameOver.Visible=1",
                                            "center.Enabled=0", "hiscore=70"}));
        EXPECT_FALSE(gameOverShownDuringYield);
        EXPECT_EQ(BoardText(game), std::vector<std::string>(10, ". . . . . . ."));
        EXPECT_EQ(game.iState, 1);
        EXPECT_EQ(game.iTempY, 10);
        EXPECT_EQ(game.iTempX, 4);
        EXPECT_EQ(game.lScore, 70);
        EXPECT_EQ(game.iLevel, 1);
    }
}

TEST_F(Tick, BoxLandsAsItEntersOnAFullColumn) {
    game.StartPressed();
    SetBoard(game, ColumnFourUpTo(9));
    window.TakeCalls();
    int stateDuringYields = 0;
    window.RunInside("Yield", 1, [&] { stateDuringYields = game.iState; });
    window.NextBox(3, 3, 3, 1);

    game.Timer();

    // Row 9 under the entry is taken, so the landing cue comes before the box is even painted, and
    // the same tick stores it in row 10.
    EXPECT_EQ(window.TakeCalls(), (Calls{"Cue(box.wav)", "Yield", "PaintTemp(10,4,3,3,3,1)", "visual.SaveTemp(10,4)",
                                        "RemoveTemp"}));
    EXPECT_EQ(stateDuringYields, 1);  // commands taken while it is drawn do nothing
    EXPECT_EQ(game.iState, 3);
    EXPECT_EQ(BoardText(game)[0], ". . . 3331 . . .");

    // The next tick finds no line, runs on to a new box, and the game is over.
    game.Timer();
    // The box stored at row 10, column 4 now blocks the entry itself.
    EXPECT_TRUE(window.gameOverVisible);
    EXPECT_FALSE(window.timer1Enabled);
    EXPECT_EQ(game.iState, 1);
}

TEST_F(Tick, DrawRejectsBoxesWithFewerThanTwoPipes) {
    game.StartPressed();
    window.TakeCalls();
    // One pipe, then none, then two: r * 2 below 1 is no pipe, so 0.5 is a pipe.
    window.draws = {0.49, 0.0, 0.5, 0.1, 0.2, 0.3, 0.4, 0.4999, 0.5, 0.99, 0.0, 0.25};
    game.Timer();
    EXPECT_EQ(window.TakeCalls(), (Calls{"PaintTemp(10,4,3,3,1,1)"}));
    // Every try takes four draws, rejected or not, so three tries use up all twelve.
    EXPECT_TRUE(window.draws.empty());
}

TEST_F(Tick, FallPlaysDownUntilTheStepOntoItsRestingPlace) {
    Falling(4, 2, "3113");
    SetBoard(game, {". 1133 . . . . ."});
    game.Timer();
    game.Timer();
    // Row 3 still has a free cell below it, so that step plays down.wav. Row 2 lies on the box in
    // row 1, so that step plays box.wav.
    EXPECT_EQ(window.TakeCalls(), (Calls{"MoveTemp(3,2)", "Cue(down.wav)", "MoveTemp(2,2)", "Cue(box.wav)"}));

    Falling(2, 6, "3113");
    game.Timer();
    EXPECT_EQ(window.TakeCalls(), (Calls{"MoveTemp(1,6)", "Cue(box.wav)"}));
    window.NextBox(1, 1, 3, 3);
    game.Timer();  // lands on the floor without a sound, and the next box comes in the same tick
    EXPECT_EQ(window.TakeCalls(), (Calls{"visual.SaveTemp(1,6)", "RemoveTemp", "Yield", "PaintTemp(10,4,1,1,3,3)"}));
    EXPECT_EQ(BoardText(game).back(), ". . . . . 3113 .");
}

TEST_F(Tick, HighScoreRaisedAtTheEndOfEveryRunAndHeldTo16Bits) {
    Falling(3, 1, "3311");
    game.iHiScore = 100;
    game.lScore = 100;
    game.Timer();
    EXPECT_EQ(window.Count("hiscore="), 0);  // equal is not higher

    struct Case { std::int32_t score; std::int16_t expected; const char* caption; };
    // The cases build on one another, since the high score carries over. Once it stands at 32767,
    // the scores 40000 and 1000000 cannot raise it, so no caption is written for them.
    for (const Case& c : {Case{101, 101, "hiscore=101"}, Case{32767, 32767, "hiscore=32767"},
                          Case{40000, 32767, nullptr}, Case{1000000, 32767, nullptr}}) {
        SCOPED_TRACE(c.score);
        window.TakeCalls();
        game.lScore = c.score;
        game.Timer();
        EXPECT_EQ(game.iHiScore, c.expected);
        EXPECT_EQ(window.Count("hiscore="), c.caption ? 1 : 0);
        if (c.caption) {
            EXPECT_EQ(window.calls.back(), c.caption);
        }
    }
}

TEST_F(Tick, NoTickRunsInsideAnotherButItsOwnNestedRuns) {
    Falling(1, 3, "3311");
    std::vector<bool> running;
    // A box in row 1 lands at once, so a single tick passes both yields: SaveTemp while landing,
    // then the plain Yield in a run nested inside it.
    window.RunInside("visual.SaveTemp", 1, [&] { running.push_back(game.TickRunning()); });
    window.RunInside("Yield", 1, [&] { running.push_back(game.TickRunning()); });
    EXPECT_FALSE(game.TickRunning());
    game.Timer();
    EXPECT_EQ(running, (std::vector<bool>{true, true}));
    EXPECT_FALSE(game.TickRunning());
}

// A new game taken inside any yield of a tick takes over at once: the board
// is empty and whole, and nothing of the interrupted tick reaches the new game.
TEST_F(Tick, NewGameInsideAYieldStopsTheInterruptedTick) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        std::int16_t state, count;
        const char* yieldOf;
        int occurrence;
        std::int16_t fallingRow = 1;  // the falling box's row, in column 7
    };
    // State and count drop the game straight into the phase to be interrupted. For the level rise,
    // a count of 29 makes the one vanishing box the thirtieth.
    const std::vector<Case> cases = {
        {"burning, its opening yield", {"2311 2311 2311 . . . ."}, 4, 0, "Yield", 1},
        {"burning, a repaint", {"2311 2311 2311 . . . ."}, 4, 0, "PaintChange", 2},
        {"line search, first cell marked", {"3311 3311 3311 3311 . . ."}, 3, 0, "PaintChange", 1},
        {"line search, second cell marked", {"3311 3311 3311 . . . ."}, 3, 0, "PaintQuelmCorr", 2},
        {"vanishing", {"1111 . . . . . ."}, 5, 0, "visual.Remove", 1},
        {"gap closing", {"3311 . . . . . .", "1111 . . . . . ."}, 5, 0, "visual.Remove", 2},
        {"level rise", {"1111 . . . . . ."}, 5, 29, "Yield", 1},
        {"box landing as it enters", ColumnFourUpTo(9), 1, 0, "Yield", 1},
        {"game over", ColumnFourUpTo(10), 1, 0, "Yield", 1},
        {"falling a step", {". . . . . . ."}, 2, 0, "MoveTemp", 1, 5},
        {"landing, storing the box", {". . . . . . ."}, 2, 0, "visual.SaveTemp", 1},
        {"landing, hiding the box", {". . . . . . ."}, 2, 0, "RemoveTemp", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Falling(c.fallingRow, 7, "3311");
        SetBoard(game, c.board);
        game.iState = c.state;
        game.iCount = c.count;
        game.lScore = 50;
        // Differs from the 333 of a new game, as the score of 50 differs from 0, so values left
        // over from the interrupted game would show.
        window.timer1Interval = 159;
        // The entry that triggers the hook is logged before the hook runs, so the log then holds
        // at least one entry and 0 can only mean that the hook did not run.
        std::size_t startAt = 0;
        window.RunInside(c.yieldOf, c.occurrence, [&] {
            game.StartPressed();
            startAt = window.calls.size();
        });

        game.Timer();

        ASSERT_NE(startAt, 0u) << "the yield never came";
        // StartPressed has finished by startAt, so an entry after that point could only come from
        // the interrupted tick carrying on.
        EXPECT_EQ(std::vector<std::string>(window.calls.begin() + startAt, window.calls.end()), Calls{});
        EXPECT_EQ(BoardText(game), std::vector<std::string>(10, ". . . . . . ."));
        EXPECT_TRUE(CellsWhole(game));
        EXPECT_EQ(game.iState, 1);
        EXPECT_EQ(game.lScore, 0);
        EXPECT_EQ(game.iLevel, 1);
        EXPECT_EQ(game.iCount, 0);
        EXPECT_EQ(window.timer1Interval, 333);
        EXPECT_TRUE(window.timer1Enabled);
        EXPECT_TRUE(window.centerEnabled);
        EXPECT_FALSE(window.gameOverVisible);

        window.TakeCalls();
        window.NextBox(3, 1, 3, 1);
        game.Timer();  // the new game's first tick brings its first box
        EXPECT_EQ(window.TakeCalls(), (Calls{"PaintTemp(10,4,3,1,3,1)"}));
    }
}

}  // namespace
