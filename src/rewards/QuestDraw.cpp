// Drawing three of the ten quests and reading back the list that names them.
#include "rewards/QuestDraw.h"

#include <charconv>

#include "platform/Random.h"

namespace th {

std::vector<int> QuestDraw::draw(Random& random) {
    std::vector<int> candidates;
    for (int p = 0; p < kPoolDrawn; ++p) {
        candidates.push_back(p);
    }
    std::vector<int> taken;
    for (int i = 0; i < kPerDay; ++i) {
        const int k = random.range(0, static_cast<int>(candidates.size()));
        taken.push_back(candidates[static_cast<std::size_t>(k)]);
        candidates.erase(candidates.begin() + k);
    }
    return taken;
}

std::string QuestDraw::listText(const std::vector<int>& positions) {
    std::string text;
    for (int p : positions) {
        text += std::to_string(p) + ",";
    }
    return text;
}

std::vector<int> QuestDraw::parseList(std::string_view text, int poolSize) {
    std::vector<int> positions;
    std::size_t from = 0;
    // The piece after the last comma is not a position (it is empty in a list the game wrote).
    for (std::size_t comma = text.find(','); comma != std::string_view::npos;
         from = comma + 1, comma = text.find(',', from)) {
        const std::string_view piece = text.substr(from, comma - from);
        int p = -1;
        auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), p);
        if (ec == std::errc{} && end == piece.data() + piece.size() && p >= 0 && p < poolSize) {
            positions.push_back(p);
        }
    }
    return positions;
}

}  // namespace th
