// The window's sound player over SDL's dummy audio: each cue is made the first time it plays,
// once, and a cue outside the list asks for nothing.
#include "backends/sdl/SdlSoundPlayer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace th {
namespace {

TEST(SdlSoundPlayerTest, ACueIsMadeTheFirstTimeItPlaysAndOnlyThen) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    std::vector<int> made;
    {
        SdlSoundPlayer player(std::vector<std::vector<std::int16_t>>(3), 22050, [&made](int cue) {
            made.push_back(cue);
            return std::vector<std::int16_t>(64, 100);
        });
        if (!player.audible()) {
            GTEST_SKIP() << "SDL's dummy audio would not open here";
        }
        EXPECT_TRUE(made.empty()) << "nothing is made before it is played";
        player.play(2);
        player.play(2);
        player.play(0);
        player.play(9);
        player.play(-1);
    }
    EXPECT_EQ(made, (std::vector<int>{2, 0}));
}

}  // namespace
}  // namespace th
