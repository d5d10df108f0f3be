// WebAudio cues: the page keeps the clips as audio buffers and starts one source per cue.
#include "backends/web/WebAudioPlayer.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, th_audio_clip, (int cue, const short* samples, int count, int rate), {
    const data = new Float32Array(count);
    for (let i = 0; i < count; ++i) {
        data[i] = HEAP16[(samples >> 1) + i] / 32768;
    }
    Module.thAudio.clips[cue] = {data: data, rate: rate};
});

EM_JS(void, th_audio_play, (int cue, float volume), {
    Module.thAudio.play(cue, volume);
});
// clang-format on

namespace th {

WebAudioPlayer::WebAudioPlayer(const std::vector<std::vector<std::int16_t>>& clips, int sampleRate)
    : count_(static_cast<int>(clips.size())) {
    for (int cue = 0; cue < count_; ++cue) {
        const std::vector<std::int16_t>& clip = clips[static_cast<std::size_t>(cue)];
        th_audio_clip(cue, clip.data(), static_cast<int>(clip.size()), sampleRate);
    }
}

void WebAudioPlayer::play(int cue, float volume) {
    if (cue >= 0 && cue < count_) {
        th_audio_play(cue, volume);
    }
}

}  // namespace th
