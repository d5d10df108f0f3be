// The round in play as one small record in the store, so a killed game can take it up again.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/CardValue.h"
#include "cards/Move.h"
#include "platform/Random.h"
#include "table/RoundHistory.h"
#include "table/RoundPhase.h"

namespace th {

struct SavedRound {
    static constexpr std::string_view kKey = "RoundInPlay";
    // Where a record that could not be read is kept aside, for a person to look at.
    static constexpr std::string_view kBrokenKey = "RoundInPlay.broken";

    // How far the round got; in the exchange `stepsDone` of its steps are over.
    using Phase = RoundPhase;

    Phase phase = Phase::Staked;
    // The game around the round.
    int bet = 0;
    int rounds = 0;
    std::array<int, 3> targets{};
    std::array<int, 3> counts{};                  // the carries, later the tricks taken
    std::array<std::vector<int>, 3> scores;       // finished rounds' balances per seat
    std::array<std::vector<int>, 3> pastTargets;  // finished rounds' targets per seat
    // The exchange: the carries it settles and how many of its steps are over.
    std::array<int, 3> carries{};
    int stepsDone = 0;
    // The cards.
    bool sevensHigh = true;
    int trump = 0;
    int toMove = 0;
    std::vector<CardValue> deck;
    std::array<std::vector<CardValue>, 3> hands;  // per seat, an opponent's in its own order
    std::vector<Move> trick;
    std::array<std::vector<int>, 4> remaining;  // unplayed ranks per suit
    std::array<std::vector<int>, 3> voids;      // suits each seat is known to lack
    std::array<int, 3> piles{};
    std::vector<Move> lastTrick;
    int lastWinner = 0;
    int tip = 0;
    std::optional<RandomPosition> random;
    // Who sits at the table, as the player saw them.
    std::array<std::string, 2> opponentNames;
    std::array<int, 2> opponentFaces{};
    // The round so far as its review shows it; its deal number is the deck's seed.
    RoundRecord history;

    [[nodiscard]] std::string toText() const;
    // The record in `text`, or none with the reason in `why` when it is malformed or does not
    // describe a round that can be played on.
    [[nodiscard]] static std::optional<SavedRound> fromText(std::string_view text,
                                                            std::string* why = nullptr);
    // Empty when the record is a round that can be played on, else what is wrong with it.
    [[nodiscard]] std::string fault() const;

    friend bool operator==(const SavedRound&, const SavedRound&) = default;
};

}  // namespace th
