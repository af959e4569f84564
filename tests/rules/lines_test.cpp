// Lines, burning, vanishing, closing the gaps and the level rise.
#include <gtest/gtest.h>

#include "board_text.h"
#include "logic.h"
#include "recording_window.h"

namespace {

using Rows = std::vector<std::string>;

// Runs single ticks over hand-written boards. In these grids 3 is a pipe, 2 a pipe struck by a
// line and 1 a side without a pipe. State 3 searches for lines, 4 burns the struck pipes and 5
// removes boxes with no pipe left.
struct Lines : ::testing::Test {
    RecordingWindow window;
    logic game{window, window};

    void SetUp() override {
        game.StartPressed();
        window.TakeCalls();
    }
    // One tick in the given state over the given board (lowest rows given last).
    void TickIn(std::int16_t state, const Rows& board) {
        // Board and state are replaced, but score, count, level and the call log carry over from
        // earlier ticks. Tests that tick more than once clear the log themselves.
        SetBoard(game, board);
        game.iState = state;
        game.Timer();
    }
};

// Upper and lower pipes join along a row, left and right ones along a column, and a run needs at
// least three of the same side. In the last case the middle box 3333 belongs to one line of each
// side and becomes 2222: four cues and 4 x 3 = 12 struck pipes.
TEST_F(Lines, SearchMarksEveryRunWholeWithOneCueEach) {
    struct Case { const char* name; Rows before; Rows after; int cues; };
    const std::vector<Case> cases = {
        {"two side by side make no line", {"3311 3311 . . . . ."}, {"3311 3311 . . . . ."}, 0},
        {"three upper pipes", {"3111 3111 3111 . . . ."}, {"2111 2111 2111 . . . ."}, 1},
        {"a whole row of seven", {"3111 3111 3111 3111 3111 3111 3111"},
         {"2111 2111 2111 2111 2111 2111 2111"}, 1},
        {"upper and lower alternating", {"3111 1311 3111 1311 3111 1311 3111"},
         {"3111 1311 3111 1311 3111 1311 3111"}, 0},
        {"two runs with a gap at column 4", {"3111 3111 3111 1311 3111 3111 3111"},
         {"2111 2111 2111 1311 2111 2111 2111"}, 2},
        {"lower pipes on a high row", {". 1311 1311 1311 . . .", ". 1111 1111 1111 . . ."},
         {". 1211 1211 1211 . . .", ". 1111 1111 1111 . . ."}, 1},
        {"a column in rows 1 to 3", {"1131 . . . . . .", "1131 . . . . . .", "1131 . . . . . ."},
         {"1121 . . . . . .", "1121 . . . . . .", "1121 . . . . . ."}, 1},
        {"right pipes never join left ones", {"1113 . . . . . .", "1131 . . . . . .", "1113 . . . . . ."},
         {"1113 . . . . . .", "1131 . . . . . .", "1113 . . . . . ."}, 0},
        {"one box in four lines at once",
         {". 1133 1113 . . . .", "3313 3333 3331 . . . .", ". 1133 1113 . . . ."},
         {". 1122 1113 . . . .", "2213 2222 2231 . . . .", ". 1122 1113 . . . ."}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.TakeCalls();
        TickIn(3, c.before);
        // BoardText returns ten rows, so a one-row case gets nine free rows put on top before the
        // comparison.
        Rows expected(10 - c.after.size(), ". . . . . . .");
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(BoardText(game), expected);
        EXPECT_EQ(window.Count("Cue(line.wav)"), c.cues);
        // Every struck pipe is repainted and its own segment shown.
        int struck = 0;
        for (const auto& row : BoardText(game))
            for (char code : row) struck += code == '2';
        EXPECT_EQ(window.Count("PaintQuelmCorr"), struck);
        EXPECT_EQ(game.iState, c.cues ? 4 : 2);  // with no line the tick ran on to the next box
    }
}

TEST_F(Lines, ColumnFromTopToBottomIsStruckInOneSearch) {
    TickIn(3, Rows(10, "1131 . . . . . ."));
    EXPECT_EQ(BoardText(game), Rows(10, "1121 . . . . . ."));
    EXPECT_EQ(window.Count("Cue(line.wav)"), 1);
    EXPECT_EQ(window.Count("PaintQuelmCorr"), 10);
    EXPECT_EQ(window.calls[1], "PaintQuelmCorr(10,1,1)");  // marked from the top down
}

// The box 2121 burns its upper pipe first, so the first PaintChange still shows the left one as 2.
// The upper pipe is painted before its 10 points are added, the left one after. The high score
// follows once at the end, with the total of 20.
TEST_F(Lines, BurningScoresEachPipeInItsGridsOrder) {
    TickIn(4, {"2121 3111 . . . . ."});
    EXPECT_EQ(window.TakeCalls(),
              (std::vector<std::string>{"Yield", "PaintChange(1,1,1,1,2,1)", "ClearQuelmCorr(1,1,3)", "score=10",
                                        "score=20", "PaintChange(1,1,1,1,1,1)", "ClearQuelmCorr(1,1,1)",
                                        "hiscore=20"}));
    EXPECT_EQ(BoardText(game).back(), "1111 3111 . . . . .");
    EXPECT_EQ(game.iState, 5);
}

TEST_F(Lines, VanishedBoxesLetTheBoxesAboveFallInOrderAndSearchAgain) {
    // Three boxes burnt out at the foot of column 1; above them three with left pipes.
    window.NextBox(3, 3, 1, 1);
    // Rows 1 to 3 hold the boxes without pipes, worth 100 points each. The four above drop three
    // rows and keep their order: row 4 goes to 1, row 5 to 2, row 6 to 3 and row 7 to 4. The
    // search follows in the same tick, hence state 4 at its end.
    TickIn(5, {"1113 . . . . . .", "1131 . . . . . .", "3131 . . . . . .", "1131 . . . . . .",
               "1111 . . . . . .", "1111 . . . . . .", "1111 . . . . . ."});
    // The three left pipes now stand in rows 1 to 3 and were struck in the same tick.
    EXPECT_EQ(BoardText(game), (Rows{". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .",
                                     ". . . . . . .", ". . . . . . .", "1113 . . . . . .", "1121 . . . . . .",
                                     "3121 . . . . . .", "1121 . . . . . ."}));
    EXPECT_EQ(window.Count("Cue(box.wav)"), 4);  // each dropped box once
    EXPECT_EQ(window.Count("Cue(line.wav)"), 1);
    EXPECT_EQ(game.lScore, 300);
    EXPECT_EQ(game.iState, 4);
    EXPECT_TRUE(CellsWhole(game));
    EXPECT_TRUE(ColumnsGapless(game));
}

// A single remaining pipe is enough to save the box, even when its other three sides are bare.
TEST_F(Lines, KeptPipeKeepsTheBox) {
    window.NextBox(3, 3, 1, 1);
    TickIn(5, {"3111 . . . . . ."});
    EXPECT_EQ(BoardText(game).back(), "3111 . . . . . .");
    EXPECT_EQ(game.lScore, 0);
    EXPECT_EQ(game.iState, 2);  // nothing vanished: the next box came in
}

TEST_F(Lines, ThirtiethBoxRaisesTheLevelBeforeItsOwnPoints) {
    // The first box brings the count to 29 and the second to 30, which raises the level between
    // its removal and its 100 points. The third then counts as 1.
    game.iCount = 28;
    game.lScore = 1000;
    window.NextBox(3, 3, 1, 1);
    TickIn(5, {"1111 1111 1111 . . . ."});
    const auto& calls = window.calls;
    const std::vector<std::string> expectedStart = {
        "visual.Remove(1,1)", "score=1100",
        "visual.Remove(1,2)", "center.Picture=geysir1", "Yield", "ClearBugQuelms", "level=2", "Timer1.Interval=300",
        "score=1200", "visual.Remove(1,3)", "score=1300"};
    ASSERT_GE(calls.size(), expectedStart.size());
    // Compares the opening calls alone, because the same tick goes on after the removals.
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + expectedStart.size()), expectedStart);
    EXPECT_EQ(game.iLevel, 2);
    EXPECT_EQ(game.iCount, 1);  // counting again from the rise
}

