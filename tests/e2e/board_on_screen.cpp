/*
 * Turns board cells and window points into screen positions and compares a screenshot with stored
 * pictures there, by red, green and blue only. A reading of the whole board runs from BoxesSeen
 * through PatternAt, which tries the pattern pictures in turn, down to Shows.
 */
#include "board_on_screen.h"

#include <cstdio>

#include "board_geometry.h"

namespace OnScreen {

// The window and board offsets add up to (357, 170); the cell's own offset inside the board comes
// on top.
QPoint Cell(int row, int column) {
    return kWindow + kBoard + QPoint(board::CellLeft(column), board::CellTop(row));
}

QPoint InWindow(QPoint at) { return kWindow + at; }

QImage Picture(const QString& name) {
    const QImage stored(QStringLiteral(":/pictures/%1.png").arg(name));
    return stored.isNull() ? stored : stored.convertToFormat(QImage::Format_RGB32);
}

const std::array<QImage, 12>& Patterns() {
    // Built on the first call and kept, so the many comparisons of a board reading don't decode
    // the files again.
    static const std::array<QImage, 12> patterns = [] {
        std::array<QImage, 12> all;
        for (int n = 1; n <= 11; ++n) all[n] = Picture(QStringLiteral("p%1").arg(n));
        return all;
    }();
    return patterns;
}

namespace {
std::string PixelText(QPoint at, QRgb got, QRgb want) {
    char text[96];
    std::snprintf(text, sizeof text, "(%d, %d) is #%06x, not #%06x", at.x(), at.y(), got & 0xffffffu, want & 0xffffffu);
    return text;
}
}  // namespace

bool Shows(const QImage& screen, QPoint at, const QImage& picture, std::string* first) {
    // Keeps the raw row pointers below within the screen's pixels, and makes a missing picture
    // count as not shown.
    if (picture.isNull() || !screen.rect().contains(QRect(at, picture.size()))) {
        if (first) *first = "the picture does not lie on the screen";
        return false;
    }
    for (int y = 0; y < picture.height(); ++y) {
        // Rows are read as QRgb, so both images must hold 32-bit pixels: Picture converts its own,
        // and the caller must pass a screen in such a format.
        const auto* want = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        const auto* got = reinterpret_cast<const QRgb*>(screen.constScanLine(at.y() + y)) + at.x();
        for (int x = 0; x < picture.width(); ++x) {
            if ((got[x] & 0xffffffu) != (want[x] & 0xffffffu)) {
                if (first) *first = PixelText(at + QPoint(x, y), got[x], want[x]);
                return false;
            }
        }
    }
    return true;
}

int PatternAt(const QImage& screen, int row, int column) {
    for (int n = 1; n <= 11; ++n) {
        if (Shows(screen, Cell(row, column), Patterns()[n])) return n;
    }
    return 0;
}

std::vector<BoxSeen> BoxesSeen(const QImage& screen) {
    std::vector<BoxSeen> seen;
    for (int row = 10; row >= 1; --row) {
        for (int column = 1; column <= 7; ++column) {
            if (const int n = PatternAt(screen, row, column)) seen.push_back({row, column, n});
        }
    }
    return seen;
}

bool Filled(const QImage& screen, QRect rectangle, QRgb colour, std::string* first) {
    // QRect's bottom() and right() are inclusive: top 5 with height 3 covers rows 5, 6 and 7. An
    // empty rectangle runs no loop and counts as filled.
    for (int y = rectangle.top(); y <= rectangle.bottom(); ++y) {
        for (int x = rectangle.left(); x <= rectangle.right(); ++x) {
            const QRgb got = screen.pixel(x, y);
            if ((got & 0xffffffu) != (colour & 0xffffffu)) {
                if (first) *first = PixelText(QPoint(x, y), got, colour);
                return false;
            }
        }
    }
    return true;
}

}  // namespace OnScreen
