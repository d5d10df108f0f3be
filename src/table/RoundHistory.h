// What happened in a round, kept for looking back: the deal's number, trump, the exchange, tricks.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "cards/CardValue.h"
#include "cards/Move.h"

namespace th {

// One round as the table played it. Seats are 1..3 as at the table; per-seat arrays are indexed
// seat - 1.
struct RoundRecord {
    // How trump came to be.
    enum class Naming : int { Named = 0, NextTwoCards = 1, ChosenFromTwo = 2 };

    // One exchange as the table ran it: the cards the puller took and the ones it gave back,
    // pair by pair. An exchange between the opponents moves no cards at all, so it lists none.
    struct Exchange {
        int puller = 0;
        int giver = 0;
        int cards = 0;
        std::vector<CardValue> pulled;
        std::vector<CardValue> given;

        friend bool operator==(const Exchange&, const Exchange&) = default;
    };

    struct Trick {
        int leader = 0;
        std::array<CardValue, 3> cards{};  // each seat's card
        int winner = 0;

        friend bool operator==(const Trick&, const Trick&) = default;
    };

    std::uint64_t dealNumber = 0;
    bool sevensAreHigh = true;
    bool replay = false;  // a deal played again, outside the game
    int roundOfGame = 0;  // 1-based
    int rounds = 0;       // of the game
    std::array<int, 3> targets{};
    int trumpSuit = 0;
    int trumpChooser = 0;
    Naming naming = Naming::Named;
    std::array<CardValue, 2> decidingCards{};  // the two cards a deferral dealt
    std::vector<Exchange> exchanges;
    std::vector<Trick> tricks;
    std::array<int, 3> balances{};  // taken minus target, once the round is over
    bool finished = false;

    friend bool operator==(const RoundRecord&, const RoundRecord&) = default;
};

// The round in play and the last finished ones, class-wide so they outlive the table screen.
// The table notes each step as it happens; the score card reads them back.
class RoundHistory {
  public:
    // Rounds kept: a whole game of the longest length.
    static constexpr std::size_t kKept = 9;

    static void beginRound(std::uint64_t dealNumber, bool sevensAreHigh,
                           const std::array<int, 3>& targets, int roundOfGame, int rounds,
                           bool replay);
    // A round taken up again part way: its steps so far.
    static void resume(RoundRecord round);
    // A suit named by seat (1..4), or 5 for leaving it to the next two cards.
    static void noteTrumpChoice(int seat, int suit);
    static void noteDecidingCards(CardValue first, CardValue second);
    // Trump as play starts.
    static void noteTrump(int suit);
    static void beginExchange(int puller, int giver, int cards);
    // One card pair of the exchange in progress: `pulled` went to the puller, `given` back.
    static void noteExchangedPair(CardValue pulled, CardValue given);
    // A finished trick, led card first, and who took it.
    static void noteTrick(const std::vector<Move>& trick, int winner);
    // The round is over: it joins the finished ones.
    static void finishRound(const std::array<int, 3>& balances);

    // The round being played, if one is.
    [[nodiscard]] static const RoundRecord* inProgress();
    // Finished rounds, oldest first; at most kKept.
    [[nodiscard]] static const std::deque<RoundRecord>& finished() { return finished_; }
    [[nodiscard]] static const RoundRecord* latest();

    static void resetClassState();

  private:
    inline static std::optional<RoundRecord> current_;
    inline static std::deque<RoundRecord> finished_;
};

}  // namespace th