TEST_F(Lines, LevelRisesFollowThePictureTableAndShortenTheTickToItsFloor) {
    // Entry level - 1 belongs to a level. The five pictures go round twice up to level 10, and
    // from there the last one stays.
    const char* pictures[] = {"geysir0", "geysir1", "eldfell", "sheep", "waterf",
                              "geysir0", "geysir1", "eldfell", "sheep", "waterf"};
    // Each interval is nine tenths of the one before, rounded, with halves going to the even
    // number: 85 gives 76.5 and then 76, 55 gives 49.5 and then 50, 45 gives 40.5 and then 40.
    const std::vector<int> intervals = {333, 300, 270, 243, 219, 197, 177, 159, 143, 129, 116,
                                        104, 94,  85,  76,  68,  61,  55,  50,  45,  40};
    int previous = 333;
    for (int level = 2; level <= 60; ++level) {
        SCOPED_TRACE(level);
        // The game is not restarted in this loop. One short of thirty, the single box removed
        // below raises the level by exactly one each time round.
        game.iCount = 29;
        window.TakeCalls();
        window.NextBox(3, 3, 1, 1);
        TickIn(5, {"1111 . . . . . ."});
        ASSERT_EQ(game.iLevel, level);
        EXPECT_EQ(window.levelCaption, std::to_string(level));
        EXPECT_STREQ(PictureName(window.centerPicture), level <= 10 ? pictures[level - 1] : "waterf");
        if (level <= 21) {
            EXPECT_EQ(window.timer1Interval, intervals[level - 1]);
        } else {
            // Beyond the table the interval must keep shrinking until it reaches 4. The last step
            // there is 5 x 0.9 = 4.5, which rounds to the even 4; rounding halves up would hold it
            // at 5.
            EXPECT_TRUE(window.timer1Interval < previous || window.timer1Interval == 4) << window.timer1Interval;
            EXPECT_GE(window.timer1Interval, 4);
        }
        previous = window.timer1Interval;
    }
    EXPECT_EQ(window.timer1Interval, 4);  // 4 x 0.9 = 3.6 rounds back to 4
}

}  // namespace
