#include "clock_random.h"

#include <chrono>

void ClockRandom::Reseed() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    ReseedAt(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

void ClockRandom::ReseedAt(std::uint64_t nanoseconds) {
    std::uint64_t seed = nanoseconds;
    if (seed <= iLastSeed) seed = iLastSeed + 1;
    iLastSeed = seed;
    engine.seed(seed);
}

double ClockRandom::Rnd() {
    // The top 53 bits make a double in [0, 1) with every value equally likely.
    return static_cast<double>(engine() >> 11) * 0x1.0p-53;
}
