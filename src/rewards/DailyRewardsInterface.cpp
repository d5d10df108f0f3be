// The daily login reward panel: tiles made from the template, their states, the countdown and the
// payment of a claimed day.
#include "rewards/DailyRewardsInterface.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/IfPresent.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/ObjectMap.h"
#include "platform/ScrollView.h"
#include "profile/UserProfileManager.h"
#include "rewards/DailyRewardUI.h"
#include "rewards/DailyRewards.h"

namespace th {
namespace {
// Lands a tick just past the second it waits for, so the text has already turned.
constexpr double kPastTheSecond = 1e-3;

void setShown(Button* button, bool on) {
    if (button != nullptr) {
        button->gameObject().setActive(on);
    }
}
}  // namespace

// Subscribes here because DailyRewards raises onInitialize from its own start(); a listener added
// after that would miss it.
void DailyRewardsInterface::awake() {
    if (canvas != nullptr) {
        canvas->setActive(false);
    }
    dailyRewardsUI.clear();
    dailyRewards = getComponent<DailyRewards>();
    if (dailyRewards == nullptr) {
        return;
    }
    // Listening only while active stands in for subscribing on enable and leaving on disable.
    dailyRewards->onClaimPrize.addFor(this, [](DailyRewardsInterface& panel, int day) {
        if (panel.isActiveAndEnabled()) {
            panel.OnClaimPrize(day);
        }
    });
    dailyRewards->onInitialize.addFor(
        this, [](DailyRewardsInterface& panel, bool error, const std::string& message) {
            if (panel.isActiveAndEnabled()) {
                panel.OnInitialize(error, message);
            }
        });
}

void DailyRewardsInterface::start() {
    InitializeDailyRewardsUI();
    // Hidden until UpdateUI() below chooses between claim and close; without a DailyRewards
    // component it stays hidden.
    setShown(buttonClose, false);
    if (buttonClaim != nullptr) {
        buttonClaim->onPress.add(this, &DailyRewardsInterface::OnClickClaim);
    }
    if (buttonCloseReward != nullptr) {
        buttonCloseReward->onPress.addFor(this, [](DailyRewardsInterface& panel) {
            if (panel.panelReward != nullptr) {
                panel.panelReward->setActive(false);
            }
        });
    }
    if (buttonClose != nullptr) {
        buttonClose->onPress.addFor(this,
                                    [](DailyRewardsInterface& panel) { panel.ShowCanvas(false); });
    }
    // On a menu opened again in the same run, DailyRewards::start() returns before raising
    // onInitialize, so the panel takes its state from the kept record here.
    UpdateUI();
}

void DailyRewardsInterface::InitializeDailyRewardsUI() {
    if (dailyRewards == nullptr || dailyRewardTemplate == nullptr) {
        return;
    }
    const auto count = static_cast<int>(dailyRewards->rewards.size());
    Log::line("InitializeDailyRewardsUI Reward Count: " + std::to_string(count));
    for (int day = 1; day <= count; ++day) {
        GameObject& tile = engine().instantiate(*dailyRewardTemplate, dailyRewardsGroup);
        tile.setName(dailyRewardTemplate->name() + std::to_string(day));
        tile.setLocalPosition(tilePosition(day - 1, count));
        // The template is kept inactive, so the copy is switched on explicitly.
        tile.setActive(true);
        auto* ui = tile.getComponent<DailyRewardUI>();
        // A copy without the component stays on screen but gets no state. SnapToReward() looks
        // tiles up by position, counting on entry i being day i + 1, which holds while no copy is
        // skipped.
        if (ui == nullptr) {
            continue;
        }
        // Day and reward go in first, because Initialize() writes both into the tile's labels.
        ui->day = day;
        ui->reward = dailyRewards->GetReward(day);
        ui->Initialize();
        dailyRewardsUI.push_back(ui);
    }
    UpdateUI();
}

Vec3 DailyRewardsInterface::tilePosition(int index, int count) const {
    // At least 1, since the row and column are found by dividing by it.
    const int perRow = std::max(columns, 1);
    const int row = index / perRow;
    // A short last row sits in the middle.
    const int inRow = std::min(perRow, count - row * perRow);
    // With 7 tiles in rows of 4, index 5 is in row 1, which holds 3: its column is 1 + 0.5 = 1.5.
    // With steps of 300 and 290 it lands 450 to the right of the first tile and 290 below it.
    const float column =
        static_cast<float>(index % perRow) + static_cast<float>(perRow - inRow) / 2.0F;
    return {firstTile.x + tileStep.x * column, firstTile.y - tileStep.y * static_cast<float>(row),
            0.0F};
}

void DailyRewardsInterface::UpdateUI() {
    if (dailyRewards == nullptr) {
        return;
    }
    // Recomputes the run's days from the store and the clock before the tiles are compared with
    // them.
    dailyRewards->CheckRewards();
    const DailyRewardRun& run = dailyRewards->run();
    bool claimable = false;
    for (DailyRewardUI* tile : dailyRewardsUI) {
        // Tested before lastReward, as the available day is also greater than it. With day 3
        // claimed and day 4 available, tiles 1 to 3 are claimed, 4 is available and the rest wait.
        // An availableReward of 0 matches no tile, because days start at 1.
        if (tile->day == run.availableReward) {
            tile->state = DailyRewardState::UNCLAIMED_AVAILABLE;
        } else if (tile->day > run.lastReward) {
            tile->state = DailyRewardState::UNCLAIMED_UNAVAILABLE;
        } else {
            tile->state = DailyRewardState::CLAIMED;
        }
        tile->Refresh();
        claimable = claimable || tile->state == DailyRewardState::UNCLAIMED_AVAILABLE;
    }
    setShown(buttonClaim, claimable);
    setShown(buttonClose, !claimable);
    if (claimable) {
        SnapToReward();
        setTextIfPresent(textTimeDue, std::string(DailyRewardRules::kClaimText));
    }
    // CheckTimeDifference() and countdown() stop on this flag, so it is set from the tiles on each
    // update.
    readyToClaim = claimable;
}

void DailyRewardsInterface::SnapToReward() {
    const auto tiles = static_cast<int>(dailyRewardsUI.size());
    const int last = dailyRewards != nullptr ? dailyRewards->run().lastReward : 0;
    Log::line("SnapToReward last reward " + std::to_string(last) + " of " + std::to_string(tiles) +
              " tiles");
    if (scrollRect == nullptr || scrollRect->content() == nullptr || tiles == 0) {
        return;
    }
    int k = last;
    if (k < tiles - 1) {
        ++k;
    }
    // After a full cycle lastReward equals the number of tiles, one past the last index: 7 of 7
    // becomes 6.
    k = std::clamp(k, 0, tiles - 1);
    const GameObject& content = *scrollRect->content();
    const GameObject* target = &dailyRewardsUI[static_cast<std::size_t>(k)]->gameObject();
    // Searches for the tile's place among the content's children, which may differ from k if the
    // content holds other objects. A tile that is not a direct child leaves the scroll position as
    // it was.
    for (std::size_t i = 0; i < content.childCount(); ++i) {
        if (&content.child(i) == target) {
            // The third of 8 children has i = 2 and gives 0.25; the value stays below 1 even for
            // the last child.
            scrollRect->setVerticalNormalizedPosition(static_cast<float>(i) /
                                                      static_cast<float>(content.childCount()));
            return;
        }
    }
}

void DailyRewardsInterface::CheckTimeDifference() {
    if (readyToClaim || dailyRewards == nullptr || !dailyRewards->run().isInitialized) {
        return;
    }
    const Ticks remaining = dailyRewards->GetTimeDifference();
    // Zero left means a gap of one full day, the point from which DailyRewardRules::check() offers
    // a day. UpdateUI() then sets readyToClaim anew from the tiles, so the value written here is
    // provisional.
    if (remaining <= Ticks::zero()) {
        readyToClaim = true;
        UpdateUI();
        SnapToReward();
    } else {
        setTextIfPresent(textTimeDue, DailyRewardRules::comeBackText(remaining));
    }
}

// Runs inside the transaction that ClaimPrize() has open, so the coins are kept or dropped with
// the stored day. Called on its own, it would pay without marking the day as claimed.
void DailyRewardsInterface::OnClaimPrize(int day) {
    if (panelReward != nullptr) {
        panelReward->setActive(true);
    }
    const Reward& r = dailyRewards->GetReward(day);
    if (imageReward != nullptr) {
        imageReward->setPicture(r.sprite);
    }
    // A reward with an amount below 1 is announced by its unit alone and moves no coins.
    if (r.reward < 1) {
        setTextIfPresent(textReward, "You got " + r.unit + "!");
    } else {
        setTextIfPresent(textReward, "You got " + std::to_string(r.reward) + " " + r.unit + "!");
        UserProfileManager::MoveCoins(r.reward, "reward");
    }
    if (profile != nullptr) {
        profile->UpdateProfile();
    }
}

void DailyRewardsInterface::OnInitialize(bool error, const std::string& /*errorMessage*/) {
    if (error) {
        return;
    }
    // Has to come before the sequence is started, because readyToClaim is passed by value and
    // UpdateUI() is what sets it.
    UpdateUI();
    startSequence(ShowRewardCorutine(dailyRewards->keepOpen, readyToClaim));
    CheckTimeDifference();
}

Sequence DailyRewardsInterface::ShowRewardCorutine(bool showWhenNotAvailable,
                                                   bool isRewardAvailable) {
    co_await wait(kShowDelay);
    // Asked after the delay, so a panel opened during those seconds counts too. With no function
    // set, the screen counts as free.
    if (covered && covered()) {
        Log::line("The daily reward waits behind the open panel");
        co_return;
    }
    ShowCanvas(showWhenNotAvailable || isRewardAvailable);
}

void DailyRewardsInterface::OnGiftIconClick() {
    ShowCanvas(!canvasShown());
}

void DailyRewardsInterface::OnClickClaim() {
    if (dailyRewards == nullptr) {
        return;
    }
    // OnClaimPrize() has already put up the notice before the commit, so a claim the store refused
    // takes it down again.
    if (!dailyRewards->ClaimPrize() && panelReward != nullptr) {
        panelReward->setActive(false);
    }
    // UpdateUI() derives the flag afresh: it stays false after a stored claim and turns true again
    // when the commit failed and the day is still open.
    readyToClaim = false;
    UpdateUI();
    if (canvasShown()) {
        // The earlier countdown ended when the day became ready, so the wait for the next day
        // needs a new one.
        restartCountdown();
    }
    onClaimed.invoke();
}

bool DailyRewardsInterface::claimableNow() {
    if (dailyRewards == nullptr) {
        return false;
    }
    dailyRewards->RefreshTime();
    if (canvasShown()) {
        UpdateUI();
        // The running countdown timed its wait on the clock as it stood before RefreshTime(), so
        // it starts over.
        restartCountdown();
    } else {
        // A hidden panel needs just the record; its tiles catch up when ShowCanvas() calls
        // UpdateUI().
        dailyRewards->CheckRewards();
    }
    return dailyRewards->run().availableReward >= 1;
}

bool DailyRewardsInterface::canvasShown() const {
    return canvas != nullptr && canvas->activeSelf();
}

void DailyRewardsInterface::ShowCanvas(bool on) {
    if (canvas == nullptr) {
        return;
    }
    // Switched on before the countdown starts, because countdown() tests canvasShown() and would
    // end at once on a hidden canvas.
    canvas->setActive(on);
    if (on) {
        UpdateUI();
        restartCountdown();
    } else {
        stopSequence(countdown_);
        countdown_ = {};
    }
}

void DailyRewardsInterface::restartCountdown() {
    // Stops the old sequence first, so that two countdowns do not write the same label.
    stopSequence(countdown_);
    countdown_ = startSequence(countdown());
}

Sequence DailyRewardsInterface::countdown() {
    // A day ready to claim has nothing to count down to: it waits for the claim, which starts
    // the count again.
    while (canvasShown() && !readyToClaim) {
        CheckTimeDifference();
        // CheckTimeDifference() may just have made the day ready; leaving here saves a needless
        // wait.
        if (readyToClaim) {
            break;
        }
        // Unscaled, like the calendar's clock, so a changed game speed does not pull the text and
        // the clock apart.
        co_await waitUnscaled(secondsToNextTick());
    }
}

double DailyRewardsInterface::secondsToNextTick() {
    if (readyToClaim || dailyRewards == nullptr || !dailyRewards->run().isInitialized) {
        return 1.0;
    }
    const double left = std::chrono::duration<double>(dailyRewards->GetTimeDifference()).count();
    // floor rather than truncation keeps the fraction from 0 up to 1 for a negative span as well:
    // -0.3 gives 0.7.
    const double fraction = left - std::floor(left);
    // With 3599.4 seconds left the label reads "00:59:59"; waiting 0.401 seconds brings it to
    // 3598.999, which reads "00:59:58". On an exact second the wait is a full one.
    return fraction > 0.0 ? fraction + kPastTheSecond : 1.0;
}

// dailyRewardsUI is left out, because awake() empties the list and InitializeDailyRewardsUI()
// fills it with the tiles it makes.
void DailyRewardsInterface::remapReferences(const ObjectMap& map) {
    map.remapInPlace(profile);
    canvas = map.remap(canvas);
    dailyRewardTemplate = map.remap(dailyRewardTemplate);
    panelReward = map.remap(panelReward);
    textReward = map.remap(textReward);
    buttonCloseReward = map.remap(buttonCloseReward);
    imageReward = map.remap(imageReward);
    buttonClaim = map.remap(buttonClaim);
    buttonClose = map.remap(buttonClose);
    textTimeDue = map.remap(textTimeDue);
    dailyRewardsGroup = map.remap(dailyRewardsGroup);
    scrollRect = map.remap(scrollRect);
    dailyRewards = map.remap(dailyRewards);
    onClaimed.remap(map);
}

}  // namespace th
