#pragma once
// Twips per pixel across and down, as the display check measured them: the
// window computes its place and the sprites' places with them.

#include <cstdint>

struct Twips {
    std::int16_t x = 15;
    std::int16_t y = 15;
};
