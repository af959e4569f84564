// The falling box's pattern, a landed box's quarter tiles, and what the
// board shows of them, pixel for pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include "board_geometry.h"
#include "box_patterns.h"
#include "sprite_board.h"
#include "window_fixture.h"

namespace {

// Control names of the nine tile stores. TileOf tries them in this order and returns the first
// equal picture, so its answer is unambiguous only while no two tiles share their pixels, which
// the first test checks.
const char* const kTiles[] = {"emp", "H", "V", "hv", "H0", "v0", "h0v", "hv0", "h0v0"};

struct Tiles : WindowTest {
    // The cast is unchecked: name must belong to an existing control that is a Sprite.
    QImage Stored(const char* name) const {
        const QWidget* store = Control(name);
        return static_cast<const Sprite*>(store)->pixmap().toImage();
    }
    // The name of the tile a box quarter holds.
    std::string TileOf(int index) const {
        // A picture equal to none of the tiles gives "?", which fails the caller's comparison but
        // lets the test go on.
        const QImage picture = window.Box1(index)->pixmap().toImage();
        for (const char* tile : kTiles)
            if (picture == Stored(tile)) return tile;
        return "?";
    }
    // The four sprites after the cell's base number are its quarters in the order upper left,
    // upper right, lower left, lower right. The expected lists below keep that order.
    std::vector<std::string> CellTiles(std::int16_t iY, std::int16_t iX) const {
        const int n = board::SpriteBase(iY, iX);
        return {TileOf(n + 1), TileOf(n + 2), TileOf(n + 3), TileOf(n + 4)};
    }
    bool CellShown(std::int16_t iY, std::int16_t iX) const {
        const int n = board::SpriteBase(iY, iX);
        for (int k = 1; k <= 4; ++k)
            if (window.Box1(n + k)->isHidden()) return false;
        return true;
    }
    // Renders the board widget itself, so pixel coordinates here are those of a sprite's pos().
    // QImage treats images of different formats as unequal, so a stored picture must be converted
    // to RGB32 before it is compared with this one.
    QImage Board() {
        window.Show();
        return Control("center")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

using Names = std::vector<std::string>;

TEST_F(Tiles, TheStoresHoldNineDistinctTilesAndElevenDistinctPatterns) {
    // Everything below tells the pictures apart by their pixels.
    for (size_t i = 0; i < std::size(kTiles); ++i) {
        EXPECT_EQ(Stored(kTiles[i]).size(), QSize(20, 20)) << kTiles[i];
        // With j below i each pair is compared once: 36 pairs for the nine tiles, and in the same
        // way 55 for the eleven patterns.
        for (size_t j = 0; j < i; ++j) EXPECT_NE(Stored(kTiles[i]), Stored(kTiles[j])) << kTiles[i] << kTiles[j];
    }
    for (int n = 1; n <= 11; ++n) {
        const QByteArray name = "p" + QByteArray::number(n);
        EXPECT_EQ(Stored(name.constData()).size(), QSize(40, 40)) << n;
        for (int m = 1; m < n; ++m)
            EXPECT_NE(Stored(name.constData()), Stored(("p" + QByteArray::number(m)).constData())) << n << " " << m;
    }
}

TEST_F(Tiles, PaintChangeChoosesEachQuarterByItsTwoCodes) {
    // Rows: the horizontal pipe's code (up for the upper quarters, down for
    // the lower); columns: the vertical pipe's (left or right).
    const char* const table[4][4] = {
        {"emp", "emp", "emp", "emp"},
        {"emp", "emp", "v0", "V"},
        {"emp", "H0", "h0v0", "h0v"},
        {"emp", "H", "hv0", "hv"},
    };
    // All 16 code pairs are tried on two opposite quarters. The first paint puts the pair into up
    // and left, which decide the upper left quarter; the second puts it into down and right, for
    // the lower right one. With h = 2 and v = 3 both must hold "h0v".
    for (std::int16_t h = 0; h <= 3; ++h) {
        for (std::int16_t v = 0; v <= 3; ++v) {
            SCOPED_TRACE(testing::Message() << "horizontal " << h << ", vertical " << v);
            window.PaintChange(5, 3, h, 1, v, 1);
            EXPECT_EQ(CellTiles(5, 3)[0], table[h][v]);
            window.PaintChange(5, 3, 1, h, 1, v);
            EXPECT_EQ(CellTiles(5, 3)[3], table[h][v]);
        }
    }
    // Four codes that give four different tiles catch swapped quarters: up 2 with left 3 is "h0v",
    // up 2 with right 1 is "H0", down 3 with left 3 is "hv", down 3 with right 1 is "H".
    window.PaintChange(5, 3, 2, 3, 3, 1);
    EXPECT_EQ(CellTiles(5, 3), (Names{"h0v", "H0", "hv", "H"}));
    // The quarters are hidden first, so that CellShown below proves the paint shows them even when
    // all codes are 0.
    window.Remove(5, 3);
    window.PaintChange(5, 3, 0, 0, 0, 0);  // shown, as empty quarters
    EXPECT_EQ(CellTiles(5, 3), (Names{"emp", "emp", "emp", "emp"}));
    EXPECT_TRUE(CellShown(5, 3));
}

// The table's row n - 1 gives pattern n: its four codes and the quarter tiles they leave after
// landing. Pattern 1 has pipes up and right, so its upper right quarter is "hv", its lower left
// one "emp".
TEST_F(Tiles, PaintTempShowsThePatternRecordsItsNumberAndTheLandingMatches) {
    const struct {
        std::int16_t up, down, left, right;
        Names landed;
    } patterns[] = {
        {3, 1, 1, 3, {"H", "hv", "emp", "V"}},  {1, 3, 1, 3, {"emp", "V", "H", "hv"}},
        {1, 3, 3, 1, {"V", "emp", "hv", "H"}},  {3, 1, 3, 1, {"hv", "H", "V", "emp"}},
        {1, 1, 3, 3, {"V", "V", "V", "V"}},  {3, 3, 1, 1, {"H", "H", "H", "H"}},
        {3, 3, 1, 3, {"H", "hv", "H", "hv"}},  {1, 3, 3, 3, {"V", "V", "hv", "hv"}},
        {3, 3, 3, 1, {"hv", "H", "hv", "H"}},  {3, 1, 3, 3, {"hv", "hv", "V", "V"}},
        {3, 3, 3, 3, {"hv", "hv", "hv", "hv"}},
    };
    for (int n = 1; n <= 11; ++n) {
        SCOPED_TRACE(n);
        const auto& pattern = patterns[n - 1];
        // Hidden again on each pass, or the shown state left by the pass before would satisfy the
        // check below.
        window.RemoveTemp();
        window.PaintTemp(7, 2, pattern.up, pattern.down, pattern.left, pattern.right);
        EXPECT_EQ(window.Boxtemp1()->tag, QString::number(n));
        EXPECT_EQ(window.Boxtemp1()->pixmap().toImage(), Stored(("p" + QByteArray::number(n)).constData()));
        // Cells are 42 pixels apart and rows count upwards from y = 382: column 2 starts at 42,
        // row 7 at 382 - 6 * 42 = 130.
        EXPECT_EQ(window.Boxtemp1()->geometry(), QRect(42, 130, 40, 40));
        EXPECT_FALSE(window.Boxtemp1()->isHidden());

        // SaveTemp is given only the cell, no codes: which quarters it lays down follows from the
        // tag PaintTemp recorded.
        window.SaveTemp(7, 2);
        EXPECT_EQ(CellTiles(7, 2), pattern.landed);
        EXPECT_TRUE(CellShown(7, 2));
        EXPECT_FALSE(window.Boxtemp1()->isHidden());  // the caller hides it next
    }
}

TEST_F(Tiles, PaintTempWithoutAMatchKeepsPictureAndTagButStillMovesAndShows) {
    window.PaintTemp(10, 4, 3, 1, 3, 1);  // pattern 4
    const QImage before = window.Boxtemp1()->pixmap().toImage();
    // A match needs all four codes to agree. The first case would be pattern 7 if its struck pipe,
    // code 2, were a 3.
    const struct {
        const char* why;
        std::int16_t up, down, left, right;
    } cases[] = {{"a struck pipe", 2, 3, 1, 3}, {"no box", 0, 0, 0, 0}, {"one pipe", 3, 1, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        window.RemoveTemp();
        window.PaintTemp(3, 6, c.up, c.down, c.left, c.right);
        EXPECT_EQ(window.Boxtemp1()->tag, QStringLiteral("4"));
        EXPECT_EQ(window.Boxtemp1()->pixmap().toImage(), before);
        EXPECT_EQ(window.Boxtemp1()->pos(), QPoint(210, 298));
        EXPECT_FALSE(window.Boxtemp1()->isHidden());
    }
}

TEST_F(Tiles, PaintTempYieldsWithTheNewPatternBeforeShowingItThenAgainShown) {
    // Leaves tag "1" at another cell and the sprite hidden, so each part of the strings recorded
    // below can only come from the second PaintTemp.
    window.PaintTemp(10, 4, 3, 1, 1, 3);
    window.RemoveTemp();
    YieldProbe probe;
    std::vector<std::string> seen;
    probe.watcher = [&] {
        seen.push_back(window.Boxtemp1()->tag.toStdString() + (window.Boxtemp1()->isHidden() ? " hidden" : " shown") +
                       (window.Boxtemp1()->pos() == QPoint(0, 382) ? " at (1, 1)" : " elsewhere"));
    };
    probe.Arm();
    window.PaintTemp(1, 1, 3, 3, 3, 3);
    probe.Disarm();
    // Two entries mean exactly two yields: tag and position are already new at the first, while
    // the sprite becomes visible only between the two.
    EXPECT_EQ(seen, (Names{"11 hidden at (1, 1)", "11 shown at (1, 1)"}));
}

TEST_F(Tiles, ABoxLandedInsideATurnsYieldStaysHidden) {
    // A right press on the bare board, taken inside the turn's first yield,
    // drops the box onto the stack, and the landing makes a line.
    ShowWindow();
    Falling(6, 4, 3, 1, 3, 1);
    // Code 1 on all sides is a box without pipes. Row 1 is the stack that stops the falling box on
    // row 2; the upper pipes at columns 2 and 3 of row 2 wait for a third at column 4.
    game.iBoxUp[1][2] = game.iBoxDown[1][2] = game.iBoxLeft[1][2] = game.iBoxRight[1][2] = 1;
    game.iBoxUp[1][3] = game.iBoxDown[1][3] = game.iBoxLeft[1][3] = game.iBoxRight[1][3] = 1;
    game.iBoxUp[1][4] = game.iBoxDown[1][4] = game.iBoxLeft[1][4] = game.iBoxRight[1][4] = 1;
    for (int iX : {2, 3}) {
        game.iBoxUp[2][iX] = 3;
        game.iBoxDown[2][iX] = game.iBoxLeft[2][iX] = game.iBoxRight[2][iX] = 1;
    }
    YieldProbe probe;
    bool dropped = false;
    probe.watcher = [&] {
        // The probe runs again at later yields, such as the rest of the turn, and only the first
        // may press.
        if (dropped) return;
        dropped = true;
        game.DownMousePressed();
    };
    probe.Arm();
    // Pattern 4 turns into pattern 1. The landing happens within this call, so the turn resumes
    // with a box that no longer falls and must not show the falling sprite again.
    game.RotateKeyPressed();  // upper and left pipes turn to upper and right
    probe.Disarm();
    ASSERT_TRUE(dropped);
    EXPECT_EQ(game.iState, 4);  // landed on (2, 4), the upper pipes of row 2 struck
    EXPECT_TRUE(window.Boxtemp1()->isHidden()) << "a stray falling box over the board";
}

TEST_F(Tiles, SaveTempWithNoPatternYetKeepsTheQuartersPicturesAndShowsThem) {
    // Gives the quarters a known picture. Remove hides them but leaves the pictures, so SaveTemp
    // with an empty tag has something to show.
    window.PaintChange(2, 2, 3, 3, 1, 1);
    window.Remove(2, 2);
    window.SaveTemp(2, 2);  // no PaintTemp so far: the tag is empty
    EXPECT_TRUE(window.Boxtemp1()->tag.isEmpty());
    EXPECT_EQ(CellTiles(2, 2), (Names{"H", "H", "H", "H"}));
    EXPECT_TRUE(CellShown(2, 2));
}

TEST_F(Tiles, QuarterTurnsStepThroughThePatterns) {
    // Each row starts from the codes and lists the tag after each clockwise turn. Pattern 7 has
    // pipes up, down and right; a turn makes them right, left and down, which is pattern 8. Four
    // turns lead back to the start.
    const struct {
        std::int16_t up, down, left, right;
        std::vector<QString> tags;
    } cases[] = {
        {3, 3, 1, 3, {"8", "9", "10", "7"}},  // pattern 7
        {3, 1, 3, 1, {"1", "2", "3", "4"}},   // pattern 4
        {1, 1, 3, 3, {"6", "5", "6", "5"}},   // pattern 5
        {3, 3, 3, 3, {"11", "11", "11", "11"}},
    };
    for (const auto& c : cases) {
        Falling(6, 4, c.up, c.down, c.left, c.right);
        for (const QString& tag : c.tags) {
            game.RotateKeyPressed();
            EXPECT_EQ(window.Boxtemp1()->tag, tag);
        }
    }
}

TEST_F(Tiles, ALandedBoxShowsExactlyThePixelsOfItsFallingPattern) {
    for (int n = 1; n <= 11; ++n) {
        SCOPED_TRACE(n);
        // The pass before left its landed quarters shown in this same cell.
        window.ClearBoxes();
        const QImage pattern = Stored(("p" + QByteArray::number(n)).constData()).convertToFormat(QImage::Format_RGB32);
        const BoxPattern& codes = kBoxPatterns[n - 1];
        window.PaintTemp(4, 5, codes.iUp, codes.iDown, codes.iLeft, codes.iRight);
        ASSERT_EQ(window.Boxtemp1()->tag, QString::number(n));
        EXPECT_EQ(Board().copy(168, 256, 40, 40), pattern);  // the falling box
        window.SaveTemp(4, 5);
        // With the falling sprite hidden, the second picture can only come from the quarters.
        window.RemoveTemp();
        EXPECT_EQ(Board().copy(168, 256, 40, 40), pattern);  // the four quarters
    }
}

TEST_F(Tiles, QuartersShowTheirTilesPixelForPixel) {
    // Checks the painted board, not just the pictures the sprites hold. Column 7 starts at 6 * 42
    // = 252 and row 1 at 382; the right and lower quarters begin 20 pixels further on.
    window.PaintChange(1, 7, 2, 3, 3, 1);
    const QImage board = Board();
    const struct {
        QPoint at;
        const char* tile;
    } quarters[] = {{{252, 382}, "h0v"}, {{272, 382}, "H0"}, {{252, 402}, "hv"}, {{272, 402}, "H"}};
    for (const auto& q : quarters) {
        EXPECT_EQ(board.copy(QRect(q.at, QSize(20, 20))), Stored(q.tile).convertToFormat(QImage::Format_RGB32)) << q.tile;
    }
}

TEST_F(Tiles, AStruckLineAndItsBeamSegmentsMakeOneUnbrokenRedLine) {
    const QRgb red = qRgb(255, 0, 0);
    // Upper pipes struck along row 2, columns 2 to 4: rows 8 to 11 of the
    // boxes, from the left edge of column 2 through the gap right of column 4.
    for (std::int16_t iX = 2; iX <= 4; ++iX) {
        // Only the up code is struck, so both upper quarters are "H0". A box covers 40 of its 42
        // pixels; the segment painted next fills the two left over on its right.
        window.PaintChange(2, iX, 2, 1, 1, 1);
        window.PaintQuelmCorr(2, iX, 3);
    }
    // Right pipes struck up column 6, rows 1 to 3: columns 28 to 31 of the
    // boxes, from the top of row 3 through the gap below row 1.
    for (std::int16_t iY = 1; iY <= 3; ++iY) {
        window.PaintChange(iY, 6, 1, 1, 1, 2);
        window.PaintQuelmCorr(iY, 6, 2);
    }
    const QImage board = Board();
    // Columns 2 to 4 run from x = 42 to 167, the last two pixels being the gap after column 4.
    // ASSERT ends the test at the first wrong pixel.
    for (int y = 340 + 8; y <= 340 + 11; ++y)
        for (int x = 42; x <= 4 * 42 - 1; ++x) ASSERT_EQ(board.pixel(x, y), red) << x << ", " << y;
    for (int x = 210 + 28; x <= 210 + 31; ++x)
        for (int y = 298; y <= 423; ++y) ASSERT_EQ(board.pixel(x, y), red) << x << ", " << y;
    // Just beside the line the background of the boxes shows, not red.
    EXPECT_NE(board.pixel(42, 340 + 7), red);
    // One pixel past each line's edge, which catches a line drawn too thick.
    EXPECT_NE(board.pixel(210 + 32, 300), red);
}

}  // namespace
