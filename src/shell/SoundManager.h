// Plays the game's sound effects by number, honours the sound switch and shows its icon.
#pragma once

#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/Picture.h"

namespace th {

class Engine;
class GameObject;
class SoundPlayer;

// The table looks it up on the object named "SoundsManager".
class SoundManager final : public Cloneable<SoundManager> {
  public:
    static constexpr const char* kObjectName = "SoundsManager";

    // Sound on for this run; shared by every manager.
    inline static bool soundStatus = true;
    // The level sound plays at while on, 1 to 100; the speaker keeps it while sound is off.
    inline static int level = 100;

    // Cue numbers by effect index; the default plays cue i for index i.
    std::vector<int> soundFiles{0, 1, 2, 3, 4, 5, 6, 7, 8};
    std::array<PictureRef, 2> icons{};   // shown while on, while off
    GameObject* statusImage = nullptr;   // an object with an Image
    SoundPlayer* audioSource = nullptr;  // taken from the engine when created

    // The screen's manager on the object named kObjectName, or null when there is none.
    [[nodiscard]] static SoundManager* on(Engine& engine);

    // Plays effect index once if sound is on; an index outside soundFiles is logged and skipped.
    void Play(int index);
    // Flips sound and stores it, so that every screen and the settings panel show the same.
    void changeStatus();
    void showIcon();

    void remapReferences(const ObjectMap& map) override { map.remapInPlace(statusImage); }

    static void resetClassState() {
        soundStatus = true;
        level = 100;
    }

  protected:
    void awake() override;
};

}  // namespace th
