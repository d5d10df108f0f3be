// A perfect-information search of the rest of a round, for one seat's goal in it.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "cards/CardValue.h"
#include "cards/Move.h"
#include "players/CardMask.h"
#include "players/ClassicModel.h"

namespace th {

// A round with every hand known: what a sampled deal looks like to the search.
struct SearchPosition {
    std::array<CardMask, 3> hands{};  // index seat - 1
    int trumpSuit = 0;
    std::vector<Move> trick;  // the open trick, led card first
    int leader = 0;           // seat that leads the open trick, or the next one when it is empty
    std::array<int, 3> tricks{};
    std::array<int, 3> targets{};
    // Seats (bit seat - 1) taken to play the Classic rules, and the table's record of empty
    // suits those rules read; every other seat but the searching one plays against it.
    int classicSeats = 0;
    VoidRecord voids = 0;
};

// Alpha-beta: the searching seat maximises its own value; a seat known to play the Classic rules
// plays the card those rules pick, and any other seat is taken to minimise it (the paranoid
// view: it keeps the search a two-sided one, so alpha-beta and a transposition table cut it to
// milliseconds, and a card it likes holds up against the worst the unknown seats can do). The value
// ranks the round's end the way the payout does: a win, then second place or everyone on target,
// then a loss; within that, the seat's own score.
class TrickSearch {
  public:
    struct MoveValue {
        CardValue card;
        int value = 0;
    };

    explicit TrickSearch(int seat);
    // The same table of positions serves another seat's search; it is large to make afresh.
    void setSeat(int seat) { seat_ = seat; }

    // The exact value of every legal card of the seat to move, which must be the searching seat.
    // Empty when the time ran out first.
    std::vector<MoveValue> rootValues(const SearchPosition& position);
    // The exact value of the position; none when the time ran out first.
    std::optional<int> value(const SearchPosition& position);

    // Stops a search that is still running at the given moment.
    void setDeadline(std::optional<std::chrono::steady_clock::time_point> deadline) {
        deadline_ = deadline;
    }
    [[nodiscard]] long long nodes() const { return nodes_; }
    // Stops a search once the count of positions visited reaches this, as the clock does.
    void setNodeLimit(std::optional<long long> limit) { nodeLimit_ = limit; }
    // Past this many whole tricks from the position searched, the rest of the round is judged
    // by the cards' strength instead of searched; 0 searches to the end.
    void setHorizon(int tricks) { horizon_ = tricks; }

    static constexpr int kWin = 3;     // the pot: three stakes
    static constexpr int kSecond = 1;  // the stake back
    static constexpr int kClassScale = 100;
    static constexpr int kScoreOffset = 20;
    // The value of a finished round for the seat: payout class, then the seat's own score.
    [[nodiscard]] static int utility(const std::array<int, 3>& tricks,
                                     const std::array<int, 3>& targets, int seat);
    // The payout class (stakes received) and the tricks a value stands for.
    [[nodiscard]] static int payoutOf(int value) { return value / kClassScale; }
    [[nodiscard]] static int tricksOf(int value, int target) {
        return value % kClassScale - kScoreOffset + target;
    }

  private:
    struct Entry {
        std::uint64_t key = 0;
        std::uint32_t generation = 0;
        std::int16_t lower = 0;
        std::int16_t upper = 0;
        std::int8_t bestCard = -1;
    };

    void load(const SearchPosition& position);
    int search(int alpha, int beta);
    // With every other seat on known rules only the seat's own cards branch: the exact value by
    // one walk, each position's value kept.
    int solve();
    // The value if the seat took every trick left: nothing beats it, so the walk stops there.
    [[nodiscard]] int ceiling() const;
    // The value of the round's end as the hands' strength suggests it would go.
    [[nodiscard]] int judged() const;
    // The exact value by a run of null-window searches from a guess; the table keeps the work.
    int exact(int guess);
    int exactAfter(int mover, int index, int guess);
    int playAndSearch(int mover, int index, int alpha, int beta);
    // The card a Classic seat plays here, its notes on the others' empty suits made.
    int classicCard(int mover);
    [[nodiscard]] CardMask candidates(int mover) const;
    [[nodiscard]] CardMask liveCards() const;
    [[nodiscard]] std::uint64_t key() const;
    Entry& slot(std::uint64_t key);
    void storeAt(Entry* entry, std::uint64_t key, int best, int alphaIn, int betaIn, int bestIndex);
    bool timeUp();

    int seat_;
    std::array<CardMask, 3> hands_{};
    std::array<CardValue, 3> trickCards_{};
    std::array<int, 3> trickSeats_{};
    int trickLen_ = 0;
    int leader_ = 0;
    int trump_ = 0;
    std::array<int, 3> tricks_{};
    std::array<int, 3> targets_{};
    int classic_ = 0;
    bool othersKnown_ = false;
    VoidRecord voids_ = 0;

    std::vector<Entry> table_;
    std::uint32_t generation_ = 0;
    long long nodes_ = 0;
    bool aborted_ = false;
    int horizon_ = 0;
    int rootCards_ = 0;  // cards left in all hands when the search began
    int guess_ = kSecond * kClassScale + kScoreOffset;  // the last value found: a good first try
    std::optional<std::chrono::steady_clock::time_point> deadline_;
    std::optional<long long> nodeLimit_;
};

}  // namespace th
