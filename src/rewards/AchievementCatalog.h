// The game's authored achievements and its pool of daily quests.
#pragma once

#include <vector>

#include "rewards/Achievement.h"

namespace th {

class SettingsStore;

class AchievementCatalog {
  public:
    using Achievement = AchievementSystem::Achievement;

    // Ids 1 to 7, in the board's order.
    [[nodiscard]] static const std::vector<Achievement>& achievements();
    // Ten quests, ids 101 to 110; the daily draw takes positions in this list.
    [[nodiscard]] static const std::vector<Achievement>& questPool();

    // Every authored id gets its fresh record where it has none, so progress made before a
    // board is first shown counts. Existing records, even unreadable ones, are left alone.
    static void writeMissingRecords(SettingsStore& store);
    // The target of an authored id, or 0 for an id that is not authored.
    [[nodiscard]] static int conditionOf(int id);
};

}  // namespace th
