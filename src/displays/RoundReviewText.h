// The words of the round review: cards, seats, trump, the exchange and each trick's outcome.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "cards/CardValue.h"
#include "table/RoundHistory.h"

namespace th {

class RoundReviewText {
  public:
    // Seat 1..3 names, index seat - 1; the player is "You".
    using Names = std::array<std::string, 3>;

    // "K♥", "10♣", "7♠"; empty for no card.
    [[nodiscard]] static std::string cardName(CardValue card);
    // The same in the suit's colour, for labels with colour markup.
    [[nodiscard]] static std::string cardMarkup(CardValue card);
    // "Round 2 of 3   ·   Deal 482113907", or for a replay "Deal 482113907, played again".
    [[nodiscard]] static std::string heading(const RoundRecord& round);
    // How trump came to be, and the sevens rule.
    [[nodiscard]] static std::string trumpLine(const RoundRecord& round, const Names& names);
    // One line per exchange as the table ran it, or one line saying there was none.
    [[nodiscard]] static std::vector<std::string> exchangeLines(const RoundRecord& round,
                                                                const Names& names);
    // "Bot One took it" / "You took it".
    [[nodiscard]] static std::string takenBy(const RoundRecord::Trick& trick, const Names& names);
    // "Bot Two led" / "You led".
    [[nodiscard]] static std::string ledBy(const RoundRecord::Trick& trick, const Names& names);
    // The player's outcome in the round: "You made your 3 (+1)", "You fell 2 short of your 5".
    [[nodiscard]] static std::string outcome(const RoundRecord& round);

  private:
    [[nodiscard]] static const std::string& nameOf(int seat, const Names& names);
    [[nodiscard]] static std::string cardList(const std::vector<CardValue>& cards);
};

}  // namespace th
