// Raising the resume offer over the menu and carrying out the player's answer.
#include "shell/ResumeOffer.h"

#include <numeric>
#include <utility>

#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "profile/UserProfileManager.h"
#include "shell/SceneController.h"
#include "shell/Toast.h"
#include "table/RoundSave.h"

namespace th {

void ResumeOffer::start() {
    if (panel != nullptr) {
        panel->setActive(false);
    }
    if (!UserProfileManager::hasStore()) {
        return;
    }
    RoundSave::Found found = RoundSave::load(UserProfileManager::store());
    if (found.refunded > 0) {
        Toast::ShowToast(engine(), refundText(found.refunded), Toast::POSITION::BOTTOM,
                         Toast::LENGTH::LONG);
        if (profile != nullptr) {
            profile->UpdateProfile();
        }
    }
    record_ = std::move(found.round);
    if (!record_) {
        return;
    }
    if (detail != nullptr) {
        detail->setText(describe(*record_));
    }
    if (panel != nullptr) {
        panel->setActive(true);
    }
}

std::string ResumeOffer::describe(const SavedRound& record) {
    using Phase = SavedRound::Phase;
    const std::size_t finished = record.scores[0].size();
    std::string where;
    if (record.phase == Phase::Play) {
        const int done = std::accumulate(record.piles.begin(), record.piles.end(), 0);
        where = "trick " + std::to_string(done + 1) + " of 10";
    } else if (record.phase == Phase::Exchange) {
        where = "the exchange";
    } else {
        where = "the deal";
    }
    return "Round " + std::to_string(finished + 1) + " of " + std::to_string(record.rounds) + ", " +
           where + ", stake " + std::to_string(record.bet);
}

std::string ResumeOffer::refundText(int coins) {
    return "The round in progress cannot be resumed; its stake of " + std::to_string(coins) +
           " is refunded";
}

void ResumeOffer::Resume() {
    if (!record_) {
        return;
    }
    // The game around the round is in place before the table opens, so every part of it
    // wakes onto the resumed game rather than a new one.
    RoundSave::applyGame(*record_);
    RoundSave::pending = std::exchange(record_, std::nullopt);
    SceneController::Navigate(engine(), SceneController::GAME);
}

void ResumeOffer::Decline() {
    if (UserProfileManager::hasStore()) {
        RoundSave::leave(UserProfileManager::store());
    }
    Log::line("The round in progress is left; its stake stays on the table");
    record_.reset();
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
