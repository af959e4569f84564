/*
 * Turns a WAV file into mono 48000 Hz floats and measures how well that sound fits a recording at
 * the same rate. Reference supplies the samples; FindOnset slides their audible part over a
 * stretch of the recording, first on averaged quarter-rate copies, then sample by sample through
 * Likeness. HeardWhole takes a place in the recording from its caller and compares loudness there
 * bin by bin. No state is kept between calls, and positions and lengths are counted in samples.
 */
#include "heard_cues.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace {

// Goes from the last byte to the first, so the byte at the lowest address ends up lowest: 80 BB 00
// 00 (hex) gives 0xBB80, or 48000. Nothing checks the range here; the caller must know that at +
// bytes lies within b.
std::uint32_t Little(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + std::size_t(i)];
    return v;
}

// The index of the reference's first sample above a hundredth of its peak.
std::size_t FirstAudible(const std::vector<float>& reference) {
    float peak = 0;
    for (float s : reference) peak = std::max(peak, std::fabs(s));
    for (std::size_t i = 0; i < reference.size(); ++i) {
        // Strictly above, so an all-zero reference (peak 0) finds nothing and falls through to 0,
        // as an empty one does.
        if (std::fabs(reference[i]) > peak / 100) return i;
    }
    return 0;
}

// Averages whole blocks of by samples and drops an incomplete last one: from 0 to 10 by 4 gives
// two values, and samples 8 and 9 are left out. to must not exceed in.size().
std::vector<float> Decimated(const std::vector<float>& in, std::size_t from, std::size_t to, int by) {
    std::vector<float> out;
    for (std::size_t i = from; i + std::size_t(by) <= to; i += std::size_t(by)) {
        float sum = 0;
        for (int j = 0; j < by; ++j) sum += in[i + std::size_t(j)];
        out.push_back(sum / float(by));
    }
    return out;
}

double Correlation(const float* a, const float* b, std::size_t n) {
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ab += double(a[i]) * b[i];
        aa += double(a[i]) * a[i];
        bb += double(b[i]) * b[i];
    }
    // Silence on either side would make the division below 0 / 0, so it counts as no likeness.
    if (aa < 1e-9 || bb < 1e-9) return 0;
    return ab / std::sqrt(aa * bb);
}

}  // namespace

std::vector<float> Reference(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened leaves b empty and ends here too. The first chunk starts
    // after these 12 bytes.
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF") return {};
    int channels = 0, rate = 0, bits = 0;
    std::size_t at = 12;
    std::vector<double> mono;
    while (at + 8 <= b.size()) {
        const std::string id(b.begin() + long(at), b.begin() + long(at) + 4);
        const std::size_t size = Little(b, at + 4, 4);
        const std::size_t body = at + 8;
        // The format must come before the data: a data chunk met while channels and bits are still
        // 0 is passed over.
        if (id == "fmt " && body + 16 <= b.size()) {
            channels = int(Little(b, body + 2, 2));
            rate = int(Little(b, body + 4, 4));
            bits = int(Little(b, body + 14, 2));
        } else if (id == "data" && channels > 0 && (bits == 8 || bits == 16)) {
            const std::size_t frameBytes = std::size_t(channels * bits / 8);
            // The size in the header may reach past the end of a truncated file, so the samples
            // stop at whichever comes first.
            const std::size_t end = std::min(b.size(), body + size);
            for (std::size_t f = body; f + frameBytes <= end; f += frameBytes) {
                double sum = 0;
                for (int c = 0; c < channels; ++c) {
                    const std::size_t s = f + std::size_t(c * bits / 8);
                    // 8-bit samples are unsigned around 128, 16-bit ones signed: a byte of 192
                    // gives 0.5, and a 16-bit -16384 gives -0.5.
                    sum += bits == 8 ? (int(b[s]) - 128) / 128.0 : std::int16_t(Little(b, s, 2)) / 32768.0;
                }
                mono.push_back(sum / channels);
            }
        }
        // Chunks are padded to an even length: one of 5 bytes is followed by a pad byte, so the
        // next header is 6 bytes after body.
        at = body + size + (size & 1);
    }
    if (mono.empty() || rate <= 0) return {};
    const std::size_t frames = std::size_t(double(mono.size()) * 48000 / rate + 0.5);
    std::vector<float> out(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        // x is the place of output sample i in the source. At a rate of 24000, i = 3 gives x =
        // 1.5, so k = 1, f = 0.5 and the result lies midway between mono[1] and mono[2].
        const double x = double(i) * rate / 48000;
        const std::size_t k = std::size_t(x);
        const double f = x - double(k);
        // Near the end k + 1 can pass the last source sample, which is then repeated.
        const double a = mono[std::min(k, mono.size() - 1)], c = mono[std::min(k + 1, mono.size() - 1)];
        out[i] = float(a + (c - a) * f);
    }
    return out;
}

