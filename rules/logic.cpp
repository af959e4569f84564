/*
 * Runs the falling-pipe game as a state machine: each tick does the step iState names, from a new
 * box through fall, search and burn to vanishing, which leads back to the search or to a new box.
 * A step with nothing to show calls Timer again, so one tick can run through several states. The
 * grids hold the truth, and each change is written there before the window is told to paint it.
 * Calls to the window or services may let a new game start, so steps keep the game number they
 * began with and stop once it differs.
 */
#include "logic.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "play_window.h"
#include "services.h"

namespace {

constexpr std::int16_t kEntryRow = 10;
constexpr std::int16_t kEntryColumn = 4;
// In milliseconds; each level shortens it by a tenth, so 333 becomes 300, then 270, then 243.
constexpr std::int32_t kFirstInterval = 333;
constexpr std::int16_t kBoxesPerLevel = 30;
constexpr std::int32_t kHiScoreMost = 32767;  // the high score is a 16-bit field
constexpr std::int32_t kPointsPerPipe = 10;    // each struck pipe as it burns
constexpr std::int32_t kPointsPerBox = 100;    // each empty box as it vanishes

std::string Caption(std::int32_t value) { return std::to_string(value); }

// The pictures repeat every five levels up to level 9: level 5 leaves remainder 0 and takes the
// default, level 6 is back at geysir0. From level 10 on the picture stays waterf.
LevelPicture PictureOfLevel(std::int16_t level) {
    if (level >= 10) return LevelPicture::waterf;
    switch (level % 5) {
    case 1: return LevelPicture::geysir0;
    case 2: return LevelPicture::geysir1;
    case 3: return LevelPicture::eldfell;
    case 4: return LevelPicture::sheep;
    default: return LevelPicture::waterf;
    }
}

}  // namespace

logic::logic(PlayWindow& window, Services& services) : pVisual(&window), pServices(&services) {}

void logic::ClearBoxes() {
    for (std::int16_t iY = 1; iY <= 10; ++iY) {
        for (std::int16_t iX = 1; iX <= 7; ++iX) {
            iBoxUp[iY][iX] = 0;
            iBoxDown[iY][iX] = 0;
            iBoxLeft[iY][iX] = 0;
            iBoxRight[iY][iX] = 0;
        }
    }
    visual().ClearBoxes();
}

// All four sides go to 0 together. Taken looks at iBoxUp alone, so a cell must never have some
// sides 0 and others not.
void logic::Remove(std::int16_t iY, std::int16_t iX) {
    iBoxUp[iY][iX] = 0;
    iBoxDown[iY][iX] = 0;
    iBoxLeft[iY][iX] = 0;
    iBoxRight[iY][iX] = 0;
    visual().Remove(iY, iX);
}

// The sides written are 1 or 3, never 0, so the cell counts as taken from here on and Steerable
// turns false even while iState is still 2.
void logic::SaveTemp() {
    iBoxUp[iTempY][iTempX] = iTempUp;
    iBoxDown[iTempY][iTempX] = iTempDown;
    iBoxLeft[iTempY][iTempX] = iTempLeft;
    iBoxRight[iTempY][iTempX] = iTempRight;
    visual().SaveTemp(iTempY, iTempX);
}

void logic::StartPressed() {
    // Raising the number first makes any interrupted step of the previous game stop at its next
    // NewGameSince check.
    ++iGames;
    ClearBoxes();
    visual().SetGameOverVisible(false);
    iState = 1;
    visual().SetTimer1Enabled(true);
    iLevel = 1;
    visual().SetCenterPicture(LevelPicture::geysir0);
    visual().SetLevelCaption(Caption(iLevel));
    lScore = 0;
    visual().SetScoreCaption(Caption(lScore));
    visual().SetTimer1Interval(kFirstInterval);
    visual().SetCenterEnabled(true);
    iCount = 0;
}

// ---- the tick ------------------------------------------------------------

void logic::Timer() {
    if (visual().MessageVisible()) return;  // the help panel pauses the game
    // A depth and not a flag, because steps call Timer again: the end of an inner run must not
    // make TickRunning false while the outer one is still at work.
    ++iRunDepth;
    services().Reseed();
    switch (iState) {
    case 1: NewBox(); break;
    case 2: FallOrLand(); break;
    case 3: SearchLines(); break;
    case 4: Burn(); break;
    case 5: VanishAndClose(); break;
    default: break;  // idle before the first game
    }
    RaiseHiScore();
    --iRunDepth;
}

