// Raising the resume offer over the menu and carrying out the player's answer.
#include "shell/ResumeOffer.h"

#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "profile/UserProfileManager.h"
#include "shell/Toast.h"

namespace th {

void ResumeOffer::start() {
    if (panel != nullptr) {
        panel->setActive(false);
    }
    if (!round) {
        return;
    }
    const RoundInProgress::Found found = round->find();
    if (found.refunded > 0) {
        Toast::ShowToast(engine(), refundText(found.refunded), Toast::POSITION::BOTTOM,
                         Toast::LENGTH::LONG);
        if (profile != nullptr) {
            profile->UpdateProfile();
        }
    }
    found_ = found.detail.has_value();
    if (!found_) {
        return;
    }
    if (detail != nullptr) {
        detail->setText(*found.detail);
    }
    if (panel != nullptr) {
        panel->setActive(true);
    }
}

std::string ResumeOffer::refundText(int coins) {
    return "The round in progress cannot be resumed; its stake of " + std::to_string(coins) +
           " is refunded";
}

void ResumeOffer::Resume() {
    if (!found_) {
        return;
    }
    // The game around the round is in place before the table opens, so every part of it
    // wakes onto the resumed game rather than a new one.
    round->resume();
    found_ = false;
    engine().screens().navigate(kTableScreen);
}

void ResumeOffer::Decline() {
    if (round) {
        round->leave();
    }
    Log::line("The round in progress is left; its stake stays on the table");
    found_ = false;
    if (panel != nullptr) {
        panel->setActive(false);
    }
}

bool ResumeOffer::shown() const {
    return panel != nullptr && panel->activeSelf();
}

void ResumeOffer::remapReferences(const ObjectMap& map) {
    map.remapInPlace(profile);
    map.remapInPlace(panel);
    map.remapInPlace(detail);
}

}  // namespace th
