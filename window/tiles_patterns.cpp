// Which stored picture a box shows: the falling box's pattern from its four
// side codes, a landed box's quarter tiles from its codes or from the
// pattern it fell in.
#include "board_geometry.h"
#include "box_patterns.h"
#include "sprite.h"
#include "sprite_board.h"
#include "visual.h"

using board::SpriteBase;

const Sprite* visual::Tile(const char* name) const {
    const Sprite* const stores[] = {emp, H, V, hv, H0, v0, h0v, hv0, h0v0};
    for (const Sprite* store : stores)
        if (store->objectName() == QLatin1String(name)) return store;
    return emp;  // every name in the pattern table is a tile's
}

void visual::PaintTemp(std::int16_t iY, std::int16_t iX, std::int16_t iUp, std::int16_t iDown, std::int16_t iLeft,
                       std::int16_t iRight) {
    // No match leaves the picture and the tag as they were.
    if (const int n = PatternNumber(iUp, iDown, iLeft, iRight)) {
        center->SetPicture(boxtemp1, p[std::size_t(n)]->pixmap());
        center->SetTag(boxtemp1, QString::number(n));
    }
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
    const std::int16_t base = SpriteBase(iY, iX);
    const Sprite* const chosen[4] = {tile(iUp, iLeft), tile(iUp, iRight), tile(iDown, iLeft), tile(iDown, iRight)};
    {
        const SpriteBoard::Batch batch(*center);
        for (int k = 1; k <= 4; ++k) center->SetPicture(box1[base + k], chosen[k - 1]->pixmap());
        for (int k = 1; k <= 4; ++k) center->SetShown(box1[base + k], true);
    }
    Yield();
}

void visual::SaveTemp(std::int16_t iY, std::int16_t iX) {
    // The landed box shows the quarters its pattern's own codes give, so it
    // looks like the falling one.
    const std::int16_t base = SpriteBase(iY, iX);
    bool ok = false;
    const int n = center->At(boxtemp1).tag.toInt(&ok);
    {
        const SpriteBoard::Batch batch(*center);
        if (ok && n >= 1 && n <= int(kBoxPatterns.size())) {
            const BoxPattern& pattern = kBoxPatterns[std::size_t(n - 1)];
            for (int k = 1; k <= 4; ++k) center->SetPicture(box1[base + k], Tile(pattern.landed[k - 1])->pixmap());
        }
        for (int k = 1; k <= 4; ++k) center->SetShown(box1[base + k], true);
    }
    Yield();
}
