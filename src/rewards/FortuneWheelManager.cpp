// The wheel's day check, its spin and eased turn, the prize's payment and the count-up.
#include "rewards/FortuneWheelManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Button.h"
#include "platform/DateTimeText.h"
#include "platform/Engine.h"
#include "platform/GameClock.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/ObjectMap.h"
#include "platform/Sequence.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"
#include "profile/UserProfileManager.h"
#include "rewards/WheelPrize.h"

namespace th {
namespace {

const char* trueOrFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void FortuneWheelManager::awake() {
    // Filling the slot lets AvailSpin and spinWaiting reach this wheel through the run, until
    // onDestroy releases it.
    run_->live.fill(*this);
    // A spin the game died in paid nothing yet; it pays here, once.
    if (UserProfileManager::hasStore()) {
        // An empty result means the payment could not be kept, and 0 that nothing waited; neither
        // is logged here.
        if (const std::optional<int> paid = WheelPrize::settle(); paid && *paid > 0) {
            Log::line("Spinner prize of an unfinished spin paid: " + std::to_string(*paid));
        }
    }
}

void FortuneWheelManager::start() {
    CheckDate();
    setButton();
    told();
}

// CheckDate, TurnWheel and refreshAvailability ask this first, since they go on to use both the
// clock and the store.
bool FortuneWheelManager::hasDay() const {
    return services().hasClock() && UserProfileManager::hasStore();
}

void FortuneWheelManager::CheckDate() {
    if (!hasDay()) {
        // Without a date the day's spin cannot be told from yesterday's.
        Log::line("Spinner: no local clock, no spin");
        run_->isSpinAvailable = false;
        return;
    }
    SettingsStore& store = UserProfileManager::store();
    Log::line("Spinner lastDay: " + std::to_string(store.getInt(WheelPrize::LastDaySpin.dayKey)));
    const LocalDateTime now = services().clock().now();
    Log::line("ToDay: " + DateTimeText::format(now));
    run_->isSpinAvailable = WheelPrize::LastDaySpin.isNewDay(store, now);
    Log::line(std::string("isSpinAvailable:") + trueOrFalse(run_->isSpinAvailable));
}

void FortuneWheelManager::refreshAvailability() {
    // Only raises the flag and never clears it, so a spin granted by a video on a day already
    // marked is kept.
    if (!isStarted && hasDay() &&
        WheelPrize::LastDaySpin.isNewDay(UserProfileManager::store(), services().clock().now())) {
        run_->isSpinAvailable = true;
    }
    setButton();
}

bool FortuneWheelManager::spinWaiting(const FortuneWheelRun& run) {
    const FortuneWheelManager* wheel = run.live.get();
    // While a wheel turns, a spin granted meanwhile does not count as waiting until the turn ends.
    return run.isSpinAvailable && (wheel == nullptr || !wheel->isStarted);
}

void FortuneWheelManager::TurnWheel() {
    // One spin at a time: a second one would overwrite the prize of the first.
    if (isStarted || !run_->isSpinAvailable || !hasDay()) {
        return;
    }
    currentLerpRotationTime = 0.0F;
    sectorsAngles = FortuneWheelRule::sectorsAngles;
    const FortuneWheelRule::Spin spin = FortuneWheelRule::draw(services().random());
    // The prize and the day's mark are stored before the wheel moves. On failure isStarted and the
    // spin flag are still untouched, so the button can be pressed again.
    if (!WheelPrize::begin(spin.prize, services().clock().now())) {
        Log::line("Spinner: the spin could not be saved, the wheel stays");
        return;
    }
    isStarted = true;
    finalAngle = spin.finalAngle;
    // This first count-up brings PreviousCoinsAmount level with CurrentCoinsAmount in 0.5 seconds,
    // long before the four-second turn ends, so the count-up after the award shows that prize
    // alone, even though onEnable resets the earlier amount to 0.
    startCountUp();
    // Cleared at the start of the turn and not at its end: AvailSpin may set the flag again while
    // the wheel turns, and that extra spin must survive.
    run_->isSpinAvailable = false;
    setButton();
    setWantsEveryFrame(true);
    quickenFrames();
    told();
}

void FortuneWheelManager::update() {
    if (!isStarted) {
        return;
    }
    currentLerpRotationTime += static_cast<float>(engine().time().deltaTime());
    if (currentLerpRotationTime > FortuneWheelRule::kSpinSeconds) {
        isStarted = false;
        currentLerpRotationTime = FortuneWheelRule::kSpinSeconds;
        // Must come before GiveAwardByAngle, which reads startAngle. A drawn 30 gives a final
        // angle of -1842 and rests at -42, which pays 500. If -1842 were kept as the start,
        // drawing the same sector again would not turn the wheel at all.
        startAngle = FortuneWheelRule::restingAngle(finalAngle);
        GiveAwardByAngle();
    }
    if (Circle != nullptr) {
        // On the last frame the time was held at kSpinSeconds, so this sets exactly finalAngle and
        // the new startAngle plays no part.
        Circle->setRotationZ(
            FortuneWheelRule::angleAt(startAngle, finalAngle, currentLerpRotationTime));
    }
    // Reached with isStarted false only on the frame that ended the turn, because an idle wheel
    // returned at the top.
    if (!isStarted) {
        finishSpin();
    }
}

void FortuneWheelManager::GiveAwardByAngle() {
    // The same prizeFor gave the amount stored at the start of the spin, so angle and store should
    // agree; RewardCoins compares them.
    RewardCoins(FortuneWheelRule::prizeFor(startAngle));
}

void FortuneWheelManager::RewardCoins(int award) {
    CurrentCoinsAmount += award;
    // The prize has waited in the store since the wheel started; now it reaches the coins.
    const std::optional<int> paid = WheelPrize::settle();
    if (!paid) {
        Log::line("Spinner: the prize could not be paid yet, it waits for the next start");
    } else if (*paid != award) {
        // The coins received the stored amount, while the label goes on to show the award read
        // from the angle.
        Log::warning("Spinner paid " + std::to_string(*paid) + " for a prize of " +
                     std::to_string(award));
    }
    setText(award, RewardedCoinText);
    startCountUp();
    if (profile != nullptr) {
        // Comes after settle, so the profile is refreshed once the coins have moved.
        profile->UpdateProfile();
    }
}

void FortuneWheelManager::finishSpin() {
    setWantsEveryFrame(false);
    restoreFrames();
    setButton();
    told();
}

void FortuneWheelManager::quickenFrames() {
    GameClock& clock = engine().time();
    frameRateBefore_ = clock.targetFrameRate();
    // A rate already at 60 or above is left alone; 30 is raised to 60.
    if (frameRateBefore_ < kSpinFrameRate) {
        clock.setTargetFrameRate(kSpinFrameRate);
    }
}

void FortuneWheelManager::restoreFrames() {
    GameClock& clock = engine().time();
    // Unless something else has set a rate of its own since.
    if (frameRateBefore_ > 0 &&
        clock.targetFrameRate() == std::max(frameRateBefore_, kSpinFrameRate)) {
        clock.setTargetFrameRate(frameRateBefore_);
    }
    // With 0 here a second call changes nothing.
    frameRateBefore_ = 0;
}

void FortuneWheelManager::startCountUp() {
    // Two count-ups at once would write different numbers to the same label.
    stopSequence(countUp_);
    countUp_ = startSequence(UpdateCoinsAmount());
}

// The counter under "You won" counts up to this spin's prize alone, not to what the wheel has
// paid since it was opened.
Sequence FortuneWheelManager::UpdateCoinsAmount() {
    // With 1000 won before and 800 now, 1800 - 1000 counts up to 800.
    const int prize = CurrentCoinsAmount - PreviousCoinsAmount;
    double elapsed = 0.0;
    while (elapsed < kCountUpSeconds) {
        const double share = std::min(1.0, elapsed / kCountUpSeconds);
        // For a prize of 2000, 0.25 seconds in, the share is 0.5 and the label reads 1000.
        setText(static_cast<int>(std::floor(prize * share)), RewardedCoinText);
        elapsed += engine().time().deltaTime();
        co_await endOfFrame();
    }
    PreviousCoinsAmount = CurrentCoinsAmount;
    // The loop ends before the share reaches 1, so the exact prize is written here.
    setText(prize, RewardedCoinText);
}

void FortuneWheelManager::setText(int prize, Label* label) const {
    if (label != nullptr) {
        label->setText(std::to_string(prize));
    }
}

void FortuneWheelManager::AvailSpin(FortuneWheelRun& run) {
    run.isSpinAvailable = true;
    if (FortuneWheelManager* wheel = run.live.get()) {
        wheel->setButton();
        wheel->told();
    }
}

void FortuneWheelManager::ShowWheel(bool state) {
    if (SpinnerCanvas != nullptr) {
        SpinnerCanvas->setActive(state);
    }
    setText(0, RewardedCoinText);
    if (state) {
        refreshAvailability();
    }
}

void FortuneWheelManager::setButton() {
    if (TurnButton != nullptr) {
        // Depends on both the flag and isStarted, so call this after changing either one.
        TurnButton->setInteractable(run_->isSpinAvailable && !isStarted);
    }
    if (onButtonChanged) {
        onButtonChanged(*this);
    }
}

void FortuneWheelManager::told() const {
    if (onSpinChanged) {
        onSpinChanged();
    }
}

void FortuneWheelManager::onDestroy() {
    // Leaving the screen mid-spin (or quitting) pays now rather than on the next start.
    if (isStarted) {
        // The frame rate belongs to the engine and would otherwise stay raised after this wheel is
        // gone.
        restoreFrames();
        if (UserProfileManager::hasStore()) {
            // The result can be ignored: a prize that could not be paid stays stored for the next
            // awake.
            static_cast<void>(WheelPrize::settle());
        }
    }
    run_->live.release(*this);
}

// A new pointer to another scene object needs its own line here.
void FortuneWheelManager::remapReferences(const ObjectMap& map) {
    map.remapInPlace(profile);
    map.remapInPlace(SpinnerCanvas);
    map.remapInPlace(Circle);
    map.remapInPlace(TurnButton);
    map.remapInPlace(RewardedCoinText);
}

}  // namespace th
