// What the shell's components share for a run: the live scene loader, card pictures, picture
// picker, avatars, adverts and profile panel, and the run-long values they keep.
#pragma once

#include <array>

#include "platform/ComponentSlot.h"
#include "rewards/DailyRewardRun.h"
#include "rewards/FortuneWheelRun.h"
#include "shell/RetryDelay.h"

namespace th {

class AdManager;
class CardSpriteHolder;
class MediaSelector;
class SceneController;
class UserDP;
class UserProfileManager;

// Made by the app's start-up before its engine (so it outlives every screen) and handed to
// each component that reaches one of the others at creation; every live component of a kind
// fills its own place.
struct ShellContext {
    ComponentSlot<SceneController> scenes;
    ComponentSlot<CardSpriteHolder> pictures;
    ComponentSlot<MediaSelector> media;
    ComponentSlot<UserDP> avatars;
    ComponentSlot<AdManager> adverts;
    ComponentSlot<UserProfileManager> profile;

    // The daily reward calendar's clock, available day and last claim.
    DailyRewardRun dailyRewards;
    // Whether a spin may be taken, and the open screen's wheel.
    FortuneWheelRun wheel;

    // The wait before asking the ad network again after a failed load, by kind; kept for the
    // run, so a new screen's adverts do not hammer a network that keeps failing.
    std::array<RetryDelay, 3> adRetryDelays{};
};

}  // namespace th
