// The finished trick: its winning card rises while it rests, then it goes to the winner's pile.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "TimelineFixture.h"
#include "platform/Label.h"
#include "players/TrumpSelection.h"
#include "players/User.h"
#include "screens/game/HandRowLayout.h"
#include "screens/game/TrumpPanelLayout.h"
#include "table/TrickRules.h"

namespace th {
namespace {

float distance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

class TrickPileTest : public TimelineFixture {
  protected:
    void openFirstRound() {
        nextTargets({2, 3, 5});
        openTable();
        for (std::size_t s = 0; s < 3; ++s) {
            home[s] = table().trickCards[s]->worldPosition();
        }
        ASSERT_NE(frameWhen([&] { return table().getComponent<TrumpSelection>()->panelShown(); },
                            "the trump panel"),
                  0U);
        ASSERT_TRUE(driver->tap(TrumpPanelLayout::buttonName(1)));
    }

    // One frame, or the player's first legal card when it is the player's move.
    void step() {
        if (!playersTurn()) {
            driver->frame();
            return;
        }
        for (int k = user().leftIndex; k <= user().rightIndex; ++k) {
            const CardValue card = user().slotValue(k);
            if (!card.isNone() && TrickRules::isLegal(user().myHand, table().currentTrick, card)) {
                ASSERT_TRUE(driver->tap(HandRowLayout::slotName(k)));
                return;
            }
        }
        FAIL() << "no legal card in the hand";
    }

    // Steps until a trick has been decided; false when the table closed first.
    bool untilTrickDecided() {
        const int before = tricksPlayed();
        for (int limit = 0; limit < 3000; ++limit) {
            step();
            if (GameData::instance == nullptr) {
                return false;
            }
            if (tricksPlayed() > before) {
                return true;
            }
        }
        ADD_FAILURE() << "no trick was decided";
        return false;
    }

    std::array<Vec3, 3> home{};
};

TEST_F(TrickPileTest, WinnerRisesThenTheTrickGoesToItsPileAndThePilesCountTheTricks) {
    openFirstRound();
    std::array<int, 3> won{};
    for (int trick = 1; trick <= 10; ++trick) {
        SCOPED_TRACE("trick " + std::to_string(trick));
        ASSERT_TRUE(untilTrickDecided());
        const int w = table().lastTrickWinner();
        ASSERT_GE(w, 1);
        ASSERT_LE(w, 3);
        const std::vector<Move>& last = table().lastTrick();
        ASSERT_EQ(last.size(), 3U);
        const auto i = static_cast<std::size_t>(w - 1);
        ++won[i];

        // Halfway through the rest, only the winner's card stands higher.
        for (int f = 0; f < frames(0.5); ++f) {
            driver->frame();
        }
        for (std::size_t s = 0; s < 3; ++s) {
            const float rise = table().trickCards[s]->worldPosition().y - home[s].y;
            EXPECT_NEAR(rise, s == i ? GameData::kWinnerLift : 0.0F, 0.01F) << "seat " << s + 1;
            EXPECT_TRUE(shown(table().trickCards[s]));
        }

        // The face-down card heads for the winner's pile, not for the seat's hidden spot.
        Vec3 start{};
        Vec3 lastSeen{};
        bool seen = false;
        for (int f = 0; f < frames(1.0); ++f) {
            driver->frame();
            const std::vector<GameObject*> loose = looseCards();
            if (!loose.empty()) {
                lastSeen = loose.front()->worldPosition();
                if (!seen) {
                    start = lastSeen;
                    seen = true;
                }
            }
        }
        ASSERT_TRUE(seen) << "no sweep card";
        const Vec3 pile = table().trickPiles[i]->worldPosition();
        EXPECT_LT(distance(lastSeen, pile), 0.2F * distance(start, pile));

        for (std::size_t s = 0; s < 3; ++s) {
            EXPECT_EQ(table().pileCount(static_cast<int>(s) + 1), won[s]);
            EXPECT_EQ(table().trickPiles[s]->activeSelf(), won[s] > 0) << "seat " << s + 1;
            if (won[s] > 0) {
                EXPECT_EQ(table().pileText[s]->text(), std::to_string(won[s]));
            }
        }
    }
    EXPECT_EQ(won[0] + won[1] + won[2], 10);
}

TEST_F(TrickPileTest, PilesAreHiddenUntilATrickIsWon) {
    openFirstRound();
    for (std::size_t s = 0; s < 3; ++s) {
        EXPECT_FALSE(table().trickPiles[s]->activeSelf());
    }
    EXPECT_TRUE(table().lastTrick().empty());
    EXPECT_EQ(table().lastTrickWinner(), 0);
}

}  // namespace
}  // namespace th
