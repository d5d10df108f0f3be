// Everything one seat knows during a round, and nothing more: the only input of the Expert.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "cards/CardValue.h"
#include "cards/Move.h"
#include "table/TableState.h"

namespace th {

// One card pulled in the exchange before the first trick, and the card handed back for it.
struct ExchangeFact {
    int puller = 0;  // seat 1..3
    int giver = 0;   // seat 1..3
    CardValue pulled;
    CardValue given;
    friend bool operator==(const ExchangeFact&, const ExchangeFact&) = default;
};

// How trump came about: named from five cards, or left to the next two cards dealt.
struct TrumpCall {
    int selector = 0;  // seat with the target 5
    bool deferred = false;
    friend bool operator==(const TrumpCall&, const TrumpCall&) = default;
};

struct SeatView {
    int seat = 0;
    bool sevensHigh = false;
    int trumpSuit = 0;
    TrumpCall call;
    std::vector<CardValue> hand;
    // Every card played this round, in order, with its seat; the open trick is the tail.
    std::vector<Move> played;
    // voids[seat - 1][suit - 1]: the seat has shown it holds none of the suit by not following.
    std::array<std::array<bool, TableState::kSuits>, TableState::kSeats> voids{};
    // Every exchange of the round in order: those this seat took part in with their cards, the
    // others' without them (it saw them happen, not what moved).
    std::vector<ExchangeFact> exchanges;
    std::array<int, TableState::kSeats> targets{};
    std::array<int, TableState::kSeats> tricks{};  // taken so far this round

    // The moves of the trick not yet complete, led card first.
    [[nodiscard]] std::span<const Move> openTrick() const;
    [[nodiscard]] int cardsPlayedBy(int seat) const;
    [[nodiscard]] int handSize(int seat) const;
    // The seat to move now.
    [[nodiscard]] int toMove() const;
    // Cards another seat must hold: handed to it in an exchange, not played since, and not
    // with a seat that has since exchanged out of this seat's sight.
    [[nodiscard]] std::vector<Move> knownHeld() const;

    friend bool operator==(const SeatView&, const SeatView&) = default;
};

// The one way a seat's record is made: from the table and the seat's own memory of the round.
// Voids come from the plays themselves, never from the table's guess that a last player who
// did not ruff holds no trump, and exchanges the seat did not take part in keep no cards.
[[nodiscard]] SeatView buildSeatView(const TableState& table, int seat,
                                     std::span<const CardValue> hand, std::span<const Move> plays,
                                     TrumpCall call, std::span<const ExchangeFact> exchanges);

}  // namespace th
