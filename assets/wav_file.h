#pragma once
// Writes 16-bit mono PCM samples as a RIFF WAVE file.

#include <cstdint>
#include <string>
#include <vector>

// Returns false when the file cannot be written; the bytes depend on nothing but the samples.
bool WriteWav(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate);
