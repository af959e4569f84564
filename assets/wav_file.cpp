/*
 * Writes a 44-byte header and then the samples, with Put sending each number's low byte first. The
 * sizes come from the sample count, so one pass is enough and nothing is patched afterwards.
 */
#include "wav_file.h"

#include <fstream>

namespace {

// WAVE is little-endian whatever the machine; write it byte by byte.
void Put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteWav(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate) {
    constexpr std::uint32_t kChannels = 1;
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    const auto rate = static_cast<std::uint32_t>(sampleRate);

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write("RIFF", 4);
    // Counts the bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for the data
    // chunk's head. 100 samples give 236.
    Put(out, 36 + dataBytes, 4);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    Put(out, 16, 4);  // the plain PCM format block
    Put(out, 1, 2);   // PCM
    Put(out, kChannels, 2);
    Put(out, rate, 4);
    Put(out, rate * kChannels * kBytesPerSample, 4);
    Put(out, kChannels * kBytesPerSample, 2);
    Put(out, 8 * kBytesPerSample, 2);
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (std::int16_t sample : samples) Put(out, static_cast<std::uint16_t>(sample), 2);
    // Closing flushes the buffer, so a late write error still shows in the result.
    out.close();
    return static_cast<bool>(out);
}
