// Who plays each simulated seat: the table's Classic rules or the Expert.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "players/ExpertSeating.h"
#include "players/ExpertStrategy.h"

namespace th {

struct SeatPlayers {
    std::array<bool, 3> expert{};  // index seat - 1
    ExpertBudget budget;
    // The Expert seats know which seats follow the Classic rules, as at the table; off, they
    // take every other seat to play against them.
    bool knowClassic = true;
    std::uint64_t seed = 0;

    [[nodiscard]] bool any() const { return expert[0] || expert[1] || expert[2]; }
    // "classic,classic,expert": one name a seat, seats 1 to 3; none for a malformed list.
    [[nodiscard]] static std::optional<std::array<bool, 3>> parse(std::string_view list);
    [[nodiscard]] std::string text() const;
    // What every Expert seat is told of the others, as at the table unless blind.
    [[nodiscard]] ExpertSeating seating() const;
};

}  // namespace th
