// One-shot sound cues by number (the game's cues are 0 to 8).
#pragma once

namespace th {

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    // At `volume` from 0 (silent) to 1 (the clip as made).
    virtual void play(int cue, float volume) = 0;
    void play(int cue) { play(cue, 1.0F); }
};

}  // namespace th
