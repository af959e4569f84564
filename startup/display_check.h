#pragma once
// The display the game needs: 15 twips per pixel across and down (96 dpi,
// unscaled). Anything else gets one message box, and the program ends.

#include <cstdint>
#include <functional>

class QMessageBox;
class QScreen;

namespace Startup {

// What the check reads of a screen: its logical dots per inch across and
// down, and the device pixel ratio Qt scales it by.
struct ScreenMetric {
    double logicalDpiX = 96;
    double logicalDpiY = 96;
    double devicePixelRatio = 1;
};

ScreenMetric MetricOf(const QScreen& screen);

// 1440 / (dpi x ratio), rounded to the nearest whole number: 96 dpi unscaled
// gives 15, 120 dpi (or 96 at 1.25) gives 12.
std::int16_t TwipsPerPixel(double logicalDpi, double devicePixelRatio);

bool DisplayAccepted(std::int16_t twipsX, std::int16_t twipsY);

// Runs a message box to its close: exec() in the program, an answer in tests.
using BoxRunner = std::function<void(QMessageBox&)>;
void ExecBox(QMessageBox& box);

// Shows "Please change font size to small in CONTROL PANEL - DISPLAY !" with
// OK alone, no icon and the program's title as caption, through run.
void ShowDisplayMessage(const BoxRunner& run);

}  // namespace Startup
