#pragma once
// The one format every cue is played in: the output stream's.

inline constexpr int kStreamRate = 48000;   // frames per second
inline constexpr int kStreamChannels = 2;   // interleaved left, right; signed 16-bit samples
