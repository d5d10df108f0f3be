// The menu's "Not enough coins" notice, with a button for each way back to coins there is now.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace th {

class GameObject;
class MenuKit;
struct MenuRefs;

// Shows, each time the notice opens, only the ways that bring coins now: the coin video always,
// the wheel, the daily reward, quests and achievements while their icon's dot says a reward
// waits. A press closes the notice (and the private table under it) and opens that way.
class CoinWays final : public Cloneable<CoinWays> {
  public:
    struct Way {
        GameObject* button = nullptr;
        std::function<bool()> open;  // null: always offered
    };
    std::vector<Way> ways;
    float spacing = 0.0F;
    float y = 0.0F;

    void remapReferences(const ObjectMap& map) override;

  protected:
    void onEnable() override;
};

class CoinWaysLayout {
  public:
    static constexpr const char* kName = "Notice";

    // The notice, hidden; its OK is "NoticeYes", the ways "NoticeVideo", "NoticeWheel",
    // "NoticeDailyReward", "NoticeQuests" and "NoticeAchievements".
    static GameObject& build(MenuKit& kit, MenuRefs& refs);
};

}  // namespace th
