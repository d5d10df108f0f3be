// Telling the Expert who follows the Classic rules, and reading a list of seat players.
#include "players/ExpertSeating.h"

namespace th {

// Turns the list of seats the Expert plays into a bit mask of the opponents on Classic rules, and
// converts such lists to and from text; the loop stops short of seat 3, so {false, true, false}
// sets only bit 0 and gives 1.
ExpertSeating ExpertSeating::of(const std::array<bool, 3>& expertSeats) {
    ExpertSeating seating;
    for (int seat = 1; seat < kPlayerSeat; ++seat) {
        if (!expertSeats[static_cast<std::size_t>(seat - 1)]) {
            seating.classic_ |= 1 << (seat - 1);
        }
    }
    return seating;
}

ExpertSeating ExpertSeating::atTable(bool expertOpponents) {
    return of({expertOpponents, expertOpponents, true});
}

std::optional<std::array<bool, 3>> ExpertSeating::parse(std::string_view list) {
    std::array<bool, 3> expert{};
    std::size_t seat = 0;
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        // The seat test comes first, so a fourth name is refused before it could be written past
        // the array. A trailing comma leaves an empty name, which is refused too.
        if (seat >= expert.size() || (name != "classic" && name != "expert")) {
            return std::nullopt;
        }
        expert[seat++] = name == "expert";
        if (comma == std::string_view::npos) {
            break;
        }
        list.remove_prefix(comma + 1);
    }
    if (seat != expert.size()) {
        return std::nullopt;
    }
    return expert;
}

std::string ExpertSeating::text(const std::array<bool, 3>& expertSeats) {
    std::string out;
    for (bool e : expertSeats) {
        out += out.empty() ? "" : ",";
        out += e ? "expert" : "classic";
    }
    return out;
}

}  // namespace th
