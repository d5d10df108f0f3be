// The table's pace: the same deal plays out the same at every speed, only the clock runs faster.
#include <gtest/gtest.h>

#include <vector>

#include "TrickStepFixture.h"
#include "displays/ScoreHistory.h"
#include "platform/Engine.h"
#include "shell/GameSpeed.h"

namespace th {
namespace {

using Pace = GameSpeed::Pace;

struct RoundRecord {
    int trumpSuit = 0;
    std::vector<Move> moves;   // every trick in order, led card first
    std::vector<int> winners;  // per trick
    std::vector<int> scores;   // the round's recorded score per seat
    std::uint64_t frames = 0;  // from the trump choice to the score card
    double rate = 0.0;         // the clock's rate at the table
};

class GameSpeedRoundTest : public TrickStepFixture {
  protected:
    // A fresh app with the same seeds, at the given pace.
    void restartAt(Pace pace) {
        TearDown();
        random = SeededRandom{7};
        cosmetic = SeededRandom{11};
        SetUp();
        GameSpeed::store(store, pace);
    }

    RoundRecord playRound() {
        RoundRecord r;
        openFirstRound();
        r.rate = engine->time().timeScale();
        r.trumpSuit = table().trumpSuit;
        const std::uint64_t start = now();
        while (untilTrickDecided()) {
            const std::vector<Move>& trick = table().lastTrick();
            r.moves.insert(r.moves.end(), trick.begin(), trick.end());
            r.winners.push_back(table().lastTrickWinner());
        }
        frameWhen([&] { return engine->screens().currentName() == "Scorecard"; }, "the score card");
        r.frames = now() - start;
        for (int seat = 1; seat <= 3; ++seat) {
            r.scores.push_back(ScoreHistory::scoreOf(seat, 0));
        }
        return r;
    }
};

TEST_F(GameSpeedRoundTest, SameSeedSameRoundAtEverySpeedOnlyFasterOrSlower) {
    restartAt(Pace::Normal);
    const RoundRecord normal = playRound();
    ASSERT_EQ(normal.winners.size(), 10U);
    EXPECT_DOUBLE_EQ(normal.rate, 1.0);
    EXPECT_DOUBLE_EQ(engine->time().timeScale(), 1.0) << "the score card runs at the game's pace";

    restartAt(Pace::Fast);
    const RoundRecord fast = playRound();
    restartAt(Pace::Slow);
    const RoundRecord slow = playRound();
    for (const RoundRecord* r : {&fast, &slow}) {
        EXPECT_EQ(r->trumpSuit, normal.trumpSuit);
        EXPECT_EQ(r->moves, normal.moves);
        EXPECT_EQ(r->winners, normal.winners);
        EXPECT_EQ(r->scores, normal.scores);
    }
    EXPECT_DOUBLE_EQ(fast.rate, GameSpeed::kFastRate);
    EXPECT_DOUBLE_EQ(slow.rate, GameSpeed::kSlowRate);
    EXPECT_LT(fast.frames, normal.frames);
    EXPECT_GT(slow.frames, normal.frames);
}

TEST_F(GameSpeedRoundTest, TheQuitQuestionStopsTheClockAndNoGivesTheChosenPaceBack) {
    GameSpeed::store(store, Pace::Fast);
    openTable();
    EXPECT_DOUBLE_EQ(engine->time().timeScale(), GameSpeed::kFastRate);
    driver->back();
    EXPECT_DOUBLE_EQ(engine->time().timeScale(), 0.0);
    ASSERT_TRUE(driver->tap("QuitNo"));
    EXPECT_DOUBLE_EQ(engine->time().timeScale(), GameSpeed::kFastRate);
    driver->back();
    ASSERT_TRUE(driver->tap("QuitYes"));
    driver->frame();
    EXPECT_EQ(engine->screens().currentName(), "Menu");
    EXPECT_DOUBLE_EQ(engine->time().timeScale(), 1.0) << "the menu runs at the game's pace";
}

}  // namespace
}  // namespace th
