/*
 * Renders notes into one floating-point buffer and converts the sum to 16-bit samples at the end.
 * Adding a note works out pitch, envelope and waveform sample by sample and adds them to what is
 * already there, so notes may overlap. The noise state carries over between notes, so what was
 * added earlier affects a later hiss.
 */
#include "synthesiser.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
// The fade at a note's end: a few milliseconds, longer for long low notes.
double FadeOut(double length) { return std::min(0.02, std::max(0.006, length / 10)); }

double Shape(Wave wave, double phase, double noise) {
    const double turn = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine: return std::sin(2 * kPi * turn);
    case Wave::Triangle: return turn < 0.5 ? 4 * turn - 1 : 3 - 4 * turn;
    // A square with its corners taken off, so it buzzes without a harsh edge.
    case Wave::Square: return std::tanh(4 * std::sin(2 * kPi * turn)) / std::tanh(4.0);
    case Wave::Noise: return noise;
    }
    return 0;
}

}  // namespace

Synthesiser::Synthesiser(double seconds, int sampleRate)
    : rate_(sampleRate), mix_(static_cast<std::size_t>(std::lround(seconds * sampleRate)), 0.0) {}

void Synthesiser::Add(const Note& note) {
    const long first = std::lround(note.start * rate_);
    const long count = std::lround(note.length * rate_);
    const double fade = FadeOut(note.length);
    double phase = 0;
    // A note running past the cue's end is cut off there, before its fade completes.
    for (long i = 0; i < count && first + i < static_cast<long>(mix_.size()); ++i) {
        const double t = static_cast<double>(i) / rate_;
        const double left = note.length - t;
        const double hz = note.fromHz + (note.toHz - note.fromHz) * (t / note.length);

        double level = note.loudness;
        // With an attack of zero this test never holds, so nothing is divided by zero.
        if (t < note.attack) level *= t / note.attack;
        if (note.decay > 0) level *= std::exp(-t / note.decay);
        if (left < fade) level *= left / fade;
        if (note.vibratoHz > 0) level *= 0.75 + 0.25 * std::sin(2 * kPi * note.vibratoHz * t);

        noise_ = noise_ * 1664525u + 1013904223u;
        const double noise = static_cast<double>(noise_ >> 8) / (1u << 23) - 1.0;
        double value = Shape(note.wave, phase, noise);
        // Dividing by the combined weight keeps the value within [-1, 1].
        if (note.overtone > 0) value = (value + note.overtone * Shape(note.wave, 2 * phase, noise)) / (1 + note.overtone);

        mix_[first + i] += level * value;
        // Accumulating the phase, counted in turns, keeps the wave continuous while the pitch
        // glides.
        phase += hz / rate_;
    }
}

std::vector<std::int16_t> Synthesiser::Samples() const {
    std::vector<std::int16_t> samples;
    samples.reserve(mix_.size());
    // Overlapping notes can sum past full scale, so the clamp must precede the cast; 1.0 becomes
    // 32767 and -1.0 becomes -32767.
    for (double value : mix_)
        samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767)));
    return samples;
}
