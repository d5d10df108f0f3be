// A board row: shows its record's progress against the target and pays its reward once.
#include "rewards/AchievementItem.h"

#include <algorithm>
#include <exception>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/IfPresent.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "profile/UserProfileManager.h"
#include "rewards/AchievementInterface.h"
#include "rewards/DailyQuest.h"
#include "rewards/ProgressRule.h"

namespace th {
namespace {

// A switched-off button fades, so a claimed or unfinished row reads as such.
void setClaimable(Button* button, bool on) {
    // A row may have no claim button, and a button may have no Image; either is passed over.
    if (button == nullptr) {
        return;
    }
    button->setInteractable(on);
    if (auto* face = button->getComponent<Image>()) {
        face->setColor(on ? Color::white() : Color{0.55F, 0.55F, 0.6F, 0.8F});
    }
}

}  // namespace

void AchievementItem::setUpAchivement() {
    // The button goes off first, so the early return for an unreadable record leaves it off.
    setClaimable(claim, false);
    id = achivemet.id;
    reward = achivemet.reward;
    setTextIfPresent(achivementName, achivemet.name);
    setTextIfPresent(rewardText, std::to_string(reward));
    setTextIfPresent(description, achivemet.description);
    // The same row can be set up again after it read "Claimed", so the caption is put back each
    // time.
    setTextIfPresent(claimCaption, "Claim");
    if (icon != nullptr && achivemet.sprite) {
        icon->setPicture(achivemet.sprite);
    }
    Log::line("Achivement " + std::to_string(id) + " " + achivemet.name);

    const std::string text = getValueFromId(AchievementInterface::keyOf(id));
    ProgressRecord stored;
    if (!text.empty()) {
        try {
            stored = ProgressRecord::parse(text);
        } catch (const std::exception& e) {
            showUnreadable(e.what());
            // Returning here skips the save below, which would replace the malformed text.
            return;
        }
    }
    const ProgressRule::Shown shown = ProgressRule::shown(stored, achivemet.condition);
    progress = shown.record.progress;
    // This must be set before saveValue, which writes the member `isClaimed`. The member starts as
    // true, so a save made earlier would store a new record as claimed.
    isClaimed = shown.record.isClaimed;
    isDone = shown.done;
    achivemet.isDone = shown.done;
    // The store is written only when there was no record or when the rule changed what was read;
    // showing an unchanged row costs no write.
    if (text.empty() || shown.record != stored) {
        saveValue(id, progress);
    }
    showProgress(progress);
    setClaimable(claim, isDone);
    // This follows the call above because a claimed record can also be done, and the button must
    // end switched off.
    if (isClaimed) {
        showClaimed();
    }
}

void AchievementItem::showProgress(int shown) {
    // The bar divides by the target, so a target below 1 counts as 1. With a target of 10, a count
    // of 4 gives "4/10" and a width of 0.4, and a count past 10 stays at full width.
    const int target = std::max(achivemet.condition, 1);
    setTextIfPresent(condition, std::to_string(shown) + "/" + std::to_string(achivemet.condition));
    if (progressFill != nullptr) {
        const float share =
            static_cast<float>(std::min(shown, target)) / static_cast<float>(target);
        progressFill->setLocalScale({share, 1.0F, 1.0F});
    }
}

void AchievementItem::showUnreadable(const std::string& why) {
    Log::line("Exception : achievement " + std::to_string(id) + " " + why);
    progress = 0;
    // With isDone false, claimAchivement returns before it reaches the store.
    isDone = false;
    isClaimed = false;
    showProgress(0);
}

void AchievementItem::showClaimed() {
    setTextIfPresent(claimCaption, "Claimed");
    setClaimable(claim, false);
}

void AchievementItem::claimAchivement() {
    // These fields date from the last set-up and only turn away presses early; payOnce decides
    // from the store.
    if (!isDone || isClaimed) {
        return;
    }
    if (!payOnce()) {
        // Claimed elsewhere, cut since, or not saved: the row shows what the store holds.
        setUpAchivement();
        return;
    }
    showNotice();
    showClaimed();
    // A second press now returns at the first check, without opening a transaction.
    isClaimed = true;
    if (profile != nullptr) {
        profile->UpdateProfile();
    }
}

bool AchievementItem::payOnce() const {
    SettingsStore& store = UserProfileManager::store();
    SettingsStore::Transaction transaction(store);
    try {
        // The record is read again rather than taken from the row, which may be out of date: a
        // quest shown as done may have been cut for a new day since. The early returns leave the
        // transaction uncommitted, with no coins moved.
        const ProgressRecord now =
            ProgressRecord::parse(getValueFromId(AchievementInterface::keyOf(id)));
        if (!ProgressRule::shown(now, achivemet.condition).claimable) {
            Log::line("Achivement " + std::to_string(id) + " has nothing to claim");
            return false;
        }
    } catch (const std::exception& e) {
        Log::line("Exception : achievement " + std::to_string(id) + " " + e.what());
        return false;
    }
    // The coins and the claimed record are both written before the one commit, so a reward is not
    // paid while its record still reads as claimable.
    UserProfileManager::MoveCoins(reward, "reward");
    store.setString(AchievementInterface::keyOf(id),
                    ProgressRule::claimed(achivemet.condition).toText());
    // A failed commit returns false, so the caller shows no notice and sets the row up again.
    return transaction.commit();
}

void AchievementItem::showNotice() const {
    GameObject* parent = gameObject().parent();
    if (parent == nullptr) {
        return;
    }
    // The tag of the row's parent tells which kind of board it stands on; under any other parent
    // no notice is shown.
    const bool quest = parent->compareTag(DailyQuest::kQuestTag);
    if (!quest && !parent->compareTag(AchievementInterface::kAchievementTag)) {
        return;
    }
    const char* managerTag = quest ? DailyQuest::kQuestTag : AchievementInterface::kManagerTag;
    for (GameObject* holder : engine().findAllWithTag(managerTag)) {
        AchievementInterface* board = quest ? holder->getComponent<DailyQuest>()
                                            : holder->getComponent<AchievementInterface>();
        // The quest tag is on the rows' container as well as on the board's own object, so a
        // tagged object without the component is passed over and the search goes on. The first
        // board found shows the notice.
        if (board != nullptr) {
            board->ShowReward(reward);
            return;
        }
    }
}

void AchievementItem::saveValue(int recordId, int value) const {
    // The claimed state comes from the row, not from the stored record.
    UserProfileManager::store().setString(AchievementInterface::keyOf(recordId),
                                          ProgressRecord{value, isClaimed}.toText());
}

std::string AchievementItem::getValueFromId(const std::string& recordId) {
    return UserProfileManager::store().getString(recordId);
}

void AchievementItem::remapReferences(const ObjectMap& map) {
    // Each object pointer of the row is listed, so that a row copied from the template can use its
    // own labels and button.
    map.remapInPlace(profile);
    map.remapInPlace(achivementName);
    map.remapInPlace(description);
    map.remapInPlace(rewardText);
    map.remapInPlace(condition);
    map.remapInPlace(icon);
    map.remapInPlace(claim);
    map.remapInPlace(claimCaption);
    map.remapInPlace(progressFill);
}

}  // namespace th
