// Building a seat's record from the table and reading what follows from it.
#include "players/SeatView.h"

#include <algorithm>

#include "table/TrickRules.h"

namespace th {
namespace {

// Builds the record of what one seat knows and answers questions from it. buildSeatView copies the
// hand and plays, notes shown voids and blanks the exchanges the seat did not see. The other
// methods read the plays as one flat list in which every three cards from the start make a trick,
// so the list must begin with the round's first lead and have no gaps.
constexpr int kTrickSize = 3;

std::size_t at(int oneBased) {
    return static_cast<std::size_t>(oneBased - 1);
}

}  // namespace

std::span<const Move> SeatView::openTrick() const {
    // After 7 cards one is open, after 9 none. The span points into the list of plays and is valid
    // only while that list stays unchanged.
    const std::size_t open = played.size() % kTrickSize;
    return std::span<const Move>(played).last(open);
}

int SeatView::cardsPlayedBy(int s) const {
    return static_cast<int>(std::count_if(played.begin(), played.end(),
                                          [s](const Move& m) { return m.playerID == s; }));
}

int SeatView::handSize(int s) const {
    return TableState::kTricksPerRound - cardsPlayedBy(s);
}

int SeatView::toMove() const {
    const std::span<const Move> open = openTrick();
    if (!open.empty()) {
        return TableState::nextPlayer(open.back().playerID);
    }
    if (played.empty()) {
        return call.selector;
    }
    // No trick is open here, so the last three cards are exactly one finished trick, and its
    // winner leads.
    return TrickRules::winner(std::span<const Move>(played).last(kTrickSize), trumpSuit);
}

std::vector<Move> SeatView::knownHeld() const {
    std::vector<Move> held;
    auto moveTo = [&held](CardValue card, int owner) {
        // A card can change hands more than once; dropping the earlier entry leaves it with its
        // latest owner only.
        std::erase_if(held, [card](const Move& m) { return m.cardValue == card; });
        held.emplace_back(card, owner);
    };
    for (const ExchangeFact& e : exchanges) {
        const bool seen = e.puller == seat || e.giver == seat;
        if (!seen) {
            // Either seat may have handed on what it was known to hold.
            std::erase_if(held, [&e](const Move& m) {
                return m.playerID == e.puller || m.playerID == e.giver;
            });
            continue;
        }
        if (e.pulled.isNone()) {
            continue;
        }
        moveTo(e.pulled, e.puller);
        moveTo(e.given, e.giver);
    }
    // Done after the replay: the seat's own cards are already in its hand, and a played card is
    // held by nobody.
    std::erase_if(held, [this](const Move& m) {
        const bool playedSince = std::any_of(played.begin(), played.end(), [&m](const Move& p) {
            return p.cardValue == m.cardValue;
        });
        return m.playerID == seat || playedSince;
    });
    return held;
}

SeatView buildSeatView(const TableState& table, int seat, std::span<const CardValue> hand,
                       std::span<const Move> plays, TrumpCall call,
                       std::span<const ExchangeFact> exchanges) {
    SeatView view;
    view.seat = seat;
    view.sevensHigh = table.sevensAreHigh;
    view.trumpSuit = table.trumpSuit;
    view.call = call;
    view.hand.assign(hand.begin(), hand.end());
    view.played.assign(plays.begin(), plays.end());
    for (std::size_t start = 0; start < plays.size(); start += kTrickSize) {
        const int led = plays[start].cardValue.suit;
        // The limit covers a last trick of only one or two cards.
        for (std::size_t i = start + 1; i < std::min(start + kTrickSize, plays.size()); ++i) {
            if (plays[i].cardValue.suit != led) {
                // When suit 2 is led and seat 3 plays suit 4, voids[2][1] is set.
                view.voids[at(plays[i].playerID)][at(led)] = true;
            }
        }
    }
    for (const ExchangeFact& e : exchanges) {
        const bool seen = e.puller == seat || e.giver == seat;
        // The two seats stay even when the cards are hidden, as knownHeld needs them to forget
        // what either was known to hold.
        view.exchanges.push_back(seen ? e : ExchangeFact{e.puller, e.giver, {}, {}});
    }
    view.targets = TableState::tricksRequired;
    view.tricks = TableState::tricksTaken;
    return view;
}

}  // namespace th
