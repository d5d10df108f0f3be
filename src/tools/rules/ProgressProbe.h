// The rules probe's `progress` op: what Increment, Decrement and a board row make of a record.
#pragma once

#include <nlohmann/json.hpp>

namespace th {

class ProgressProbe {
  public:
    // {"record": text, "action": "increment"|"decrement"|"show", "condition": n} -> the record
    // text after the action, and whether a row would show it done and claimable. An empty record
    // is one never written: Increment and Decrement leave it, a row writes the fresh one.
    [[nodiscard]] static nlohmann::json answer(const nlohmann::json& request);
};

}  // namespace th
