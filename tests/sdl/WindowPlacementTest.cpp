// The saved window: restored when it fits the displays there are, the default when it does not.
#include "backends/sdl/WindowPlacement.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

#include "platform/MemorySettingsStore.h"

namespace th::test {
namespace {

// Two side by side: 1920×1080 and a 1280×1024 to its right.
const std::vector<PixelRect> kDisplays = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
// Each geometry lists x, y, width and height. The fifth value is true in the cases where no saved
// position is used, and the last is full screen.
const WindowGeometry kDefault{0, 0, 1280, 720, true, false};

// Every field is optional, so a case can leave a key out of the store altogether, which is not the
// same as saving 0 under it.
struct Saved {
    std::optional<int> width, height, x, y, fullscreen;
};

struct PlacementCase {
    const char* name;
    Saved saved;
    WindowGeometry expected;
};

class RestoreTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(RestoreTest, GivesTheSavedWindowOrTheDefault) {
    MemorySettingsStore store;
    const Saved& s = GetParam().saved;
    // An empty value writes nothing, so restore() meets a key that is truly absent, as on a first
    // run.
    const auto put = [&store](std::string_view key, std::optional<int> value) {
        if (value) {
            store.setInt(key, *value);
        }
    };
    put(WindowPlacement::kWidthKey, s.width);
    put(WindowPlacement::kHeightKey, s.height);
    put(WindowPlacement::kXKey, s.x);
    put(WindowPlacement::kYKey, s.y);
    put(WindowPlacement::kFullscreenKey, s.fullscreen);
    EXPECT_EQ(WindowPlacement::restore(store, kDisplays), GetParam().expected);
}

// A bad size discards everything (639 wide or 359 high gives kDefault), while a bad place keeps
// the size and drops only the position. A window at x -830 and 900 wide still shows 70 pixels and
// is kept; at -837 it shows 63 and is not. At (2200, 1030) the window starts below the second
// display, which ends at y 1024. With INT_MAX as x, adding the width would not fit in an int. The
// full-screen flag counts only when it is exactly 1, so 7 reads as windowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestoreTest,
    ::testing::Values(
        PlacementCase{"NothingSaved", {}, kDefault},
        PlacementCase{
            "SavedOnTheFirstDisplay", {900, 600, 100, 50, 0}, {100, 50, 900, 600, false, false}},
        PlacementCase{"SavedOnTheSecondDisplay",
                      {800, 500, 2000, 300, 0},
                      {2000, 300, 800, 500, false, false}},
        PlacementCase{"FullScreen", {900, 600, 100, 50, 1}, {100, 50, 900, 600, false, true}},
        PlacementCase{"FullScreenNothingElse",
                      {std::nullopt, std::nullopt, std::nullopt, std::nullopt, 1},
                      {0, 0, 1280, 720, true, true}},
        PlacementCase{
            "FullScreenFlagNotOne", {900, 600, 100, 50, 7}, {100, 50, 900, 600, false, false}},
        PlacementCase{"BelowTheMinimumWidth", {639, 600, 100, 50, 0}, kDefault},
        PlacementCase{"BelowTheMinimumHeight", {900, 359, 100, 50, 0}, kDefault},
        PlacementCase{"ExactlyTheMinimum", {640, 360, 0, 0, 0}, {0, 0, 640, 360, false, false}},
        PlacementCase{"NegativeSize", {-900, -600, 100, 50, 0}, kDefault},
        PlacementCase{"AbsurdSize", {100000, 600, 100, 50, 0}, kDefault},
        PlacementCase{"OffEveryDisplay", {900, 600, 5000, 50, 0}, {0, 0, 900, 600, true, false}},
        PlacementCase{"AboveTheTop", {900, 600, 100, -600, 0}, {0, 0, 900, 600, true, false}},
        PlacementCase{"InTheGapBelowTheSmallerDisplay",
                      {900, 600, 2200, 1030, 0},
                      {0, 0, 900, 600, true, false}},
        PlacementCase{
            "NearTheTopOfInt", {900, 600, INT_MAX, INT_MAX, 0}, {0, 0, 900, 600, true, false}},
        PlacementCase{"MostlyOffTheLeftEdgeButReachable",
                      {900, 600, -830, 10, 0},
                      {-830, 10, 900, 600, false, false}},
        PlacementCase{"JustTooFarLeft", {900, 600, -837, 10, 0}, {0, 0, 900, 600, true, false}},
        PlacementCase{"SizeWithoutPlace",
                      {900, 600, std::nullopt, std::nullopt, 0},
                      {0, 0, 900, 600, true, false}}),
    [](const auto& c) { return std::string(c.param.name); });

// The size does not depend on the displays, so 900×600 survives an empty list; only the position
// falls back.
TEST(WindowPlacementTest, WithoutAnyDisplayKnownASavedPlaceIsNotTrusted) {
    MemorySettingsStore store;
    WindowPlacement::save(store, {100, 50, 900, 600, false, false});
    EXPECT_EQ(WindowPlacement::restore(store, {}), (WindowGeometry{0, 0, 900, 600, true, false}));
}

// The window lies wholly on the first display, so restore() has no reason to alter it and the
// round trip can be compared field by field.
TEST(WindowPlacementTest, SaveThenRestoreGivesTheSameWindow) {
    MemorySettingsStore store;
    const WindowGeometry window{300, 200, 1024, 640, false, true};
    WindowPlacement::save(store, window);
    // The keys are spelled out instead of using the constants, so a renamed key, which would
    // orphan settings already saved, fails here.
    EXPECT_EQ(store.getInt("WindowWidth"), 1024);
    EXPECT_EQ(store.getInt("WindowFullscreen"), 1);
    EXPECT_EQ(WindowPlacement::restore(store, kDisplays), window);
}

}  // namespace
}  // namespace th::test
