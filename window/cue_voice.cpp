/*
 * Swaps cue samples in and copies them out in blocks.
 */
#include "cue_voice.h"

#include <algorithm>

CueVoice::Samples CueVoice::Start(Samples next, bool repeat) {
    std::swap(samples, next);
    position = 0;
    loop = repeat;
    return next;
}

void CueVoice::Fill(std::int16_t* out, std::size_t count) {
    const std::size_t size = samples ? samples->size() : 0;
    while (count > 0 && position < size) {
        const std::size_t n = std::min(count, size - position);
        std::copy_n(samples->data() + position, n, out);
        out += n;
        count -= n;
        position += n;
        // Wrapping at once keeps a looping cue playing: 10 samples asked of a 4-sample loop are
        // copied as 4, 4 and 2.
        if (loop && position == size) position = 0;
    }
    std::fill_n(out, count, std::int16_t(0));
}
