// Splits a label's text into runs of one colour, and strips the markup for plain reading.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"

namespace th {

struct LabelRun {
    std::string text;  // may hold '\t' and '\n'
    // Empty: the label's own colour.
    std::optional<Color> color;

    friend bool operator==(const LabelRun&, const LabelRun&) = default;
};

class LabelMarkup {
  public:
    // "<#rrggbb>" (or "<#rrggbbaa>") opens a colour, "</color>" closes the innermost one. Tags
    // that do not parse are kept as text.
    [[nodiscard]] static std::vector<LabelRun> parse(std::string_view text);
    [[nodiscard]] static std::string plainText(std::string_view text);
};

}  // namespace th
