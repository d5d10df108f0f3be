// A tiny mixer: numbered mono clips played as one-shots that overlap, summed and clamped.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace th {

class SoundMixer {
  public:
    // The clips by cue number; the mixer keeps its own copy.
    explicit SoundMixer(std::vector<std::vector<std::int16_t>> clips);

    // Starts the clip from its beginning alongside whatever plays. When every voice is busy the
    // one closest to its end gives way. Unknown cues and empty clips are ignored.
    void play(int cue, float volume = 1.0F);
    // Fills `out` with the sum of the playing voices, clamped to 16 bits; silence when none.
    // Allocates nothing: it runs in the audio callback.
    void mix(std::span<std::int16_t> out);

    [[nodiscard]] int playing() const;
    // Samples until the last playing voice ends; 0 when all is quiet.
    [[nodiscard]] std::size_t samplesLeft() const;
    [[nodiscard]] std::size_t cueCount() const { return clips_.size(); }
    // Whether the cue's clip is here yet; a cue outside the list never is.
    [[nodiscard]] bool has(int cue) const {
        return cue >= 0 && static_cast<std::size_t>(cue) < clips_.size() && !clips_[cue].empty();
    }
    // Puts a clip made late in its place; a cue outside the list is ignored. Not while a
    // voice plays that cue.
    void setClip(int cue, std::vector<std::int16_t> samples);

    static constexpr std::size_t kVoices = 16;

  private:
    // A voice's gain in 1/1024ths: whole numbers, so the audio callback needs no floats.
    static constexpr std::int32_t kUnity = 1024;
    struct Voice {
        int cue = -1;
        std::size_t position = 0;
        std::int32_t gain = kUnity;
    };

    void mixChunk(std::span<std::int16_t> out);

    static constexpr std::size_t kChunk = 1024;

    std::vector<std::vector<std::int16_t>> clips_;
    std::array<Voice, kVoices> voices_{};
    // The voices are added up here before one clamp, so loud and soft parts cancel correctly.
    std::array<std::int32_t, kChunk> sum_{};
};

}  // namespace th
