// The daily login reward panel: the day tiles, the claim and close buttons, the countdown and
// the notice after a claim.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Sequence.h"
#include "platform/Vec2.h"
#include "platform/Vec3.h"

namespace th {

class UserProfileManager;
class Button;
class DailyRewardUI;
class DailyRewards;
class GameObject;
class Image;
class Label;
class ScrollView;

// The countdown is rewritten once a second, on the second, while the panel shows a day still to
// come, and not at all while it is hidden or a day waits to be claimed: the panel asks for no
// frames of its own.
class DailyRewardsInterface final : public Cloneable<DailyRewardsInterface> {
  public:
    // Seconds after start-up before the panel opens by itself.
    static constexpr double kShowDelay = 3.0;

    GameObject* canvas = nullptr;
    GameObject* dailyRewardTemplate = nullptr;  // inactive, outside the group
    GameObject* panelReward = nullptr;
    Label* textReward = nullptr;
    Button* buttonCloseReward = nullptr;
    Image* imageReward = nullptr;
    Button* buttonClaim = nullptr;
    Button* buttonClose = nullptr;
    Label* textTimeDue = nullptr;
    GameObject* dailyRewardsGroup = nullptr;
    ScrollView* scrollRect = nullptr;
    bool readyToClaim = false;
    std::vector<DailyRewardUI*> dailyRewardsUI;
    DailyRewards* dailyRewards = nullptr;
    // Where the tiles go in the group: so many to a row, one step apart, from the top left.
    int columns = 4;
    Vec2 tileStep{300.0F, 290.0F};
    Vec2 firstTile{};

    // True while another panel covers the screen the calendar opens over: then it does not open
    // by itself on top of what the player is doing.
    std::function<bool()> covered;

    // After a claim has been stored (or refused by the store): the menu's dots look again.
    Event<> onClaimed;

    void InitializeDailyRewardsUI();
    void UpdateUI();
    void SnapToReward();
    void CheckTimeDifference();
    void OnClaimPrize(int day);
    void OnInitialize(bool error, const std::string& errorMessage);
    Sequence ShowRewardCorutine(bool showWhenNotAvailable, bool isRewardAvailable);
    // The gift icon: shows the panel when hidden, hides it when shown.
    void OnGiftIconClick();
    // The claim button: the claim step, then the panel anew.
    void OnClickClaim();

    // Whether a day can be claimed, with the device's clock read again; the open panel follows.
    [[nodiscard]] bool claimableNow();
    [[nodiscard]] bool canvasShown() const;
    void ShowCanvas(bool on);

    // The profile that shows the coins a claim pays.
    UserProfileManager* profile = nullptr;

    void remapReferences(const ObjectMap& map) override;

  protected:
    void awake() override;
    void start() override;

  private:
    [[nodiscard]] Vec3 tilePosition(int index, int count) const;
    Sequence countdown();
    void restartCountdown();
    [[nodiscard]] double secondsToNextTick();

    SequenceHandle countdown_{};
};

}  // namespace th
