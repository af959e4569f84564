/*
 * Compares the game's four side grids with the sprites in the window and puts the first mismatch
 * into words. The constructor collects the reference tiles and pattern sprites once, and each call
 * of Broken then reads the current grids against them. Broken checks the ranges of the codes
 * before it uses them as indexes into those tables, so its checks can't be reordered freely.
 * BoardText prints the same grids as text to go with a failure.
 */
#include "board_invariants.h"

#include <sstream>

#include "board_geometry.h"
#include "box_patterns.h"
#include "logic.h"
#include "sprite_board.h"
#include "visual.h"

namespace {

std::string CellText(int row, int column) {
    return "(" + std::to_string(row) + ", " + std::to_string(column) + ")";
}

// The cast gives null for a control that is not a Sprite, and Broken uses the stored pointers
// without a test, so every name passed in must belong to a Sprite of the window.
const Sprite* Store(const visual& window, const char* name) {
    return qobject_cast<const Sprite*>(window.Control(QLatin1String(name)));
}

}  // namespace

// Only a reference and pointers are kept, so the window must have its controls by now and must
// outlive this object.
BoardInvariants::BoardInvariants(const visual& window) : window(window), boxtemp1(window.Boxtemp1()) {
    // Rows: horizontal code 1 none, 2 struck, 3 pipe; columns: the vertical code.
    const char* names[4][4] = {{}, {nullptr, "emp", "v0", "V"}, {nullptr, "H0", "h0v0", "h0v"}, {nullptr, "H", "hv0", "hv"}};
    // Index 0 stays null, because code 0 means no box. A struck horizontal with a vertical pipe is
    // tiles[2][3], the sprite "h0v".
    for (int h = 1; h <= 3; ++h)
        for (int v = 1; v <= 3; ++v) tiles[h][v] = Store(window, names[h][v]);
    for (int n = 1; n <= 11; ++n) patterns[n] = Store(window, ("p" + std::to_string(n)).c_str());
}

