// WebAudio cues: the page keeps the clips as audio buffers and starts one source per cue.
#include "backends/web/WebAudioPlayer.h"

#include <emscripten.h>

#include <algorithm>
#include <utility>

// clang-format off
EM_JS(int, th_audio_running, (), {
    const context = Module.thAudio.context;
    return context && context.state === "running" ? 1 : 0;
});

// Copies the samples into the page's own array, so the caller's memory is not needed once this
// returns.
EM_JS(void, th_audio_clip, (int cue, const short* samples, int count, int rate), {
    const data = new Float32Array(count);
    for (let i = 0; i < count; ++i) {
        // The pointer counts bytes while HEAP16 is indexed in 16-bit steps, hence the halving.
        // Dividing by 32768 maps -32768 to -1 and 16384 to 0.5.
        data[i] = HEAP16[(samples >> 1) + i] / 32768;
    }
    Module.thAudio.clips[cue] = {data: data, rate: rate};
});

EM_JS(void, th_audio_play, (int cue, float volume), {
    Module.thAudio.play(cue, volume);
});

// The page's idle time makes the clips: `prepare` makes one and says whether more are left.
EM_JS(void, th_audio_offer, (void* player), {
    Module.thAudio.prepare = player ? function () { return Module._th_audio_prepare(player) !== 0; }
                                    : null;
});
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE int th_audio_prepare(void* player) {
    // The pointer is the one the constructor offered, returned by the page unchanged; it must be a
    // WebAudioPlayer that is still alive.
    return static_cast<th::WebAudioPlayer*>(player)->prepareNext() ? 1 : 0;
}

namespace th {

WebAudioPlayer::WebAudioPlayer(int cueCount, ClipSource clips, int sampleRate)
    : clips_(std::move(clips)),
      sampleRate_(sampleRate),
      handed_(static_cast<std::size_t>(cueCount > 0 ? cueCount : 0), false) {
    // The page keeps this address, which stays right because the player cannot be copied or moved.
    th_audio_offer(this);
}

WebAudioPlayer::~WebAudioPlayer() {
    // Takes the offer back, so that a later idle moment does not call into a destroyed player.
    th_audio_offer(nullptr);
}

void WebAudioPlayer::play(int cue, float volume) {
    if (cue < 0 || cue >= static_cast<int>(handed_.size()) || th_audio_running() == 0) {
        return;
    }
    // The page plays by number, so the clip must be there first. For a cue already handed over
    // this returns at once.
    hand(cue);
    th_audio_play(cue, volume);
}

bool WebAudioPlayer::prepareNext() {
    const auto next = std::find(handed_.begin(), handed_.end(), false);
    if (next != handed_.end()) {
        hand(static_cast<int>(next - handed_.begin()));
    }
    // Searches again after the hand-over, so the call that delivers the last clip already answers
    // false. With three cues the answers are true, true, false.
    return std::find(handed_.begin(), handed_.end(), false) != handed_.end();
}

void WebAudioPlayer::hand(int cue) {
    if (handed_[static_cast<std::size_t>(cue)]) {
        return;
    }
    const std::vector<std::int16_t>& clip = clips_(cue);
    th_audio_clip(cue, clip.data(), static_cast<int>(clip.size()), sampleRate_);
    // Marked only after the hand-over, so a clip source that throws leaves the cue to be tried
    // again.
    handed_[static_cast<std::size_t>(cue)] = true;
}

}  // namespace th
