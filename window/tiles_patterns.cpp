// Which stored picture a box shows: the falling box's pattern from its four
// side codes, a landed box's quarter tiles from its codes or from the
// pattern it fell in.
#include "sprite.h"
#include "sprite_board.h"
#include "visual.h"

namespace {

std::int16_t Base(std::int16_t iY, std::int16_t iX) { return static_cast<std::int16_t>(28 * iY + 4 * iX); }

// The pattern numbers by their sides read clockwise from the top: up, right, down, left.
struct Pattern {
    std::int16_t iUp, iRight, iDown, iLeft;
};
constexpr Pattern kPatterns[12] = {
    {0, 0, 0, 0},  // no pattern 0
    {3, 3, 1, 1}, {1, 3, 3, 1}, {1, 1, 3, 3}, {3, 1, 1, 3}, {1, 3, 1, 3}, {3, 1, 3, 1},
    {3, 3, 3, 1}, {1, 3, 3, 3}, {3, 1, 3, 3}, {3, 3, 1, 3}, {3, 3, 3, 3},
};

}  // namespace

void visual::PaintTemp(std::int16_t iY, std::int16_t iX, std::int16_t iUp, std::int16_t iDown, std::int16_t iLeft,
                       std::int16_t iRight) {
    for (int n = 1; n <= 11; ++n) {
        const Pattern& row = kPatterns[n];
        if (row.iUp == iUp && row.iRight == iRight && row.iDown == iDown && row.iLeft == iLeft) {
            center->SetPicture(boxtemp1, p[n]->pixmap());
            center->SetTag(boxtemp1, QString::number(n));
            break;
        }
    }
    // No match leaves the picture and the tag as they were.
    const std::uint32_t hidesBefore = iFallingBoxHides;
    MoveTemp(iY, iX);
    // A drop or a tick taken in that yield may have landed the box and hidden
    // it; no box falls then, so showing it would leave a stray box on the board.
    if (iFallingBoxHides == hidesBefore) center->SetShown(boxtemp1, true);
    Yield();
}

void visual::PaintChange(std::int16_t iY, std::int16_t iX, std::int16_t iUp, std::int16_t iDown, std::int16_t iLeft,
                         std::int16_t iRight) {
    // Rows: the horizontal pipe's code; columns: the vertical pipe's.
    const Sprite* const tiles[4][4] = {
        {emp, emp, emp, emp},
        {emp, emp, v0, V},
        {emp, H0, h0v0, h0v},
        {emp, H, hv0, hv},
    };
    const auto tile = [&](std::int16_t horizontal, std::int16_t vertical) -> const Sprite* {
        if (horizontal < 1 || horizontal > 3 || vertical < 1 || vertical > 3) return emp;
        return tiles[horizontal][vertical];
    };
    const std::int16_t base = Base(iY, iX);
    const Sprite* const chosen[4] = {tile(iUp, iLeft), tile(iUp, iRight), tile(iDown, iLeft), tile(iDown, iRight)};
    {
        const SpriteBoard::Batch batch(*center);
        for (int k = 1; k <= 4; ++k) center->SetPicture(box1[base + k], chosen[k - 1]->pixmap());
        for (int k = 1; k <= 4; ++k) center->SetShown(box1[base + k], true);
    }
    Yield();
}

void visual::SaveTemp(std::int16_t iY, std::int16_t iX) {
    // Each row: the four quarters, top-left, top-right, bottom-left, bottom-right,
    // that the pattern's own codes give, so the landed box looks like the falling one.
    const Sprite* const landing[12][4] = {
        {nullptr, nullptr, nullptr, nullptr},
        {H, hv, emp, V}, {emp, V, H, hv}, {V, emp, hv, H}, {hv, H, V, emp},
        {V, V, V, V}, {H, H, H, H}, {H, hv, H, hv}, {V, V, hv, hv},
        {hv, H, hv, H}, {hv, hv, V, V}, {hv, hv, hv, hv},
    };
    const std::int16_t base = Base(iY, iX);
    bool ok = false;
    const int n = center->At(boxtemp1).tag.toInt(&ok);
    {
        const SpriteBoard::Batch batch(*center);
        if (ok && n >= 1 && n <= 11) {
            for (int k = 1; k <= 4; ++k) center->SetPicture(box1[base + k], landing[n][k - 1]->pixmap());
        }
        for (int k = 1; k <= 4; ++k) center->SetShown(box1[base + k], true);
    }
    Yield();
}
