// Laying out the daily login reward calendar: the gift icon, the panel of day tiles and the
// notice after a claim, and the seven authored days.
#pragma once

#include <vector>

#include "rewards/Reward.h"

namespace th {

class DailyRewardsInterface;
class GameObject;
class MenuKit;
struct MenuRefs;

class DailyRewardPanelLayout {
  public:
    static constexpr int kPanelOrder = 650;
    static constexpr int kNoticeOrder = 660;

    // The panel, its close button and the notice's, for the back key and the keyboard focus.
    static constexpr const char* kPanel = "DailyRewardPanel";
    static constexpr const char* kClose = "CloseDailyReward";
    static constexpr const char* kClaim = "ClaimDailyReward";
    static constexpr const char* kNotice = "DailyRewardNotice";
    static constexpr const char* kNoticeClose = "CloseDailyRewardNotice";

    static DailyRewardsInterface& build(MenuKit& kit, MenuRefs& refs);
    // Day 1 to 7, growing towards a week's streak.
    [[nodiscard]] static std::vector<Reward> days();

  private:
    static GameObject& buildTileTemplate(MenuKit& kit, GameObject& parent);
    static void buildNotice(MenuKit& kit, DailyRewardsInterface& panel);
    static void buildIcon(MenuKit& kit, MenuRefs& refs, DailyRewardsInterface& panel);
};

}  // namespace th
