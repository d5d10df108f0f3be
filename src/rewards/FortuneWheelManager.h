// The fortune wheel: one free spin a day and one more per video watched for it, a four-second
// eased turn to a drawn sector, the prize paid and counted up on a label.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "platform/Component.h"
#include "platform/SequenceHandle.h"
#include "rewards/FortuneWheelRule.h"
#include "rewards/FortuneWheelRun.h"

namespace th {

class UserProfileManager;
class Button;
class GameObject;
class Label;
class Sequence;

class FortuneWheelManager final : public Cloneable<FortuneWheelManager> {
  public:
    static constexpr double kCountUpSeconds = 0.5;
    // At the game's 30 frames a second the face would turn about one sector a frame at its
    // fastest and seem to stand still; while it turns the window draws at least this often.
    static constexpr int kSpinFrameRate = 60;

    // The wheel takes the run's place for the wheel of the open screen while it lives.
    explicit FortuneWheelManager(FortuneWheelRun& run) : run_(&run) {}

    GameObject* SpinnerCanvas = nullptr;  // the wheel panel
    GameObject* Circle = nullptr;         // the face that turns
    Button* TurnButton = nullptr;         // interactable exactly when a spin can start
    Label* RewardedCoinText = nullptr;    // the prize counter
    // Told when a spin starts, ends or is granted (the menu's dots ask again).
    std::function<void()> onSpinChanged;
    // Told whenever the button is set, so the layout can show whether it can be pressed.
    std::function<void(const FortuneWheelManager&)> onButtonChanged;

    bool isStarted = false;
    std::array<float, FortuneWheelRule::kSectors> sectorsAngles{};
    float finalAngle = 0.0F;
    // At the start of a spin; after one, the resting angle the next one starts from.
    float startAngle = 0.0F;
    float currentLerpRotationTime = 0.0F;
    int PreviousCoinsAmount = 0;
    // The prizes won with this wheel object; the count-up's end value.
    int CurrentCoinsAmount = 0;

    // The spin button.
    void TurnWheel();
    // A spin may be taken now (kept for the run).
    [[nodiscard]] bool spinAvailable() const { return run_->isSpinAvailable; }
    // A video watched for a spin: one more spin, from any screen. While a spin runs the button
    // comes back when it stops.
    static void AvailSpin(FortuneWheelRun& run);
    // The wheel's open and close controls.
    void ShowWheel(bool state);

    // A spin waits: granted, or today is a new day for the wheel. For the menu's dot; reads
    // the local clock each time, so a clock moved on to a new day shows it.
    [[nodiscard]] static bool spinWaiting(const FortuneWheelRun& run);
    // Asks the clock again (the app came back, the clock moved): a new day brings the spin
    // back; a spin granted earlier is kept.
    void refreshAvailability();

    // The profile that shows the coins a spin pays.
    UserProfileManager* profile = nullptr;

    void remapReferences(const ObjectMap& map) override;

  protected:
    void awake() override;
    void onEnable() override { PreviousCoinsAmount = 0; }
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    void CheckDate();
    void GiveAwardByAngle();
    void RewardCoins(int award);
    Sequence UpdateCoinsAmount();
    void startCountUp();
    void setText(int prize, Label* label) const;
    void finishSpin();
    void setButton();
    void told() const;
    [[nodiscard]] bool hasDay() const;

    void quickenFrames();
    void restoreFrames();

    SequenceHandle countUp_;
    int frameRateBefore_ = 0;

    FortuneWheelRun* run_;
};

}  // namespace th
