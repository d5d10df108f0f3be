// Tone and noise generation.
#include "assets/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace th {

namespace {

// Builds a sound by adding enveloped tones and filtered noise into one buffer of doubles, then
// converts that buffer to 16-bit samples. The constructor fixes the buffer's length, and a tone or
// noise that runs past its end is cut off there. Each call adds to what is already in the buffer,
// so sounds can overlap. Amplitudes only matter relative to each other, because finish rescales
// everything by the loudest value.
constexpr double rate = SoundClip::sampleRate;
constexpr double twoPi = 2.0 * std::numbers::pi;
constexpr double edgeFade = 0.006;  // seconds faded at both ends of every note and the clip

double waveAt(Wave wave, double phase) {
    const double s = std::sin(phase);
    switch (wave) {
        case Wave::Sine:
            return s;
        case Wave::Triangle:
            return 2.0 / std::numbers::pi * std::asin(s);
        case Wave::Buzz:
            return std::tanh(3.0 * s) * 0.8 + 0.2 * std::sin(3.0 * phase);
        case Wave::Bell:
            return 0.7 * s + 0.2 * std::sin(2.76 * phase) + 0.1 * std::sin(5.4 * phase);
    }
    return s;
}

std::size_t toIndex(double seconds) {
    return static_cast<std::size_t>(std::max(0.0, seconds) * rate);
}

}  // namespace

Synth::Synth(double seconds) : mix_(toIndex(seconds), 0.0) {}

// Multiplies a linear attack, an exponential decay and a short closing fade. At t = attack the
// first two are both 1; one decay time later the level is about 0.37. The 1e-4 floors keep a zero
// attack or decay from dividing by zero.
double Synth::envelopeAt(double t, double duration, Envelope envelope) {
    const double rise = std::min(1.0, t / std::max(1e-4, envelope.attack));
    const double fall =
        std::exp(-std::max(0.0, t - envelope.attack) / std::max(1e-4, envelope.decay));
    const double tail = std::clamp((duration - t) / edgeFade, 0.0, 1.0);
    return rise * fall * tail;
}

void Synth::tone(double start, double duration, double fromHz, double toHz, double amplitude,
                 Wave wave, Envelope envelope) {
    const std::size_t first = toIndex(start);
    // The inner min stops the unsigned subtraction from wrapping when the start lies past the end
    // of the mix; n is then 0.
    const std::size_t n = std::min(toIndex(duration), mix_.size() - std::min(mix_.size(), first));
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double hz = fromHz + (toHz - fromHz) * (t / duration);
        // Summing the phase step by step keeps the wave continuous while the pitch glides. It is
        // not wrapped at a full turn, since Bell's partials at 2.76 and 5.4 times the phase would
        // jump there.
        phase += twoPi * hz / rate;
        mix_[first + i] += amplitude * envelopeAt(t, duration, envelope) * waveAt(wave, phase);
    }
}

void Synth::noise(double start, double duration, double fromHz, double toHz, double amplitude,
                  Envelope envelope, std::uint32_t seed) {
    const std::size_t first = toIndex(start);
    const std::size_t n = std::min(toIndex(duration), mix_.size() - std::min(mix_.size(), first));
    // The same seed repeats the same noise. The added 1 gives seed 0 a working state, as the
    // shifts below turn zero into zero.
    std::uint32_t state = seed * 2654435761U + 1U;
    double low = 0.0;
    double rumble = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const double white = static_cast<double>(state) / 2147483648.0 - 1.0;
        const double t = static_cast<double>(i) / rate;
        const double cutoff = fromHz + (toHz - fromHz) * (t / duration);
        const double k = 1.0 - std::exp(-twoPi * cutoff / rate);
        low += k * (white - low);
        // A much slower follower tracks the lowest part of the filtered noise, which is subtracted
        // from the output below.
        rumble += 0.01 * (low - rumble);
        mix_[first + i] += amplitude * envelopeAt(t, duration, envelope) * (low - rumble);
    }
}

SoundClip Synth::finish(std::string name, double peak) const {
    // The tiny starting value keeps a silent or empty mix from dividing by zero.
    double loudest = 1e-9;
    for (double v : mix_) {
        loudest = std::max(loudest, std::fabs(v));
    }
    SoundClip clip;
    clip.name = std::move(name);
    clip.samples.resize(mix_.size());
    const double scale = peak * 32767.0 / loudest;
    const double fade = edgeFade * rate;
    for (std::size_t i = 0; i < mix_.size(); ++i) {
        const double fromEnd = static_cast<double>(mix_.size() - 1 - i);
        const double edge = std::min({1.0, static_cast<double>(i) / fade, fromEnd / fade});
        clip.samples[i] = static_cast<std::int16_t>(std::lround(mix_[i] * scale * edge));
    }
    return clip;
}

}  // namespace th
