#pragma once
// A small synthesiser for the game's sound cues: notes and sweeps with a
// plain envelope, mixed into a buffer of samples in [-1, 1].

#include <cstdint>
#include <vector>

enum class Wave { Sine, Triangle, Square, Noise };

struct Note {
    double start = 0;          // seconds from the cue's start
    double length = 0.1;       // seconds; the note is silent from then on
    double fromHz = 440;       // pitch at the start...
    double toHz = 440;         // ...gliding to this at the end
    Wave wave = Wave::Sine;
    double loudness = 0.2;     // peak, as a share of full scale
    double attack = 0.004;     // seconds to rise from silence
    double decay = 0;          // seconds to fall to a third; 0 holds the level
    double vibratoHz = 0;      // a wobble of the loudness, for the beam's buzz
    double overtone = 0;       // how much of the octave above sounds along
};

class Synthesiser {
public:
    // A silent cue of the given length.
    Synthesiser(double seconds, int sampleRate);

    // Mixes a note in; it fades out over its last few milliseconds, so it ends on silence.
    void Add(const Note& note);

    // The cue as 16-bit samples; anything louder than full scale is clipped.
    std::vector<std::int16_t> Samples() const;

private:
    int rate_;
    std::vector<double> mix_;
    std::uint32_t noise_ = 0x2545F491u;  // fixed seed: the same hiss on every build
};
