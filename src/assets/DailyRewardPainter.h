// The daily login reward calendar's pictures: each day's coins, the last day's chest, the tile
// plate and its marks.
#pragma once

#include "platform/Picture.h"

namespace th {

class DailyRewardPainter {
  public:
    static constexpr int daySize = 160;

    // Day 1 to 6 a growing heap of coins, day 7 (and later) a chest of them.
    [[nodiscard]] static Picture day(int day);
    // A light rounded plate, meant to be tinted by the tile's state.
    [[nodiscard]] static Picture plate(int width, int height);
    // A gold frame with a soft glow inside, round the day that can be claimed.
    [[nodiscard]] static Picture glow(int width, int height);
    // A green tick in a white disc, over a claimed day.
    [[nodiscard]] static Picture tick(int size);
};

}  // namespace th
