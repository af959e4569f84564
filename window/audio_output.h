#pragma once
// The one output stream the cues go to, through SDL's audio device (which
// reaches PipeWire, PulseAudio or ALSA, whichever the desktop runs). The
// stream (and SDL's audio with it) is opened when a cue starts and closed
// again once it has been idle for a while, so that nothing runs while
// nothing plays.

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cue_voice.h"

class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Replaces what plays with samples at once, opening the stream when it is
    // closed. False, with why, when the stream could not be opened just now;
    // after that the output stays silent and never tries again.
    bool Start(CueVoice::Samples samples, bool loop, std::string& why);
    // Closes the stream when nothing is left to be heard; true when closed.
    bool CloseIfIdle();
    bool Open() const { return device != 0; }
    // Whether the voice still has samples to be heard.
    bool Playing();

private:
    static void Feed(void* self, Uint8* stream, int length);
    bool Ready(std::string& why);
    void Close();

    bool initialised = false;
    bool silent = false;
    SDL_AudioDeviceID device = 0;
    CueVoice voice;  // read by SDL's audio thread under the device's lock
};
