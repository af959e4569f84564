#pragma once
// What must hold of the game and its window whenever no tick, command or
// yield is under way: the side grids agree with themselves, a falling box
// stands on a free cell of a gapless board, and the sprites show the grids.

#include <array>
#include <string>

class logic;
class visual;
class Sprite;
struct BoardSprite;

class BoardInvariants {
public:
    explicit BoardInvariants(const visual& window);
    // The first invariant that is broken, in words, or an empty string.
    std::string Broken(const logic& game) const;

private:
    const visual& window;
    const BoardSprite* boxtemp1;
    // The quarter tile of (horizontal code, vertical code), codes 1 to 3.
    std::array<std::array<const Sprite*, 4>, 4> tiles{};
    std::array<const Sprite*, 12> patterns{};
};

// The text of a board, top row first, one glyph a cell: '.' free, else the
// number of pipes the box still has, for a failure's message.
std::string BoardText(const logic& game);
