#pragma once
// The eleven patterns a box can have, p1 to p11: each by its four side codes
// (1 no pipe, 3 a pipe) in the order the drawing calls take them, up, down,
// left, right, and the quarter tiles its box shows once landed.

#include <array>
#include <cstddef>
#include <cstdint>

struct BoxPattern {
    std::int16_t iUp, iDown, iLeft, iRight;
    // The stored tiles' names: top-left, top-right, bottom-left, bottom-right.
    std::array<const char*, 4> landed;

    constexpr bool Has(std::int16_t up, std::int16_t down, std::int16_t left, std::int16_t right) const {
        return iUp == up && iDown == down && iLeft == left && iRight == right;
    }
};

// kBoxPatterns[n - 1] is pattern n, shown by the stored picture "p<n>".
inline constexpr std::array<BoxPattern, 11> kBoxPatterns{
    BoxPattern{3, 1, 1, 3, {"H", "hv", "emp", "V"}},  // p1
    BoxPattern{1, 3, 1, 3, {"emp", "V", "H", "hv"}},  // p2
    BoxPattern{1, 3, 3, 1, {"V", "emp", "hv", "H"}},  // p3
    BoxPattern{3, 1, 3, 1, {"hv", "H", "V", "emp"}},  // p4
    BoxPattern{1, 1, 3, 3, {"V", "V", "V", "V"}},  // p5
    BoxPattern{3, 3, 1, 1, {"H", "H", "H", "H"}},  // p6
    BoxPattern{3, 3, 1, 3, {"H", "hv", "H", "hv"}},  // p7
    BoxPattern{1, 3, 3, 3, {"V", "V", "hv", "hv"}},  // p8
    BoxPattern{3, 3, 3, 1, {"hv", "H", "hv", "H"}},  // p9
    BoxPattern{3, 1, 3, 3, {"hv", "hv", "V", "V"}},  // p10
    BoxPattern{3, 3, 3, 3, {"hv", "hv", "hv", "hv"}},  // p11
};

// The number of the pattern with these side codes, 1 to 11, or 0 when none has them.
constexpr int PatternNumber(std::int16_t up, std::int16_t down, std::int16_t left, std::int16_t right) {
    for (std::size_t n = 0; n < kBoxPatterns.size(); ++n)
        if (kBoxPatterns[n].Has(up, down, left, right)) return static_cast<int>(n) + 1;
    return 0;
}
