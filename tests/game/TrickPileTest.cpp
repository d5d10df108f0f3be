// The finished trick: its winning card rises while it rests, then it goes to the winner's pile.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "TrickStepFixture.h"
#include "platform/Label.h"
#include "players/User.h"

namespace th {
namespace {

// Distance on the table's plane; z is ignored.
float distance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

class TrickPileTest : public TrickStepFixture {};

TEST_F(TrickPileTest, WinnerRisesThenTheTrickGoesToItsPileAndThePilesCountTheTricks) {
    openFirstRound();
    // The test's own tally by seat, kept apart from the table's counts so that the two can be
    // compared.
    std::array<int, 3> won{};
    for (int trick = 1; trick <= 10; ++trick) {
        SCOPED_TRACE("trick " + std::to_string(trick));
        // Returns in the frame the trick is decided, so the frame counts below start with the
        // rest. That rest lasts 30 frames and the sweep another 8.
        ASSERT_TRUE(untilTrickDecided());
        const int w = table().lastTrickWinner();
        // A winner of 0 means no trick yet, and w - 1 is used as an index below.
        ASSERT_GE(w, 1);
        ASSERT_LE(w, 3);
        const std::vector<Move>& last = table().lastTrick();
        ASSERT_EQ(last.size(), 3U);
        const auto i = static_cast<std::size_t>(w - 1);
        ++won[i];

        // Halfway through the rest, only the winner's card stands higher.
        for (int f = 0; f < frames(0.5); ++f) {
            // Plain frames instead of step(): this loop and the next cover 45 frames, the sweep
            // ends after 38, and step() would then play a card if the player leads.
            driver->frame();
        }
        for (std::size_t s = 0; s < 3; ++s) {
            // Measured from the place noted before any card was thrown, so the losers' cards must
            // read 0.
            const float rise = table().trickCards[s]->worldPosition().y - home[s].y;
            EXPECT_NEAR(rise, s == i ? GameData::kWinnerLift : 0.0F, 0.01F) << "seat " << s + 1;
            EXPECT_TRUE(shown(table().trickCards[s]));
        }

        // The face-down card heads for the winner's pile, not for the seat's hidden spot.
        Vec3 start{};
        Vec3 lastSeen{};
        bool seen = false;
        // Runs from frame 15 to frame 45 after the decision, which spans the whole sweep.
        for (int f = 0; f < frames(1.0); ++f) {
            driver->frame();
            const std::vector<GameObject*> loose = looseCards();
            // The sweep card is there for only part of these frames; lastSeen keeps its final
            // position after it has gone.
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
        // The card need not be seen exactly on the pile, so its last sighting has to lie within a
        // fifth of the first distance: from 300 away, closer than 60.
        EXPECT_LT(distance(lastSeen, pile), 0.2F * distance(start, pile));

        for (std::size_t s = 0; s < 3; ++s) {
            // All three seats are checked after each trick, so a trick credited to the wrong pile
            // shows at once.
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
    // Stops at the trump choice, before any card is thrown.
    openFirstRound();
    for (std::size_t s = 0; s < 3; ++s) {
        EXPECT_FALSE(table().trickPiles[s]->activeSelf());
    }
    EXPECT_TRUE(table().lastTrick().empty());
    EXPECT_EQ(table().lastTrickWinner(), 0);
}

TEST_F(TrickPileTest, EachPileAndItsCountLieClearOfTheHandAndTheHintLine) {
    openFirstRound();
    ASSERT_TRUE(untilTrickDecided());  // the hand holds its ten cards until now
    const auto overlap = [](const Rect& a, const Rect& b) {
        // Strict comparisons: boxes that only share an edge, such as one ending at 100 and the
        // next starting there, do not overlap.
        return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
    };
    std::vector<const GameObject*> inTheWay{driver->object("HintPlate")};
    for (const GameObject* card : userNow()->cardObjects) {
        if (card != nullptr && card->activeInHierarchy()) {
            inTheWay.push_back(card);
        }
    }
    // The hint plate and the nine cards left after one throw make ten; a nearly empty list would
    // prove nothing.
    ASSERT_GT(inTheWay.size(), 8U);
    for (std::size_t s = 0; s < 3; ++s) {
        const std::string n = std::to_string(s + 1);
        for (const std::string& part : {"Trick Pile " + n, "Pile Plate " + n}) {
            // The bounds are compared whether or not the pile shows yet, so all three places are
            // covered.
            const Rect mine = driver->object(part)->worldBounds();
            for (const GameObject* other : inTheWay) {
                EXPECT_FALSE(overlap(mine, other->worldBounds()))
                    << part << " lies under " << other->name();
            }
        }
    }
}

}  // namespace
}  // namespace th
