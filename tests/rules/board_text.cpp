/*
 * Converts between rows of text and a game's four code grids, places the falling box, and checks
 * the rules the grids must keep. SetBoard and BoardText take the codes in the same order, so a
 * test can write a board, run a tick and compare the text that comes back. SetBoard writes the
 * grids and leaves iState and the falling box alone; a test sets those afterwards, through
 * SetFalling or directly. CellsWhole and ColumnsGapless change nothing and answer with a bool.
 */
#include "board_text.h"

#include <sstream>
#include <stdexcept>

#include "logic.h"

void SetBoard(logic& game, const std::vector<std::string>& rowsTopFirst) {
    if (rowsTopFirst.size() > 10) throw std::invalid_argument("a board has ten rows");
    // With two rows given, first is 9, so row text 0 goes to iY 10 - 0 - 8 = 2 and row text 1 to
    // iY 1.
    const int first = 10 - static_cast<int>(rowsTopFirst.size()) + 1;  // rows given are the lowest ones
    // Clearing comes before reading, so no box of an earlier board survives in a row not given.
    // Row 0 and column 0 are not touched.
    for (int iY = 1; iY <= 10; ++iY)
        for (int iX = 1; iX <= 7; ++iX)
            game.iBoxUp[iY][iX] = game.iBoxDown[iY][iX] = game.iBoxLeft[iY][iX] = game.iBoxRight[iY][iX] = 0;
    for (std::size_t i = 0; i < rowsTopFirst.size(); ++i) {
        const int iY = 10 - static_cast<int>(i) - (first - 1);
        std::istringstream in(rowsTopFirst[i]);
        std::string token;
        for (int iX = 1; iX <= 7; ++iX) {
            if (!(in >> token)) throw std::invalid_argument("row needs seven cells: " + rowsTopFirst[i]);
            if (token == ".") continue;
            if (token.size() != 4) throw std::invalid_argument("bad cell: " + token);
            game.iBoxUp[iY][iX] = static_cast<std::int16_t>(token[0] - '0');
            game.iBoxDown[iY][iX] = static_cast<std::int16_t>(token[1] - '0');
            game.iBoxLeft[iY][iX] = static_cast<std::int16_t>(token[2] - '0');
            game.iBoxRight[iY][iX] = static_cast<std::int16_t>(token[3] - '0');
        }
    }
}

std::vector<std::string> BoardText(const logic& game) {
    std::vector<std::string> rows;
    for (int iY = 10; iY >= 1; --iY) {
        std::string row;
        for (int iX = 1; iX <= 7; ++iX) {
            if (iX > 1) row += ' ';
            if (game.iBoxUp[iY][iX] == 0 && game.iBoxDown[iY][iX] == 0 && game.iBoxLeft[iY][iX] == 0 &&
                game.iBoxRight[iY][iX] == 0) {
                row += '.';
            } else {
                for (auto* grid : {&game.iBoxUp, &game.iBoxDown, &game.iBoxLeft, &game.iBoxRight})
                    row += static_cast<char>('0' + (*grid)[iY][iX]);
            }
        }
        rows.push_back(row);
    }
    return rows;
}

void SetFalling(logic& game, std::int16_t iY, std::int16_t iX, const std::string& sides) {
    if (sides.size() != 4) throw std::invalid_argument("a box has four sides: " + sides);
    const auto code = [&](int i) { return static_cast<std::int16_t>(sides[i] - '0'); };
    SetFalling(game, iY, iX, code(0), code(1), code(2), code(3));
}

void SetFalling(logic& game, std::int16_t iY, std::int16_t iX, std::int16_t up, std::int16_t down,
                std::int16_t left, std::int16_t right) {
    game.iState = 2;
    game.iTempY = iY;
    game.iTempX = iX;
    game.iTempUp = up;
    game.iTempDown = down;
    game.iTempLeft = left;
    game.iTempRight = right;
}

bool CellsWhole(const logic& game) {
    for (int iY = 0; iY <= 10; ++iY) {
        for (int iX = 0; iX <= 7; ++iX) {
            int zeros = 0;
            for (auto* grid : {&game.iBoxUp, &game.iBoxDown, &game.iBoxLeft, &game.iBoxRight}) {
                const int code = (*grid)[iY][iX];
                if (code < 0 || code > 3) return false;
                zeros += code == 0;
            }
            if (zeros != 0 && zeros != 4) return false;
            // Row 0 and column 0 border the board and must stay free, even of a complete box.
            if ((iY == 0 || iX == 0) && zeros != 4) return false;
        }
    }
    return true;
}

bool ColumnsGapless(const logic& game) {
    for (int iX = 1; iX <= 7; ++iX) {
        // Going upward, the first free cell sets this, and a box met later in the column stands
        // over a gap. The upper code alone tells taken from free because CellsWhole rules out
        // mixed cells.
        bool freeBelow = false;
        for (int iY = 1; iY <= 10; ++iY) {
            const bool taken = game.iBoxUp[iY][iX] != 0;
            if (taken && freeBelow) return false;
            if (!taken) freeBelow = true;
        }
    }
    return true;
}
