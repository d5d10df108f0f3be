// The coin ledger's whole entries out of a settings record that cannot be read as a whole.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace th {

class LedgerSalvage {
  public:
    // The entries of the record's "ledger" list that were closed before the damage, as JSON;
    // an entry the damage cut into is left out, so no number in them is a cut-off one.
    [[nodiscard]] static nlohmann::json entries(std::string_view record);
};

}  // namespace th
