// Answers questions about the rules, one JSON object a line, for tools outside the game.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace th {

class RulesProbe {
  public:
    using Json = nlohmann::json;

    // The answer to one parsed request; a ProbeError naming what is wrong with it.
    [[nodiscard]] static Json answer(const Json& request);
    [[nodiscard]] static std::string usage();
};

}  // namespace th
