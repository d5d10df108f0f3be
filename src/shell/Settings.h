// The sliding settings panel: the sevens-high rule, the sound and the adverts switches and the
// game's speed and the opponents' level, kept in the store.
#pragma once

#include <string_view>

#include "platform/Component.h"

namespace th {

class Animator;
class GameObject;
class Label;
class SettingsStore;
class Slider;
class Toggle;
struct ShellContext;

class Settings final : public Cloneable<Settings> {
  public:
    // The adverts switch tells the shell's live adverts at once.
    explicit Settings(ShellContext& shell) : shell_(&shell) {}

    static constexpr std::string_view SlideIn = "slideIn";
    static constexpr std::string_view SEVENS = "SevensAreHigh";
    static constexpr std::string_view AUDIO = "Audio";
    // The sound's level, 1 to 100, kept while "Audio" turns it off, so on again is as loud.
    static constexpr std::string_view VOLUME = "Volume";
    static constexpr int kFullVolume = 100;

    Animator* animator = nullptr;
    // Shown while the panel is in: it stops the pointer on everything beneath the panel.
    GameObject* blocker = nullptr;
    int sevensAreHigh = 0;
    Toggle* sevensToggle = nullptr;
    Toggle* audioToggle = nullptr;   // where sound is a plain switch
    Slider* volumeSlider = nullptr;  // 0 to 100; 0 is off
    Label* volumeText = nullptr;     // the slider's number
    Toggle* advertsToggle = nullptr;
    Label* speedText = nullptr;      // the pace on the button that changes it
    Label* opponentsText = nullptr;  // Classic or Expert on the button that changes it
    Toggle* tipsToggle = nullptr;
    Toggle* forcedToggle = nullptr;  // "Play forced cards"

    void setupSevens();
    void setupAudio();
    void toggleSettings();
    void toggleAudio();
    // The slider moved: 0 turns sound off and keeps the level, anything else is the level.
    void changeVolume();
    // The stored level, 1 to 100; anything else reads as full.
    [[nodiscard]] static int storedVolume(SettingsStore& store);
    // The banner and the interstitial; on until the player turns them off.
    void setupAdverts();
    void toggleAdverts();
    // Slow, Normal or Fast at the table; a press moves on to the next one.
    void setupSpeed();
    void cycleSpeed();
    // The table's tips for the steps of a round; on for a first game.
    void setupTips();
    void toggleTips();
    // The player's only legal card plays itself; on until turned off.
    void setupForcedCards();
    void toggleForcedCards();
    // Classic or Expert opponents from the next table on; a press switches.
    void setupOpponents();
    void cycleOpponents();
    void TogglePanel(bool state);
    [[nodiscard]] bool isOpen() const;

    void remapReferences(const ObjectMap& map) override;

  protected:
    void start() override;

  private:
    // Any stored value but 0 means on, and is written back as 1.
    [[nodiscard]] int normalised(std::string_view key) const;

    ShellContext* shell_;
};

}  // namespace th
