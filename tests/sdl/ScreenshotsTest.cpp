// Screenshots: a PNG of the canvas after the requested time, and a clear error when not written.
#include "backends/sdl/Screenshots.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "RenderFixture.h"
#include "services/image/ImageCodec.h"

namespace th::test {
namespace {

// Gives each test a folder of its own to write in, on top of the engine and drawing helpers of the
// base fixture.
class ScreenshotsTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // The process id in the name keeps test programs running side by side out of each other's
        // files.
        folder = std::filesystem::temp_directory_path() /
                 ("threehands-shots-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        // Takes the folder away with all it holds, before the base fixture is taken down: the
        // reverse of SetUp.
        std::filesystem::remove_all(folder);
        RenderFixture::TearDown();
    }
    std::filesystem::path folder;
};

TEST_F(ScreenshotsTest, WritesTheCanvasAfterTheRequestedTime) {
    GameObject& late = picture("late", {0, 0}, {400, 400}, kRed);
    late.setActive(false);
    // Something that shows up one second in: the picture must include it.
    engine.createObject("timer").addComponent<Image>().invoke("show", 1.0,
                                                              [&late] { late.setActive(true); });
    Screenshots shots(engine);
    const std::string file = (folder / "at-one.png").string();
    // Nothing here steps the engine, so writeAt itself has to run it to the requested time, and
    // the timer fires on the way. An empty string means success; otherwise it is the reason for
    // the failure.
    ASSERT_EQ(shots.writeAt(file, 1.0), "");
    EXPECT_GE(engine.time().time(), 1.0);
    const std::optional<Picture> png = loadImage(file, 4096, 4096);
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->width, 1920);
    EXPECT_EQ(png->height, 1080);
    // The middle of a 1920 × 1080 picture, which the 400 unit square covers once it is active.
    const std::uint8_t* middle = png->pixel(960, 540);
    EXPECT_EQ(middle[0], 255);
    EXPECT_EQ(middle[1], 0);
}

TEST_F(ScreenshotsTest, ScriptHookWritesTheSceneAsItStands) {
    picture("now", {0, 0}, {400, 400}, kGreen);
    Screenshots shots(engine);
    const std::string file = (folder / "hook.png").string();
    // hook() returns a function that takes the file name and answers like write, with an empty
    // string on success.
    ASSERT_EQ(shots.hook()(file), "");
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(ScreenshotsTest, AWideShotShowsTheViewToItsEdges) {
    // A room that fills the view and a square pinned to its right edge, as the screens make them.
    GameObject& room = picture("room", {0, 0}, {1920, 1080}, kGreen);
    room.setFillsView(true);
    room.getComponent<Image>()->setCovers(true);
    GameObject& canvas = engine.createObject("canvas");
    canvas.setFillsView(true);
    GameObject& pinned = picture("pinned", {-100, 0}, {100, 100}, kRed, &canvas);
    // Anchored to the right edge of a view 2560 wide, the square's centre is at 1280 - 100 = 1180,
    // which is pixel 1280 + 1180 = 2460.
    pinned.setAnchor(Vec2{1.0F, 0.5F});
    // And one beside the canvas, on no edge, which stays out of sight.
    picture("parked", {1060, 0}, {100, 100}, kRed);
    // Asking for a wide shot widens the engine's view too: at the full height of 1080 it is 2560
    // units across.
    Screenshots shots(engine, 2560, 1080);
    EXPECT_FLOAT_EQ(engine.viewSize().x, 2560.0F);
    const std::string file = (folder / "wide.png").string();
    ASSERT_EQ(shots.write(file), "");
    const std::optional<Picture> png = loadImage(file, 4096, 4096);
    ASSERT_TRUE(png.has_value());
    ASSERT_EQ(png->width, 2560);
    ASSERT_EQ(png->height, 1080);
    const auto colour = [&](int x, int y) {
        const std::uint8_t* p = png->pixel(x, y);
        return Rgba{p[0], p[1], p[2], p[3]};
    };
    EXPECT_TRUE(near(colour(5, 5), kGreen)) << "the room reaches the left edge";
    EXPECT_TRUE(near(colour(2554, 1074), kGreen)) << "and the bottom right corner";
    EXPECT_TRUE(near(colour(2460, 540), kRed)) << "the pinned square keeps to the right edge";
    // The parked square would cover pixels 2290 to 2390 if it were drawn, so green here proves
    // that it is hidden.
    EXPECT_TRUE(near(colour(2300, 540), kGreen)) << "the parked square stays out of sight";
}

TEST_F(ScreenshotsTest, BadRequestsSayWhy) {
    Screenshots shots(engine);
    // A missing folder is reported as an error, not created.
    EXPECT_NE(shots.write((folder / "no-such-folder" / "x.png").string()), "");
    EXPECT_NE(shots.write(""), "");
    // A time before the start is refused, and the check below makes sure that no file is left
    // behind.
    EXPECT_NE(shots.writeAt((folder / "x.png").string(), -1.0), "");
    EXPECT_FALSE(std::filesystem::exists(folder / "x.png"));
}

}  // namespace
}  // namespace th::test
