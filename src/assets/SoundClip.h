// A short sound as plain samples: what the cues are made of and what a back end plays.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace th {

struct SoundClip {
    static constexpr int sampleRate = 44100;

    std::string name;
    std::vector<std::int16_t> samples;  // mono, signed 16-bit

    [[nodiscard]] double seconds() const {
        return static_cast<double>(samples.size()) / static_cast<double>(sampleRate);
    }
};

}  // namespace th
