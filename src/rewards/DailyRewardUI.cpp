// Filling a calendar day tile and colouring it for its state.
#include "rewards/DailyRewardUI.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/ObjectMap.h"

namespace th {

// Paints one day tile in two steps: Initialize() writes the day and the reward, and Refresh()
// derives the colour and the marks from the state. Nothing here watches the fields, so the owner
// sets day and reward before the first and calls the second after each change of state. Parts that
// are null are skipped.
void DailyRewardUI::Initialize() {
    if (textDay != nullptr) {
        textDay->setText("Day " + std::to_string(day));
    }
    if (textReward != nullptr) {
        // An amount below 1 leaves the unit as the whole text, even with showRewardName off.
        if (reward.reward < 1) {
            textReward->setText(reward.unit);
        } else if (showRewardName) {
            textReward->setText(std::to_string(reward.reward) + " " + reward.unit);
        } else {
            textReward->setText(std::to_string(reward.reward));
        }
    }
    if (imageReward != nullptr) {
        imageReward->setPicture(reward.sprite);
    }
}

void DailyRewardUI::Refresh() {
    if (imageRewardBackground != nullptr) {
        imageRewardBackground->setColor(
            state == DailyRewardState::UNCLAIMED_UNAVAILABLE ? colorUnclaimed : colorClaim);
    }
    if (claimedMark != nullptr) {
        claimedMark->setActive(state == DailyRewardState::CLAIMED);
    }
    if (availableMark != nullptr) {
        availableMark->setActive(state == DailyRewardState::UNCLAIMED_AVAILABLE);
    }
}

// Covers each pointer member; a new one has to be added here too.
void DailyRewardUI::remapReferences(const ObjectMap& map) {
    textDay = map.remap(textDay);
    textReward = map.remap(textReward);
    imageRewardBackground = map.remap(imageRewardBackground);
    imageReward = map.remap(imageReward);
    claimedMark = map.remap(claimedMark);
    availableMark = map.remap(availableMark);
}

}  // namespace th
