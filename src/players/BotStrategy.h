// How a computer opponent names trump, chooses its card and picks a card to hand back.
#pragma once

#include <array>
#include <vector>

#include "cards/CardValue.h"
#include "platform/Random.h"
#include "table/TableState.h"

namespace th {

// The opponent's rules, without any picture; the seat's component extends it. The choice is
// fixed, with no randomness, and reads only its own hand and the public table state.
class BotStrategy {
  public:
    // Ranks held, per suit (index suit - 1), in the order they arrived.
    std::array<std::vector<int>, TableState::kSuits> myHand;
    // Scratch totals of the trump choice and the discard, with their suits position by position.
    std::array<int, TableState::kSuits> val{};
    std::array<int, TableState::kSuits> suits{1, 2, 3, 4};
    TableState* gameManager = nullptr;
    int playerID = 0;

    void add(CardValue card);
    // 1..4, or 5 to let the next two cards decide.
    int chooseTrumpSuit();
    [[nodiscard]] int chooseTrumpSuitFromTwo(int s1, int r1, int s2, int r2) const;
    // The card to play now, already taken out of the hand; no card when the hand is empty.
    CardValue Play();

    [[nodiscard]] bool mustFollowSuit(int suit) const;
    [[nodiscard]] int minRank(int suit) const;
    [[nodiscard]] int maxRank(int suit) const;
    [[nodiscard]] int minRankGreaterThan(int suit, int rank) const;
    [[nodiscard]] int maxRankRemainingCards(int suit) const;
    // Records seat pID void in every suit whose unplayed cards are all in this hand.
    void addInfo(int pID);

    CardValue firstTurn();
    CardValue secondTurn();
    CardValue thirdTurn();
    CardValue throwLowCard();
    [[nodiscard]] CardValue throwRandomCard() const;
    [[nodiscard]] bool isValidMove(CardValue card) const;

    [[nodiscard]] int cardCount() const;
    [[nodiscard]] bool holds(CardValue card) const;
    // Takes the card out of its suit list; false when it is not held.
    bool removeCard(CardValue card);
    // The hand as cards, suit by suit, each suit in arrival order.
    [[nodiscard]] std::vector<CardValue> cards() const;

    // An opponent never hands back a trump or a card above the Queen in an exchange.
    [[nodiscard]] static bool isGivable(CardValue card, int trumpSuit);
    [[nodiscard]] bool hasGivableCard(int trumpSuit) const;
    // The lowest givable card, or the lowest card when nothing is givable.
    [[nodiscard]] CardValue lowestGivableCard(int trumpSuit) const;
    // The cards an opponent may hand back in an exchange: every givable card, or the lowest
    // card alone when nothing is givable. Empty only for an empty hand.
    [[nodiscard]] std::vector<CardValue> returnCandidates(int trumpSuit) const;
    // A uniformly chosen givable card, or the lowest card when nothing is givable.
    [[nodiscard]] CardValue randomGivableCard(Random& random, int trumpSuit) const;
    // Lowest rank, the lower suit on equal ranks; no card for an empty hand.
    [[nodiscard]] CardValue lowestCard() const;

  private:
    // Suits in the order the opponent considers them: trump first if held, then ascending.
    struct SuitOrder {
        std::array<int, TableState::kSuits> suit{};
        int count = 0;
    };
    [[nodiscard]] SuitOrder candidateSuits() const;
    [[nodiscard]] bool heldSuit(int suit) const;
    [[nodiscard]] bool recordedVoid(int seat, int suit) const;
    [[nodiscard]] bool mayRuff(int seat, int suit) const;
    [[nodiscard]] int nextSeat() const;
    [[nodiscard]] int seatAfterNext() const;
    [[nodiscard]] int trump() const;
    void sortTotalsDescending();
};

}  // namespace th
