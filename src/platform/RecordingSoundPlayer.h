// A sound player that plays nothing and remembers the cues, for tests and headless runs.
#pragma once

#include <vector>

#include "platform/SoundPlayer.h"

namespace th {

class RecordingSoundPlayer final : public SoundPlayer {
  public:
    using SoundPlayer::play;
    void play(int cue, float volume) override {
        played_.push_back(cue);
        volumes_.push_back(volume);
    }
    [[nodiscard]] const std::vector<int>& played() const { return played_; }
    // The volume of each cue played, in the same order.
    [[nodiscard]] const std::vector<float>& volumes() const { return volumes_; }
    void clear() {
        played_.clear();
        volumes_.clear();
    }

  private:
    std::vector<int> played_;
    std::vector<float> volumes_;
};

}  // namespace th
