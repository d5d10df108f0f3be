// Two tables open at once, as a deal played again beside a game would be: every part of a table
// reaches its own table, never the other's.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TableFixture.h"
#include "app/AppState.h"
#include "cards/Deck.h"
#include "common/OpenTable.h"
#include "screens/GameScreen.h"

namespace th {
namespace {

// Opens two engines in one process, the fixture's own and a second with separate random sources,
// sound player and shell, and steps both until each has finished its first deal. It then compares,
// for each table, the cards held in the seats with the cards missing from that table's deck, so a
// card sent to the wrong table shows up as a difference. The settings store and the clock are
// shared. openSecondTable has to run before the second driver steps, because it sets the services
// and opens the screen.
class TwoTablesTest : public TableFixture {
  protected:
    void openSecondTable() {
        Services& services = second.services();
        services.setSettings(store);
        services.setRandom(secondRandom);
        services.setCosmeticRandom(secondCosmetic);
        services.setSound(secondSound);
        services.setClock(clock);
        AppState::registerScreens(second, secondShell);
        ASSERT_TRUE(second.openFirstScreen(GameScreen::kName));
    }

    // Every seat's cards, sorted.
    static std::vector<CardValue> seated(const Engine& table) {
        std::vector<CardValue> cards = userOn(table)->myHand;
        for (int seat : {1, 2}) {
            const std::vector<CardValue> held = botOn(table, seat)->cards();
            cards.insert(cards.end(), held.begin(), held.end());
        }
        // Both card lists are sorted with the same comparator, so they can be compared directly
        // whatever order the cards were dealt in.
        std::sort(cards.begin(), cards.end(), User::ArrangeCardValues{});
        return cards;
    }

    // The cards that have left the table's deck, sorted.
    static std::vector<CardValue> dealt(const Engine& table) {
        const Deck& deck = *dealerOn(table)->deck;
        std::vector<CardValue> cards;
        for (CardValue card : Deck::buildOrder(tableOn(table)->sevensAreHigh)) {
            if (std::find(deck.cardValuesList.begin(), deck.cardValuesList.end(), card) ==
                deck.cardValuesList.end()) {
                cards.push_back(card);
            }
        }
        std::sort(cards.begin(), cards.end(), User::ArrangeCardValues{});
        return cards;
    }

    static bool firstDealDone(const Engine& table) {
        const Dealer* dealer = dealerOn(table);
        // Fifteen cards are left once three seats hold five each. The null checks let this be
        // asked before a dealer or its deck exists.
        return dealer != nullptr && dealer->deck && dealer->deck->getDeckCount() == 15;
    }

    SeededRandom secondRandom{8};
    SeededRandom secondCosmetic{12};
    RecordingSoundPlayer secondSound;
    ShellContext secondShell;
    // Declared after the objects handed to its services, so it is destroyed before them.
    Engine second;
    HeadlessDriver secondDriver{second};
};

TEST_F(TwoTablesTest, EachDealerDealsToItsOwnSeatsOnly) {
    openTable();
    openSecondTable();
    // The cap makes a deal that never finishes fail at the assertion below instead of looping
    // forever.
    for (int frame = 0; frame < 3000 && !(firstDealDone(*engine) && firstDealDone(second));
         ++frame) {
        driver->frame();
        secondDriver.frame();
    }
    for (const Engine* table : {engine.get(), &second}) {
        SCOPED_TRACE(table == &second ? "the second table" : "the first table");
        ASSERT_TRUE(firstDealDone(*table));
        EXPECT_EQ(userOn(*table)->myHand.size(), 5U);
        EXPECT_EQ(botOn(*table, 1)->cardCount(), 5);
        EXPECT_EQ(botOn(*table, 2)->cardCount(), 5);
        EXPECT_EQ(seated(*table), dealt(*table)) << "the seats hold what their own deck dealt";
    }
}

}  // namespace
}  // namespace th
