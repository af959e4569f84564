// The display check: twips per pixel from the screen's metric, and the
// refusal of anything but 15 across and down, before any window or file.
#include <gtest/gtest.h>

#include <cstdio>

#include <QApplication>
#include <QMessageBox>

#include "display_check.h"
#include "entry.h"
#include "forms.h"
#include "globals.h"

namespace {

TEST(TwipsPerPixel, FromLogicalDpiAndScaling) {
    const struct {
        double dpi, ratio;
        std::int16_t twips;
    } cases[] = {
        {96, 1, 15},    // the only display the game accepts
        {120, 1, 12},   // large fonts
        {96, 1.25, 12}, // the same through scaling
        {144, 1, 10},
        {72, 1, 20},
        {72, 1.3333, 15},  // a scaled low-dpi screen still comes out at 15
        {100, 1, 14},      // 14.4 rounds down
        {92, 1, 16},       // 15.65 rounds up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpi << " dpi x " << c.ratio);
        EXPECT_EQ(Startup::TwipsPerPixel(c.dpi, c.ratio), c.twips);
    }
}

struct RefusedDisplay {
    const char* name;
    double dpiX, dpiY;
};

void PrintTo(const RefusedDisplay& d, std::ostream* out) { *out << d.name; }

struct DisplayCheck : ::testing::TestWithParam<RefusedDisplay> {};

// The box runner stands in for the modal loop: it reports what the box shows
// and what else exists at that moment, on stderr for the parent to match.
void ReportBox(QMessageBox& box) {
    int otherWindows = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) otherWindows += w != &box;
    const bool okAlone = box.buttons().size() == 1 && box.button(QMessageBox::Ok) != nullptr;
    std::fprintf(stderr, "box [%s] [%s] ok alone %d, icon %d, twips %d x %d, other windows %d, path [%s], backdrop %d\n",
                 box.windowTitle().toUtf8().constData(), box.text().toUtf8().constData(), okAlone,
                 static_cast<int>(box.icon()), Startup::iTwipsX, Startup::iTwipsY, otherWindows,
                 Startup::sPath.c_str(), Startup::oBlack != nullptr);
}

Startup::PlayForm NeverLoaded(QSize) {
    std::fprintf(stderr, "the play window was loaded\n");
    std::abort();
}

TEST_P(DisplayCheck, RefusesWithTheMessageAndEndsBeforeAnyWindowOrFile) {
    const RefusedDisplay& d = GetParam();
    const Startup::ScreenMetric metric{d.dpiX, d.dpiY, 1};
    const std::string twips =
        std::to_string(Startup::TwipsPerPixel(d.dpiX, 1)) + " x " + std::to_string(Startup::TwipsPerPixel(d.dpiY, 1));
    EXPECT_EXIT(Startup::Main(metric, ReportBox, NeverLoaded), ::testing::ExitedWithCode(0),
                "box \\[Pexara\\] \\[Please change font size to small in CONTROL PANEL - DISPLAY !\\] "
                "ok alone 1, icon 0, twips " + twips + ", other windows 0, path \\[\\], backdrop 0\n$");
}

INSTANTIATE_TEST_SUITE_P(Displays, DisplayCheck,
                         ::testing::Values(RefusedDisplay{"FifteenAcrossTwelveDown", 96, 120},
                                           RefusedDisplay{"TwelveAcrossFifteenDown", 120, 96},
                                           RefusedDisplay{"TwelveBothWays", 120, 120}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
