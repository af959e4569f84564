// A libFuzzer target for the high-score read: any bytes either give a 16-bit
// value that writes back to a line that reads the same, or no value; and
// read in pieces cut anywhere, they give what the whole text gives.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "high_score_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto whole = HighScoreFile::Parse(text);
    if (whole && HighScoreFile::Parse(HighScoreFile::Line(*whole)) != whole) std::abort();
    // The first byte chooses the size of the pieces.
    const std::size_t piece = size == 0 ? 1 : data[0] % 7 + 1;
    HighScoreFile::NumberReader reader;
    for (std::size_t at = 0; at < size; at += piece) {
        if (!reader.Feed(text.data() + at, std::min(piece, size - at))) break;
    }
    if (reader.Finish() != whole) std::abort();
    return 0;
}
