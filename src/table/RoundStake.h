// Taking a round's stake: the coins and the round they pay for reach the store together.
#pragma once

namespace th {

class SettingsStore;
struct SavedRound;

class RoundStake {
  public:
    // Takes `bet` from the player's coins and keeps `round` as the round in play, in one store
    // transaction: a kill or a failed write leaves both or neither. False when nothing landed.
    static bool take(SettingsStore& store, int bet, const SavedRound& round);
};

}  // namespace th
