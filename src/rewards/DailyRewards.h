// The daily login reward calendar: which day may be claimed, the claim itself, and the calendar's
// own clock, taken from the device and advanced with real (unscaled) time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/LocalClock.h"
#include "rewards/DailyRewardRules.h"
#include "rewards/DailyRewardRun.h"
#include "rewards/Reward.h"

namespace th {

// The calendar's state lives for the run, in the record it is handed: a menu opened again finds
// the clock, the available day and the last claim where the last menu left them. The clock is set
// from the device once, on the first start, and then moves with the engine's unscaled time; it is
// read lazily, so a closed calendar costs no frames. It is read from the device again on a return
// from the background, on every enable, and whenever the menu asks (RefreshTime).
class DailyRewards final : public Cloneable<DailyRewards> {
  public:
    static constexpr int kQuestId = 102;

    explicit DailyRewards(DailyRewardRun& run) : run_(&run) {}

    // The authored days; day k is entry k - 1.
    std::vector<Reward> rewards;
    // Show the panel after start-up even when nothing can be claimed.
    bool keepOpen = true;
    // Not used by any step; kept with the calendar's other settings.
    int maxRetries = 3;
    bool isSingleton = true;

    // The day being claimed, before anything is stored: the panel pays it.
    Event<int> onClaimPrize;
    // Once per run, when the clock has been set: (error, errorMessage).
    Event<bool, std::string> onInitialize;

    // What the calendar keeps for the run.
    [[nodiscard]] DailyRewardRun& run() const { return *run_; }

    // The claim step, in one store transaction with quest 102: pays through onClaimPrize and
    // stores the day and the time. False when the store could not keep it (nothing changed).
    bool ClaimPrize();
    void CheckRewards();
    // Entry day - 1; an empty reward for a day outside the calendar.
    [[nodiscard]] const Reward& GetReward(int day) const;
    // Time left until the next claim (zero or less once it is due).
    [[nodiscard]] Ticks GetTimeDifference();
    void LoadDebugTime();
    [[nodiscard]] static std::string_view GetLastRewardTimeKey() { return "LastRewardTime"; }
    [[nodiscard]] static std::string_view GetLastRewardKey() { return "LastReward"; }
    [[nodiscard]] static std::string_view GetDebugTimeKey() { return "DebugTime"; }
    // Deletes the stored keys.
    void Reset();

    // The clock: `now` moves on by the unscaled time since it was last moved.
    void TickTime();
    // The device's time again.
    void RefreshTime();
    [[nodiscard]] static std::string GetFormattedTime(Ticks span) {
        return DailyRewardRules::formattedTime(span);
    }
    // The calendar's clock, moved up to this frame.
    [[nodiscard]] LocalDateTime now();
    // The clock as it stands with the debug offset: what a claim stores.
    [[nodiscard]] LocalDateTime shiftedNow() {
        return DailyRewardRules::shiftedNow(now(), run_->debugTime);
    }

    // The app went to the background (true) or came back (false).
    void OnApplicationPause(bool paused);

  protected:
    void onEnable() override;
    void start() override;

  private:
    void startClock();
    [[nodiscard]] int days() const { return static_cast<int>(rewards.size()); }

    DailyRewardRun* run_;
};

}  // namespace th
