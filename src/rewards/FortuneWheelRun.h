// What the fortune wheel keeps for the run: whether a spin may be taken, and the wheel of the
// screen now open, which a spin granted from any screen tells.
#pragma once

#include "platform/ComponentSlot.h"

namespace th {

class FortuneWheelManager;

struct FortuneWheelRun {
    // Worked out again when the wheel's screen opens; a video can grant one at any time.
    bool isSpinAvailable = true;
    ComponentSlot<FortuneWheelManager> live;
};

}  // namespace th
