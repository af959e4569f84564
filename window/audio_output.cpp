#include "audio_output.h"

#include <dlfcn.h>

#include "cue_format.h"

namespace {
// About 10 ms a buffer: short enough for a cue to start at once, long enough
// not to run dry on a busy machine.
constexpr Uint16 kBufferFrames = 512;

// ALSA's library, which SDL loads when no sound server answers, prints a
// dozen lines to stderr when there is no sound card; the player says it
// once, in its own line. Opened here to reach the very copy SDL loads.
void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        set(&IgnoreAlsa);
    }
    // Kept loaded: the handler must outlive every use of the library.
}
}  // namespace

AudioOutput::AudioOutput() {
    // The game's own event loop handles signals; SDL is here for sound alone.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Pexara");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "cues");
    QuietAlsa();
}

AudioOutput::~AudioOutput() { Close(); }

// SDL's audio drivers keep threads of their own (ALSA's looks for new
// devices every so often), so the whole subsystem comes and goes with the stream.
void AudioOutput::Close() {
    if (device) SDL_CloseAudioDevice(device);
    device = 0;
    if (initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    initialised = false;
}

bool AudioOutput::Ready(std::string& why) {
    if (device || silent) return true;
    initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!initialised) {
        silent = true;
        why = SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = kStreamRate;
    want.format = AUDIO_S16SYS;
    want.channels = kStreamChannels;
    want.samples = kBufferFrames;
    want.callback = &AudioOutput::Feed;
    want.userdata = this;
    // No changes allowed: SDL converts to whatever the device takes.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!device) {
        silent = true;
        why = SDL_GetError();
        Close();
        return false;
    }
    SDL_PauseAudioDevice(device, 0);
    return true;
}

bool AudioOutput::Start(CueVoice::Samples samples, bool loop, std::string& why) {
    if (device) SDL_LockAudioDevice(device);
    CueVoice::Samples replaced = voice.Start(std::move(samples), loop);
    if (device) SDL_UnlockAudioDevice(device);
    return Ready(why);
}

bool AudioOutput::Playing() {
    if (!device) return voice.Playing();
    SDL_LockAudioDevice(device);
    const bool playing = voice.Playing();
    SDL_UnlockAudioDevice(device);
    return playing;
}

bool AudioOutput::CloseIfIdle() {
    if (device && !Playing()) Close();
    return device == 0;
}

void AudioOutput::Feed(void* self, Uint8* stream, int length) {
    static_cast<AudioOutput*>(self)->voice.Fill(reinterpret_cast<std::int16_t*>(stream),
                                                std::size_t(length) / sizeof(std::int16_t));
}
