// The draw through the real generator, reseeded from the clock at every tick.
#include <gtest/gtest.h>

#include <array>

#include "box_patterns.h"
#include "clock_random.h"
#include "logic.h"
#include "recording_window.h"

namespace {

// The recorder, but with the game's own random numbers.
struct ClockRandomWindow : RecordingWindow {
    ClockRandom random;
    void Reseed() override { random.Reseed(); }
    double Rnd() override { return random.Rnd(); }
    void PaintTemp(std::int16_t, std::int16_t, std::int16_t iUp, std::int16_t iDown, std::int16_t iLeft,
                   std::int16_t iRight) override {
        up = iUp, down = iDown, left = iLeft, right = iRight;
    }
    std::int16_t up = 0, down = 0, left = 0, right = 0;
};

TEST(Draw, ElevenPatternsEquallyLikelyWithRapidClockReseeds) {
    ClockRandomWindow window;
    logic game(window, window);
    game.StartPressed();
    constexpr int kBoxes = 55000;
    std::array<int, 12> counts{};
    for (int i = 0; i < kBoxes; ++i) {
        game.iState = 1;  // a new box is due; ticks come far less than a millisecond apart
        game.Timer();
        const int n = PatternNumber(window.up, window.down, window.left, window.right);
        ASSERT_NE(n, 0) << "a box with fewer than two pipes: " << window.up << window.right << window.down
                        << window.left;
        ++counts[n];
    }
    const double expected = kBoxes / 11.0;
    double chiSquare = 0;
    for (int n = 1; n <= 11; ++n) chiSquare += (counts[n] - expected) * (counts[n] - expected) / expected;
    // 10 degrees of freedom: 29.59 is exceeded by chance once in a thousand runs.
    EXPECT_LT(chiSquare, 29.59);
}

TEST(Draw, ReseedsNeverRepeatEvenWithinOneClockStep) {
    ClockRandom random;
    std::uint64_t previous = 0;
    for (int i = 0; i < 100000; ++i) {
        random.Reseed();
        ASSERT_GT(random.LastSeed(), previous);
        previous = random.LastSeed();
        const double r = random.Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

}  // namespace