double Likeness(const std::vector<float>& recording, const std::vector<float>& reference, long at,
                std::size_t offset, std::size_t length) {
    if (at < 0 || offset >= reference.size()) return 0;
    // Cuts the length to what both sides still hold. The inner min keeps the unsigned subtraction
    // from wrapping when at lies past the end of the recording; it then gives 0.
    length = std::min({length, reference.size() - offset, recording.size() - std::min(recording.size(), std::size_t(at))});
    if (length == 0) return 0;
    return Correlation(recording.data() + at, reference.data() + offset, length);
}

Onset FindOnset(const std::vector<float>& recording, const std::vector<float>& reference, double from, double to,
                std::size_t length) {
    constexpr int kBy = 4;
    const std::size_t lead = FirstAudible(reference);
    length = std::min(length, reference.size() - lead);
    // from and to speak of the reference's first sample, but the search places its audible part,
    // which comes lead samples later. With lead 100 and from 1000 the search starts at 1100, and a
    // hit there is reported as 1000.
    const long first = std::max(0L, long(from) + long(lead));
    // The last place where length samples still fit in the recording. It is signed because a
    // recording shorter than that makes it negative, which the next check turns away.
    const long last = std::min(long(recording.size()) - long(length), long(to) + long(lead));
    Onset best;
    if (length < std::size_t(4 * kBy) || last <= first) return best;

    // A coarse search on a quarter of the samples, then the exact place near its best.
    const std::vector<float> coarseReference = Decimated(reference, lead, lead + length, kBy);
    const std::vector<float> coarse = Decimated(recording, std::size_t(first),
                                                std::min(recording.size(), std::size_t(last) + length), kBy);
    long bestCoarse = -1;
    // Below the lowest possible correlation, -1, so the first place tried is taken whatever its
    // score; among equal scores the earliest stays.
    double bestScore = -2;
    for (std::size_t k = 0; k + coarseReference.size() <= coarse.size(); ++k) {
        const double score = Correlation(coarse.data() + k, coarseReference.data(), coarseReference.size());
        if (score > bestScore) {
            bestScore = score;
            bestCoarse = long(k);
        }
    }
    if (bestCoarse < 0) return best;
    const long centre = first + bestCoarse * kBy;
    // The coarse search is only exact to a block of four samples, so two blocks either side are
    // tried one by one. With first 1100 and bestCoarse 250 the centre is 2100 and the places run
    // from 2092 to 2108.
    for (long at = std::max(first, centre - 2 * kBy); at <= std::min(last, centre + 2 * kBy); ++at) {
        const double score = Likeness(recording, reference, at, lead, length);
        // best starts at likeness 0, so when no place scores above that the sample stays -1.
        if (score > best.likeness) best = Onset{double(at - long(lead)), score};
    }
    return best;
}

double Loudness(const std::vector<float>& recording, double from, double to) {
    // Fractions are cut off and the range is clipped to the recording; what lies wholly outside
    // has loudness 0.
    const std::size_t a = std::size_t(std::max(0.0, from)), b = std::min(recording.size(), std::size_t(std::max(0.0, to)));
    if (b <= a) return 0;
    double sum = 0;
    for (std::size_t i = a; i < b; ++i) sum += double(recording[i]) * recording[i];
    return std::sqrt(sum / double(b - a));
}

bool HeardWhole(const std::vector<float>& recording, const std::vector<float>& reference, long at,
                std::size_t offset, std::size_t length) {
    // 20 ms at 48000 Hz.
    constexpr std::size_t kBin = 960;
    if (offset >= reference.size()) return false;
    // Must come before offset + length is formed: the default length is the largest size_t, and
    // the sum would wrap.
    length = std::min(length, reference.size() - offset);
    double peak = 0;
    for (std::size_t b = offset; b + kBin <= offset + length; b += kBin) {
        peak = std::max(peak, Loudness(reference, double(b), double(b + kBin)));
    }
    // A busy machine starves the stream now and then for a few milliseconds,
    // which can put one bin out here and there; a cut or a wrong sound puts
    // out bins in a row.
    int checked = 0, missed = 0;
    bool missedLast = false;
    for (std::size_t b = offset; b + kBin <= offset + length; b += kBin) {
        const double want = Loudness(reference, double(b), double(b + kBin));
        // Bins more than 20 dB under the loudest are not judged. They leave missedLast as it was,
        // so two misses with only quiet bins between them still count as in a row.
        if (want < peak / 10) continue;
        const double start = double(at) + double(b - offset);
        const double got = Loudness(recording, start, start + kBin);
        ++checked;
        // Off means beyond a factor of two either way: for a wanted 0.2, anything from 0.1 to 0.4
        // passes.
        const bool miss = got < want / 2 || got > want * 2;
        if (miss && missedLast) return false;
        if (miss) ++missed;
        missedLast = miss;
    }
    // One miss needs at least 20 checked bins; with 19 it fails. peak is 0 for a silent reference
    // or a length under one bin, and nothing heard is not heard whole.
    return peak > 0 && missed * 20 <= checked;
}
