#pragma once
// The platform services the game object uses besides the window: sound cues,
// the yield, and random numbers. The real ones run on Qt; tests script them.

#include <string>

class Services {
public:
    virtual ~Services() = default;

    // Plays a sound file of the program's directory ("box.wav") asynchronously,
    // with no fallback sound; a new cue stops the one playing; loop repeats it
    // until the next cue. A missing file plays nothing.
    virtual void PlayCue(const std::string& file, bool loop) = 0;
    // Lets every pending window event (keys, pointer, timers) run before returning.
    virtual void Yield() = 0;
    // Reseeds the random generator from a clock; two calls never give the same seed.
    virtual void Reseed() = 0;
    // A uniform draw in [0, 1).
    virtual double Rnd() = 0;
};
