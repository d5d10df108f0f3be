// A round played on the real store: every coin movement (a ledger row) is flushed to the disk,
// once, and the round's record written at each card between them is not.
#include <gtest/gtest.h>

#include "StoreAppFixture.h"
#include "app/AutoplaySession.h"
#include "players/AutoPlayer.h"
#include "services/store/StoreFileSystem.h"
#include "shell/Tips.h"
#include "table/RoundSave.h"

namespace th::test {
namespace {

class FlushedCoinsTest : public StoreAppFixture {
  protected:
    void TearDown() override {
        RoundSave::written = nullptr;
        StoreAppFixture::TearDown();
    }

    [[nodiscard]] long ledgerRows() const { return static_cast<long>(store->ledger(10000).size()); }
};

TEST_F(FlushedCoinsTest, EveryCoinMovementOfARoundIsFlushedOnceAndNoCardIs) {
    start();
    openMenu();
    Tips::choose(*store, false);
    AutoPlayer::enabled = true;
    const long rowsAtStart = ledgerRows();
    const long flushesAtStart = StoreFileSystem::flushes();
    long rows = rowsAtStart;
    long flushes = flushesAtStart;
    int cards = 0;
    // From one record to the next, as many flushes as coin movements: none between two cards.
    const auto expectAFlushPerCoinMovement = [&](const char* when) {
        const long nowRows = ledgerRows();
        const long nowFlushes = StoreFileSystem::flushes();
        EXPECT_EQ(nowFlushes - flushes, nowRows - rows) << when << " " << cards;
        rows = nowRows;
        flushes = nowFlushes;
    };
    RoundSave::written = [&](const SavedRound&) {
        // The stake's own record is written in the stake's transaction: checked at the next.
        if (!store->inTransaction()) {
            ++cards;
            expectAFlushPerCoinMovement("record");
        }
    };
    ASSERT_TRUE(driver->tap("Play"));
    ASSERT_TRUE(driver->runUntil([&] { return engine->screens().currentName() == "Scorecard"; },
                                 AutoplaySession::kRoundLimitSeconds));
    expectAFlushPerCoinMovement("the round's end, after record");
    EXPECT_GE(cards, 30) << "trump, the exchange and every card";
    EXPECT_GE(rows - rowsAtStart, 1) << "the stake at least";
    EXPECT_EQ(flushes - flushesAtStart, rows - rowsAtStart);
}

}  // namespace
}  // namespace th::test
