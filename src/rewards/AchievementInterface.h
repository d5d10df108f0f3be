// Achievement and quest progress moved by id from anywhere in the game.
#pragma once

#include <string>

namespace th {

// The class-wide entry points need no board; they use the store bound to UserProfileManager.
// An id with no record yet changes nothing, and a malformed record is left as it is (logged).
class AchievementInterface {
  public:
    static constexpr int kCut = 10;

    // progress + 1, claimed state kept.
    static void Increment(int id);
    // progress - 10, not below 0, and the record becomes unclaimed.
    static void Decrement(int id);

    // The store key of an id: its decimal digits.
    [[nodiscard]] static std::string keyOf(int id) { return std::to_string(id); }
};

}  // namespace th
