// What the shell's components share for a run: the live scene loader, card pictures, picture
// picker, avatars, adverts and profile panel, and the run-long values they keep.
#pragma once

#include "platform/LiveSlot.h"

namespace th {

class CardSpriteHolder;
class SceneController;

// Made by the app's start-up before its engine (so it outlives every screen) and handed to
// each component that reaches one of the others at creation; every live component of a kind
// fills its own place.
struct ShellContext {
    LiveSlot<SceneController> scenes;
    LiveSlot<CardSpriteHolder> pictures;
};

}  // namespace th
