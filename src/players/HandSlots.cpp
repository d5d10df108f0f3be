// The hand row's slots read for the card they show and whether they take a tap.
#include "players/HandSlots.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "players/CardSwap.h"
#include "players/PlayersContext.h"
#include "players/User.h"
#include "table/GameData.h"
#include "table/TrickRules.h"

namespace th {

// Links the cards in the player's hand to the slots that show them, and reads from the table
// whether a card is due and which ones are legal. legalNow does not look at whose turn it is, so
// that is asked separately through playersCardTurn.
Button* HandSlots::pressable(const User& user, CardValue card) {
    for (int k = user.leftIndex; k <= user.rightIndex; ++k) {
        if (user.slotValue(k) == card && user.slotPressable(k)) {
            return user.cardObjects[static_cast<std::size_t>(k)]->getComponent<Button>();
        }
    }
    return nullptr;
}

bool HandSlots::playersCardTurn(const User& user) {
    constexpr int kPlayerSeat = 3;
    const PlayersContext& at = user.table();
    const GameData* table = at.table.get();
    // A table without a swap has no exchange to wait for; with one, the turn is held back until
    // canPlay is set.
    const bool exchanging = at.swap && !at.swap->canPlay;
    return table != nullptr && !exchanging && table->playerToMove == kPlayerSeat &&
           !user.myHand.empty() && !TableState::isTerminal();
}

std::vector<CardValue> HandSlots::legalNow(const User& user) {
    const GameData* table = user.table().table.get();
    if (table == nullptr) {
        return {};
    }
    return TrickRules::legalMoves(user.myHand, table->currentTrick);
}

}  // namespace th
