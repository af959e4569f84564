#pragma once
// The board's geometry in pixels, which the window turns into twips to place
// its sprites: 7 columns by 10 rows of cells at one pitch, row 1 at the
// bottom; each cell a box of four quarters with a gap right of and below it
// that the beam segments cross; and each cell's place in the sprite arrays.

#include <cstdint>

namespace board {

constexpr int kColumns = 7;
constexpr int kRows = 10;
constexpr int kPitch = 42;    // from one cell to the next, across or up
constexpr int kHeight = 424;  // the board's height; row iY's cell starts kPitch * iY above it
constexpr int kBox = 40;      // a box's side; the rest of the pitch is the gap
constexpr int kQuarter = 20;  // a quarter's side: quarters start 0 and kQuarter into the box

// A cell's top-left corner, 1 <= iY <= kRows, 1 <= iX <= kColumns.
constexpr int CellLeft(int iX) { return kPitch * (iX - 1); }
constexpr int CellTop(int iY) { return kHeight - kPitch * iY; }

// Beam segments 1 and 2 lie in the gap below the box, 3 and 4 in the gap
// right of it, each this far along the box's side.
constexpr int kBeamNear = 8;
constexpr int kBeamFar = 28;

// The sprite arrays' index of cell (iY, iX) less one: the cell owns base + 1
// to base + 4 (top-left, top-right, bottom-left, bottom-right quarters; beam
// segments 1 to 4).
constexpr std::int16_t SpriteBase(std::int16_t iY, std::int16_t iX) {
    return static_cast<std::int16_t>(4 * kColumns * iY + 4 * iX);
}

}  // namespace board
