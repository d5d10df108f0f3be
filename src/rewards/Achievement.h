// One authored achievement or daily quest: what it asks for and what it pays.
#pragma once

#include <string>

#include "platform/Picture.h"

namespace th::AchievementSystem {

struct Achievement {
    int id = 0;  // also its store key, in decimal digits
    std::string name;
    std::string description;
    PictureRef sprite;  // the row's icon; none leaves the template's
    int reward = 0;     // coins paid on claiming
    int condition = 1;  // progress needed
    int progress = 0;   // authored only; the stored record is what counts
    bool isDone = false;
};

}  // namespace th::AchievementSystem
