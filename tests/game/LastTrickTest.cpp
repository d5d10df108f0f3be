// The last trick looked back at: after every trick, by key or by a tap on a pile, until a tap.
#include <gtest/gtest.h>

#include <string>

#include "TrickStepFixture.h"
#include "platform/Label.h"
#include "players/Bot.h"
#include "screens/game/LastTrickView.h"
#include "shell/Card.h"

namespace th {
namespace {

class LastTrickTest : public TrickStepFixture {
  protected:
    [[nodiscard]] LastTrickView& view() const {
        return *engine->find("Last Trick")->getComponent<LastTrickView>();
    }

    // The view shows the trick as it was played: each seat's card in its place, the winner.
    void expectShows(const std::vector<Move>& trick, int trumpSuit) const {
        ASSERT_TRUE(view().isOpen());
        const int winner = TrickRules::winner(trick, trumpSuit);
        for (std::size_t k = 0; k < trick.size(); ++k) {
            const std::size_t slot = LastTrickView::slotOf(trick[k].playerID);
            const Card* shown = view().cards[slot]->getComponent<Card>();
            EXPECT_EQ(shown->cardValue, trick[k].cardValue) << "seat " << trick[k].playerID;
            EXPECT_TRUE(shown->isFaceUp);
            EXPECT_EQ(view().notes[slot]->text(), k == 0 ? "led" : "");
            const bool lifted = view().cards[slot]->localPosition().y > 0.0F;
            EXPECT_EQ(lifted, trick[k].playerID == winner) << "seat " << trick[k].playerID;
        }
        // An opponent without a name on this table goes by its seat.
        std::string name = "You";
        if (winner != 3) {
            name = bot(winner)->playerName;
            name = name.empty() ? "Seat " + std::to_string(winner) : name;
        }
        EXPECT_EQ(view().winnerText->text(), name + " took the trick");
    }
};

TEST_F(LastTrickTest, AfterEachOfTheTenTricksTheViewShowsItUntilTheNextTap) {
    openFirstRound();
    EXPECT_FALSE(view().open()) << "nothing to look back at before the first trick";
    for (int trick = 1; trick <= 10; ++trick) {
        SCOPED_TRACE("trick " + std::to_string(trick));
        // The cards as they lie on the table before the trick is decided.
        std::vector<Move> played;
        const int before = tricksPlayed();
        while (tricksPlayed() == before) {
            played = table().currentTrick;
            step();
            ASSERT_NE(tableNow(), nullptr);
        }
        ASSERT_EQ(played.size(), 2U);
        played = table().lastTrick();
        ASSERT_EQ(played.size(), 3U);
        EXPECT_EQ(table().lastTrickWinner(), TrickRules::winner(played, table().trumpSuit));
        driver->advance(1.5);  // swept to its pile
        // Odd tricks by key, even ones by a tap on the winner's pile.
        if (trick % 2 == 1) {
            driver->key(Key::L);
        } else {
            const int w = table().lastTrickWinner();
            ASSERT_TRUE(driver->tap("Pile Top " + std::to_string(w)));
        }
        expectShows(played, table().trumpSuit);
        // The hand beneath is not played through it.
        if (playersTurn()) {
            EXPECT_FALSE(driver->tap(HandRowLayout::slotName(user().leftIndex)));
        }
        driver->advance(0.5);
        EXPECT_TRUE(view().isOpen()) << "it stays until a tap";
        ASSERT_TRUE(driver->tap("Last Trick Dim"));
        EXPECT_FALSE(view().isOpen());
        if (trick == 10) {
            break;
        }
    }
}

TEST_F(LastTrickTest, TheKeyClosesItAgainAndTheQuitQuestionKeepsTheKey) {
    openFirstRound();
    ASSERT_TRUE(untilTrickDecided());
    driver->advance(1.5);
    driver->key(Key::L);
    EXPECT_TRUE(view().isOpen());
    driver->key(Key::L);
    EXPECT_FALSE(view().isOpen());
    driver->back();  // the quit question holds the clock; L is not the table's then
    driver->key(Key::L);
    EXPECT_FALSE(view().isOpen());
}

}  // namespace
}  // namespace th
