// The rules a progress record moves by, as pure functions the boards and the rules probe share.
#pragma once

#include "rewards/ProgressRecord.h"

namespace th {

class ProgressRule {
  public:
    static constexpr int kCut = 10;

    // What a board row makes of a record for its target: a progress at or past the target is
    // pinned to it and done; claimable while done and not yet claimed.
    struct Shown {
        ProgressRecord record;
        bool done = false;
        bool claimable = false;
    };

    // One more, the claimed state kept; a count at the top of int stays there.
    [[nodiscard]] static ProgressRecord incremented(ProgressRecord record);
    // Ten less, not below 0, and unclaimed.
    [[nodiscard]] static ProgressRecord cut(ProgressRecord record);
    // One less, not below 0, and unclaimed (the board's own control).
    [[nodiscard]] static ProgressRecord stepBack(ProgressRecord record);
    [[nodiscard]] static Shown shown(ProgressRecord record, int condition);
    // The record a claim leaves: the target reached and claimed.
    [[nodiscard]] static ProgressRecord claimed(int condition) { return {condition, true}; }
};

}  // namespace th
