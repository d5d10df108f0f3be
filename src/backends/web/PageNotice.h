// Lines the game tells the player on the page itself, over the canvas: outside the game's
// screens, so they show before the first screen and when the game cannot draw at all.
#pragma once

#include <string_view>

namespace th {

class PageNotice {
  public:
    // A line over the game for a few seconds, tapped away sooner; a later one replaces it.
    static void tell(std::string_view text);
    // The page's loading line replaced for good: the game cannot go on.
    static void stop(std::string_view text);
};

}  // namespace th
