// Reading and writing the list of seat players.
#include "tools/sim/SeatPlayers.h"

namespace th {

std::optional<std::array<bool, 3>> SeatPlayers::parse(std::string_view list) {
    return ExpertSeating::parse(list);
}

std::string SeatPlayers::text() const {
    return ExpertSeating::text(expert);
}

ExpertSeating SeatPlayers::seating() const {
    return knowClassic ? ExpertSeating::of(expert) : ExpertSeating::untold();
}

}  // namespace th
