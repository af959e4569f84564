#pragma once
// The level pictures the board can show, one row each: the generator draws
// each under its name, the build embeds it as ":/pictures/<name>.png", and
// the window keeps it in a store control of that name at the place given.

#include <array>
#include <cstddef>

enum class LevelPicture { geysir0, geysir1, eldfell, sheep, waterf };

struct LevelPictureRow {
    LevelPicture picture;
    const char* name;
    int storeLeft, storeTop;  // the store's place in the play window, in pixels
    bool storeShown;          // its visibility; off the window it shows nothing either way
};

// In the order of the enum, which is also the stores' stacking order, bottom first.
// The build reads the names from these lines: keep one row a line.
inline constexpr std::array kLevelPictures{
    LevelPictureRow{LevelPicture::geysir0, "geysir0", 90, 488, false},
    LevelPictureRow{LevelPicture::geysir1, "geysir1", 445, 487, false},
    LevelPictureRow{LevelPicture::eldfell, "eldfell", 43, 499, true},
    LevelPictureRow{LevelPicture::sheep, "sheep", 463, 485, true},
    LevelPictureRow{LevelPicture::waterf, "waterf", 146, 488, true},
};

constexpr bool RowsInEnumOrder() {
    for (std::size_t n = 0; n < kLevelPictures.size(); ++n)
        if (static_cast<std::size_t>(kLevelPictures[n].picture) != n) return false;
    return true;
}
static_assert(RowsInEnumOrder(), "one row per level picture, in the enum's order");

// The row of a level picture.
constexpr const LevelPictureRow& RowOf(LevelPicture picture) {
    return kLevelPictures[static_cast<std::size_t>(picture)];
}
