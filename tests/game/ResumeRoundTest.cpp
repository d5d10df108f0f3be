// A round killed part way and taken up again from the store ends as it would have without the
// kill; declining it, or a record that cannot be read, leaves the round as the quit question does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "ResumeRoundFixture.h"
#include "app/AutoplaySession.h"
#include "displays/ScoreHistory.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "players/AutoPlayer.h"
#include "profile/UserProfileManager.h"
#include "shell/ResumeOffer.h"
#include "shell/Tips.h"
#include "table/GameData.h"
#include "table/RoundHistory.h"
#include "table/RoundStake.h"
#include "table/SavedRound.h"

namespace th {
namespace {

using Phase = SavedRound::Phase;

// Where a round is killed: the first record that satisfies `reached`.
struct KillCase {
    const char* name;
    std::uint64_t seed;
    bool withCarries;  // a second round, so that the exchange has steps
    Phase phase;
    // Read by phase: cards for Play, steps for Exchange. Staked and Trumped ignore it, since
    // reaching the phase is enough.
    int at;  // cards played, or exchange steps over
};

std::string caseName(const ::testing::TestParamInfo<KillCase>& info) {
    return info.param.name;
}

// Runs the table until the record in the store has reached the kill point.
class KillPointFixture : public ResumeRoundFixture {
  protected:
    // Looks at the stored record, not the table, so the run stops at a point the next start can
    // really find. The name and seed of the case play no part here.
    bool untilKillPoint(const KillCase& c) {
        return runUntil(
            [&] {
                const std::optional<SavedRound> r = record();
                // The phase must match exactly, so a record of a later phase never satisfies an
                // earlier kill point, and the wait then ends at its time limit.
                if (!r || r->phase != c.phase) {
                    return false;
                }
                // At least, not exactly: a record that gains more than one card or step between
                // two looks still ends the wait.
                return c.phase == Phase::Play ? cardsPlayed(*r) >= c.at
                                              : c.phase != Phase::Exchange || r->stepsDone >= c.at;
            },
            300.0, "the kill point");
    }
};

class ResumeRoundTest : public KillPointFixture, public ::testing::WithParamInterface<KillCase> {};

// Three runs share one store: one played out, one on the same seed stopped at the kill point, and
// one on other dice that resumes it. The first and last endings must be equal.
TEST_P(ResumeRoundTest, AKilledRoundResumedEndsAsTheUninterruptedOne) {
    const KillCase& c = GetParam();
    restart(c.seed);
    int coins = UserProfileManager::Coins();
    int matches = UserProfileManager::TotalMatches();
    openRound(c.withCarries);
    ASSERT_TRUE(untilScoreCard());
    const Ending whole = ending(coins, matches);
    // Two empty reviews would compare equal, so the reference run must first be shown to hold a
    // full round.
    ASSERT_EQ(whole.review.tricks.size(), 10U);
    EXPECT_FALSE(store.hasKey(SavedRound::kKey)) << "a round that ends leaves no record";

    // The same run again, killed at the case's point.
    restart(c.seed);
    // The store still carries the first run's payout and match, so both starting values are read
    // again; endings compare differences, not totals.
    coins = UserProfileManager::Coins();
    matches = UserProfileManager::TotalMatches();
    openRound(c.withCarries);
    ASSERT_TRUE(untilKillPoint(c));
    const std::optional<SavedRound> left = record();
    ASSERT_TRUE(left.has_value());
    EXPECT_EQ(UserProfileManager::Coins(), coins - left->bet) << "the stake is in the store";

    restart(c.seed + 1000);  // other dice: only the record can give the round back
    ASSERT_NE(openMenuWithOffer(), nullptr);
    ASSERT_TRUE(driver->tap("ResumeRound"));
    ASSERT_TRUE(untilScoreCard());
    // Coins and matches are measured from before the killed run's stake, so a stake taken again on
    // resuming, or a match counted twice, would show here.
    EXPECT_EQ(ending(coins, matches), whole);
    EXPECT_FALSE(store.hasKey(SavedRound::kKey));
}

// Card counts are three per finished trick plus the table: 8 is two tricks and two cards, 15 is
// four tricks and a full table, and 30 is every card of the ten tricks.
INSTANTIATE_TEST_SUITE_P(
    KillPoints, ResumeRoundTest,
    ::testing::Values(KillCase{"AfterTheStake", 7, false, Phase::Staked, 0},
                      KillCase{"AfterTrump", 8, false, Phase::Trumped, 0},
                      KillCase{"BeforeTheExchange", 9, true, Phase::Exchange, 0},
                      KillCase{"AfterAnExchangeStep", 10, true, Phase::Exchange, 1},
                      KillCase{"AtTheFirstCard", 11, false, Phase::Play, 1},
                      KillCase{"MidTrick", 12, true, Phase::Play, 8},
                      KillCase{"AtATricksLastCard", 13, false, Phase::Play, 15},
                      KillCase{"AtTheLastCard", 14, true, Phase::Play, 30}),
    caseName);

class ResumeOfferTest : public KillPointFixture {
  protected:
    // A round killed at its fourth card; gives the coins before its stake.
    int killMidRound() {
        // Read before the table opens, because opening the round takes the stake and the restart
        // below keeps the reduced amount.
        const int coins = UserProfileManager::Coins();
        openRound(false);
        // Only the phase and the count matter to untilKillPoint, so the name and seed are left
        // blank. Four cards are one whole trick and the first card of the second.
        EXPECT_TRUE(untilKillPoint({"", 0, false, Phase::Play, 4}));
        restart(99);
        return coins;
    }
};

// Plays two rounds to the same fourth card, leaves one through the quit question and declines the
// other after a kill, then compares the coins lost.
TEST_F(ResumeOfferTest, DecliningCostsWhatLeavingTheTableCosts) {
    // Leaving: the quit question's Yes in the middle of a round.
    const int matches = UserProfileManager::TotalMatches();
    int coins = UserProfileManager::Coins();
    openRound(false);
    ASSERT_TRUE(untilKillPoint({"", 0, false, Phase::Play, 4}));
    driver->back();
    ASSERT_TRUE(driver->tap("QuitYes"));
    driver->frame();
    ASSERT_EQ(engine->screens().currentName(), "Menu");
    EXPECT_FALSE(store.hasKey(SavedRound::kKey)) << "a round left is not offered again";
    EXPECT_EQ(UserProfileManager::TotalMatches(), matches);
    // Kept as the yardstick for declining. It must be above zero, or two rounds that cost nothing
    // would pass as equal.
    const int leftCost = coins - UserProfileManager::Coins();
    EXPECT_GT(leftCost, 0);

    coins = killMidRound();
    ResumeOffer* offer = openMenuWithOffer();
    ASSERT_NE(offer, nullptr);
    // One trick is complete and one card lies in the next, so the offer names trick 2.
    EXPECT_EQ(offer->detail->text(), "Round 1 of 3, trick 2 of 10, stake 500");
    ASSERT_TRUE(driver->tap("LeaveRound"));
    EXPECT_FALSE(offer->shown());
    EXPECT_EQ(coins - UserProfileManager::Coins(), leftCost);
    EXPECT_EQ(UserProfileManager::TotalMatches(), matches) << "a left round is not counted";
    EXPECT_FALSE(store.hasKey(SavedRound::kKey));

    // Nothing is offered again, and the next table is a new game's first round.
    restart(5);
    ASSERT_TRUE(engine->openFirstScreen("Menu"));
    driver->advance(1.0);
    EXPECT_FALSE(findOffer()->shown());
    EXPECT_TRUE(GameData::firstRound);
    EXPECT_EQ(ScoreHistory::finishedRounds(), 0);
}

// Each kind of damage is put into the same killed store. The next start must move the record to
// the broken key, give the stake back with one ledger row and tell the player; the start after
// that must change nothing.
TEST_F(ResumeOfferTest, ADamagedRecordIsSetAsideLoggedAndItsStakeRefundedOnce) {
    const int coins = killMidRound();
    const std::string good = store.getString(SavedRound::kKey);
    ASSERT_TRUE(SavedRound::fromText(good).has_value());
    ASSERT_EQ(UserProfileManager::Coins(), coins - 500);
    // Taken before any damage, so each pass of the loop starts from the same coins, ledger and
    // record, whatever the pass before it did.
    const MemorySettingsStore::Contents killed = store.contents();
    std::string twice = good;
    // The searched text is ten characters long, so adding 10 lands on the first card of the first
    // hand; the next comma ends that card.
    const std::size_t hands = twice.find("\"hands\":[[") + 10;
    const std::size_t second = twice.find(',', hands);
    ASSERT_NE(second, std::string::npos);
    // The hand's second card made a copy of its first.
    const std::string first = twice.substr(hands, second - hands);
    twice.replace(second + 1, first.size(), first);

    struct Damage {
        const char* what;
        std::function<void()> apply;
        StoredValue kept;  // what the set-aside copy must hold
    };
    // The expected copy is the damaged text itself, since setting it aside must not alter it. The
    // text is captured by value because the write happens later, in the loop.
    const auto text = [this](std::string t) {
        return Damage{"",
                      [this, t] { store.setString(SavedRound::kKey, t); },
                      {StoredValue::Kind::Text, 0, t}};
    };
    std::vector<Damage> damages = {text("}{"), text(good.substr(0, good.size() - 20)), text(twice)};
    damages[0].what = "not a record";
    damages[1].what = "cut short";
    damages[2].what = "a card twice";
    damages.push_back({"a number where the text belongs",
                       [this] { store.setInt(SavedRound::kKey, 12); },
                       {StoredValue::Kind::Integer, 12, {}}});
    for (const Damage& d : damages) {
        // The steps of restart are spelled out here because the store must be restored and damaged
        // after the old run ends and before the new one starts.
        TearDown();
        store.restore(killed);
        d.apply();
        SetUp();
        // Counted before the menu opens, since opening it is what brings the refund's row.
        const std::size_t rows = store.ledger(1000).size();
        Log::startCapture();
        ASSERT_TRUE(engine->openFirstScreen("Menu"));
        driver->advance(1.0);
        Log::stopCapture();
        EXPECT_FALSE(findOffer()->shown()) << d.what;
        EXPECT_TRUE(Log::capturedContains("cannot be resumed")) << d.what;
        EXPECT_FALSE(store.hasKey(SavedRound::kKey)) << d.what;
        // Read raw because one of the damaged records is a number, and its kind has to survive the
        // move too.
        const StoredValue aside = store.getRaw(SavedRound::kBrokenKey);
        EXPECT_EQ(aside.kind, d.kept.kind) << d.what << ": kept for a person as it was";
        EXPECT_EQ(aside.integer, d.kept.integer) << d.what;
        EXPECT_EQ(aside.text, d.kept.text) << d.what;
        // The stake comes back in a row of its own, and the player is told.
        EXPECT_EQ(UserProfileManager::Coins(), coins) << d.what;
        const std::vector<LedgerEntry> ledger = store.ledger(1000);
        ASSERT_EQ(ledger.size(), rows + 1) << d.what;
        EXPECT_EQ(ledger.back().reason, "refund") << d.what;
        // The amount is 500 even when the record is only \"}{\", so it cannot depend on reading
        // the bet from the record.
        EXPECT_EQ(ledger.back().amount, 500) << d.what;
        EXPECT_EQ(ledger.back().balance, coins) << d.what;
        EXPECT_THAT(toasts(), ::testing::Contains(ResumeOffer::refundText(500))) << d.what;
        EXPECT_EQ(driver->labelText("BadgeCoins").value_or(""), std::to_string(coins)) << d.what;
        EXPECT_TRUE(GameData::firstRound) << d.what;

        // Once: the next start finds nothing to offer or give back.
        restart(5);
        ASSERT_TRUE(engine->openFirstScreen("Menu"));
        driver->advance(1.0);
        EXPECT_FALSE(findOffer()->shown()) << d.what;
        EXPECT_EQ(store.ledger(1000).size(), rows + 1) << d.what;
        EXPECT_EQ(UserProfileManager::Coins(), coins) << d.what;
    }
}

// Setting the record aside and paying the refund must wait for each other: if the store takes no
// write, the record stays under its own key, which lets the next start try again.
TEST_F(ResumeOfferTest, ARefundTheStoreCannotTakeWaitsForTheNextStart) {
    const int coins = killMidRound();
    store.setString(SavedRound::kKey, "}{");
    store.failWrites(StoreFailure::DiskFull);
    ASSERT_TRUE(engine->openFirstScreen("Menu"));
    driver->advance(1.0);
    EXPECT_FALSE(findOffer()->shown());
    EXPECT_EQ(store.getString(SavedRound::kKey), "}{") << "nothing is lost on the way";
    EXPECT_EQ(UserProfileManager::Coins(), coins - 500);
    // The player must not be told of a refund that was not stored.
    EXPECT_THAT(toasts(), ::testing::Not(::testing::Contains(ResumeOffer::refundText(500))));

    // Writes are allowed again before the restart, so that the new run can store both the
    // set-aside copy and the refund.
    store.failWrites(StoreFailure::None);
    restart(6);
    ASSERT_TRUE(engine->openFirstScreen("Menu"));
    driver->advance(1.0);
    EXPECT_FALSE(store.hasKey(SavedRound::kKey));
    EXPECT_EQ(store.getString(SavedRound::kBrokenKey), "}{");
    EXPECT_EQ(UserProfileManager::Coins(), coins);
    EXPECT_EQ(store.ledger(1).back().reason, "refund");
}

TEST_F(ResumeOfferTest, TheStakeAndTheRoundReachTheStoreTogetherOrNotAtAll) {
    SavedRound round;
    round.bet = 500;
    std::vector<bool> landed;
    // Each pass lets one more write through before the disk is full, so the failure falls at a
    // different point of taking the stake.
    for (int okWrites = 0; okWrites <= 4; ++okWrites) {
        // A pass that succeeds leaves 9500 coins and a record, so both are reset. The ledger is
        // counted after this, so that only what the stake adds is compared.
        UserProfileManager::Coins(kStartCoins);
        store.deleteKey(SavedRound::kKey);
        const std::size_t entries = store.ledger(1000).size();
        store.failWrites(StoreFailure::DiskFull, okWrites);
        const bool kept = RoundStake::take(store, round.bet, round);
        store.failWrites(StoreFailure::None);
        landed.push_back(kept);
        const bool recorded = store.hasKey(SavedRound::kKey);
        EXPECT_EQ(recorded, kept) << okWrites << " writes allowed";
        EXPECT_EQ(UserProfileManager::Coins(), kept ? kStartCoins - round.bet : kStartCoins)
            << okWrites << " writes allowed";
        EXPECT_EQ(store.ledger(1000).size(), entries + (kept ? 1U : 0U))
            << okWrites << " writes allowed";
    }
    // The checks in the loop would also pass if every attempt ended the same way. The first and
    // last passes prove that both outcomes occurred, without fixing how many writes a stake needs.
    EXPECT_FALSE(landed.front()) << "a store that takes no write keeps neither";
    EXPECT_TRUE(landed.back()) << "a store that takes them all keeps both";
}

}  // namespace
}  // namespace th
