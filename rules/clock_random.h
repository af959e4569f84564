#pragma once
// The game's random numbers: uniform draws in [0, 1), reseeded from the
// steady clock at every tick. The seed never repeats, even when two ticks
// come within one clock step (nested runs, a 4 ms tick), so they never draw
// the same box.

#include <cstdint>
#include <random>

class ClockRandom {
public:
    // Reseeds from the steady clock's reading in nanoseconds.
    void Reseed();
    // Reseeds as Reseed does when the clock reads nanoseconds: a reading not
    // past the last seed gives the seed after it. Replays a run of reseeds.
    void ReseedAt(std::uint64_t nanoseconds);
    double Rnd();
    std::uint64_t LastSeed() const { return iLastSeed; }

private:
    std::uint64_t iLastSeed = 0;
    std::mt19937_64 engine;
};
