#pragma once
// The five sound cues of the game, made by our synthesiser: short, quiet and
// each unlike the others.

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kCueSampleRate = 22050;

struct SoundCue {
    std::string file;                  // the name the program plays it by, e.g. "box.wav"
    std::vector<std::int16_t> samples; // mono, at kCueSampleRate
};

// box.wav a box comes to rest; down.wav a step down, and a menu item lighting up;
// line.wav a beam strikes; off.wav the help panel closes; leavme.wav the help
// tune, four seconds that begin and end on silence so the loop has no seam.
std::vector<SoundCue> SoundCues();
