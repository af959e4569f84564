#pragma once
// Boards written as text: one string per row, top row (10) first, one token
// per column: "." a free cell, or the box's four codes up, down, left, right
// ("3311" is a box with an upper and a lower pipe). Rows not given are free.

#include <cstdint>
#include <string>
#include <vector>

class logic;

void SetBoard(logic& game, const std::vector<std::string>& rowsTopFirst);
// The same form back, all ten rows.
std::vector<std::string> BoardText(const logic& game);
// Puts the falling box at (iY, iX) with these sides, written like a cell
// ("3131": up, down, left, right), and the tick in state 2: a box falls.
void SetFalling(logic& game, std::int16_t iY, std::int16_t iX, const std::string& sides);
void SetFalling(logic& game, std::int16_t iY, std::int16_t iX, std::int16_t up, std::int16_t down,
                std::int16_t left, std::int16_t right);
// Every cell's four codes are all 0 or all non-zero, and rows 0 and column 0 hold 0.
bool CellsWhole(const logic& game);
// Every column's boxes stand from row 1 up without a gap.
bool ColumnsGapless(const logic& game);
