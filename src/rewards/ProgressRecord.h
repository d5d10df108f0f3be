// An achievement's or quest's stored progress: {"progress":"N","isClaimed":"B"} under its id.
#pragma once

#include <string>
#include <string_view>

namespace th {

struct ProgressRecord {
    int progress = 0;
    bool isClaimed = false;

    // Always exactly {"progress":"N","isClaimed":"True|False"}, no spaces.
    [[nodiscard]] std::string toText() const;
    // Throws std::invalid_argument for text that is not such an object or a progress that is
    // not a whole number. Claimed unless isClaimed reads exactly "False".
    [[nodiscard]] static ProgressRecord parse(std::string_view text);

    friend bool operator==(const ProgressRecord&, const ProgressRecord&) = default;
};

}  // namespace th
