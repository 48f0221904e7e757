// The start-up chime, written as AIFF: 16-bit big-endian PCM, mono.
#include "Sound.h"

#include <algorithm>
#include <cmath>

namespace pictures {

namespace {

constexpr int kSampleRate = 22050;

void putBE(QByteArray& out, uint64_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// AIFF states its sample rate as an 80-bit IEEE extended number: sign and 15-bit exponent, then a
// 64-bit mantissa with an explicit integer bit.
void putExtended(QByteArray& out, uint32_t value) {
    int exponent = 31;
    while (exponent > 0 && !(value & (1u << exponent)))
        --exponent;
    putBE(out, uint64_t(16383 + exponent), 2);
    putBE(out, uint64_t(value) << (63 - exponent), 8);
}

} // namespace

// Each note a sine with two quieter inharmonic partials, a short attack and a long decay; the
// tail fades to silence so playback ends without a click.
std::vector<int16_t> chime() {
    const int frames = kSampleRate * 3 / 2;
    std::vector<double> mixBuffer(size_t(frames), 0.0);
    const struct {
        double start, frequency, gain;
    } notes[] = {{0.0, 783.99, 0.9}, {0.14, 1046.5, 0.75}, {0.28, 1318.5, 0.65}};
    for (const auto& note : notes) {
        for (int i = int(note.start * kSampleRate); i < frames; ++i) {
            const double t = double(i) / kSampleRate - note.start;
            const double attack = std::min(1.0, t / 0.006);
            const double body = std::sin(2 * M_PI * note.frequency * t) * std::exp(-t / 0.42);
            const double partials =
                0.22 * std::sin(2 * M_PI * note.frequency * 2.76 * t) * std::exp(-t / 0.16) +
                0.07 * std::sin(2 * M_PI * note.frequency * 5.4 * t) * std::exp(-t / 0.08);
            mixBuffer[size_t(i)] += note.gain * attack * (body + partials);
        }
    }
    double peak = 1e-9;
    for (double v : mixBuffer)
        peak = std::max(peak, std::abs(v));
    std::vector<int16_t> samples;
    samples.reserve(size_t(frames));
    for (int i = 0; i < frames; ++i) {
        const double fade = std::min(1.0, double(frames - 1 - i) / (0.2 * kSampleRate));
        samples.push_back(int16_t(std::lround(mixBuffer[size_t(i)] / peak * 0.5 * 32767 * fade)));
    }
    return samples;
}

QByteArray aiff(const std::vector<int16_t>& samples) {
    QByteArray comm, ssnd, out;
    putBE(comm, 1, 2);              // channels
    putBE(comm, samples.size(), 4); // sample frames
    putBE(comm, 16, 2);             // bits per sample
    putExtended(comm, kSampleRate);
    putBE(ssnd, 0, 4); // offset
    putBE(ssnd, 0, 4); // block size
    for (int16_t s : samples)
        putBE(ssnd, uint16_t(s), 2);
    out.append("FORM");
    putBE(out, 4 + 8 + comm.size() + 8 + ssnd.size(), 4);
    out.append("AIFF");
    out.append("COMM");
    putBE(out, comm.size(), 4);
    out.append(comm);
    out.append("SSND");
    putBE(out, ssnd.size(), 4);
    out.append(ssnd);
    return out;
}

} // namespace pictures