std::string BoardInvariants::Broken(const logic& game) const {
    const SideGrid* grids[] = {&game.iBoxUp, &game.iBoxDown, &game.iBoxLeft, &game.iBoxRight};
    const char* gridNames[] = {"iBoxUp", "iBoxDown", "iBoxLeft", "iBoxRight"};

    if (game.iState < 0 || game.iState > 5) return "iState is " + std::to_string(game.iState);
    // Cells count from 1; row 0 and column 0 exist in the grids but are not on the board, so a
    // nonzero value there comes from an index that ran off the edge.
    for (int g = 0; g < 4; ++g) {
        for (int i = 0; i <= 10; ++i) {
            if ((*grids[g])[i][0] != 0) return std::string(gridNames[g]) + " column 0 written at row " + std::to_string(i);
        }
        for (int i = 0; i <= 7; ++i) {
            if ((*grids[g])[0][i] != 0) return std::string(gridNames[g]) + " row 0 written at column " + std::to_string(i);
        }
    }

    for (int row = 1; row <= 10; ++row) {
        for (int column = 1; column <= 7; ++column) {
            int zeros = 0;
            for (int g = 0; g < 4; ++g) {
                const int code = (*grids[g])[row][column];
                if (code < 0 || code > 3) return "cell " + CellText(row, column) + " holds code " + std::to_string(code);
                zeros += code == 0;
            }
            // A cell is wholly free or wholly a box. Codes 3, 1, 0, 2 give zeros = 1 and are
            // reported; 1, 1, 1, 1 is a box without pipes and passes.
            if (zeros != 0 && zeros != 4) {
                return "cell " + CellText(row, column) + " has " + std::to_string(zeros) + " of its four codes 0";
            }

            // The quarters are shown exactly where a box stands, each in the tile of its codes.
            const bool taken = zeros == 0;
            const int base = board::SpriteBase(row, column);
            // Slot 0 is padding, so that k matches the sprite numbers 1 to 4. With up 3, down 1,
            // left 2, right 1, quarter 1 needs tiles[3][2], "hv0", and quarter 4 needs
            // tiles[1][1], "emp".
            const int horizontal[5] = {0, game.iBoxUp[row][column], game.iBoxUp[row][column],
                                       game.iBoxDown[row][column], game.iBoxDown[row][column]};
            const int vertical[5] = {0, game.iBoxLeft[row][column], game.iBoxRight[row][column],
                                     game.iBoxLeft[row][column], game.iBoxRight[row][column]};
            for (int k = 1; k <= 4; ++k) {
                const BoardSprite* quarter = window.Box1(base + k);
                if (quarter->isHidden() == taken) {
                    return "box quarter " + std::to_string(base + k) + " of cell " + CellText(row, column) +
                           (taken ? " is hidden under a box" : " is shown on a free cell");
                }
                if (taken) {
                    const Sprite* tile = tiles[horizontal[k]][vertical[k]];
                    // Equal cache keys prove that the pixmaps share their data, which is cheap to
                    // test for up to 280 quarters; the slow comparison of pixels runs only when
                    // the keys differ.
                    if (quarter->pixmap().cacheKey() != tile->pixmap().cacheKey() &&
                        quarter->pixmap().toImage() != tile->pixmap().toImage()) {
                        return "box quarter " + std::to_string(base + k) + " of cell " + CellText(row, column) +
                               " does not show the tile " + tile->objectName().toStdString() + " of its codes";
                    }
                }
            }
        }
    }

    if (game.iState != 2) return {};

    // A box falls: the board below it is gapless and its own cell free.
    for (int column = 1; column <= 7; ++column) {
        // Goes from the bottom row up and remembers the first free cell: with rows 1 and 2 taken,
        // 3 free and 4 taken, it reports a gap below row 4.
        bool freeBelow = false;
        for (int row = 1; row <= 10; ++row) {
            const bool taken = game.iBoxUp[row][column] != 0;
            if (taken && freeBelow) return "column " + std::to_string(column) + " has a gap below row " + std::to_string(row);
            freeBelow = freeBelow || !taken;
        }
    }
    const int y = game.iTempY, x = game.iTempX;
    // Must come before the next line, which uses y and x as grid indexes.
    if (y < 1 || y > 10 || x < 1 || x > 7) return "the falling box is off the board at " + CellText(y, x);
    if (game.iBoxUp[y][x] != 0) return "the falling box stands on a taken cell " + CellText(y, x);
    const int n = PatternNumber(game.iTempUp, game.iTempDown, game.iTempLeft, game.iTempRight);
    // Pattern 0 has to return here, as patterns[0] is null and is never filled.
    if (n == 0) {
        return "the falling box has sides " + std::to_string(game.iTempUp) + std::to_string(game.iTempDown) +
               std::to_string(game.iTempLeft) + std::to_string(game.iTempRight) + ", no pattern";
    }
    if (boxtemp1->isHidden()) return "the falling box at " + CellText(y, x) + " is hidden";
    const QPoint origin(board::CellLeft(x), board::CellTop(y));
    if (boxtemp1->pos() != origin) {
        return "the falling box at " + CellText(y, x) + " is drawn at (" + std::to_string(boxtemp1->x()) + ", " +
               std::to_string(boxtemp1->y()) + ")";
    }
    // The key alone decides here, unlike for the quarters: the falling box must share the pixmap
    // of its pattern sprite, and a separate pixmap with equal pixels would be reported.
    if (boxtemp1->tag != QString::number(n) || boxtemp1->pixmap().cacheKey() != patterns[n]->pixmap().cacheKey()) {
        return "the falling box of pattern " + std::to_string(n) + " shows tag \"" + boxtemp1->tag.toStdString() + "\"";
    }
    return {};
}

std::string BoardText(const logic& game) {
    std::ostringstream text;
    for (int row = 10; row >= 1; --row) {
        text << "  ";
        for (int column = 1; column <= 7; ++column) {
            if (game.iState == 2 && row == game.iTempY && column == game.iTempX) {
                text << '*';
                continue;
            }
            const int codes[] = {game.iBoxUp[row][column], game.iBoxDown[row][column], game.iBoxLeft[row][column],
                                 game.iBoxRight[row][column]};
            // One code is enough, since a free cell has all four at 0.
            if (codes[0] == 0) {
                text << '.';
                continue;
            }
            int pipes = 0;
            // Struck pipes count as well: codes 3, 2, 1, 1 print as 2.
            for (int code : codes) pipes += code >= 2;
            text << pipes;
        }
        text << "\n";
    }
    return text.str();
}
