// Storing, paying and recovering a wheel prize, each in one transaction.
#include "rewards/WheelPrize.h"

#include <string>

#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "profile/UserProfileManager.h"
#include "rewards/AchievementInterface.h"
#include "rewards/FortuneWheelRule.h"

namespace th {
namespace {

// Pays what waits, inside the caller's transaction; returns the amount.
int payWaiting(SettingsStore& store) {
    if (!store.hasKey(WheelPrize::PENDING)) {
        return 0;
    }
    const StoredValue raw = store.getRaw(WheelPrize::PENDING);
    // Removed before the checks, so a value that is no prize goes too and is not met again on each
    // start.
    store.deleteKey(WheelPrize::PENDING);
    // The last test catches a number too wide for int that narrows to a real prize: 4294969296
    // would become 2000.
    if (raw.kind != StoredValue::Kind::Integer ||
        !FortuneWheelRule::isPrize(static_cast<int>(raw.integer)) ||
        raw.integer != static_cast<int>(raw.integer)) {
        Log::warning(
            "Spinner prize dropped, not a prize of the wheel: " +
            (raw.kind == StoredValue::Kind::Integer ? std::to_string(raw.integer) : raw.text));
        return 0;
    }
    const int prize = static_cast<int>(raw.integer);
    // The key's removal and this payment share the caller's transaction, so neither is kept
    // without the other.
    UserProfileManager::MoveCoins(prize, "reward");
    return prize;
}

}  // namespace

bool WheelPrize::begin(int prize, const LocalDateTime& now) {
    SettingsStore& store = UserProfileManager::store();
    SettingsStore::Transaction t(store);
    // Must run before PENDING is set below, which would overwrite a prize still waiting.
    const int older = payWaiting(store);
    if (older > 0) {
        Log::line("Spinner prize of an unfinished spin paid: " + std::to_string(older));
    }
    store.setInt(PENDING, prize);
    LastDaySpin.mark(store, now);
    AchievementInterface::Increment(kSpinQuest);
    // The older payment, the new prize and the day's mark stand or fall with this one result.
    return t.commit();
}

std::optional<int> WheelPrize::settle() {
    SettingsStore& store = UserProfileManager::store();
    SettingsStore::Transaction t(store);
    const int paid = payWaiting(store);
    // Told apart from 0: here a prize may still be waiting, while 0 means none was paid.
    if (!t.commit()) {
        return std::nullopt;
    }
    return paid;
}

int WheelPrize::pending() {
    SettingsStore& store = UserProfileManager::store();
    return store.getInt(PENDING);
}

}  // namespace th
