#include "cue_file.h"

#include <SDL.h>

#include <algorithm>

#include "cue_format.h"

std::optional<std::vector<std::int16_t>> ReadCue(const std::string& path) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &data, &length)) return std::nullopt;

    std::optional<std::vector<std::int16_t>> result;
    SDL_AudioStream* stream = SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                                                 kStreamChannels, kStreamRate);
    // The stream keeps back the last few hundred frames when it resamples,
    // even when flushed: silence after the sound pushes them out, and the
    // result is cut back to the sound's own length.
    const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    const std::vector<Uint8> tail(std::size_t(frameBytes) * 4096, spec.silence);
    const std::size_t frames = length / Uint32(frameBytes);
    const std::size_t wanted = std::size_t(double(frames) * kStreamRate / spec.freq + 0.5) * kStreamChannels;
    if (stream && SDL_AudioStreamPut(stream, data, int(length)) == 0 &&
        SDL_AudioStreamPut(stream, tail.data(), int(tail.size())) == 0 && SDL_AudioStreamFlush(stream) == 0) {
        // The stream hands out what it has converted piece by piece, until empty.
        std::vector<std::int16_t> samples;
        for (int available; (available = SDL_AudioStreamAvailable(stream)) > 0;) {
            const std::size_t have = samples.size();
            samples.resize(have + std::size_t(available) / sizeof(std::int16_t));
            const int got = SDL_AudioStreamGet(stream, samples.data() + have, available);
            if (got <= 0) break;
            samples.resize(have + std::size_t(got) / sizeof(std::int16_t));
        }
        samples.resize(std::min(samples.size(), wanted));
        if (!samples.empty()) result = std::move(samples);
    }
    if (stream) SDL_FreeAudioStream(stream);
    SDL_FreeWAV(data);
    return result;
}
