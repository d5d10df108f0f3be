// Who plays each seat of a table, as every Expert seated there is told it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace th {

// The Expert knows which seats follow the Classic rules: an opponent's seat (1 or 2) that the
// Expert does not play. Another Expert seat is not taken to follow them, and the player's seat
// (3) never is, whoever plays it: a person at the table, a rule or the Hint in a run that
// plays itself.
class ExpertSeating {
  public:
    static constexpr int kPlayerSeat = 3;

    // Seats played by the Expert, index seat - 1.
    [[nodiscard]] static ExpertSeating of(const std::array<bool, 3>& expertSeats);
    // The table's: both opponents by the Expert or both by the Classic rules.
    [[nodiscard]] static ExpertSeating atTable(bool expertOpponents);
    // An experiment: told nothing, the Expert takes every other seat to play against it.
    [[nodiscard]] static ExpertSeating untold() { return {}; }

    // "classic,classic,expert": one name a seat, seats 1 to 3; none for a malformed list.
    [[nodiscard]] static std::optional<std::array<bool, 3>> parse(std::string_view list);
    [[nodiscard]] static std::string text(const std::array<bool, 3>& expertSeats);

    // The seats (bit seat - 1) the Expert takes to follow the Classic rules.
    [[nodiscard]] int classicSeats() const { return classic_; }
    friend bool operator==(const ExpertSeating&, const ExpertSeating&) = default;

  private:
    int classic_ = 0;
};

}  // namespace th
