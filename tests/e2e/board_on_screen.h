#pragma once
// Where the play window's controls stand on a 1024 x 768 screen, and what the
// stored pictures look like there, for a test that reads the real screen.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <string>
#include <vector>

namespace OnScreen {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
// The play window, centred: ((1024 - 640) / 2, (768 - 480) / 2).
const QPoint kWindow(192, 144);
// The board inside the window.
const QPoint kBoard(165, 26);

// Top-left corner on the screen of the 40 x 40 box of cell (row, column).
QPoint Cell(int row, int column);
// A point of the play window on the screen.
QPoint InWindow(QPoint at);

// A stored picture, ":/pictures/<name>.png", in RGB32; null when missing.
QImage Picture(const QString& name);
// The pattern pictures p1 to p11 (index 0 unused).
const std::array<QImage, 12>& Patterns();

// Whether the picture stands pixel for pixel at `at` on the screen. When it
// does not, where first names the first screen pixel that differs.
bool Shows(const QImage& screen, QPoint at, const QImage& picture, std::string* first = nullptr);
// The pattern number shown by cell (row, column), or 0 when none of the eleven is.
int PatternAt(const QImage& screen, int row, int column);

struct BoxSeen {
    int row, column, pattern;
};
// Every cell that shows one of the eleven pattern pictures.
std::vector<BoxSeen> BoxesSeen(const QImage& screen);
// Whether every pixel of the rectangle has the one colour; first as in Shows.
bool Filled(const QImage& screen, QRect rectangle, QRgb colour, std::string* first = nullptr);

}  // namespace OnScreen