void logic::RaiseHiScore() {
    // The score is 32 bits wide and the high score 16, so the cap comes before the narrowing: a
    // score of 40000 is recorded as 32767.
    const std::int32_t raised = std::min(lScore, kHiScoreMost);
    if (raised > iHiScore) {
        iHiScore = static_cast<std::int16_t>(raised);
        visual().SetHiscoreCaption(Caption(iHiScore));
    }
}

void logic::NewBox() {
    const std::uint32_t game = iGames;
    iTempY = kEntryRow;
    iTempX = kEntryColumn;
    if (iBoxUp[kEntryRow][kEntryColumn] != 0 || iBoxDown[kEntryRow][kEntryColumn] != 0 ||
        iBoxLeft[kEntryRow][kEntryColumn] != 0 || iBoxRight[kEntryRow][kEntryColumn] != 0) {
        // Game over.
        ClearBoxes();
        // Stopped before the yield, so the timer starts no further tick for the finished game
        // while events are let in.
        visual().SetTimer1Enabled(false);
        services().Yield();
        if (NewGameSince(game)) return;  // a new game began meanwhile: leave it alone
        visual().SetGameOverVisible(true);
        visual().SetCenterEnabled(false);
        return;
    }

    int pipes = 0;
    // Draws all four sides again until at least two have pipes. Of the 16 combinations this leaves
    // 11, the ones kBoxPatterns lists.
    do {
        std::int16_t* sides[] = {&iTempUp, &iTempDown, &iTempLeft, &iTempRight};
        pipes = 0;
        for (std::int16_t* side : sides) {
            *side = services().Rnd() * 2 < 1 ? 1 : 3;
            if (*side == 3) ++pipes;
        }
    } while (pipes < 2);

    if (Taken(kEntryRow - 1, kEntryColumn)) {
        // The column is full up to the entry: the box lands as it enters.
        services().PlayCue("box.wav", false);
        services().Yield();
        if (NewGameSince(game)) return;
        visual().PaintTemp(iTempY, iTempX, iTempUp, iTempDown, iTempLeft, iTempRight);
        if (NewGameSince(game)) return;
        SaveTemp();
        if (NewGameSince(game)) return;
        visual().RemoveTemp();
        if (NewGameSince(game)) return;
        iState = 3;  // the search comes at the next tick
        return;
    }
    iState = 2;
    visual().PaintTemp(iTempY, iTempX, iTempUp, iTempDown, iTempLeft, iTempRight);
}

void logic::FallOrLand() {
    const std::uint32_t game = iGames;
    if (Resting()) {
        SaveTemp();
        if (NewGameSince(game)) return;
        visual().RemoveTemp();
        if (NewGameSince(game)) return;
        iState = 3;
        // Goes on to the search within this tick. If no line is found, the same tick burns
        // nothing, closes nothing and brings in the next box.
        Timer();
        return;
    }
    --iTempY;
    visual().MoveTemp(iTempY, iTempX);
    if (NewGameSince(game)) return;
    // Resting is asked again for the new row: a box that has just reached row 1 or the stack
    // sounds as landed now, but is saved only at the next tick and can be steered until then.
    services().PlayCue(Resting() ? "box.wav" : "down.wav", false);
}

void logic::PaintCell(std::int16_t iY, std::int16_t iX) {
    visual().PaintChange(iY, iX, iBoxUp[iY][iX], iBoxDown[iY][iX], iBoxLeft[iY][iX], iBoxRight[iY][iX]);
}

// iNr tells the window which segment to draw: 1 for left pipes, 2 for right, 3 for up and 4 for
// down. BurnPipe clears it by the same number.
void logic::Mark(SideGrid& grid, std::int16_t iY, std::int16_t iX, std::int16_t iNr, std::uint32_t game) {
    grid[iY][iX] = 2;
    PaintCell(iY, iX);
    if (NewGameSince(game)) return;
    visual().PaintQuelmCorr(iY, iX, iNr);
}

