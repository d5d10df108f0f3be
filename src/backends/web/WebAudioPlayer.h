// The sound cues through WebAudio: each clip handed to the page once, played by number.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/SoundPlayer.h"

namespace th {

class WebAudioPlayer final : public SoundPlayer {
  public:
    // Mono 16-bit clips at `sampleRate`, cue number = index.
    WebAudioPlayer(const std::vector<std::vector<std::int16_t>>& clips, int sampleRate);
    // Before the first touch the browser keeps audio shut; a cue then is dropped, not queued.
    using SoundPlayer::play;
    void play(int cue, float volume) override;

  private:
    int count_ = 0;
};

}  // namespace th
