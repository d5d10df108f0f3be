// A whole round's cards and tricks frame by frame: throws, sweeps and the pause before the score.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "TimelineFixture.h"
#include "players/TrumpSelection.h"
#include "players/User.h"
#include "screens/game/HandRowLayout.h"
#include "screens/game/TrumpPanelLayout.h"
#include "table/TrickRules.h"

namespace th {
namespace {

constexpr int kThrowFrames = 15;  // 0.5 s
constexpr int kSweepFrames = 8;   // 0.25 s: 7.5 frames, so the eighth lands it

// What happened in which frame while a round was played out.
struct RoundLog {
    std::array<std::vector<std::uint64_t>, 3> thrown;    // a seat's card shows in its place
    std::array<std::vector<std::uint64_t>, 3> recorded;  // it counts in the trick
    std::vector<std::uint64_t> won;                      // a trick is decided
    std::vector<std::uint64_t> cleared;                  // the trick places are hidden
    std::vector<std::uint64_t> sweepShown;               // the face-down sweep card appears
    std::vector<std::uint64_t> sweepGone;
    std::map<std::uint64_t, std::vector<int>> sounds;
    std::uint64_t over = 0;       // the outcome is shown
    std::uint64_t scoreCard = 0;  // the score card screen is open
};

class TrickTimingTest : public TimelineFixture {
  protected:
    // Taps the first card the player may play.
    void playFirstLegalCard() {
        for (int k = user().leftIndex; k <= user().rightIndex; ++k) {
            const CardValue card = user().slotValue(k);
            if (!card.isNone() && TrickRules::isLegal(user().myHand, table().currentTrick, card)) {
                ASSERT_TRUE(driver->tap(HandRowLayout::slotName(k)));
                return;
            }
        }
        FAIL() << "no legal card in the hand";
    }

    // Steps the round to the score card, one frame (or one tap) at a time.
    RoundLog playOut() {
        RoundLog log;
        std::array<bool, 3> shownBefore{};
        std::size_t trickBefore = 0;
        std::vector<int> seatsInTrick;
        int tricksBefore = 0;
        std::size_t soundsBefore = sound.played().size();
        std::size_t looseBefore = 0;
        bool outcomeBefore = false;
        for (int limit = 0; limit < 9000; ++limit) {
            if (playersTurn()) {
                playFirstLegalCard();
            } else {
                driver->frame();
            }
            const std::uint64_t f = now();
            for (std::size_t s = soundsBefore; s < sound.played().size(); ++s) {
                log.sounds[f].push_back(sound.played()[s]);
            }
            soundsBefore = sound.played().size();
            if (engine->screens().currentName() == "Scorecard") {
                log.scoreCard = f;
                return log;
            }
            if (tableNow() == nullptr) {
                continue;
            }
            bool anyShown = false;
            for (std::size_t s = 0; s < 3; ++s) {
                const bool on = shown(table().trickCards[s]);
                if (on && !shownBefore[s]) {
                    log.thrown[s].push_back(f);
                }
                anyShown = anyShown || on;
                shownBefore[s] = on;
            }
            if (!anyShown && trickBefore == 0 && log.cleared.size() < log.won.size()) {
                log.cleared.push_back(f);
            }
            const std::vector<Move>& trick = table().currentTrick;
            for (std::size_t i = trickBefore; i < trick.size(); ++i) {
                const int seat = trick[i].playerID;
                log.recorded[static_cast<std::size_t>(seat - 1)].push_back(f);
                seatsInTrick.push_back(seat);
            }
            trickBefore = trick.size();
            if (tricksPlayed() > tricksBefore) {
                // The third card is counted and the trick decided in one go.
                const int third = 6 - seatsInTrick[0] - seatsInTrick[1];
                log.recorded[static_cast<std::size_t>(third - 1)].push_back(f);
                log.won.push_back(f);
                seatsInTrick.clear();
                tricksBefore = tricksPlayed();
            }
            const std::size_t loose = looseCards().size();
            if (loose > looseBefore) {
                log.sweepShown.push_back(f);
            } else if (loose < looseBefore) {
                log.sweepGone.push_back(f);
            }
            looseBefore = loose;
            const bool outcome = label("Message Text").rfind("Game Over!", 0) == 0;
            if (outcome && !outcomeBefore) {
                log.over = f;
            }
            outcomeBefore = outcome;
        }
        ADD_FAILURE() << "the round did not reach the score card";
        return log;
    }

    // The first frame at or after `from` that played one of the cues.
    static std::uint64_t firstSound(const RoundLog& log, std::uint64_t from,
                                    const std::vector<int>& cues) {
        for (auto it = log.sounds.lower_bound(from); it != log.sounds.end(); ++it) {
            for (int cue : it->second) {
                if (std::find(cues.begin(), cues.end(), cue) != cues.end()) {
                    return it->first;
                }
            }
        }
        return 0;
    }
};

TEST_F(TrickTimingTest, CardsTricksAndTheScoreCardKeepTheirTimesAllRound) {
    nextTargets({2, 3, 5});
    openTable();
    ASSERT_NE(frameWhen([&] { return table().getComponent<TrumpSelection>()->panelShown(); },
                        "the trump panel"),
              0U);
    ASSERT_TRUE(driver->tap(TrumpPanelLayout::buttonName(1)));
    const RoundLog log = playOut();

    ASSERT_EQ(log.won.size(), 10U);
    for (std::size_t s = 0; s < 3; ++s) {
        SCOPED_TRACE("seat " + std::to_string(s + 1));
        ASSERT_EQ(log.thrown[s].size(), 10U);
        ASSERT_EQ(log.recorded[s].size(), 10U);
        // The player's card slides in, then counts a tenth of a second later.
        const std::uint64_t lag = s == 2 ? kThrowFrames + frames(0.1) : kThrowFrames;
        for (std::size_t k = 0; k < 10; ++k) {
            EXPECT_EQ(log.recorded[s][k] - log.thrown[s][k], lag) << "card " << k + 1;
        }
    }
    ASSERT_EQ(log.cleared.size(), 10U);
    ASSERT_EQ(log.sweepShown.size(), 10U);
    ASSERT_EQ(log.sweepGone.size(), 10U);
    for (std::size_t k = 0; k < 10; ++k) {
        SCOPED_TRACE("trick " + std::to_string(k + 1));
        const std::uint64_t won = log.won[k];
        EXPECT_EQ(log.cleared[k], won + frames(1.0)) << "the three cards stay a second";
        EXPECT_EQ(log.sweepShown[k], won + frames(1.0));
        const std::uint64_t swept = won + frames(1.0) + kSweepFrames;
        EXPECT_EQ(log.sweepGone[k], swept);
        if (k < 9) {
            // The winner leads at once: the player's cue, or an opponent's card on its way.
            EXPECT_EQ(firstSound(log, won + 1, {1, 8}), swept);
        } else {
            EXPECT_EQ(log.over, swept);
        }
    }
    EXPECT_EQ(log.scoreCard, log.over + frames(3.0));
}

}  // namespace
}  // namespace th
