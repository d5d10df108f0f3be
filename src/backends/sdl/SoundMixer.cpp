// One-shot mixing: 32-bit sums so overlapping loud clips clip cleanly instead of wrapping.
#include "backends/sdl/SoundMixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace th {

// Mixes numbered mono clips into one 16-bit stream. Playing a cue claims one of a fixed set of
// voices, each holding a cue, a position in its clip and a gain; mixing then advances the voices
// chunk by chunk and frees those that finish. A busy voice's position stays below its clip's
// length, and the length subtractions here rely on that to avoid wrapping.
SoundMixer::SoundMixer(std::vector<std::vector<std::int16_t>> clips) : clips_(std::move(clips)) {}

void SoundMixer::setClip(int cue, std::vector<std::int16_t> samples) {
    if (cue >= 0 && static_cast<std::size_t>(cue) < clips_.size()) {
        clips_[cue] = std::move(samples);
    }
}

void SoundMixer::play(int cue, float volume) {
    // The volume test is negated so that NaN is refused along with zero and negative values.
    if (cue < 0 || static_cast<std::size_t>(cue) >= clips_.size() || clips_[cue].empty() ||
        !(volume > 0.0F)) {
        return;
    }
    std::size_t chosen = 0;
    std::size_t leastLeft = std::numeric_limits<std::size_t>::max();
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        const Voice& v = voices_[i];
        if (v.cue < 0) {
            chosen = i;
            break;
        }
        const std::size_t left = clips_[v.cue].size() - v.position;
        if (left < leastLeft) {
            leastLeft = left;
            chosen = i;
        }
    }
    // Volumes above 1 are held to 1; 0.5 becomes a gain of 512, which turns a sample of 10000 into
    // 5000.
    const auto gain = static_cast<std::int32_t>(std::lround(std::min(volume, 1.0F) * kUnity));
    voices_[chosen] = Voice{cue, 0, gain};
}

void SoundMixer::mix(std::span<std::int16_t> out) {
    for (std::size_t done = 0; done < out.size(); done += kChunk) {
        // sum_ holds kChunk samples, so longer requests are split: 2500 samples go as 1024, 1024
        // and 452.
        mixChunk(out.subspan(done, std::min(kChunk, out.size() - done)));
    }
}

void SoundMixer::mixChunk(std::span<std::int16_t> out) {
    std::fill_n(sum_.begin(), out.size(), 0);
    for (Voice& v : voices_) {
        if (v.cue < 0) {
            continue;
        }
        const std::vector<std::int16_t>& clip = clips_[v.cue];
        const std::size_t n = std::min(out.size(), clip.size() - v.position);
        for (std::size_t i = 0; i < n; ++i) {
            sum_[i] += clip[v.position + i] * v.gain / kUnity;
        }
        v.position += n;
        if (v.position >= clip.size()) {
            // Back to cue -1, which marks the voice free for the next play().
            v = Voice{};
        }
    }
    constexpr std::int32_t kLow = std::numeric_limits<std::int16_t>::min();
    constexpr std::int32_t kHigh = std::numeric_limits<std::int16_t>::max();
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<std::int16_t>(std::clamp(sum_[i], kLow, kHigh));
    }
}

int SoundMixer::playing() const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.cue >= 0; }));
}

std::size_t SoundMixer::samplesLeft() const {
    std::size_t left = 0;
    for (const Voice& v : voices_) {
        if (v.cue >= 0) {
            left = std::max(left, clips_[v.cue].size() - v.position);
        }
    }
    return left;
}

}  // namespace th
