// The stake and the round record in one transaction.
#include "table/RoundStake.h"

#include "platform/SettingsStore.h"
#include "profile/UserProfileManager.h"
#include "table/RoundSave.h"

namespace th {

bool RoundStake::take(SettingsStore& store, int bet, const SavedRound& round) {
    SettingsStore::Transaction staked(store);
    UserProfileManager::MoveCoins(-bet, "stake");
    RoundSave::write(store, round);
    return staked.commit();
}

}  // namespace th