// Checks the three cells A, A + d, A + 2d of one grid. Returns whether it marked anything.
bool logic::CheckLine(SideGrid& grid, std::int16_t iNr, std::int16_t aY, std::int16_t aX,
                      std::int16_t dY, std::int16_t dX, std::uint32_t game) {
    const std::int16_t bY = aY + dY, bX = aX + dX;
    const std::int16_t cY = bY + dY, cX = bX + dX;
    if (grid[aY][aX] == 3 && grid[bY][bX] == 3 && grid[cY][cX] == 3) {
        Mark(grid, aY, aX, iNr, game);
        if (NewGameSince(game)) return true;
        Mark(grid, bY, bX, iNr, game);
        if (NewGameSince(game)) return true;
        // The third cell is marked here and not through Mark, so that the cue comes just before
        // its painting. It sounds once for a line of three; a line that grows is silent.
        grid[cY][cX] = 2;
        services().PlayCue("line.wav", false);
        PaintCell(cY, cX);
        if (NewGameSince(game)) return true;
        visual().PaintQuelmCorr(cY, cX, iNr);
        return true;
    }
    // Catches lines longer than three. With pipes in columns 1 to 4, the check at column 1 strikes
    // 1 to 3, and the one at column 2 finds 2, 2, 3 and strikes column 4. This needs the scan to
    // run in the same direction as dY and dX.
    if (grid[aY][aX] == 2 && grid[bY][bX] == 2 && grid[cY][cX] == 3) {
        Mark(grid, cY, cX, iNr, game);  // the line grows by one
        return true;
    }
    return false;
}

void logic::SearchLines() {
    const std::uint32_t game = iGames;
    bool marked = false;
    for (std::int16_t iY = 10; iY >= 1; --iY) {
        for (std::int16_t iX = 1; iX <= 7; ++iX) {
            // A row check reaches two columns to the right, so it starts at column 5 at most; a
            // column check reaches two rows down and needs row 3 or higher.
            if (iX <= 5) {
                // The |= runs every check even after one has marked; a short-circuiting || would
                // skip the remaining lines.
                marked |= CheckLine(iBoxUp, 3, iY, iX, 0, 1, game);
                if (NewGameSince(game)) return;
                marked |= CheckLine(iBoxDown, 4, iY, iX, 0, 1, game);
                if (NewGameSince(game)) return;
            }
            if (iY >= 3) {
                marked |= CheckLine(iBoxLeft, 1, iY, iX, -1, 0, game);
                if (NewGameSince(game)) return;
                marked |= CheckLine(iBoxRight, 2, iY, iX, -1, 0, game);
                if (NewGameSince(game)) return;
            }
        }
    }
    iState = 4;
    // When something was marked the tick ends here, so the struck pipes stay on screen until the
    // next one burns them.
    if (!marked) Timer();  // nothing to burn: run on at once
}

void logic::AddScore(std::int32_t points) {
    lScore += points;
    visual().SetScoreCaption(Caption(lScore));
}

// Burns one struck pipe. The vertical pipes raise the score before they are
// repainted, the horizontal ones after. False when a new game began meanwhile.
bool logic::BurnPipe(SideGrid& grid, std::int16_t iY, std::int16_t iX, std::int16_t iNr, bool scoreFirst,
                     std::uint32_t game) {
    // Becomes 1 and not 0: the pipe is gone, but the box still fills its cell until all four sides
    // are 1 and VanishAndClose removes it.
    grid[iY][iX] = 1;
    if (scoreFirst) AddScore(kPointsPerPipe);
    PaintCell(iY, iX);
    if (NewGameSince(game)) return false;
    visual().ClearQuelmCorr(iY, iX, iNr);
    if (NewGameSince(game)) return false;
    if (!scoreFirst) AddScore(kPointsPerPipe);
    return true;
}

void logic::Burn() {
    const std::uint32_t game = iGames;
    bool burned = false;
    services().Yield();
    if (NewGameSince(game)) return;
    struct Pipe { SideGrid* grid; std::int16_t iNr; bool scoreFirst; };
    const Pipe pipes[] = {{&iBoxUp, 3, false}, {&iBoxDown, 4, false}, {&iBoxLeft, 1, true}, {&iBoxRight, 2, true}};
    for (std::int16_t iY = 10; iY >= 1; --iY) {
        for (std::int16_t iX = 1; iX <= 7; ++iX) {
            for (const Pipe& pipe : pipes) {
                if ((*pipe.grid)[iY][iX] != 2) continue;
                burned = true;
                if (!BurnPipe(*pipe.grid, iY, iX, pipe.iNr, pipe.scoreFirst, game)) return;
            }
        }
    }
    iState = 5;
    if (!burned) Timer();
}

void logic::RaiseLevel() {
    iCount = 0;
    ++iLevel;
    visual().SetCenterPicture(PictureOfLevel(iLevel));
    // Taken here because the yield below may let a new game in, whose caption and interval must
    // not be overwritten. The caller checks again for the same reason.
    const std::uint32_t game = iGames;
    services().Yield();
    if (NewGameSince(game)) return;
    visual().ClearBugQuelms();
    visual().SetLevelCaption(Caption(iLevel));
    // Ten per cent shorter, to the nearest millisecond, a half to the even
    // neighbour (the default rounding mode): 85 becomes 76, and 4 stays 4.
    const double shorter = visual().Timer1Interval() * 0.9;
    visual().SetTimer1Interval(static_cast<std::int32_t>(std::nearbyint(shorter)));
}

