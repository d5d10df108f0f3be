// What the table draws over what: cards in play over the seats and fans, the message over them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "TableFixture.h"
#include "platform/GameObject.h"
#include "platform/SceneWalk.h"
#include "players/Bot.h"
#include "players/User.h"
#include "table/GameData.h"

namespace th {
namespace {

class TableDrawOrderTest : public TableFixture {
  protected:
    // Each shown object's place in the draw order, by name (later is drawn over earlier).
    std::map<std::string, int> drawOrder() const {
        std::map<std::string, int> order;
        int next = 0;
        SceneWalk::visit(engine->scene(), [&](GameObject& o, const DrawState&) {
            order[o.name()] = next++;
            return true;
        });
        return order;
    }
};

TEST_F(TableDrawOrderTest, CardsInPlayAreDrawnOverTheOpponentsFansAndSeats) {
    nextTargets({2, 3, 5});
    openTable();
    ASSERT_TRUE(runUntil(
        [&] {
            return user().myHand.size() == 5 && bot(1)->cardCount() == 5 &&
                   bot(2)->cardCount() == 5;
        },
        20.0, "the first deal"));
    driver->frame();  // the fans lay out their cards
    table().showMessage(true);
    const std::map<std::string, int> order = drawOrder();
    const auto of = [&](const std::string& name) {
        const auto it = order.find(name);
        EXPECT_NE(it, order.end()) << name << " is not drawn";
        return it == order.end() ? -1 : it->second;
    };
    for (int seat = 1; seat <= 3; ++seat) {
        const int card = of("Trick Card " + std::to_string(seat));
        SCOPED_TRACE("trick card of seat " + std::to_string(seat));
        for (int fanSeat = 1; fanSeat <= 2; ++fanSeat) {
            for (int k = 0; k < 5; ++k) {
                EXPECT_GT(card,
                          of("Fan Card " + std::to_string(fanSeat) + "." + std::to_string(k)));
            }
            EXPECT_GT(card, of("Seat" + std::to_string(fanSeat) + "Picture"));
            EXPECT_GT(card, of("Card Spot " + std::to_string(fanSeat)));
        }
        EXPECT_GT(card, of("Dealer Picture"));
        EXPECT_GT(card, of("HandSlot9"));
    }
    // The message line is still read over the cards ("Illegal Move" while a trick lies there).
    EXPECT_GT(of("Message Text"), of("Trick Card 3"));
}

}  // namespace
}  // namespace th
