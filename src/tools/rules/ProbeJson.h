// Reading one probe request as JSON, strictly: bounded nesting, no field twice, whole numbers of
// any size kept as written.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace th {

class ProbeJson {
  public:
    using Json = nlohmann::json;

    // No request needs more than a few levels; a deeper one is refused before it is built.
    static constexpr std::size_t kMaxNesting = 16;

    // The request, or a ProbeError naming what is wrong with the text.
    [[nodiscard]] static Json parse(std::string_view text);

    // A whole number too large for 64 bits is kept as its digits, in a kind of value that JSON
    // text never produces, so that a message can quote it as written.
    [[nodiscard]] static bool isHugeWhole(const Json& value) { return value.is_binary(); }
    [[nodiscard]] static std::string hugeWholeText(const Json& value);
};

}  // namespace th