void logic::VanishAndClose() {
    const std::uint32_t game = iGames;
    bool vanished = false;
    for (std::int16_t iY = 10; iY >= 1; --iY) {
        for (std::int16_t iX = 1; iX <= 7; ++iX) {
            if (iBoxUp[iY][iX] == 1 && iBoxDown[iY][iX] == 1 && iBoxLeft[iY][iX] == 1 &&
                iBoxRight[iY][iX] == 1) {
                Remove(iY, iX);
                if (NewGameSince(game)) return;
                ++iCount;
                if (iCount == kBoxesPerLevel) {
                    RaiseLevel();
                    if (NewGameSince(game)) return;
                }
                AddScore(kPointsPerBox);
                vanished = true;
            }
        }
    }
    // Close the gaps from the bottom up, so one pass packs every column.
    for (std::int16_t iY = 1; iY <= 9; ++iY) {
        // Each free cell takes the nearest box above it. With boxes in rows 3 and 5 only, row 1
        // takes the one from 3, then row 2 finds 3 and 4 free and takes the one from 5.
        for (std::int16_t iX = 1; iX <= 7; ++iX) {
            if (Taken(iY, iX)) continue;
            std::int16_t j = iY + 1;
            while (j <= 10 && !Taken(j, iX)) ++j;
            if (j > 10) continue;
            iBoxUp[iY][iX] = iBoxUp[j][iX];
            iBoxDown[iY][iX] = iBoxDown[j][iX];
            iBoxLeft[iY][iX] = iBoxLeft[j][iX];
            iBoxRight[iY][iX] = iBoxRight[j][iX];
            Remove(j, iX);
            if (NewGameSince(game)) return;
            PaintCell(iY, iX);
            if (NewGameSince(game)) return;
            services().PlayCue("box.wav", false);
        }
    }
    // Boxes that moved down may form new lines, so the search runs again, in this same tick, until
    // a pass removes nothing; then a new box enters.
    iState = vanished ? 3 : 1;
    Timer();
}

// ---- player commands ----------------------------------------------------

void logic::RotateKeyPressed() {
    if (Steerable()) RotateTemp();
}

// Each side takes the one before it clockwise: up 3, down 1, left 1, right 3 becomes up 1, down 3,
// left 1, right 3, which is p1 turning into p2.
void logic::RotateTemp() {
    const std::int16_t kept = iTempUp;
    iTempUp = iTempLeft;
    iTempLeft = iTempDown;
    iTempDown = iTempRight;
    iTempRight = kept;
    visual().PaintTemp(iTempY, iTempX, iTempUp, iTempDown, iTempLeft, iTempRight);
}

void logic::LeftKeyPressed() {
    if (!Steerable() || iTempX <= 1 || Taken(iTempY, iTempX - 1)) return;
    --iTempX;
    visual().MoveTemp(iTempY, iTempX);
}

void logic::RightKeyPressed() {
    if (!Steerable() || iTempX >= 7 || Taken(iTempY, iTempX + 1)) return;
    ++iTempX;
    visual().MoveTemp(iTempY, iTempX);
}

void logic::MouseToCol(std::int16_t iX) {
    if (!Steerable() || iX < 1 || iX > 7 || iX == iTempX) return;
    const std::int16_t step = iX < iTempX ? -1 : 1;
    // Goes cell by cell so the box cannot jump over a stack: from column 4 toward 7 with column 6
    // taken, it stops at 5.
    for (std::int16_t c = iTempX + step; c != iX + step; c += step) {
        if (Taken(iTempY, c)) break;
        iTempX = c;
    }
    visual().MoveTemp(iTempY, iTempX);
}

void logic::RestartTickTimer() {
    // Off and on again: the next automatic tick comes one full interval later.
    visual().SetTimer1Enabled(false);
    visual().SetTimer1Enabled(true);
}

void logic::DownKeyPressed() {
    if (!Steerable()) return;
    Timer();
    RestartTickTimer();
}

void logic::DownMousePressed() {
    if (!Steerable()) return;
    // Passing over taken cells without stopping relies on packed columns, where no free cell lies
    // below a box. On a stack of three the box ends in row 4 and the tick lands it; in an empty
    // column it ends in row 2 and the tick moves it to row 1.
    for (std::int16_t n = iTempY - 1; n >= 2; --n) {
        if (!Taken(n, iTempX)) iTempY = n;
    }
    Timer();
    RestartTickTimer();
}
