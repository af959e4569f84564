#pragma once
// Where each pointer picture points: the pixel of ":/pictures/<name>.png" that a
// click lands on, for QCursor(pixmap, x, y).

namespace pointers {

struct HotSpot {
    int x;
    int y;
};

inline constexpr HotSpot kArrow{6, 7};      // the arrow's tip ("arrow")
inline constexpr HotSpot kDownArrow{15, 7}; // just above the down arrow's shaft ("downarrow")
inline constexpr HotSpot kHand{6, 0};       // the index fingertip ("hand")

}  // namespace pointers
