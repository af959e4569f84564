// The box pictures, pixel for pixel: the nine quarter tiles written out as text,
// each pattern picture as the four tiles of its landed box, the beam pieces.
#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <map>

#include "stored_picture.h"

namespace {

// One letter stands for one pixel, so a picture can be written as rows of text and compared by
// colour. A letter used in a drawing below needs its entry here. The three tests share the table:
// changing a colour changes what the tiles, the pattern pictures and the beam pieces are all held
// to. The shades d and e are only 16 apart in each channel, yet they are separate entries: row 12
// of tile H starts with 0x46 at x = 0 and 0x56 at x = 1.
const Legend kBoxColours{
    {'.', qRgb(0x00, 0x00, 0x33)},  // the box's field
    {'A', qRgb(0xD2, 0xD2, 0xD2)},  // grey band, lines 7 and 8
    {'b', qRgb(0xAA, 0xAA, 0xAA)},  // line 9
    {'c', qRgb(0x66, 0x66, 0x66)},  // line 10
    {'d', qRgb(0x46, 0x46, 0x46)},  // line 11, and line 12's dark pixels
    {'e', qRgb(0x56, 0x56, 0x56)},  // line 12's lighter pixels
    {'r', qRgb(0xFF, 0x00, 0x00)},  // a struck pipe
};

// Rows from the top, columns from the left; the horizontal band lies on top where bands cross.
const std::map<std::string, Glyphs> kTiles{
    {"emp", {
        "....................",  // 0
        "....................",  // 1
        "....................",  // 2
        "....................",  // 3
        "....................",  // 4
        "....................",  // 5
        "....................",  // 6
        "....................",  // 7
        "....................",  // 8
        "....................",  // 9
        "....................",  // 10
        "....................",  // 11
        "....................",  // 12
        "....................",  // 13
        "....................",  // 14
        "....................",  // 15
        "....................",  // 16
        "....................",  // 17
        "....................",  // 18
        "....................",  // 19
    }},
    {"H", {
        "....................",  // 0
        "....................",  // 1
        "....................",  // 2
        "....................",  // 3
        "....................",  // 4
        "....................",  // 5
        "....................",  // 6
        "AAAAAAAAAAAAAAAAAAAA",  // 7
        "AAAAAAAAAAAAAAAAAAAA",  // 8
        "bbbbbbbbbbbbbbbbbbbb",  // 9
        "cccccccccccccccccccc",  // 10
        "dddddddddddddddddddd",  // 11
        "dededededededededede",  // 12 line 12: dark at even x
        "....................",  // 13
        "....................",  // 14
        "....................",  // 15
        "....................",  // 16
        "....................",  // 17
        "....................",  // 18
        "....................",  // 19
    }},
    {"V", {
        ".......AAbcde.......",  // 0 line 12: light at even y
        ".......AAbcdd.......",  // 1
        ".......AAbcde.......",  // 2
        ".......AAbcdd.......",  // 3
        ".......AAbcde.......",  // 4
        ".......AAbcdd.......",  // 5
        ".......AAbcde.......",  // 6
        ".......AAbcdd.......",  // 7
        ".......AAbcde.......",  // 8
        ".......AAbcdd.......",  // 9
        ".......AAbcde.......",  // 10
        ".......AAbcdd.......",  // 11
        ".......AAbcde.......",  // 12
        ".......AAbcdd.......",  // 13
        ".......AAbcde.......",  // 14
        ".......AAbcdd.......",  // 15
        ".......AAbcde.......",  // 16
        ".......AAbcdd.......",  // 17
        ".......AAbcde.......",  // 18
        ".......AAbcdd.......",  // 19
    }},
    {"hv", {
        ".......AAbcde.......",  // 0
        ".......AAbcdd.......",  // 1
        ".......AAbcde.......",  // 2
        ".......AAbcdd.......",  // 3
        ".......AAbcde.......",  // 4
        ".......AAbcdd.......",  // 5
        ".......AAbcde.......",  // 6 above the crossing: light at even y
        "AAAAAAAAAAAAAAAAAAAA",  // 7
        "AAAAAAAAAAAAAAAAAAAA",  // 8
        "bbbbbbbbbbbbbbbbbbbb",  // 9
        "cccccccccccccccccccc",  // 10
        "dddddddddddddddddddd",  // 11
        "dededededededededede",  // 12 line 12: dark at even x
        ".......AAbcde.......",  // 13 below the crossing the stipple is reversed
        ".......AAbcdd.......",  // 14
        ".......AAbcde.......",  // 15
        ".......AAbcdd.......",  // 16
        ".......AAbcde.......",  // 17
        ".......AAbcdd.......",  // 18
        ".......AAbcde.......",  // 19
    }},
    {"H0", {
        "....................",  // 0
        "....................",  // 1
        "....................",  // 2
        "....................",  // 3
        "....................",  // 4
        "....................",  // 5
        "....................",  // 6
        "....................",  // 7
        "rrrrrrrrrrrrrrrrrrrr",  // 8
        "rrrrrrrrrrrrrrrrrrrr",  // 9
        "rrrrrrrrrrrrrrrrrrrr",  // 10
        "rrrrrrrrrrrrrrrrrrrr",  // 11
        "....................",  // 12
        "....................",  // 13
        "....................",  // 14
        "....................",  // 15
        "....................",  // 16
        "....................",  // 17
        "....................",  // 18
        "....................",  // 19
    }},
    {"v0", {
        "........rrrr........",  // 0
        "........rrrr........",  // 1
        "........rrrr........",  // 2
        "........rrrr........",  // 3
        "........rrrr........",  // 4
        "........rrrr........",  // 5
        "........rrrr........",  // 6
        "........rrrr........",  // 7
        "........rrrr........",  // 8
        "........rrrr........",  // 9
        "........rrrr........",  // 10
        "........rrrr........",  // 11
        "........rrrr........",  // 12
        "........rrrr........",  // 13
        "........rrrr........",  // 14
        "........rrrr........",  // 15
        "........rrrr........",  // 16
        "........rrrr........",  // 17
        "........rrrr........",  // 18
        "........rrrr........",  // 19
    }},
    {"h0v", {
        ".......AAbcde.......",  // 0
        ".......AAbcdd.......",  // 1
        ".......AAbcde.......",  // 2
        ".......AAbcdd.......",  // 3
        ".......AAbcde.......",  // 4
        ".......AAbcdd.......",  // 5
        ".......AAbcde.......",  // 6
        ".......AAbcdd.......",  // 7 grey shows above the red band
        "rrrrrrrrrrrrrrrrrrrr",  // 8
        "rrrrrrrrrrrrrrrrrrrr",  // 9
        "rrrrrrrrrrrrrrrrrrrr",  // 10
        "rrrrrrrrrrrrrrrrrrrr",  // 11
        ".......AAbcdd.......",  // 12 and below it, already reversed
        ".......AAbcde.......",  // 13
        ".......AAbcdd.......",  // 14
        ".......AAbcde.......",  // 15
        ".......AAbcdd.......",  // 16
        ".......AAbcde.......",  // 17
        ".......AAbcdd.......",  // 18
        ".......AAbcde.......",  // 19
    }},
    {"hv0", {
        "........rrrr........",  // 0
        "........rrrr........",  // 1
        "........rrrr........",  // 2
        "........rrrr........",  // 3
        "........rrrr........",  // 4
        "........rrrr........",  // 5
        "........rrrr........",  // 6
        "AAAAAAAAAAAAAAAAAAAA",  // 7
        "AAAAAAAAAAAAAAAAAAAA",  // 8
        "bbbbbbbbbbbbbbbbbbbb",  // 9
        "cccccccccccccccccccc",  // 10
        "dddddddddddddddddddd",  // 11
        "dededededededededede",  // 12
        "........rrrr........",  // 13
        "........rrrr........",  // 14
        "........rrrr........",  // 15
        "........rrrr........",  // 16
        "........rrrr........",  // 17
        "........rrrr........",  // 18
        "........rrrr........",  // 19
    }},
    {"h0v0", {
        "........rrrr........",  // 0
        "........rrrr........",  // 1
        "........rrrr........",  // 2
        "........rrrr........",  // 3
        "........rrrr........",  // 4
        "........rrrr........",  // 5
        "........rrrr........",  // 6
        "........rrrr........",  // 7
        "rrrrrrrrrrrrrrrrrrrr",  // 8
        "rrrrrrrrrrrrrrrrrrrr",  // 9
        "rrrrrrrrrrrrrrrrrrrr",  // 10
        "rrrrrrrrrrrrrrrrrrrr",  // 11
        "........rrrr........",  // 12
        "........rrrr........",  // 13
        "........rrrr........",  // 14
        "........rrrr........",  // 15
        "........rrrr........",  // 16
        "........rrrr........",  // 17
        "........rrrr........",  // 18
        "........rrrr........",  // 19
    }},
};

// Holds each stored quarter tile to its drawing above. The map's key is also the name the picture
// is loaded by, and case counts: H is the plain horizontal band, while h0v starts with a small h.
// The pattern test uses the same drawings but does not load the tile pictures. A wrong stored tile
// therefore fails only here, while a mistake in the drawing of H, V, hv or emp shows up in both
// tests.
TEST(QuarterTiles, EveryPixelAsWritten) {
    // The map is sorted by its keys, so failures come in the order H, H0, V, emp, h0v, h0v0, hv,
    // hv0, v0, not in the order written above.
    for (const auto& [name, rows] : kTiles) {
        // The check below is the same line for each tile, so the trace is what puts the tile's
        // name into a failure. It lasts until the end of this turn of the loop.
        SCOPED_TRACE(name);
        // An empty text means that no difference was found. EXPECT, unlike ASSERT, lets the loop
        // go on after a mismatch, so one run can report several wrong tiles.
        EXPECT_EQ(FirstDifference(StoredPicture(QString::fromStdString(name)), rows, kBoxColours), "");
    }
}

// The four tiles a landed box shows, top-left, top-right, bottom-left, bottom-right:
// its pattern picture must look exactly the same.
const std::array<std::array<const char*, 4>, 11> kLanded{{
    {"H", "hv", "emp", "V"},   // 1 upper, right
    {"emp", "V", "H", "hv"},   // 2 right, lower
    {"V", "emp", "hv", "H"},   // 3 lower, left
    {"hv", "H", "V", "emp"},   // 4 upper, left
    {"V", "V", "V", "V"},      // 5 right, left
    {"H", "H", "H", "H"},      // 6 upper, lower
    {"H", "hv", "H", "hv"},    // 7 all but left
    {"V", "V", "hv", "hv"},    // 8 all but upper
    {"hv", "H", "hv", "H"},    // 9 all but right
    {"hv", "hv", "V", "V"},    // 10 all but lower
    {"hv", "hv", "hv", "hv"},  // 11 all four
}};

// Joins four quarter tiles into the drawing of a whole box, 40 rows of 40 letters. The order of
// the names matters: 0 and 1 are the top pair, 2 and 3 the bottom pair, left before right. Each
// name must be a key of kTiles, since at() throws on an unknown one, and each tile must have its
// 20 rows, since the loop counts to 20 without asking the tile for its size.
Glyphs Box(const std::array<const char*, 4>& quarters) {
    Glyphs rows;
    // The outer loop picks the pair of tiles and the inner one sets their rows side by side, so
    // the rows come out from top to bottom. For the first landed box, half 0 joins H and hv: its
    // row 7 is 40 times A. Half 1 joins emp and V, so row 20 of the box is row 0 of emp followed
    // by row 0 of V.
    for (int half = 0; half < 2; ++half)
        for (int y = 0; y < 20; ++y)
            rows.push_back(kTiles.at(quarters[2 * half])[y] + kTiles.at(quarters[2 * half + 1])[y]);
    return rows;
}

// Ties the pattern pictures to the quarter tiles, so that a box looks the same whether it is shown
// as one picture or as four tiles. If a tile's drawing is changed, the pattern pictures that
// contain it must change too. The seams count as well: in p10 an hv lies above a V, so at x = 12
// rows 19 and 20 are both the light e, where a plain V alternates. Only emp, H, V and hv occur in
// kLanded, so the struck tiles are not covered here.
TEST(PatternPictures, EachIsTheFourTilesOfItsLandedBox) {
    // The pictures are numbered from 1 and the array from 0, so p1 belongs to kLanded[0] and p11
    // to kLanded[10]. The bound follows the array's size, so a further row also needs a stored
    // picture with the next number.
    for (std::size_t n = 1; n <= kLanded.size(); ++n) {
        SCOPED_TRACE("p" + std::to_string(n));
        // Box builds the expected side afresh from the text drawings, so a failure means that the
        // stored pattern picture and those drawings disagree, whatever the stored tiles look like.
        EXPECT_EQ(FirstDifference(StoredPicture(QString("p%1").arg(n)), Box(kLanded[n - 1]), kBoxColours), "");
    }
}

// Holds the two beam pieces to the same red as a struck pipe. Both are four pixels across the beam
// and two along it, and four is also the width of the red bands in H0 (rows 8 to 11) and v0
// (columns 8 to 11). A change to the band's width in the tiles would leave these pieces out of
// step with it.
TEST(BeamPieces, SolidRedOfTheirSizes) {
    // Two rows of four: the piece is 4 wide and 2 high. The commas inside the braces do not split
    // the macro's arguments, because the parentheses of the call enclose them.
    EXPECT_EQ(FirstDifference(StoredPicture("quelmv"), {"rrrr", "rrrr"}, kBoxColours), "");
    // The same piece turned on its side, four rows of two: 2 wide and 4 high.
    EXPECT_EQ(FirstDifference(StoredPicture("quelmh"), {"rr", "rr", "rr", "rr"}, kBoxColours), "");
}

}  // namespace
