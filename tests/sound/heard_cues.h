#pragma once
// Finding a WAV file's sound in a recording: where it begins and how alike
// the two are, by normalised cross-correlation.

#include <cstddef>
#include <string>
#include <vector>

// The file's samples as mono in [-1, 1] at 48000 Hz, read here independently
// of the player (8- or 16-bit PCM, channels averaged, linear resampling);
// empty when it is no such file.
std::vector<float> Reference(const std::string& path);

struct Onset {
    double sample = -1;  // where the reference's first sample lies in the recording
    double likeness = 0; // normalised correlation there, 1 for the same sound
};

// The best fit of the first `length` samples of the reference's sound (from
// its first audible sample) with its start within [from, to) of the recording.
Onset FindOnset(const std::vector<float>& recording, const std::vector<float>& reference, double from, double to,
                std::size_t length);
// Normalised correlation of reference[offset, offset + length) with the
// recording from sample at on; 0 where either is silent.
double Likeness(const std::vector<float>& recording, const std::vector<float>& reference, long at,
                std::size_t offset, std::size_t length);
// How alike the start of a recording must be to a cue to count as that cue
// heard: another of the game's cues scores under 0.6 there, and a stream
// starved for a few milliseconds as the cue begins still well over 0.7.
constexpr double kHeardAsItself = 0.7;

// Whether the recording from at on is as loud as the reference, 20 ms by
// 20 ms, wherever the reference is audible: the whole sound was heard, and
// not cut (a lost millisecond here and there on a busy machine passes: at
// most one bin in twenty, never two in a row, may be off).
bool HeardWhole(const std::vector<float>& recording, const std::vector<float>& reference, long at,
                std::size_t offset = 0, std::size_t length = ~std::size_t(0));
// Root mean square of the recording in [from, to).
double Loudness(const std::vector<float>& recording, double from, double to);
