// A round killed at any moment its record reaches the store (every card, every exchange step,
// every trick's end while it waits to be swept) is offered on the next start and ends as the
// uninterrupted round.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ResumeRoundFixture.h"
#include "platform/Log.h"
#include "profile/UserProfileManager.h"
#include "shell/GameSpeed.h"
#include "shell/OpponentLevel.h"
#include "shell/ResumeOffer.h"
#include "table/SavedRound.h"

namespace th {
namespace {

using Phase = SavedRound::Phase;

// One moment the record was written, with everything the store held right after it.
struct Moment {
    MemorySettingsStore::Contents contents;
    std::string text;
};

struct RoundCase {
    const char* name;
    std::uint64_t seed;
    bool withCarries;  // a second round of the game, so that the exchange has steps
    // Expert opponents choose from what they have seen, so a resumed round must give them back
    // the whole of it; their rounds are slower, so every few moments are tried.
    bool expertOpponents = false;
    std::size_t everyNth = 1;
};

std::string caseName(const ::testing::TestParamInfo<RoundCase>& info) {
    return info.param.name;
}

// "play, 2 tricks done, 3 cards on the table (closed by seat 3)".
std::string describe(const std::string& text) {
    const std::optional<SavedRound> r = SavedRound::fromText(text);
    if (!r) {
        return "an unreadable record";
    }
    std::ostringstream out;
    switch (r->phase) {
        case Phase::Staked:
            return "the stake";
        case Phase::Trumped:
            return "trump named";
        case Phase::Exchange:
            out << "exchange step " << r->stepsDone;
            return out.str();
        case Phase::Play:
            break;
    }
    out << "play, " << r->history.tricks.size() << " tricks done, " << r->trick.size()
        << " cards on the table";
    if (r->trick.size() == 3) {
        out << " (closed by seat " << r->trick.back().playerID << ")";
    }
    return out.str();
}

class ResumeEveryMomentTest : public ResumeRoundFixture,
                              public ::testing::WithParamInterface<RoundCase> {
  protected:
    void SetUp() override {
        ResumeRoundFixture::SetUp();
        // The pace changes no rule, and a quicker clock plays the many rounds in fewer frames.
        GameSpeed::store(store, GameSpeed::Pace::Fast);
    }

    // The whole round once, noting the store at every moment its record was written.
    std::vector<Moment> playNoting(const RoundCase& c) {
        std::vector<Moment> moments;
        store.onCommit([&](const std::vector<std::string>& keys) {
            const bool recordWritten =
                std::find(keys.begin(), keys.end(), SavedRound::kKey) != keys.end();
            if (recordWritten && store.hasKey(SavedRound::kKey)) {
                moments.push_back({store.contents(), store.getString(SavedRound::kKey)});
            }
        });
        openRound(c.withCarries);
        const bool ended = untilScoreCard();
        store.onCommit(nullptr);
        EXPECT_TRUE(ended);
        return moments;
    }

    // The next start of a game killed at that moment, on other dice.
    void startAfterKill(const Moment& moment, std::uint64_t seed) {
        TearDown();
        store.restore(moment.contents);
        random = SeededRandom{seed};
        cosmetic = SeededRandom{seed + 1};
        SetUp();
    }
};

TEST_P(ResumeEveryMomentTest, ARoundKilledWhereverItsRecordIsWrittenResumesToTheSameEnd) {
    const RoundCase& c = GetParam();
    restart(c.seed);
    if (c.expertOpponents) {
        OpponentLevel::store(store, OpponentLevel::Level::Expert);
    }
    const int coins = UserProfileManager::Coins();
    const int matches = UserProfileManager::TotalMatches();
    const std::vector<Moment> moments = playNoting(c);
    const Ending whole = ending(coins, matches);
    ASSERT_EQ(whole.review.tricks.size(), 10U);

    // The moments this round has: every seat closes a trick, every trick ends in the store.
    std::set<int> closers;
    int trickEnds = 0;
    int exchangeSteps = 0;
    for (const Moment& m : moments) {
        const std::optional<SavedRound> r = SavedRound::fromText(m.text);
        if (!r) {
            continue;
        }
        if (r->phase == Phase::Play && r->trick.size() == 3) {
            closers.insert(r->trick.back().playerID);
            ++trickEnds;
        }
        if (r->phase == Phase::Exchange && r->stepsDone > 0) {
            ++exchangeSteps;
        }
    }
    EXPECT_EQ(closers, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(trickEnds, 10);
    EXPECT_EQ(exchangeSteps > 0, c.withCarries);
    // The stake, trump, the exchange's start and steps, and 30 cards.
    EXPECT_EQ(moments.size(), 33U + static_cast<std::size_t>(exchangeSteps));

    for (std::size_t i = 0; i < moments.size(); i += c.everyNth) {
        const std::string where = "moment " + std::to_string(i) + ": " + describe(moments[i].text);
        startAfterKill(moments[i], c.seed + 1000 + i);
        Log::startCapture();
        ResumeOffer* offer = openMenuWithOffer();
        Log::stopCapture();
        EXPECT_FALSE(Log::capturedContains("cannot be resumed")) << where;
        ASSERT_NE(offer, nullptr) << where;
        ASSERT_TRUE(driver->tap("ResumeRound")) << where;
        ASSERT_TRUE(untilScoreCard()) << where;
        EXPECT_EQ(ending(coins, matches), whole) << where;
        EXPECT_FALSE(store.hasKey(SavedRound::kKey)) << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Rounds, ResumeEveryMomentTest,
                         ::testing::Values(RoundCase{"FirstRoundA", 33, false},
                                           RoundCase{"FirstRoundB", 35, false},
                                           RoundCase{"SecondRoundA", 34, true},
                                           RoundCase{"SecondRoundB", 38, true},
                                           RoundCase{"ExpertOpponents", 34, true, true, 5}),
                         caseName);

}  // namespace
}  // namespace th
