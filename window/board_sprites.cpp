// The board's sprites: the box quarters, the beam segments and the falling
// box, created once by Init and then only moved, shown and hidden.
#include <QLabel>

#include "board_geometry.h"
#include "logic.h"
#include "sprite.h"
#include "sprite_board.h"
#include "visual.h"

using board::SpriteBase;

// Builds eight sprites for each cell and records their indices in box1 and quelm. It must run once
// only: a second call would add another full set and overwrite the indices, leaving the first set
// out of reach of the show and hide methods.
void visual::Init() {
    const std::int16_t tx = twips.x;
    const std::int16_t ty = twips.y;
    // Makes room for 70 cells at eight sprites each.
    center->Reserve(center->Count() + 560);
    for (std::int16_t r = 1; r <= board::kRows; ++r) {
        for (std::int16_t c = 1; c <= board::kColumns; ++c) {
            // The cell's four quarters and four beam segments sit at n + 1 to n + 4 of their own
            // arrays; Remove, PaintQuelmCorr and the clearing loops find them again by the same
            // sum.
            const std::int16_t n = SpriteBase(r, c);
            for (int k = 1; k <= 4; ++k) {
                // A copy of the template: hidden, no picture, the template's size.
                const auto index = static_cast<std::int16_t>(n + k);
                // box1[1] must already name a sprite before the first pass, because its size is
                // read here before the slot is assigned.
                box1[index] = center->Add(QStringLiteral("box1(%1)").arg(index),
                                          QRect(QPoint(), center->At(box1[1]).size()), true);
            }
            for (int k = 1; k <= 4; ++k) {
                const auto index = static_cast<std::int16_t>(n + k);
                quelm[index] = center->Add(QStringLiteral("quelm(%1)").arg(index),
                                           QRect(QPoint(), center->At(quelm[0]).size()));
                // Segments 1 and 2 share one picture and lie below the box; 3 and 4 share the
                // other and lie to its right.
                center->SetPicture(quelm[index], k <= 2 ? quelmv->pixmap() : quelmh->pixmap());
            }
            // The cell's origin, in twips as the sprites are placed.
            const std::int16_t x0 = static_cast<std::int16_t>(board::CellLeft(c) * tx);
            // The product is cut to 16 bits, so an origin must not pass 32767 twips: at 15 twips a
            // pixel, that is 2184 pixels.
            const std::int16_t y0 = static_cast<std::int16_t>(board::CellTop(r) * ty);
            const std::int16_t half = static_cast<std::int16_t>(board::kQuarter * tx);
            const std::int16_t halfDown = static_cast<std::int16_t>(board::kQuarter * ty);
            // Quarters run row by row: 1 and 2 on top, 3 and 4 beneath.
            PlaceTwips(box1[n + 1], x0, y0);
            PlaceTwips(box1[n + 2], x0 + half, y0);
            PlaceTwips(box1[n + 3], x0, y0 + halfDown);
            PlaceTwips(box1[n + 4], x0 + half, y0 + halfDown);
            PlaceTwips(quelm[n + 1], x0 + board::kBeamNear * tx, y0 + board::kBox * ty);
            PlaceTwips(quelm[n + 2], x0 + board::kBeamFar * tx, y0 + board::kBox * ty);
            PlaceTwips(quelm[n + 3], x0 + board::kBox * tx, y0 + board::kBeamNear * ty);
            PlaceTwips(quelm[n + 4], x0 + board::kBox * tx, y0 + board::kBeamFar * ty);
        }
    }
    // The game-over picture box, a control, lies above every sprite the board paints.
    Label1->setText(QStringLiteral("PEXARA ver 1.2 for Windows 95"));
    Yield();
    // Told last, once every sprite has been created and placed.
    pLogic->VisualInitDone();
}

// Takes the row first, then the column, and uses Init's origin formula, so the falling box lines
// up with a cell's first quarter.
void visual::MoveTemp(std::int16_t iY, std::int16_t iX) {
    const std::int16_t tx = twips.x;
    const std::int16_t ty = twips.y;
    const auto left = static_cast<std::int16_t>(board::CellLeft(iX) * tx);
    const auto top = static_cast<std::int16_t>(board::CellTop(iY) * ty);
    PlaceTwips(boxtemp1, left, top);
    Yield();
}

void visual::RemoveTemp() {
    // Counts each call, even when the box is already hidden.
    ++iFallingBoxHides;
    center->SetShown(boxtemp1, false);
    Yield();
}

void visual::Remove(std::int16_t iY, std::int16_t iX) {
    const std::int16_t n = SpriteBase(iY, iX);
    {
        // The inner block ends the batch before Yield is called.
        const SpriteBoard::Batch batch(*center);
        for (int k = 1; k <= 4; ++k) center->SetShown(box1[n + k], false);
    }
    Yield();
}

void visual::PaintQuelmCorr(std::int16_t iY, std::int16_t iX, std::int16_t iNr) {
    // A number outside 1 to 4 would index past this cell's own segments, so it is ignored, though
    // Yield still runs.
    if (iNr >= 1 && iNr <= 4) center->SetShown(quelm[SpriteBase(iY, iX) + iNr], true);
    Yield();
}

void visual::ClearQuelmCorr(std::int16_t iY, std::int16_t iX, std::int16_t iNr) {
    if (iNr >= 1 && iNr <= 4) center->SetShown(quelm[SpriteBase(iY, iX) + iNr], false);
    Yield();
}

// Unlike Remove, this does not yield between cells or afterwards.
void visual::ClearBoxes() {
    const SpriteBoard::Batch batch(*center);
    for (std::int16_t r = 1; r <= board::kRows; ++r) {
        for (std::int16_t c = 1; c <= board::kColumns; ++c) {
            for (int k = 1; k <= 4; ++k) center->SetShown(box1[SpriteBase(r, c) + k], false);
        }
    }
}

void visual::ClearBugQuelms() {
    const SpriteBoard::Batch batch(*center);
    for (std::int16_t r = 1; r <= board::kRows; ++r) {
        for (std::int16_t c = 1; c <= board::kColumns; ++c) {
            for (int k = 1; k <= 4; ++k) center->SetShown(quelm[SpriteBase(r, c) + k], false);
        }
    }
}
