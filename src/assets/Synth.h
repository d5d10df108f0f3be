// A tiny synthesizer for the sound cues: enveloped tones and filtered noise mixed into a clip.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assets/SoundClip.h"

namespace th {

enum class Wave { Sine, Triangle, Buzz, Bell };

// Rises over `attack`, then dies away with time constant `decay`; always fades out at the end.
struct Envelope {
    double attack = 0.005;
    double decay = 1.0;
};

class Synth {
  public:
    explicit Synth(double seconds);

    // A tone gliding from one pitch to another over its duration.
    void tone(double start, double duration, double fromHz, double toHz, double amplitude,
              Wave wave, Envelope envelope);
    // Noise through a low-pass sweeping from one cutoff to another, minus its lowest rumble.
    void noise(double start, double duration, double fromHz, double toHz, double amplitude,
               Envelope envelope, std::uint32_t seed);

    // Scales the mix to `peak` of full scale, fades the ends and converts to samples.
    [[nodiscard]] SoundClip finish(std::string name, double peak = 0.6) const;

  private:
    [[nodiscard]] static double envelopeAt(double t, double duration, Envelope envelope);

    std::vector<double> mix_;
};

}  // namespace th
