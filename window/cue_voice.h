#pragma once
// The single voice of the cue player, with no mixer: the current cue's
// samples, where it has got to and whether it repeats. Not thread-safe; the
// audio output holds its lock around every call.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CueVoice {
public:
    // Replaces whatever plays with samples (interleaved, in the stream's
    // format) from their start; loop repeats them until the next Start.
    // The samples are shared, never changed. Returns the samples replaced,
    // for the caller to let go of outside the lock.
    using Samples = std::shared_ptr<const std::vector<std::int16_t>>;
    Samples Start(Samples samples, bool loop);
    // Writes the next count samples into out, silence once the cue is over.
    void Fill(std::int16_t* out, std::size_t count);
    // Whether anything is left to be heard.
    bool Playing() const { return samples && position < samples->size(); }

private:
    Samples samples;
    std::size_t position = 0;
    bool loop = false;
};
