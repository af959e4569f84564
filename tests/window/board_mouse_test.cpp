// The pointer over the board: moves name a column, the buttons turn, step
// and drop, and a fast second press counts as the press it replaces.
#include <gtest/gtest.h>

#include "board_geometry.h"
#include "sprite_board.h"
#include "window_fixture.h"

namespace {

struct BoardMouse : WindowTest {
    void SetUp() override {
        WindowTest::SetUp();
        ShowWindow();
    }
    QWidget* Board() const { return Control("center"); }
    // A landed box in cell (iY, iX), in the grids and on the board.
    void Landed(std::int16_t iY, std::int16_t iX) {
        game.iBoxUp[iY][iX] = game.iBoxDown[iY][iX] = game.iBoxLeft[iY][iX] = game.iBoxRight[iY][iX] = 3;
        window.PaintChange(iY, iX, 3, 3, 3, 3);
    }
    // The falling box back on (iY, iX), as the game would have it.
    void Put(std::int16_t iY, std::int16_t iX) {
        game.iTempY = iY;
        game.iTempX = iX;
        window.MoveTemp(iY, iX);
    }
    const BoardSprite* Quarter(std::int16_t iY, std::int16_t iX, int k) const {
        return window.Box1(board::SpriteBase(iY, iX) + k);
    }
    // A point of a sprite, in the board's pixels.
    static QPoint On(const BoardSprite* sprite, QPoint at) { return sprite->pos() + at; }
};

TEST_F(BoardMouse, APointerOverTheBareBoardNamesTheColumnUnderIt) {
    Falling(8, 4);
    const struct {
        int x;
        std::int16_t column;  // where the box goes; 4 where it stays
    } cases[] = {{0, 1},   {41, 1},  {42, 2},  {83, 2},  {84, 3},  {125, 3},  {126, 4},  {167, 4},
                 {168, 5}, {209, 5}, {210, 6}, {251, 6}, {252, 7}, {293, 7},  {294, 4},  {296, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        Move(Board(), {150, 10});  // back over column 4
        Put(8, 4);
        Move(Board(), {c.x, 400});
        EXPECT_EQ(game.iTempX, c.column);
        EXPECT_EQ(window.Boxtemp1()->x(), 42 * (c.column - 1));
    }
}

TEST_F(BoardMouse, ADragAfterAPressOnTheBoardRunsPastItsEdgesAndMovesNothingThere) {
    Falling(8, 4);
    Press(Board(), {200, 400});  // column 5; the press turns the box
    ASSERT_EQ(game.iTempX, 5);
    for (int x : {-1, -42, -43, -200, 297, 335, 336, 400}) {
        Move(Board(), {x, 400});
        EXPECT_EQ(game.iTempX, 5) << x;
    }
    Move(Board(), {10, 400});  // the drag still reaches the board
    EXPECT_EQ(game.iTempX, 1);
    Release(Board(), {10, 400});
}

TEST_F(BoardMouse, ABoxQuarterNamesItsOwnCellsColumnAndKeepsNamingItDuringADrag) {
    Falling(8, 6);
    Landed(1, 2);
    const struct {
        int k;
        QPoint at;
    } quarters[] = {{1, {0, 0}}, {2, {0, 0}}, {2, {19, 19}}, {4, {19, 5}}, {3, {10, 10}}};
    for (const auto& q : quarters) {
        SCOPED_TRACE(q.k);
        Put(8, 6);
        Move(Quarter(1, 2, q.k), q.at);
        EXPECT_EQ(game.iTempX, 2);
    }
    Put(8, 6);
    Move(Board(), {82, 300});  // the gap right of column 2 belongs to column 2
    EXPECT_EQ(game.iTempX, 2);

    Move(Quarter(1, 2, 4), {5, 5});
    Press(Quarter(1, 2, 4), {5, 5}, Qt::RightButton);  // steps one row
    EXPECT_EQ(game.iTempY, 7);
    Put(7, 6);
    Move(Board(), {270, 100});  // over column 7, with the button held since the quarter
    EXPECT_EQ(game.iTempX, 2);
    Put(7, 6);
    Move(Board(), {-30, 440});
    EXPECT_EQ(game.iTempX, 2);
    Release(Board(), {-30, 440}, Qt::RightButton);
}

TEST_F(BoardMouse, MovesOverTheFallingBoxMoveNothing) {
    Falling(5, 3);
    Move(window.Boxtemp1(), {5, 5});
    Move(window.Boxtemp1(), {35, 35});
    EXPECT_EQ(game.iTempX, 3);
    Press(window.Boxtemp1(), {35, 35});  // then drag off it
    Move(Board(), {280, 10});
    EXPECT_EQ(game.iTempX, 3);
    Release(Board(), {280, 10});
    Move(Board(), {285, 10});  // the next move over the board moves it
    EXPECT_EQ(game.iTempX, 7);
}

TEST_F(BoardMouse, ButtonsTurnStepOrDropByWhatIsUnderThePointer) {
    const struct {
        const char* what;
        Qt::MouseButton button;
        int target;  // 0 the bare board, 1 a landed box's quarter, 2 the falling box
        std::int16_t row;  // 0: it dropped onto the box below and landed
        const char* tag;
    } cases[] = {
        {"left on the board turns", Qt::LeftButton, 0, 8, "2"},
        {"left on a landed box turns", Qt::LeftButton, 1, 8, "2"},
        {"left on the falling box turns", Qt::LeftButton, 2, 8, "2"},
        {"right on the board drops", Qt::RightButton, 0, 0, "1"},
        {"right on a landed box steps", Qt::RightButton, 1, 7, "1"},
        {"right on the falling box steps", Qt::RightButton, 2, 7, "1"},
        {"middle on the board does nothing", Qt::MiddleButton, 0, 8, "1"},
        {"middle on a landed box does nothing", Qt::MiddleButton, 1, 8, "1"},
        {"middle on the falling box does nothing", Qt::MiddleButton, 2, 8, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game.ClearBoxes();
        Landed(1, 4);
        Falling(8, 4, 3, 1, 1, 3);  // pattern 1, over column 4 with the box at its foot
        Landed(1, 4);
        const QPoint targets[] = {{150, 200}, On(Quarter(1, 4, 2), {10, 10}), On(window.Boxtemp1(), {20, 20})};
        QWidget* control = Board();
        const QPoint at = targets[c.target];
        Move(control, at);
        Press(control, at, c.button);
        Release(control, at, c.button);
        if (c.row == 0) {
            EXPECT_EQ(game.iBoxUp[2][4], 3);
            EXPECT_EQ(game.iBoxLeft[2][4], 1);
            continue;
        }
        EXPECT_EQ(game.iTempY, c.row);
        EXPECT_EQ(game.iTempX, 4);
        EXPECT_EQ(window.Boxtemp1()->tag, QLatin1String(c.tag));
    }
}

TEST_F(BoardMouse, AFastSecondPressCountsAsThePressItReplaces) {
    const struct {
        const char* what;
        Qt::MouseButton button;
        int target;
        std::int16_t row;
        const char* tag;
    } cases[] = {
        {"left twice on the board turns twice", Qt::LeftButton, 0, 8, "3"},
        {"left twice on a landed box turns twice", Qt::LeftButton, 1, 8, "3"},
        {"left twice on the falling box turns twice", Qt::LeftButton, 2, 8, "3"},
        {"right twice on a landed box steps twice", Qt::RightButton, 1, 6, "1"},
        {"middle twice does nothing", Qt::MiddleButton, 0, 8, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game.ClearBoxes();
        Falling(8, 4, 3, 1, 1, 3);
        Landed(1, 4);
        const QPoint targets[] = {{150, 200}, On(Quarter(1, 4, 2), {10, 10}), On(window.Boxtemp1(), {20, 20})};
        QWidget* control = Board();
        const QPoint at = targets[c.target];
        Move(control, at);
        DoubleClick(control, at, c.button);
        EXPECT_EQ(game.iTempY, c.row);
        EXPECT_EQ(window.Boxtemp1()->tag, QLatin1String(c.tag));
    }
}

TEST_F(BoardMouse, APressOnAShownBeamSegmentActsAsOnTheBoardBeneath) {
    Falling(8, 4, 3, 1, 1, 3);
    window.PaintQuelmCorr(8, 4, 2);  // the segment in the gap below the falling box
    const BoardSprite* segment = window.Quelm(board::SpriteBase(8, 4) + 2);
    Press(segment, {1, 1});
    Release(segment, {1, 1});
    EXPECT_EQ(window.Boxtemp1()->tag, QStringLiteral("2"));
}

}  // namespace

namespace {

// What the sprites that have no handler of their own, a board that is
// switched off, and a drag that began elsewhere do with the pointer.
TEST_F(BoardMouse, SpritesWithoutAHandlerLeaveThePointerToTheBoardBeneath) {
    Falling(8, 6);
    window.PaintQuelmCorr(8, 4, 2);  // at (154, 170), 4 x 2, in the gap below cell (8, 4)
    Move(Board(), {155, 170});
    EXPECT_EQ(game.iTempX, 4) << "a hover over a beam segment names the column beneath";
    Press(Board(), {155, 170});  // on the segment; the press turns the box and holds the pointer
    EXPECT_EQ(window.Boxtemp1()->tag, QStringLiteral("2"));
    Move(Board(), {-30, 170});
    EXPECT_EQ(game.iTempX, 4) << "a drag from a segment runs past the board's edge like one from the board";
    Move(Board(), {10, 170});
    EXPECT_EQ(game.iTempX, 1);
    Release(Board(), {10, 170});

    // Hovering over the falling box names its own column; over its right edge that is still its own.
    Move(Board(), {39, 150});
    EXPECT_EQ(game.iTempX, 1);
}

TEST_F(BoardMouse, ADisabledBoardLeavesPressesToTheWindowAndMovesToNothing) {
    Falling(8, 4, 3, 1, 1, 3);
    Landed(1, 4);
    window.SetCenterEnabled(false);
    TakeJournal();
    const QPoint targets[] = {{150, 200}, On(Quarter(1, 4, 2), {10, 10}), On(window.Boxtemp1(), {20, 20})};
    for (const QPoint at : targets) {
        SCOPED_TRACE(testing::Message() << at.x() << ", " << at.y());
        Move(Board(), at);
        Move(Board(), {10, 300});
        Press(Board(), at, Qt::RightButton);
        Release(Board(), at, Qt::RightButton);
        EXPECT_EQ(game.iTempX, 4);
        EXPECT_EQ(game.iTempY, 8);
        EXPECT_EQ(window.Boxtemp1()->tag, QStringLiteral("1"));
        // The press fell to the window's background, which closes the help panel.
        EXPECT_EQ(TakeJournal(), std::vector<std::string>{"off.wav"});
    }
}

TEST_F(BoardMouse, ADragThatBeganOutsideTheBoardDoesNotReachIt) {
    Falling(8, 4);
    Press(&window, {630, 470});  // the window's background
    Move(Board(), {10, 300});
    EXPECT_EQ(game.iTempX, 4);
    Release(Board(), {10, 300});
    Move(Board(), {12, 300});
    EXPECT_EQ(game.iTempX, 1);
}

}  // namespace
