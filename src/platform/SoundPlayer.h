// One-shot sound cues by number (the game's cues are 0 to 8).
#pragma once

namespace th {

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    virtual void play(int cue) = 0;
};

}  // namespace th
