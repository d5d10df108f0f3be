// Keeping the round's steps as the table takes them, and the last finished rounds.
#include "table/RoundHistory.h"

#include <utility>

namespace th {
namespace {

// Builds one RoundRecord step by step in the class-wide current_ and moves it to the back of
// finished_ when the round ends. beginRound or resume must come first, because the note calls
// silently do nothing while current_ is empty. Card pairs go to the exchange opened last, so
// beginExchange has to precede them. Readers get pointers into this shared state, and these stop
// being valid once the round finishes or the state is reset.
constexpr int kDefer = 5;

}  // namespace

void RoundHistory::beginRound(std::uint64_t dealNumber, bool sevensAreHigh,
                              const std::array<int, 3>& targets, int roundOfGame, int rounds,
                              bool replay) {
    RoundRecord r;
    r.dealNumber = dealNumber;
    r.sevensAreHigh = sevensAreHigh;
    r.targets = targets;
    r.roundOfGame = roundOfGame;
    r.rounds = rounds;
    r.replay = replay;
    current_ = std::move(r);
}

void RoundHistory::resume(RoundRecord round) {
    current_ = std::move(round);
}

void RoundHistory::noteTrumpChoice(int seat, int suit) {
    if (!current_) {
        return;
    }
    // After a deferral the chooser only picks between the two deciding suits.
    if (current_->naming == RoundRecord::Naming::NextTwoCards && suit != kDefer) {
        current_->naming = RoundRecord::Naming::ChosenFromTwo;
    } else if (suit == kDefer) {
        // A deferral is remembered so that the next suit is marked ChosenFromTwo: choices 5 then 2
        // end there, while 2 alone leaves the default Named.
        current_->naming = RoundRecord::Naming::NextTwoCards;
    }
    current_->trumpChooser = seat;
}

void RoundHistory::noteDecidingCards(CardValue first, CardValue second) {
    if (current_) {
        current_->decidingCards = {first, second};
    }
}

void RoundHistory::noteTrump(int suit) {
    if (current_) {
        current_->trumpSuit = suit;
    }
}

void RoundHistory::beginExchange(int puller, int giver, int cards) {
    if (current_) {
        current_->exchanges.push_back({puller, giver, cards, {}, {}});
    }
}

void RoundHistory::noteExchangedPair(CardValue pulled, CardValue given) {
    if (!current_ || current_->exchanges.empty()) {
        return;
    }
    RoundRecord::Exchange& e = current_->exchanges.back();
    e.pulled.push_back(pulled);
    e.given.push_back(given);
}

void RoundHistory::noteTrick(const std::vector<Move>& trick, int winner) {
    if (!current_ || trick.empty()) {
        return;
    }
    RoundRecord::Trick t;
    t.leader = trick.front().playerID;
    t.winner = winner;
    for (const Move& m : trick) {
        if (m.playerID >= 1 && m.playerID <= 3) {
            // Cards are filed by seat, not by play order: seats 2, 3, 1 playing in turn fill
            // entries 1, 2, 0, and leader keeps the 2.
            t.cards[static_cast<std::size_t>(m.playerID - 1)] = m.cardValue;
        }
    }
    current_->tricks.push_back(t);
}

void RoundHistory::finishRound(const std::array<int, 3>& balances) {
    if (!current_) {
        return;
    }
    current_->balances = balances;
    current_->finished = true;
    finished_.push_back(std::move(*current_));
    // A moved-from optional still holds a value, so without this inProgress would go on returning
    // the emptied round.
    current_.reset();
    while (finished_.size() > kKept) {
        finished_.pop_front();
    }
}

const RoundRecord* RoundHistory::inProgress() {
    return current_ ? &*current_ : nullptr;
}

const RoundRecord* RoundHistory::latest() {
    return finished_.empty() ? nullptr : &finished_.back();
}

void RoundHistory::resetClassState() {
    current_.reset();
    finished_.clear();
}

}  // namespace th
