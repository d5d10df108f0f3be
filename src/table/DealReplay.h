// Deal numbers, and a deal played again as a table of its own: no stake, no statistics.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/Random.h"

namespace th {

// Every deal is shuffled by a source seeded with its number alone, so the number deals the same
// hands again. A replay is asked for between tables and taken up by the next table that opens.
class DealReplay {
  public:
    // Deal numbers are drawn below this, so they stay short enough to read out.
    static constexpr int kNumberLimit = 1'000'000'000;

    struct Request {
        std::uint64_t dealNumber = 0;
        std::array<int, 3> targets{};  // per seat, as the deal was played
        bool sevensAreHigh = true;
    };

    // The next table plays this deal: the game in progress is left (its history emptied) and
    // the stake and rounds are kept aside until the replay is over.
    static void request(const Request& deal);
    // Called as a table opens: true when it is a replay, which it stays until the table closes.
    static bool openTable();
    // The table in play is a replay.
    [[nodiscard]] static bool playing() { return playing_.has_value(); }
    [[nodiscard]] static const std::optional<Request>& current() { return playing_; }
    // The replay's deal number, or a fresh one drawn from the table's dice.
    [[nodiscard]] static std::uint64_t dealNumberFor(Random& random);
    // The replay has been seen to its end: the game's stake and rounds come back, and the next
    // table starts a game of its own.
    static void finish();

    static void resetClassState();

  private:
    inline static std::optional<Request> pending_;
    inline static std::optional<Request> playing_;
    inline static int keptBet_ = 0;
    inline static int keptRounds_ = 0;
};

}  // namespace th
