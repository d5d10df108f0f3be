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
const Reward kNoReward{};

void logCheck(const CalendarCheck& check) {
    using Outcome = CalendarCheck::Outcome;
    if (check.outcome == Outcome::NeverClaimed) {
        return;
    }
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

void DailyRewards::resetClassState() {
    instance = nullptr;
    lastRewardTime = {};
    availableReward = 0;
    lastReward = 0;
    debugTime = 0;
    isInitialized = false;
    isErrorConnect = false;
    errorMessage.clear();
    now_ = {};
    tickedAt_ = 0.0;
}

void DailyRewards::awake() {
    // One calendar at a time: the one of the screen now open.
    instance = this;
}

void DailyRewards::onDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void DailyRewards::onEnable() {
    if (isInitialized) {
        RefreshTime();
    }
}

void DailyRewards::start() {
    engine().onApplicationPause.add(this, &DailyRewards::OnApplicationPause);
    engine().onLocalClockMoved.add(this, &DailyRewards::RefreshTime);
    if (isInitialized) {
        return;
    }
    if (!services().hasClock()) {
        isErrorConnect = true;
        errorMessage = "The device's clock cannot be read";
        Log::warning(errorMessage);
        onInitialize.invoke(isErrorConnect, errorMessage);
        return;
    }
    startClock();
    LoadDebugTime();
    CheckRewards();
    onInitialize.invoke(isErrorConnect, errorMessage);
}

void DailyRewards::startClock() {
    now_ = services().clock().now();
    tickedAt_ = engine().time().unscaledTime();
    isInitialized = true;
    isErrorConnect = false;
    errorMessage.clear();
}

void DailyRewards::TickTime() {
    const double at = engine().time().unscaledTime();
    // A new engine starts its time at 0 again; the clock then just picks up from there.
    if (at > tickedAt_) {
        now_ = now_.plus(std::chrono::round<Ticks>(std::chrono::duration<double>(at - tickedAt_)));
    }
    tickedAt_ = at;
}

void DailyRewards::RefreshTime() {
    // Before the first start the clock is left to it, so that start-up still happens once.
    if (isInitialized && services().hasClock()) {
        startClock();
    }
}

LocalDateTime DailyRewards::now() {
    TickTime();
    return now_;
}

void DailyRewards::LoadDebugTime() {
    debugTime = UserProfileManager::store().getInt(GetDebugTimeKey());
}

void DailyRewards::CheckRewards() {
    SettingsStore& store = UserProfileManager::store();
    const std::string text = store.getString(GetLastRewardTimeKey());
    lastReward = store.getInt(GetLastRewardKey());
    if (!isInitialized) {
        availableReward = 0;
        return;
    }
    const CalendarCheck check = DailyRewardRules::check(text, lastReward, days(), now(), debugTime);
    logCheck(check);
    if (check.lastRewardTime) {
        lastRewardTime = *check.lastRewardTime;
    }
    availableReward = check.availableReward;
    lastReward = check.lastReward;
}

bool DailyRewards::ClaimPrize() {
    SettingsStore& store = UserProfileManager::store();
    SettingsStore::Transaction transaction(store);
    if (availableReward >= 1) {
        onClaimPrize.invoke(availableReward);
        Log::line(" Reward [" + std::to_string(GetReward(availableReward).reward) + "] Claimed!");
        store.setInt(GetLastRewardKey(), availableReward);
        store.setString(GetLastRewardTimeKey(), DateTimeText::format(shiftedNow()));
        store.setInt(GetDebugTimeKey(), debugTime);
    } else {
        Log::line("Error! The player is trying to claim the same reward twice.");
    }
    AchievementInterface::Increment(kQuestId);
    // The coins, the day, its time and the quest are kept together or not at all.
    const bool saved = transaction.commit();
    if (!saved) {
        Log::warning("The daily reward could not be saved; it can be claimed again");
    }
    CheckRewards();
    return saved;
}

const Reward& DailyRewards::GetReward(int day) const {
    if (day < 1 || day > days()) {
        return kNoReward;
    }
    return rewards[static_cast<std::size_t>(day - 1)];
}

Ticks DailyRewards::GetTimeDifference() {
    return DailyRewardRules::timeLeft(lastRewardTime, now(), debugTime);
}

void DailyRewards::Reset() {
    SettingsStore& store = UserProfileManager::store();
    SettingsStore::Transaction transaction(store);
    store.deleteKey(GetLastRewardTimeKey());
    store.deleteKey(GetLastRewardKey());
    store.deleteKey(GetDebugTimeKey());
    transaction.commit();
}

void DailyRewards::OnApplicationPause(bool paused) {
    if (!isInitialized) {
        return;
    }
    if (!paused) {
        RefreshTime();
    }
    CheckRewards();
}

}  // namespace th
