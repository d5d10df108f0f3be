// Colour markup of labels: `<#rrggbb>` starts a colour, `</color>` ends the innermost one.
#pragma once

#include <string_view>
#include <vector>

#include "text/Colour.h"

namespace th {

// One code point of a label with the colour it is drawn in.
struct StyledChar {
    char32_t code = 0;
    Colour colour;
};

class Markup {
  public:
    // Colour tags nest; an unclosed tag colours the rest of the text. Anything that is not a
    // well-formed tag (unknown names, bad hex digits, a `</color>` with nothing open) stays in
    // the text as written, so a typo shows up on screen instead of vanishing.
    [[nodiscard]] static std::vector<StyledChar> parse(std::string_view text, Colour base);
};

}  // namespace th
