#pragma once
// The game's random numbers: uniform draws in [0, 1), reseeded from the
// steady clock at every tick. The seed never repeats, even when two ticks
// come within one clock step (nested runs, a 4 ms tick), so they never draw
// the same box.

#include <cstdint>
#include <random>

class ClockRandom {
public:
    void Reseed();
    double Rnd();
    std::uint64_t LastSeed() const { return iLastSeed; }

private:
    std::uint64_t iLastSeed = 0;
    std::mt19937_64 engine;
};
