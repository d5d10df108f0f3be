// One authored day of the daily login reward calendar.
#pragma once

#include <string>

#include "platform/Picture.h"

namespace th {

struct Reward {
    // What the day gives, as shown ("Chips").
    std::string unit;
    // 0 means the day has no amount and only the unit is shown.
    int reward = 0;
    PictureRef sprite;
};

}  // namespace th
