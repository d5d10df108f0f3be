// Finding the hand row's button for a card, as a player's tap would find it.
#pragma once

#include <vector>

#include "cards/CardValue.h"

namespace th {

class Button;
class User;

class HandSlots {
  public:
    // The pressable slot showing the card; null when no such slot is there now.
    [[nodiscard]] static Button* pressable(const User& user, CardValue card);
    // The table waits for the player's card: no exchange running, cards left to play.
    [[nodiscard]] static bool playersCardTurn(const User& user);
    // The cards the player may play to the table's open trick now.
    [[nodiscard]] static std::vector<CardValue> legalNow(const User& user);
};

}  // namespace th
