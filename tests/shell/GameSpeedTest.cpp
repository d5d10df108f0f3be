// The stored pace: what the store holds, read back, and anything else taken as Normal.
#include "shell/GameSpeed.h"

#include <gtest/gtest.h>

#include "platform/MemorySettingsStore.h"

namespace th {
namespace {

using Pace = GameSpeed::Pace;

// Checks that GameSpeed writes a pace to a settings store and reads it back, and that an absent,
// unknown or textual value reads as Normal. The second test covers the cycle of paces and their
// rates.
TEST(GameSpeedTest, StoredPacesReadBackAndAnythingElseIsNormal) {
    MemorySettingsStore store;
    EXPECT_EQ(GameSpeed::stored(store), Pace::Normal) << "absent";
    // Slow and Fast are the telling cases, since a Normal result could also come from the
    // fallback.
    for (Pace pace : {Pace::Slow, Pace::Normal, Pace::Fast}) {
        GameSpeed::store(store, pace);
        EXPECT_EQ(GameSpeed::stored(store), pace) << GameSpeed::name(pace);
    }
    for (int bad : {-1, 3, 1000}) {
        store.setInt(GameSpeed::KEY, bad);
        EXPECT_EQ(GameSpeed::stored(store), Pace::Normal) << bad;
    }
    store.setString(GameSpeed::KEY, "Fast");
    EXPECT_EQ(GameSpeed::stored(store), Pace::Normal) << "text";
}

TEST(GameSpeedTest, PacesCycleAndNormalIsTheGamesOwnRate) {
    EXPECT_EQ(GameSpeed::next(Pace::Slow), Pace::Normal);
    EXPECT_EQ(GameSpeed::next(Pace::Normal), Pace::Fast);
    // Fast wraps round to Slow, so three steps return to the starting pace.
    EXPECT_EQ(GameSpeed::next(Pace::Fast), Pace::Slow);
    EXPECT_DOUBLE_EQ(GameSpeed::rate(Pace::Normal), 1.0);
    EXPECT_LT(GameSpeed::rate(Pace::Slow), 1.0);
    EXPECT_GT(GameSpeed::rate(Pace::Fast), 1.0);
}

}  // namespace
}  // namespace th
