// The round's opening on a table that lacks a part it needs: it stops instead of failing.
#include <gtest/gtest.h>

#include "SeatsFixture.h"
#include "players/PlayersContext.h"
#include "table/Dealer.h"
#include "table/GameData.h"

namespace th {
namespace {

class RoundOpeningTest : public SeatsFixture {
  protected:
    [[nodiscard]] bool running(SequenceHandle h) const { return engine->sequences().isRunning(h); }
};

TEST_F(RoundOpeningTest, WithoutADealerTheRestOfTheDeckStaysUndealt) {
    openTable();
    Dealer& dealing = dealer();
    players->dealer.release(dealing);
    const SequenceHandle rest = table().startSequence(table().beginPlay());
    EXPECT_TRUE(runUntil([&] { return !running(rest); }, 1.0, "the opening stops"));
    EXPECT_TRUE(everySeatHolds(0));
    players->dealer.fill(dealing);
}

}  // namespace
}  // namespace th
