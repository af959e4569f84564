/*
 * Composes the box pictures from bands of colour, pixel by pixel. A tile is described by the band
 * that crosses it each way, and a table gives every combination a name. The larger pictures look
 * their four tiles up by these names and copy them into a 2 x 2 grid, so a change to a tile shows
 * up in each pattern that uses it.
 */
#include "box_pictures.h"

#include <QColor>

#include <array>
#include <map>

#include "box_patterns.h"

namespace {

enum class Band { None, Grey, Red };

const QRgb kField = qRgb(0x00, 0x00, 0x33);
const QRgb kRed = qRgb(0xFF, 0x00, 0x00);
const QRgb kDark = qRgb(0x46, 0x46, 0x46);
const QRgb kDim = qRgb(0x56, 0x56, 0x56);

// Both kinds of band are centred, leaving 7 free lines on either side of a grey one and 8 beside a
// red one. That is why bands of one kind meet when tiles are set side by side.
constexpr int kTile = 20;
constexpr int kGreyFirst = 7;  // a grey band takes lines 7 to 12
constexpr int kGreyLast = 12;
constexpr int kRedFirst = 8;   // a red band the four lines in its middle
constexpr int kRedLast = 11;

// Lines 7 to 11 of a grey band; line 12 alternates and is handled apart.
QRgb GreyLine(int line) {
    switch (line) {
    case 7:
    case 8: return qRgb(0xD2, 0xD2, 0xD2);
    case 9: return qRgb(0xAA, 0xAA, 0xAA);
    case 10: return qRgb(0x66, 0x66, 0x66);
    default: return kDark;
    }
}

// Callers rule out Band::None first, since it would get the red band's answer.
int LastLine(Band band) { return band == Band::Grey ? kGreyLast : kRedLast; }

// The vertical band goes down first; the horizontal one lies on top of it.
QImage Tile(Band horizontal, Band vertical) {
    QImage tile(kTile, kTile, QImage::Format_RGB32);
    tile.fill(kField);
    for (int y = 0; y < kTile; ++y) {
        if (vertical == Band::Grey) {
            for (int x = kGreyFirst; x < kGreyLast; ++x) tile.setPixel(x, y, GreyLine(x));
            // Below a crossing band the dark line's stipple runs the other way round.
            const bool reversed = horizontal != Band::None && y > LastLine(horizontal);
            const bool dimAtEven = !reversed;
            tile.setPixel(kGreyLast, y, (y % 2 == 0) == dimAtEven ? kDim : kDark);
        } else if (vertical == Band::Red) {
            for (int x = kRedFirst; x <= kRedLast; ++x) tile.setPixel(x, y, kRed);
        }
    }
    for (int x = 0; x < kTile; ++x) {
        if (horizontal == Band::Grey) {
            for (int y = kGreyFirst; y < kGreyLast; ++y) tile.setPixel(x, y, GreyLine(y));
            // Even columns are dark here, the opposite of the upright band's even lines.
            tile.setPixel(x, kGreyLast, x % 2 == 0 ? kDark : kDim);
        } else if (horizontal == Band::Red) {
            for (int y = kRedFirst; y <= kRedLast; ++y) tile.setPixel(x, y, kRed);
        }
    }
    return tile;
}

struct TileBands {
    const char* name;
    Band horizontal;
    Band vertical;
};

// These names are picture names and lookup keys at once, and they are case-sensitive.
const std::array<TileBands, 9> kTiles{{
    {"emp", Band::None, Band::None}, {"H", Band::Grey, Band::None},
    {"V", Band::None, Band::Grey},   {"hv", Band::Grey, Band::Grey},
    {"H0", Band::Red, Band::None},   {"v0", Band::None, Band::Red},
    {"h0v", Band::Red, Band::Grey},  {"hv0", Band::Grey, Band::Red},
    {"h0v0", Band::Red, Band::Red},
}};

QImage Solid(int width, int height, QRgb colour) {
    QImage piece(width, height, QImage::Format_RGB32);
    piece.fill(colour);
    return piece;
}

}  // namespace

Pictures QuarterTiles() {
    Pictures tiles;
    for (const TileBands& t : kTiles) tiles.push_back({t.name, Tile(t.horizontal, t.vertical)});
    return tiles;
}

Pictures PatternPictures() {
    std::map<QString, QImage> tiles;
    for (NamedPicture& tile : QuarterTiles()) tiles[tile.name] = tile.image;

    Pictures patterns;
    for (std::size_t n = 0; n < kBoxPatterns.size(); ++n) {
        QImage box(2 * kTile, 2 * kTile, QImage::Format_RGB32);
        for (int k = 0; k < 4; ++k) {
            // A pattern that names an unknown tile makes at() throw std::out_of_range.
            const QImage& tile = tiles.at(kBoxPatterns[n].landed[k]);
            // The four entries run row by row: k = 2 gives left 0 and top 20, the lower left
            // quarter.
            const int left = (k % 2) * kTile;
            const int top = (k / 2) * kTile;
            for (int y = 0; y < kTile; ++y)
                for (int x = 0; x < kTile; ++x) box.setPixel(left + x, top + y, tile.pixel(x, y));
        }
        patterns.push_back({QString("p%1").arg(n + 1), box});
    }
    return patterns;
}

Pictures BeamPieces() {
    return {{"quelmv", Solid(4, 2, kRed)}, {"quelmh", Solid(2, 4, kRed)}};
}
