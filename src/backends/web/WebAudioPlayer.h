// The sound cues through WebAudio: the clips are made and handed to the page while it is idle
// after the first menu frame (or when a cue is first heard, if that comes sooner), and played by
// number.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/SoundPlayer.h"

namespace th {

class WebAudioPlayer final : public SoundPlayer {
  public:
    // A cue's mono 16-bit samples at the player's rate, made when first asked for.
    using ClipSource = std::function<const std::vector<std::int16_t>&(int cue)>;

    WebAudioPlayer(int cueCount, ClipSource clips, int sampleRate);
    ~WebAudioPlayer() override;
    WebAudioPlayer(const WebAudioPlayer&) = delete;
    WebAudioPlayer& operator=(const WebAudioPlayer&) = delete;
    // Before the first touch the browser keeps audio shut; a cue then is dropped, not queued,
    // and its clip is not made yet: a start makes no sound, so it makes none of the clips.
    using SoundPlayer::play;
    void play(int cue, float volume) override;
    // Makes and hands over the next clip not made yet (the page asks while it is idle after
    // the first menu frame); false when every clip is there.
    bool prepareNext();

  private:
    void hand(int cue);

    ClipSource clips_;
    int sampleRate_ = 0;
    std::vector<bool> handed_;
};

}  // namespace th
