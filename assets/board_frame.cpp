#include "board_frame.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace {

const QRect kOuter(QPoint(157, 18), QPoint(469, 456));
const QRect kBoard(QPoint(165, 26), QPoint(461, 449));
constexpr double kCornerRadius = 6.5;
constexpr int kSamples = 4;  // per pixel side, to smooth the round corners

// How much of the pixel at (x, y) lies inside the frame's rounded outline.
double Coverage(int x, int y) {
    const double left = kOuter.left(), right = kOuter.right() + 1.0;
    const double top = kOuter.top(), bottom = kOuter.bottom() + 1.0;
    int inside = 0;
    for (int i = 0; i < kSamples; ++i) {
        for (int j = 0; j < kSamples; ++j) {
            const double px = x + (i + 0.5) / kSamples;
            const double py = y + (j + 0.5) / kSamples;
            const double cx = std::clamp(px, left + kCornerRadius, right - kCornerRadius);
            const double cy = std::clamp(py, top + kCornerRadius, bottom - kCornerRadius);
            inside += std::hypot(px - cx, py - cy) <= kCornerRadius;
        }
    }
    return static_cast<double>(inside) / (kSamples * kSamples);
}

// The rim's grey at a pixel: the side is the one whose outer edge is nearest.
int RimGrey(int x, int y) {
    const int fromLeft = x - kOuter.left();
    const int fromTop = y - kOuter.top();
    const int fromRight = kOuter.right() - x;
    const int fromBottom = kOuter.bottom() - y;
    const int shaded = std::min(fromLeft, fromTop);
    const int lit = std::min(fromRight, fromBottom);
    if (shaded <= lit) {
        // In shadow: greys of 48 at the outer edge fading to black at the board.
        const int depth = std::min(shaded, 7);
        return 48 - depth * 48 / 7;
    }
    // In the light: brightest next to the board, dark grey at the outer edge.
    const int width = fromBottom < fromRight ? 7 : 8;
    const int depth = std::min(lit, width - 1);
    return 70 + depth * (230 - 70) / (width - 1);
}

}  // namespace

void DrawBoardFrame(QImage& background) {
    for (int y = kOuter.top(); y <= kOuter.bottom(); ++y) {
        for (int x = kOuter.left(); x <= kOuter.right(); ++x) {
            if (kBoard.contains(x, y)) continue;
            const double cover = Coverage(x, y);
            if (cover <= 0) continue;
            const QColor field(background.pixel(x, y));
            const int grey = RimGrey(x, y);
            const auto blend = [cover](int under, int over) {
                return static_cast<int>(under + (over - under) * cover + 0.5);
            };
            background.setPixel(x, y, qRgb(blend(field.red(), grey), blend(field.green(), grey),
                                           blend(field.blue(), grey)));
        }
    }
}
