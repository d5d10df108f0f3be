// The state of the table: the round in progress and the targets, counts and stakes of the game.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "cards/CardValue.h"
#include "cards/Move.h"
#include "platform/Random.h"

namespace th {

// Seats: 1 and 2 are the computer opponents, 3 the player; per-seat arrays are indexed seat - 1
// and per-suit arrays suit - 1. The table screen's controller extends this with its pictures.
class TableState {
  public:
    static constexpr int kSeats = 3;
    static constexpr int kSuits = 4;
    static constexpr int kTricksPerRound = 10;

    // The round in progress; a new table starts each round afresh.
    int trumpSuit = 0;  // 1..4; 5 briefly while the next two cards decide
    bool sevensAreHigh = true;
    int playerToMove = 0;  // seat to move; -1 while the player's card is in flight
    std::array<std::vector<int>, kSuits> remainingCards;  // unplayed ranks per suit
    std::vector<Move> currentTrick;                       // led card first
    std::array<std::vector<int>, kSeats> noCards;         // suits each seat is known to lack

    // Kept for the whole run, from round to round.
    inline static std::array<int, kSeats> tricksRequired{};
    inline static bool firstRound = true;
    // Tricks this round during play; the carry from the previous round before the exchange.
    inline static std::array<int, kSeats> tricksTaken{};
    inline static int BetChips = 500;
    inline static int Round = 3;

    // Back to the values an app starts with.
    static void resetClassState();

    [[nodiscard]] static int nextPlayer(int pID);
    // The seat whose target is n, or 0.
    [[nodiscard]] static int getPlayerID(int n);
    // First-round targets: 2, 3, 5 or 5, 2, 3 for seats 1, 2, 3.
    static void randomize(Random& random);
    static void rightRotateByOne(std::array<int, kSeats>& arr);
    static void leftRotateByOne(std::span<int> arr);
    // Draws or rotates the targets, then applies the carry.
    static void setTricks(Random& random);
    // Applies last round's balances as carries, or starts a new game once the rounds are done.
    static void updateScoreRound();
    [[nodiscard]] static bool isTerminal();

    // Every rank of the round's deck, as nothing has been played yet.
    void initRemainingCards();
    // Books a card that seat playerID has put on the trick: the trick, the unplayed ranks and
    // the known empty suits. Passes the move on and returns false, or returns true when the
    // trick is complete and must be resolved.
    bool recordMove(CardValue card, int playerID);
    [[nodiscard]] int getTrickWinner() const;
    // Counts the complete trick for its winner and clears it; returns the winner.
    int resolveTrick();

    // At the end of a round: each seat's count becomes its balance, and the balances and
    // targets go into the score history. Returns the balances.
    static std::array<int, kSeats> settleRoundScores();
    // The seat with the strictly best positive balance, the lower seat on a tie; 0 if none.
    [[nodiscard]] static int roundWinner(const std::array<int, kSeats>& scores);
    // When the table screen closes the counts go back to zero, however far the round got: the
    // next table takes its carries from the recorded history alone.
    static void closeTable();

  private:
    void noteVoid(int playerID, int suit);
};

}  // namespace th
