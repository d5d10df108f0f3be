// The seats as the table sees them, answered by the players' components.
#include "players/PlayersContext.h"

#include "platform/GameObject.h"
#include "players/Bot.h"
#include "players/CardSwap.h"
#include "players/ExpertTable.h"
#include "players/RandomPlayerManager.h"
#include "players/TrumpSelection.h"
#include "players/User.h"
#include "table/GameData.h"

namespace th {

// Passes the table's questions and orders about its seats to the players' components: the user for
// seat 3, and for seats 1 and 2 a Bot looked up afresh on each call through the table's player
// managers. Trump, exchange and Expert calls go to their own slots. An empty slot or a missing Bot
// usually turns a call into nothing, or into an empty or false answer. The exception is exchange,
// which uses the swap component directly, so exchanges must have returned true before it is
// called.
Bot* PlayersContext::bot(int seat) const {
    if (!table || seat < 1 || seat > 2) {
        return nullptr;
    }
    GameObject* seatObject = table->playerManagers[static_cast<std::size_t>(seat - 1)];
    return seatObject == nullptr ? nullptr : seatObject->getComponent<Bot>();
}

void PlayersContext::noteDeferred() {
    if (expert) {
        expert->noteDeferred();
    }
}

void PlayersContext::noteExchange(const ExchangeFact& fact) {
    if (expert) {
        expert->noteExchange(fact);
    }
}

void PlayersContext::takeSeats(TableState& state) {
    for (int seat = 1; seat <= 2; ++seat) {
        if (Bot* opponent = bot(seat)) {
            opponent->playerID = seat;
            // The Bot is handed the address of the table's state, not a copy, so the state has to
            // outlive the Bot's use of it.
            opponent->gameManager = &state;
        }
    }
}

bool PlayersContext::seated(int seat) const {
    // Any number other than 1, 2 or 3 falls through to bot, which gives null, so it counts as not
    // seated.
    return seat == 3 ? static_cast<bool>(user) : bot(seat) != nullptr;
}

void PlayersContext::give(int seat, CardValue card) {
    if (seat == 3) {
        if (user) {
            user->add(card);
        }
    } else if (Bot* opponent = bot(seat)) {
        opponent->add(card);
    }
}

std::vector<CardValue> PlayersContext::hand(int seat) const {
    if (seat == 3) {
        return user ? user->myHand : std::vector<CardValue>{};
    }
    const Bot* opponent = bot(seat);
    // An absent opponent and one with no cards both give an empty list; seated tells them apart.
    return opponent == nullptr ? std::vector<CardValue>{} : opponent->cards();
}

void PlayersContext::takeUpHand(int seat, const std::vector<CardValue>& held, bool inPlay) {
    // Once play is under way the player's hand goes back in one call; before that, and for the
    // opponents, the cards are added one by one.
    if (seat == 3 && user && inPlay) {
        user->restoreHand(held);
        return;
    }
    for (CardValue card : held) {
        give(seat, card);
    }
}

void PlayersContext::showTurn(int seat, bool shown) {
    GameObject* indicator = nullptr;
    if (seat == 3) {
        indicator = user ? user->turnStatus : nullptr;
    } else if (Bot* opponent = bot(seat)) {
        indicator = opponent->turnStatus;
    }
    if (indicator != nullptr) {
        indicator->setActive(shown);
    }
}

bool PlayersContext::expertPlays(int seat) const {
    return expert && expert->playsSeat(seat);
}

void PlayersContext::takeTurn(GameData& round, int seat) {
    if (seat == 3) {
        if (user) {
            // The player's turn starts no sequence here, unlike an opponent's, which runs as a
            // sequence on the round.
            user->playMove();
        }
        return;
    }
    Bot* opponent = bot(seat);
    // A Bot is needed even where the Expert chooses, since the Expert's turn is given the Bot as
    // well.
    if (opponent == nullptr) {
        return;
    }
    if (expertPlays(seat)) {
        round.startSequence(expert->takeTurn(round, *opponent));
        return;
    }
    // The Bot picks its card first, because the round's move needs both the card and the seat.
    const CardValue card = opponent->Play();
    round.startSequence(round.playMove(card, seat));
}

void PlayersContext::notePlay(CardValue card, int seat) {
    if (expert) {
        expert->notePlay(card, seat);
    }
}

void PlayersContext::noteResumedRound(const RoundRecord& round, std::span<const Move> trick) {
    if (expert) {
        expert->noteResumedRound(round, trick);
    }
}

void PlayersContext::refreshPlayer() {
    if (user) {
        user->updateUser();
    }
}

std::array<std::string, 2> PlayersContext::opponentNames() const {
    return {RandomPlayerManager::pOneName, RandomPlayerManager::pTwoName};
}

std::array<int, 2> PlayersContext::opponentFaces() const {
    return {RandomPlayerManager::pOneDp, RandomPlayerManager::pTwoDp};
}

void PlayersContext::seatOpponents(const std::array<std::string, 2>& names,
                                   const std::array<int, 2>& faces) {
    // The shared names and faces are written before the Bots are updated, so opponentNames and
    // opponentFaces agree with the seats, and identities are kept even for a seat with no Bot.
    RandomPlayerManager::pOneName = names[0];
    RandomPlayerManager::pTwoName = names[1];
    RandomPlayerManager::pOneDp = faces[0];
    RandomPlayerManager::pTwoDp = faces[1];
    for (int seat = 1; seat <= 2; ++seat) {
        if (Bot* opponent = bot(seat)) {
            const auto i = static_cast<std::size_t>(seat - 1);
            opponent->updatePlayer(names[i], faces[i]);
        }
    }
}

void PlayersContext::nameTrump() {
    if (trump) {
        trump->trumpSelection();
    }
}

void PlayersContext::showTrump() {
    if (trump) {
        trump->startSequence(trump->showTrumpSuit());
    }
}

void PlayersContext::placeTrumpSymbol(Vec3 position) {
    if (trump && trump->trumpSuitImage != nullptr) {
        trump->trumpSuitImage->setLocalPosition(position);
    }
}

bool PlayersContext::exchanges() const {
    return static_cast<bool>(swap);
}

Sequence PlayersContext::exchange(const SwapPlan::Step& step) {
    // The swap component counts opponents from 0, so seat 2 is passed as 1. When the player
    // neither pulls nor gives, the exchange is between the two opponents and no seat is passed.
    if (step.playerPulls()) {
        return swap->StartCardSwap(step.giver - 1, step.cards);
    }
    if (step.playerGives()) {
        return swap->AutoSwapCards(step.puller - 1, step.cards);
    }
    return swap->SwapCardBetnBots(step.cards);
}

void PlayersContext::openPlay() {
    if (swap) {
        swap->canPlay = true;
    }
}

}  // namespace th
