#pragma once
// Reads a WAV file a cue plays: any PCM form SDL reads (8- or 16-bit, mono
// or stereo, any rate), converted to the stream's format.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Interleaved samples in the stream's format, or nothing when the file is
// missing, no WAV, or holds no sound.
std::optional<std::vector<std::int16_t>> ReadCue(const std::string& path);
