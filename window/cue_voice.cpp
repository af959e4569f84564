#include "cue_voice.h"

#include <algorithm>

std::vector<std::int16_t> CueVoice::Start(std::vector<std::int16_t> next, bool repeat) {
    std::swap(samples, next);
    position = 0;
    loop = repeat;
    return next;
}

void CueVoice::Fill(std::int16_t* out, std::size_t count) {
    while (count > 0 && position < samples.size()) {
        const std::size_t n = std::min(count, samples.size() - position);
        std::copy_n(samples.data() + position, n, out);
        out += n;
        count -= n;
        position += n;
        if (loop && position == samples.size()) position = 0;
    }
    std::fill_n(out, count, std::int16_t(0));
}
