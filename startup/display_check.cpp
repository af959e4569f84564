/*
 * Converts a screen's dpi and scale to twips per pixel, and accepts only 15 both ways.
 */
#include "display_check.h"

#include <cmath>

#include <QMessageBox>
#include <QScreen>

#include "program_title.h"

namespace Startup {

namespace {
constexpr double kTwipsPerInch = 1440;
constexpr std::int16_t kTwipsNeeded = 15;
}  // namespace

ScreenMetric MetricOf(const QScreen& screen) {
    return {screen.logicalDotsPerInchX(), screen.logicalDotsPerInchY(), screen.devicePixelRatio()};
}

std::int16_t TwipsPerPixel(double logicalDpi, double devicePixelRatio) {
    // Rounding leaves some slack: 97 dpi gives 14.85 and passes as 15, but 100 dpi gives 14.4, so
    // 14, and fails.
    return static_cast<std::int16_t>(std::lround(kTwipsPerInch / (logicalDpi * devicePixelRatio)));
}

bool DisplayAccepted(std::int16_t twipsX, std::int16_t twipsY) {
    return twipsX == kTwipsNeeded && twipsY == kTwipsNeeded;
}

void ExecBox(QMessageBox& box) { box.exec(); }

void ShowDisplayMessage(const BoxRunner& run) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kProgramTitle),
                    QStringLiteral("Please change font size to small in CONTROL PANEL - DISPLAY !"),
                    QMessageBox::Ok);
    // The box lives on this stack, so run must finish with it before returning.
    run(box);
}

}  // namespace Startup
