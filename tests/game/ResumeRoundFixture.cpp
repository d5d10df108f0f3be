// Runs of the game that end in a kill, and the next start that takes the round up again.
#include "ResumeRoundFixture.h"

#include <numeric>

#include "app/AutoplaySession.h"
#include "displays/ScoreHistory.h"
#include "platform/GameObject.h"
#include "players/AutoPlayer.h"
#include "profile/UserProfileManager.h"
#include "shell/ResumeOffer.h"
#include "shell/Tips.h"

namespace th {

// GoogleTest prints this when two endings differ. Tricks and exchanges appear as counts only, so
// endings that differ inside the review can print alike.
std::ostream& operator<<(std::ostream& out, const Ending& e) {
    return out << "scores " << e.scores[0] << "/" << e.scores[1] << "/" << e.scores[2] << ", coins "
               << e.coinsMoved << ", matches " << e.matchesCounted << ", tricks "
               << e.review.tricks.size() << ", exchanges " << e.review.exchanges.size();
}

int cardsPlayed(const SavedRound& r) {
    if (r.phase != SavedRound::Phase::Play) {
        return 0;
    }
    // The piles count tricks of three cards each: two tricks taken and two cards on the table give
    // 3 * 2 + 2 = 8.
    return 3 * std::accumulate(r.piles.begin(), r.piles.end(), 0) +
           static_cast<int>(r.trick.size());
}

void ResumeRoundFixture::SetUp() {
    TableFixture::SetUp();
    prepare();
}

// The store is left alone, so a record in it reaches the next run. The dice are set between
// TearDown and SetUp, so the new run starts on them.
void ResumeRoundFixture::restart(std::uint64_t seed) {
    TearDown();
    random = SeededRandom{seed};
    cosmetic = SeededRandom{seed + 1};
    SetUp();
}

void ResumeRoundFixture::prepare() {
    Tips::choose(store, false);
    // Only a store without coins is given any; a run after a kill must keep what the stake left.
    if (!store.hasKey(UserProfileManager::COIN)) {
        UserProfileManager::Coins(kStartCoins);
    }
    AutoPlayer::enabled = true;
}

void ResumeRoundFixture::openRound(bool withCarries) {
    if (withCarries) {
        recordRound({2, 3, 5}, {-1, -1, 2});
    }
    nextTargets({2, 3, 5});
    openTable();
}

std::optional<SavedRound> ResumeRoundFixture::record() {
    // The kind is checked first, so a missing key or a number gives nullopt, as unreadable text
    // does.
    const StoredValue raw = store.getRaw(SavedRound::kKey);
    if (raw.kind != StoredValue::Kind::Text) {
        return std::nullopt;
    }
    return SavedRound::fromText(raw.text);
}

bool ResumeRoundFixture::untilScoreCard() {
    return runUntil([&] { return engine->screens().currentName() == "Scorecard"; },
                    AutoplaySession::kRoundLimitSeconds, "the score card");
}

Ending ResumeRoundFixture::ending(int coinsBefore, int matchesBefore) const {
    Ending e;
    // The index counts from zero: after two finished rounds it is 1. Call this once the score card
    // is up, when the round has been entered.
    const int last = ScoreHistory::finishedRounds() - 1;
    for (int seat = 1; seat <= 3; ++seat) {
        e.scores.at(static_cast<std::size_t>(seat - 1)) = ScoreHistory::scoreOf(seat, last);
    }
    e.coinsMoved = UserProfileManager::Coins() - coinsBefore;
    e.matchesCounted = UserProfileManager::TotalMatches() - matchesBefore;
    if (const RoundRecord* review = RoundHistory::latest()) {
        e.review = *review;
    }
    return e;
}

ResumeOffer* ResumeRoundFixture::openMenuWithOffer() {
    EXPECT_TRUE(engine->openFirstScreen("Menu"));
    driver->advance(1.0);
    GameObject* panel = driver->object("ResumeOffer");
    // The panel may exist while hidden, so both are checked. ADD_FAILURE does not stop the test;
    // callers must check for null.
    if (panel == nullptr || !panel->activeSelf()) {
        ADD_FAILURE() << "no resume offer on the menu";
        return nullptr;
    }
    return findOffer();
}

ResumeOffer* ResumeRoundFixture::findOffer() const {
    return engine->findObjectOfType<ResumeOffer>();
}

}  // namespace th
