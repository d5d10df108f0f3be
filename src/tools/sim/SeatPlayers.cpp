// Reading and writing the list of seat players.
#include "tools/sim/SeatPlayers.h"

namespace th {

std::optional<std::array<bool, 3>> SeatPlayers::parse(std::string_view list) {
    std::array<bool, 3> expert{};
    std::size_t seat = 0;
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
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

std::string SeatPlayers::text() const {
    std::string out;
    for (bool e : expert) {
        out += out.empty() ? "" : ",";
        out += e ? "expert" : "classic";
    }
    return out;
}

}  // namespace th
