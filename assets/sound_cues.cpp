#include "sound_cues.h"

#include "synthesiser.h"

namespace {

// A soft knock: a low thump dropping in pitch, with a breath of noise as it hits.
std::vector<std::int16_t> BoxLands() {
    Synthesiser cue(0.2, kCueSampleRate);
    cue.Add({0.0, 0.2, 190, 95, Wave::Sine, 0.32, 0.002, 0.045, 0, 0.3});
    cue.Add({0.0, 0.03, 0, 0, Wave::Noise, 0.06, 0.001, 0.008});
    return cue.Samples();
}

// A short bright tick, quiet enough to hear at every step of a fall.
std::vector<std::int16_t> StepDown() {
    Synthesiser cue(0.06, kCueSampleRate);
    cue.Add({0.0, 0.06, 1320, 1100, Wave::Triangle, 0.16, 0.002, 0.015});
    return cue.Samples();
}

// The beam: a buzzing sweep from high to low.
std::vector<std::int16_t> BeamStrikes() {
    Synthesiser cue(0.45, kCueSampleRate);
    cue.Add({0.0, 0.45, 1500, 220, Wave::Square, 0.12, 0.004, 0.22, 32});
    cue.Add({0.0, 0.45, 750, 110, Wave::Sine, 0.1, 0.004, 0.25});
    return cue.Samples();
}

// Two falling notes: the panel goes away.
std::vector<std::int16_t> PanelCloses() {
    Synthesiser cue(0.28, kCueSampleRate);
    cue.Add({0.0, 0.12, 659.26, 659.26, Wave::Sine, 0.2, 0.004, 0.06, 0, 0.25});
    cue.Add({0.12, 0.16, 440.0, 440.0, Wave::Sine, 0.2, 0.004, 0.07, 0, 0.25});
    return cue.Samples();
}

// Sixteen quarter-second notes over four bass notes (A minor, F, C, G); every
// note ends inside its own slot, so the tune starts and ends on silence.
std::vector<std::int16_t> HelpTune() {
    constexpr double kSlot = 0.25;
    const double melody[16] = {659.26, 783.99, 880.00, 783.99, 659.26, 587.33, 523.25, 587.33,
                               659.26, 523.25, 440.00, 523.25, 587.33, 659.26, 587.33, 493.88};
    const double bass[4] = {110.00, 87.31, 130.81, 98.00};
    Synthesiser cue(16 * kSlot, kCueSampleRate);
    for (int i = 0; i < 16; ++i)
        cue.Add({i * kSlot, kSlot, melody[i], melody[i], Wave::Triangle, 0.14, 0.01, 0.2, 0, 0.2});
    for (int i = 0; i < 4; ++i)
        cue.Add({i * 4 * kSlot, 4 * kSlot, bass[i], bass[i], Wave::Sine, 0.12, 0.02, 0.6, 0, 0.3});
    return cue.Samples();
}

}  // namespace

std::vector<SoundCue> SoundCues() {
    return {{"box.wav", BoxLands()},
            {"down.wav", StepDown()},
            {"line.wav", BeamStrikes()},
            {"off.wav", PanelCloses()},
            {"leavme.wav", HelpTune()}};
}
