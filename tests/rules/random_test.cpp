// The draw through the real generator, reseeded from the clock at every tick.
#include <gtest/gtest.h>

#include <array>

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

// The eleven sets of two or more pipes, clockwise from the top.
int Pattern(int up, int right, int down, int left) {
    static const std::array<std::array<int, 4>, 11> rows = {{{3, 3, 1, 1}, {1, 3, 3, 1}, {1, 1, 3, 3},
                                                              {3, 1, 1, 3}, {1, 3, 1, 3}, {3, 1, 3, 1},
                                                              {3, 3, 3, 1}, {1, 3, 3, 3}, {3, 1, 3, 3},
                                                              {3, 3, 1, 3}, {3, 3, 3, 3}}};
    for (std::size_t n = 0; n < rows.size(); ++n)
        if (rows[n] == std::array<int, 4>{up, right, down, left}) return static_cast<int>(n) + 1;
    return 0;
}

TEST(Draw, ElevenPatternsEquallyLikelyWithRapidClockReseeds) {
    ClockRandomWindow window;
    logic game(window, window);
    game.StartPressed();
    constexpr int kBoxes = 55000;
    std::array<int, 12> counts{};
    for (int i = 0; i < kBoxes; ++i) {
        game.iState = 1;  // a new box is due; ticks come far less than a millisecond apart
        game.Timer();
        const int n = Pattern(window.up, window.right, window.down, window.left);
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
