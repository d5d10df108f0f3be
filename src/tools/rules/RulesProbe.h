// Answers questions about the rules, one JSON object a line, for tools outside the game.
#pragma once

#include <string>
#include <string_view>

namespace th {

class RulesProbe {
  public:
    // The answer to one request line, as one JSON object without a line break; a bad line gets
    // {"error": "..."} naming what is wrong.
    [[nodiscard]] static std::string handleLine(std::string_view line);
    [[nodiscard]] static std::string usage();
};

}  // namespace th
