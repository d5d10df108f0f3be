// The interstitial at the end of a round: shown once the table's end has been seen, the score card
// still opening three seconds after the round closes, and nothing shown with the Adverts off.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "platform/ScriptedAdClient.h"
#include "players/AutoPlayer.h"
#include "profile/UserProfileManager.h"
#include "shell/AdManager.h"
#include "table/GameData.h"

namespace th {
namespace {

class RoundAdvertTest : public TableFixture {
  protected:
    void SetUp() override {
        TableFixture::SetUp();
        ads.setAnswer(AdKind::Interstitial, ScriptedAdClient::Answer::Load);
        engine->services().setAds(ads);
        AutoPlayer::enabled = true;
    }

    [[nodiscard]] std::string screen() const { return engine->screens().currentName(); }
    // Plays the round out; true on the frame it ends (the match is counted as it closes).
    bool playToTheEnd() {
        openTable();
        return runUntil([] { return UserProfileManager::TotalMatches() == 1; }, 400.0,
                        "the round's end");
    }

    ScriptedAdClient ads;
};

TEST_F(RoundAdvertTest, TheInterstitialShowsAsTheRoundClosesAndTheScoreCardFollows) {
    ASSERT_TRUE(playToTheEnd());
    const double closedAt = engine->time().time();
    // The table's end is seen first: the last counts, the outcome and its chips.
    EXPECT_EQ(ads.shows(AdKind::Interstitial), 0);
    driver->advance(GameData::kOutcomeSeenSeconds - 0.2);
    EXPECT_EQ(ads.shows(AdKind::Interstitial), 0) << "no advert over the table's end yet";
    EXPECT_NE(label("Message Text").find("Game Over"), std::string::npos);
    driver->advance(0.3);
    EXPECT_EQ(ads.shows(AdKind::Interstitial), 1);
    EXPECT_TRUE(ads.showing(AdKind::Interstitial));
    driver->advance(GameData::kScoreCardDelaySeconds - GameData::kOutcomeSeenSeconds - 0.3);
    EXPECT_EQ(screen(), "Game") << "the score card waits its three seconds";
    ASSERT_TRUE(
        runUntil([this] { return screen() == GameData::kScoreCardScreen; }, 1.0, "the score card"));
    EXPECT_NEAR(engine->time().time() - closedAt, GameData::kScoreCardDelaySeconds, 0.1);
    EXPECT_EQ(ads.shows(AdKind::Interstitial), 1) << "one interstitial a round";
}

TEST_F(RoundAdvertTest, WithTheAdvertsSwitchOffNoInterstitialShowsAndTheScoreCardStillOpens) {
    store.setInt(AdManager::ADVERTS, 0);
    ASSERT_TRUE(playToTheEnd());
    ASSERT_TRUE(runUntil([this] { return screen() == GameData::kScoreCardScreen; },
                         GameData::kScoreCardDelaySeconds + 1.0, "the score card"));
    EXPECT_EQ(ads.shows(AdKind::Interstitial), 0);
    EXPECT_FALSE(ads.showing(AdKind::Interstitial));
    EXPECT_EQ(ads.shows(AdKind::Banner), 0);
}

}  // namespace
}  // namespace th
