// The tick: its frame, new boxes, the fall, game over, the worked line example.
#include <gtest/gtest.h>

#include "board_text.h"
#include "logic.h"
#include "recording_window.h"

namespace {

using Calls = std::vector<std::string>;

struct Tick : ::testing::Test {
    RecordingWindow window;
    logic game{window, window};

    // A game in progress with the falling box at (iY, iX).
    void Falling(std::int16_t iY, std::int16_t iX, std::int16_t up, std::int16_t down, std::int16_t left,
                 std::int16_t right) {
        game.StartPressed();
        game.iState = 2;
        game.iTempY = iY;
        game.iTempX = iX;
        game.iTempUp = up;
        game.iTempDown = down;
        game.iTempLeft = left;
        game.iTempRight = right;
        window.TakeCalls();
    }
};

TEST_F(Tick, WorkedLineFromMarkToRemoval) {
    Falling(2, 3, 3, 3, 1, 1);
    SetBoard(game, {"3311 3311 . . . . ."});

    game.Timer();
    EXPECT_EQ(window.TakeCalls(), (Calls{"MoveTemp(1,3)", "Cue(box.wav)"}));

    game.Timer();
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
    for (int iX : {1, 2, 3}) {
        const std::string cell = std::to_string(iX);
        burn.push_back("PaintChange(1," + cell + ",1,2,1,1)");
        burn.push_back("ClearQuelmCorr(1," + cell + ",3)");
        burn.push_back("score=" + std::to_string(20 * iX - 10));
        burn.push_back("PaintChange(1," + cell + ",1,1,1,1)");
        burn.push_back("ClearQuelmCorr(1," + cell + ",4)");
        burn.push_back("score=" + std::to_string(20 * iX));
    }
    burn.push_back("hiscore=60");
    EXPECT_EQ(window.TakeCalls(), burn);
    EXPECT_EQ(game.iState, 5);

    window.NextBox(3, 1, 1, 3);
    game.Timer();
    EXPECT_EQ(window.TakeCalls(),
              (Calls{"visual.Remove(1,1)", "score=160", "visual.Remove(1,2)", "score=260",
                     "visual.Remove(1,3)", "score=360",
                     "Yield",  // the empty burning step of the second search
                     "PaintTemp(10,4,3,1,1,3)", "hiscore=360"}));
    EXPECT_EQ(game.lScore, 360);
    EXPECT_EQ(game.iCount, 3);
    EXPECT_EQ(game.iState, 2);
    EXPECT_EQ(BoardText(game).back(), ". . . . . . .");
    EXPECT_EQ(window.reseeds, 1 + 2 + 1 + 5);  // every run reseeds, nested ones too
}

}  // namespace
