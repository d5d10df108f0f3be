// Screenshots: a PNG of the canvas after the requested time, and a clear error when not written.
#include "backends/sdl/Screenshots.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "RenderFixture.h"
#include "services/image/ImageCodec.h"

namespace th::test {
namespace {

// Runs the screenshot writer against a live engine and reads the result back from disk. Each test
// gets its own folder under the system's temporary path, made after the base fixture is up and
// removed before it goes down. The writer reports by string: empty means written, anything else is
// the reason it was not.
class ScreenshotsTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        folder = std::filesystem::temp_directory_path() /
                 ("threehands-shots-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        RenderFixture::TearDown();
    }
    std::filesystem::path folder;
};

TEST_F(ScreenshotsTest, WritesTheCanvasAfterTheRequestedTime) {
    GameObject& late = picture("late", {0, 0}, {400, 400}, kRed);
    // Hidden at the start, so a picture taken without running the engine for the full second would
    // miss the red.
    late.setActive(false);
    // Something that shows up one second in: the picture must include it.
    engine.createObject("timer").addComponent<Image>().invoke("show", 1.0,
                                                              [&late] { late.setActive(true); });
    Screenshots shots(engine);
    const std::string file = (folder / "at-one.png").string();
    ASSERT_EQ(shots.writeAt(file, 1.0), "");
    EXPECT_GE(engine.time().time(), 1.0);
    const std::optional<Picture> png = loadImage(file, 4096, 4096);
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->width, 1920);
    EXPECT_EQ(png->height, 1080);
    // Canvas point {0, 0} lands on pixel (960, 540), half of 1920 by 1080.
    const std::uint8_t* middle = png->pixel(960, 540);
    EXPECT_EQ(middle[0], 255);
    EXPECT_EQ(middle[1], 0);
}

TEST_F(ScreenshotsTest, ScriptHookWritesTheSceneAsItStands) {
    picture("now", {0, 0}, {400, 400}, kGreen);
    Screenshots shots(engine);
    const std::string file = (folder / "hook.png").string();
    ASSERT_EQ(shots.hook()(file), "");
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(ScreenshotsTest, BadRequestsSayWhy) {
    Screenshots shots(engine);
    EXPECT_NE(shots.write((folder / "no-such-folder" / "x.png").string()), "");
    EXPECT_NE(shots.write(""), "");
    // The folder exists here, so only the negative time can be the cause, and no file may be left
    // behind.
    EXPECT_NE(shots.writeAt((folder / "x.png").string(), -1.0), "");
    EXPECT_FALSE(std::filesystem::exists(folder / "x.png"));
}

}  // namespace
}  // namespace th::test
