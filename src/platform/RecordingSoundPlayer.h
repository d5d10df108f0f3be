// A sound player that plays nothing and remembers the cues, for tests and headless runs.
#pragma once

#include <vector>

#include "platform/SoundPlayer.h"

namespace th {

class RecordingSoundPlayer final : public SoundPlayer {
  public:
    void play(int cue) override { played_.push_back(cue); }
    [[nodiscard]] const std::vector<int>& played() const { return played_; }
    void clear() { played_.clear(); }

  private:
    std::vector<int> played_;
};

}  // namespace th
