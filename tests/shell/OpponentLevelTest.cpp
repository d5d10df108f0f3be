// The stored opponents' level: Classic unless the store says Expert in its own form.
#include "shell/OpponentLevel.h"

#include <gtest/gtest.h>

#include "platform/MemorySettingsStore.h"

namespace th {
namespace {

using Level = OpponentLevel::Level;

// Checks that OpponentLevel writes a level to a settings store and reads it back, with Classic for
// an absent, unknown or textual value. The second test covers the switch between the levels and
// their names.
TEST(OpponentLevelTest, StoredLevelsReadBackAndAnythingElseIsClassic) {
    MemorySettingsStore store;
    EXPECT_EQ(OpponentLevel::stored(store), Level::Classic) << "absent";
    // Expert goes first because it differs from the fallback; Classic then has to replace it.
    for (Level level : {Level::Expert, Level::Classic}) {
        OpponentLevel::store(store, level);
        EXPECT_EQ(OpponentLevel::stored(store), level) << OpponentLevel::name(level);
    }
    for (int bad : {-1, 2, 7}) {
        store.setInt(OpponentLevel::KEY, bad);
        EXPECT_EQ(OpponentLevel::stored(store), Level::Classic) << bad;
    }
    // Even the level's own name is refused, since only the stored number form counts.
    store.setString(OpponentLevel::KEY, "Expert");
    EXPECT_EQ(OpponentLevel::stored(store), Level::Classic) << "text";
}

TEST(OpponentLevelTest, ThePressSwitchesBetweenTheTwo) {
    EXPECT_EQ(OpponentLevel::next(Level::Classic), Level::Expert);
    EXPECT_EQ(OpponentLevel::next(Level::Expert), Level::Classic);
    EXPECT_EQ(OpponentLevel::name(Level::Classic), "Classic");
    EXPECT_EQ(OpponentLevel::name(Level::Expert), "Expert");
}

}  // namespace
}  // namespace th
