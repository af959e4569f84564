// The draw through the real generator, reseeded at every tick: from a
// replayed clock for its statistics, and from the real clock.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <random>
#include <string>

#include "box_patterns.h"
#include "clock_random.h"
#include "logic.h"
#include "recording_window.h"

namespace {

// The recorder, but with the game's own random numbers: each tick reseeds
// from the steady clock, or from the next reading of a clock a test replays.
struct ClockRandomWindow : RecordingWindow {
    ClockRandom random;
    std::function<std::uint64_t()> clock;  // empty: the steady clock
    void Reseed() override {
        if (clock) {
            random.ReseedAt(clock());
        } else {
            random.Reseed();
        }
    }
    double Rnd() override { return random.Rnd(); }
    void PaintTemp(std::int16_t, std::int16_t, std::int16_t iUp, std::int16_t iDown, std::int16_t iLeft,
                   std::int16_t iRight) override {
        up = iUp, down = iDown, left = iLeft, right = iRight;
    }
    std::int16_t up = 0, down = 0, left = 0, right = 0;
};

constexpr int kBoxes = 55000;

// Deals kBoxes boxes, a tick each, and counts them by pattern.
std::array<int, 12> DealBoxes(ClockRandomWindow& window) {
    logic game(window, window);
    game.StartPressed();
    std::array<int, 12> counts{};
    for (int i = 0; i < kBoxes; ++i) {
        game.iState = 1;  // a new box is due
        game.Timer();
        const int n = PatternNumber(window.up, window.down, window.left, window.right);
        EXPECT_NE(n, 0) << "a box with fewer than two pipes: " << window.up << window.down << window.left
                        << window.right;
        if (n == 0) break;
        ++counts[std::size_t(n)];
    }
    return counts;
}

TEST(Draw, ElevenPatternsEquallyLikelyWithRapidReseeds) {
    const char* replay = std::getenv("PEXARA_SEED");
    const std::uint64_t seed = replay ? std::stoull(replay) : 1;
    std::cout << "seed " << seed << " (set PEXARA_SEED to try another)" << std::endl;
    // The clock as ticks far less than a microsecond apart read it: steps of
    // 0 to 2000 ns, so that some readings repeat and take the next seed.
    std::mt19937_64 steps(seed);
    std::uint64_t now = seed;
    ClockRandomWindow window;
    window.clock = [&] { return now += steps() % 2001; };

    const std::array<int, 12> counts = DealBoxes(window);
    const double expected = kBoxes / 11.0;
    double chiSquare = 0;
    for (int n = 1; n <= 11; ++n) chiSquare += (counts[n] - expected) * (counts[n] - expected) / expected;
    // 10 degrees of freedom: 29.59 is exceeded by chance once in a thousand seeds.
    EXPECT_LT(chiSquare, 29.59);
}

TEST(Draw, RapidReseedsFromTheRealClockDealEveryPatternFairly) {
    ClockRandomWindow window;  // ticks far less than a millisecond apart
    const std::array<int, 12> counts = DealBoxes(window);
    // Half its share is far out of chance's reach (36 standard deviations),
    // but not of seeds that repeat or follow one another too closely.
    for (int n = 1; n <= 11; ++n) EXPECT_GT(counts[std::size_t(n)], kBoxes / 22) << "pattern " << n;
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
