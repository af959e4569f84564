// A libFuzzer target for the high-score read: any bytes either give a 16-bit
// value that writes back to a line that reads the same, or no value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "high_score_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto value = HighScoreFile::Parse(text)) {
        if (HighScoreFile::Parse(HighScoreFile::Line(*value)) != value) std::abort();
    }
    return 0;
}
