// The login calendar's clock, its check of the day that may be claimed, and the claim step.
#include "rewards/DailyRewards.h"

#include <chrono>

#include "platform/DateTimeText.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "profile/UserProfileManager.h"
#include "rewards/AchievementInterface.h"

namespace th {
namespace {
// Keeps the run's record in step with the stored keys. start() sets the clock, loads the debug
// offset, checks the day and reports through onInitialize; later checks recompute the available
// day from the store, so the record's day fields are a cache that CheckRewards() overwrites.
// ClaimPrize() pays and stores within one transaction, then checks again. Readers of the clock go
// through now(), which first adds the engine time that has passed.
const Reward kNoReward{};

void logCheck(const CalendarCheck& check) {
    using Outcome = CalendarCheck::Outcome;
    if (check.outcome == Outcome::NeverClaimed) {
        return;
    }
    // Leaves before the hours line, since hoursAgo holds no measured gap for this outcome.
    if (check.outcome == Outcome::Unreadable) {
        Log::warning("The last daily reward time is not readable; the calendar starts at day 1");
        return;
    }
    Log::line(" Last claim was " + std::to_string(check.hoursAgo) + " hours ago.");
    if (check.outcome == Outcome::NextDay) {
        Log::line(" Player can claim prize " + std::to_string(check.availableReward));
    } else if (check.outcome == Outcome::Reset) {
        Log::line(" Prize reset ");
    }
}
}  // namespace

void DailyRewards::onEnable() {
    if (run_->isInitialized) {
        RefreshTime();
    }
}

void DailyRewards::start() {
    // Subscribed before the early return below: a menu opened later in the run skips the set-up
    // but still has to follow pauses and clock changes.
    engine().onApplicationPause.add(this, &DailyRewards::OnApplicationPause);
    engine().onLocalClockMoved.add(this, &DailyRewards::RefreshTime);
    if (run_->isInitialized) {
        return;
    }
    if (!services().hasClock()) {
        // isInitialized stays false, so CheckRewards() offers no day and the next start tries the
        // clock again.
        run_->isErrorConnect = true;
        run_->errorMessage = "The device's clock cannot be read";
        Log::warning(run_->errorMessage);
        onInitialize.invoke(run_->isErrorConnect, run_->errorMessage);
        return;
    }
    // The order matters: CheckRewards() offers nothing until startClock() has set isInitialized,
    // and it needs the debug offset loaded.
    startClock();
    LoadDebugTime();
    CheckRewards();
    onInitialize.invoke(run_->isErrorConnect, run_->errorMessage);
}

void DailyRewards::startClock() {
    run_->clock = services().clock().now();
    // Taken together with the clock; an older tickedAt would make the next TickTime() add time the
    // device's clock already includes.
    run_->tickedAt = engine().time().unscaledTime();
    run_->isInitialized = true;
    run_->isErrorConnect = false;
    run_->errorMessage.clear();
}

void DailyRewards::TickTime() {
    const double at = engine().time().unscaledTime();
    // A new engine starts its time at 0 again; the clock then just picks up from there.
    if (at > run_->tickedAt) {
        run_->clock = run_->clock.plus(
            std::chrono::round<Ticks>(std::chrono::duration<double>(at - run_->tickedAt)));
    }
    // Moved on in both cases, so each stretch of engine time is added once.
    run_->tickedAt = at;
}

void DailyRewards::RefreshTime() {
    // Before the first start the clock is left to it, so that start-up still happens once.
    if (run_->isInitialized && services().hasClock()) {
        startClock();
    }
}

LocalDateTime DailyRewards::now() {
    TickTime();
    return run_->clock;
}

void DailyRewards::LoadDebugTime() {
    run_->debugTime = UserProfileManager::store().getInt(GetDebugTimeKey());
}

void DailyRewards::CheckRewards() {
    SettingsStore& store = UserProfileManager::store();
    const std::string text = store.getString(GetLastRewardTimeKey());
    run_->lastReward = store.getInt(GetLastRewardKey());
    if (!run_->isInitialized) {
        run_->availableReward = 0;
        return;
    }
    const CalendarCheck check =
        DailyRewardRules::check(text, run_->lastReward, days(), now(), run_->debugTime);
    logCheck(check);
    if (check.lastRewardTime) {
        run_->lastRewardTime = *check.lastRewardTime;
    }
    run_->availableReward = check.availableReward;
    run_->lastReward = check.lastReward;
}

bool DailyRewards::ClaimPrize() {
    SettingsStore& store = UserProfileManager::store();
    SettingsStore::Transaction transaction(store);
    if (run_->availableReward >= 1) {
        onClaimPrize.invoke(run_->availableReward);
        Log::line(" Reward [" + std::to_string(GetReward(run_->availableReward).reward) +
                  "] Claimed!");
        store.setInt(GetLastRewardKey(), run_->availableReward);
        // check() compares the stored time with the shifted clock, so the shifted time is what
        // must be stored. With a debug offset of 48 hours, the plain time would read as a two-day
        // gap at once and reset the streak.
        store.setString(GetLastRewardTimeKey(), DateTimeText::format(shiftedNow()));
        store.setInt(GetDebugTimeKey(), run_->debugTime);
    } else {
        Log::line("Error! The player is trying to claim the same reward twice.");
    }
    AchievementInterface::Increment(kQuestId);
    // The coins, the day, its time and the quest are kept together or not at all.
    const bool saved = transaction.commit();
    if (!saved) {
        Log::warning("The daily reward could not be saved; it can be claimed again");
    }
    // After a stored claim the gap is under a day and availableReward drops to 0, which stops a
    // second payment; after a failed commit the same day is offered again.
    CheckRewards();
    return saved;
}

const Reward& DailyRewards::GetReward(int day) const {
    if (day < 1 || day > days()) {
        // The result is a reference, so the empty reward has to outlive the call and lives at file
        // scope.
        return kNoReward;
    }
    return rewards[static_cast<std::size_t>(day - 1)];
}

Ticks DailyRewards::GetTimeDifference() {
    return DailyRewardRules::timeLeft(run_->lastRewardTime, now(), run_->debugTime);
}

// Clears the store but not the run's record: the days follow at the next CheckRewards(), the debug
// offset at the next LoadDebugTime().
void DailyRewards::Reset() {
    SettingsStore& store = UserProfileManager::store();
    SettingsStore::Transaction transaction(store);
    store.deleteKey(GetLastRewardTimeKey());
    store.deleteKey(GetLastRewardKey());
    store.deleteKey(GetDebugTimeKey());
    transaction.commit();
}

void DailyRewards::OnApplicationPause(bool paused) {
    if (!run_->isInitialized) {
        return;
    }
    // On a return the device's clock is read before the check, so the time away counts even if
    // engine time stood still.
    if (!paused) {
        RefreshTime();
    }
    CheckRewards();
}

}  // namespace th
