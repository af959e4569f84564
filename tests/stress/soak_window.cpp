#include "soak_window.h"

SoakServices::SoakServices(unsigned seed, QString folder) : GameServices(std::move(folder)), draws(seed) {}

void SoakServices::Reseed() { ++tickRuns; }

double SoakServices::Rnd() {
    drewSides = true;
    return std::uniform_real_distribution<double>(0.0, 1.0)(draws);
}

void SoakServices::Yield() {
    ++yields;
    ++iYieldDepth;
    if (onYield) onYield();
    GameServices::Yield();
    --iYieldDepth;
}

SoakWindow::SoakWindow(unsigned seed, QString folder)
    : SoakServices(seed, std::move(folder)), visual(QSize(1024, 768), *this, Twips{}) {}

void SoakWindow::SetTimer1Interval(std::int32_t) { visual::SetTimer1Interval(kFloorMs); }

void SoakWindow::PaintTemp(std::int16_t iY, std::int16_t iX, std::int16_t iUp, std::int16_t iDown,
                           std::int16_t iLeft, std::int16_t iRight) {
    // Sides are drawn only for a new box, and it is painted before any
    // command can act on it; a turn paints without a draw.
    if (drewSides) ++boxes;
    drewSides = false;
    visual::PaintTemp(iY, iX, iUp, iDown, iLeft, iRight);
}
