/*
 * Puts a game into a chosen state by writing its fields directly and painting the same values on
 * the window, so that the two agree. PrepareTick starts from a new game, clears the falling box,
 * lays out the board and sets iState, which selects the work of the next tick. SteerToLowestColumn
 * instead acts on a running game, through its own MouseToCol. Rows count from 1 at the bottom to
 * 10, columns from 1 to 7.
 */
#include "boards.h"

#include "logic.h"
#include "play_window.h"
#include "services.h"

namespace {

void PutBox(logic& game, PlayWindow& window, std::int16_t iY, std::int16_t iX, std::int16_t up, std::int16_t down,
            std::int16_t left, std::int16_t right) {
    game.iBoxUp[iY][iX] = up;
    game.iBoxDown[iY][iX] = down;
    game.iBoxLeft[iY][iX] = left;
    game.iBoxRight[iY][iX] = right;
    window.PaintChange(iY, iX, up, down, left, right);
}

// Sets only the iTemp fields and leaves the board arrays alone: the falling box is not yet part of
// the board.
void PutFalling(logic& game, PlayWindow& window, std::int16_t iY, std::int16_t iX) {
    game.iState = 2;
    game.iTempY = iY;
    game.iTempX = iX;
    game.iTempUp = 3;
    game.iTempDown = 1;
    game.iTempLeft = 1;
    game.iTempRight = 3;
    window.PaintTemp(iY, iX, 3, 1, 1, 3);
}

// Horizontal pipes on one colour of a chequer board, vertical ones on the
// other: no three equal pipes ever stand side by side or stacked, also after
// every column has dropped by one row.
void PutChequer(logic& game, PlayWindow& window, std::int16_t iY, std::int16_t iX) {
    // Row 2, column 1 sums to 3 and gets 1, 1, 3, 3; its neighbour in column 2 sums to 4 and gets
    // 3, 3, 1, 1.
    if ((iY + iX) % 2 == 0) {
        PutBox(game, window, iY, iX, 3, 3, 1, 1);
    } else {
        PutBox(game, window, iY, iX, 1, 1, 3, 3);
    }
}

}  // namespace

const char* NameOf(TickKind kind) {
    switch (kind) {
    case TickKind::stepDown: return "step_down";
    case TickKind::landingNoLine: return "landing_no_line";
    case TickKind::lineMarked: return "line_marked";
    case TickKind::burning: return "burning";
    case TickKind::vanishingFull: return "vanishing_full_board";
    case TickKind::levelRise: return "level_rise";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

void PrepareTick(logic& game, PlayWindow& window, Services& services, TickKind kind) {
    game.StartPressed();
    window.SetTimer1Enabled(false);  // the benchmark runs the ticks itself
    window.ClearBugQuelms();
    window.RemoveTemp();
    switch (kind) {
    case TickKind::stepDown:
        PutFalling(game, window, 10, 4);
        break;
    case TickKind::landingNoLine:
        PutFalling(game, window, 1, 4);
        break;
    case TickKind::lineMarked:
        for (std::int16_t iX = 1; iX <= 3; ++iX) PutBox(game, window, 1, iX, 3, 1, 1, 3);
        game.iState = 3;
        break;
    case TickKind::burning:
        for (std::int16_t iX = 1; iX <= 3; ++iX) {
            // The boxes of lineMarked with 2 in place of 3 as the upper value.
            PutBox(game, window, 1, iX, 2, 1, 1, 3);
            window.PaintQuelmCorr(1, iX, 3);
        }
        game.iState = 4;
        break;
    case TickKind::vanishingFull:
        for (std::int16_t iX = 1; iX <= 7; ++iX) PutBox(game, window, 1, iX, 1, 1, 1, 1);
        for (std::int16_t iY = 2; iY <= 10; ++iY) {
            for (std::int16_t iX = 1; iX <= 7; ++iX) PutChequer(game, window, iY, iX);
        }
        game.iState = 5;
        break;
    case TickKind::levelRise:
        PutBox(game, window, 1, 1, 1, 1, 1, 1);
        game.iCount = 29;
        game.iState = 5;
        break;
    }
    services.Yield();
}

void SteerToLowestColumn(logic& game) {
    // Acts only while a box is falling and still in the top row, so a box is not steered again
    // further down.
    if (game.iState != 2 || game.iTempY != 10) return;
    std::int16_t best = game.iTempX;
    // One more than a full column's 10, so the first column is always taken as the first
    // candidate.
    int fewest = 11;
    for (std::int16_t iX = 1; iX <= 7; ++iX) {
        int boxes = 0;
        while (boxes < 10 && game.iBoxUp[boxes + 1][iX] != 0) ++boxes;
        // Strictly fewer, so the leftmost column wins a tie: heights 2, 0, 0 choose column 2.
        if (boxes < fewest) {
            fewest = boxes;
            best = iX;
        }
    }
    game.MouseToCol(best);
}
