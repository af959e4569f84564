// The board's sprites: the box quarters, the beam segments and the falling
// box, created once by Init and then only moved, shown and hidden.
#include <QLabel>

#include "globals.h"
#include "logic.h"
#include "sprite.h"
#include "sprite_board.h"
#include "visual.h"

namespace {

// The first sprite index of cell (iY, iX) less one: the cell owns base + 1 to base + 4.
std::int16_t Base(std::int16_t iY, std::int16_t iX) { return static_cast<std::int16_t>(28 * iY + 4 * iX); }

}  // namespace

void visual::Init() {
    const std::int16_t tx = Startup::iTwipsX;
    const std::int16_t ty = Startup::iTwipsY;
    center->Reserve(center->Count() + 560);
    for (std::int16_t r = 1; r <= 10; ++r) {
        for (std::int16_t c = 1; c <= 7; ++c) {
            const std::int16_t n = Base(r, c);
            for (int k = 1; k <= 4; ++k) {
                // A copy of the template: hidden, no picture, the template's size.
                const auto index = static_cast<std::int16_t>(n + k);
                box1[index] = center->Add(QStringLiteral("box1(%1)").arg(index), index,
                                          QRect(QPoint(), center->At(box1[1]).size()), true);
            }
            for (int k = 1; k <= 4; ++k) {
                const auto index = static_cast<std::int16_t>(n + k);
                quelm[index] = center->Add(QStringLiteral("quelm(%1)").arg(index), index,
                                           QRect(QPoint(), center->At(quelm[0]).size()));
                center->SetPicture(quelm[index], k <= 2 ? quelmv->pixmap() : quelmh->pixmap());
            }
            // The cell's origin, in twips as the sprites are placed.
            const std::int16_t x0 = static_cast<std::int16_t>(42 * tx * (c - 1));
            const std::int16_t y0 = static_cast<std::int16_t>(424 * ty - 42 * ty * r);
            const std::int16_t half = static_cast<std::int16_t>(20 * tx), halfDown = static_cast<std::int16_t>(20 * ty);
            PlaceTwips(box1[n + 1], x0, y0);
            PlaceTwips(box1[n + 2], x0 + half, y0);
            PlaceTwips(box1[n + 3], x0, y0 + halfDown);
            PlaceTwips(box1[n + 4], x0 + half, y0 + halfDown);
            PlaceTwips(quelm[n + 1], x0 + 8 * tx, y0 + 40 * ty);
            PlaceTwips(quelm[n + 2], x0 + 28 * tx, y0 + 40 * ty);
            PlaceTwips(quelm[n + 3], x0 + 40 * tx, y0 + 8 * ty);
            PlaceTwips(quelm[n + 4], x0 + 40 * tx, y0 + 28 * ty);
        }
    }
    // The game-over picture box, a control, lies above every sprite the board paints.
    Label1->setText(QStringLiteral("PEXARA ver 1.2 for Windows 95"));
    Yield();
    pLogic->VisualInitDone();
}

void visual::MoveTemp(std::int16_t iY, std::int16_t iX) {
    const std::int16_t tx = Startup::iTwipsX;
    const std::int16_t ty = Startup::iTwipsY;
    const auto left = static_cast<std::int16_t>(42 * tx * (iX - 1));
    const auto top = static_cast<std::int16_t>(422 * ty - 42 * ty * (iY - 1) - 40 * ty);
    PlaceTwips(boxtemp1, left, top);
    Yield();
}

void visual::RemoveTemp() {
    ++iFallingBoxHides;
    center->SetShown(boxtemp1, false);
    Yield();
}

void visual::Remove(std::int16_t iY, std::int16_t iX) {
    const std::int16_t n = Base(iY, iX);
    {
        const SpriteBoard::Batch batch(*center);
        for (int k = 1; k <= 4; ++k) center->SetShown(box1[n + k], false);
    }
    Yield();
}

void visual::PaintQuelmCorr(std::int16_t iY, std::int16_t iX, std::int16_t iNr) {
    if (iNr >= 1 && iNr <= 4) center->SetShown(quelm[Base(iY, iX) + iNr], true);
    Yield();
}

void visual::ClearQuelmCorr(std::int16_t iY, std::int16_t iX, std::int16_t iNr) {
    if (iNr >= 1 && iNr <= 4) center->SetShown(quelm[Base(iY, iX) + iNr], false);
    Yield();
}

void visual::ClearBoxes() {
    const SpriteBoard::Batch batch(*center);
    for (std::int16_t r = 1; r <= 10; ++r) {
        for (std::int16_t c = 1; c <= 7; ++c) {
            for (int k = 1; k <= 4; ++k) center->SetShown(box1[Base(r, c) + k], false);
        }
    }
}

void visual::ClearBugQuelms() {
    const SpriteBoard::Batch batch(*center);
    for (std::int16_t r = 1; r <= 10; ++r) {
        for (std::int16_t c = 1; c <= 7; ++c) {
            for (int k = 1; k <= 4; ++k) center->SetShown(quelm[Base(r, c) + k], false);
        }
    }
}
