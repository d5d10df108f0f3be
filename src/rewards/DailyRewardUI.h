// One day tile of the daily login reward calendar: its day, its reward and how it stands.
#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "rewards/DailyRewardState.h"
#include "rewards/Reward.h"

namespace th {

class GameObject;
class Image;
class Label;

class DailyRewardUI final : public Cloneable<DailyRewardUI> {
  public:
    // The amount is followed by the unit ("500 Chips") rather than shown alone.
    bool showRewardName = true;
    Label* textDay = nullptr;
    Label* textReward = nullptr;
    Image* imageRewardBackground = nullptr;
    Image* imageReward = nullptr;
    Color colorClaim = Color::white();
    Color colorUnclaimed = Color::white();
    // Shown in the one state each: a tick over a claimed day, a glow round the day to claim.
    GameObject* claimedMark = nullptr;
    GameObject* availableMark = nullptr;

    int day = 0;
    Reward reward;
    DailyRewardState state = DailyRewardState::UNCLAIMED_UNAVAILABLE;

    // "Day N", the reward's text and picture.
    void Initialize();
    // The tile's colours and marks for its state.
    void Refresh();

    void remapReferences(const ObjectMap& map) override;
};

}  // namespace th
