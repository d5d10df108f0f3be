// Fitting the canvas into windows of every shape, and pointer pixels back to canvas units.
#include "backends/sdl/Letterbox.h"

#include <gtest/gtest.h>

namespace th::test {
namespace {

struct WindowCase {
    int width;
    int height;
    float scale;
    PixelRect area;
};

class LetterboxTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(LetterboxTest, CanvasFillsTheLargestCentredArea) {
    const WindowCase& c = GetParam();
    const Letterbox box = Letterbox::fit(c.width, c.height);
    EXPECT_FLOAT_EQ(box.scale(), c.scale);
    EXPECT_EQ(box.canvasArea(), c.area);
}

TEST_P(LetterboxTest, PixelsAndCanvasUnitsRoundTrip) {
    const WindowCase& c = GetParam();
    const Letterbox box = Letterbox::fit(c.width, c.height);
    const Vec2 centre = box.toCanvas({c.width / 2.0F, c.height / 2.0F});
    EXPECT_NEAR(centre.x, 0.0F, 1e-3F);
    EXPECT_NEAR(centre.y, 0.0F, 1e-3F);
    // The canvas's top-left corner is the area's first pixel; y grows upwards on the canvas.
    const Vec2 corner = box.toCanvas({static_cast<float>(c.area.x), static_cast<float>(c.area.y)});
    EXPECT_NEAR(corner.x, -960.0F, 1.0F / c.scale);
    EXPECT_NEAR(corner.y, 540.0F, 1.0F / c.scale);
    for (const Vec2 p : {Vec2{-960, 540}, Vec2{0, 0}, Vec2{123.5F, -400}, Vec2{960, -540}}) {
        const Vec2 back = box.toCanvas(box.toPixels(p));
        EXPECT_NEAR(back.x, p.x, 1e-2F);
        EXPECT_NEAR(back.y, p.y, 1e-2F);
    }
}

TEST_P(LetterboxTest, BarsShowNoCanvas) {
    const WindowCase& c = GetParam();
    const Letterbox box = Letterbox::fit(c.width, c.height);
    EXPECT_TRUE(box.showsCanvas({c.width / 2.0F, c.height / 2.0F}));
    if (c.area.x > 1) {
        EXPECT_FALSE(box.showsCanvas({0.5F, c.height / 2.0F}));
    }
    if (c.area.y > 1) {
        EXPECT_FALSE(box.showsCanvas({c.width / 2.0F, 0.5F}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxTest,
    ::testing::Values(WindowCase{1920, 1080, 1.0F, {0, 0, 1920, 1080}},
                      WindowCase{1280, 720, 2.0F / 3.0F, {0, 0, 1280, 720}},
                      // A high-density drawable of a 1280x720 window.
                      WindowCase{2560, 1440, 4.0F / 3.0F, {0, 0, 2560, 1440}},
                      // Taller than 16:9: bars above and below.
                      WindowCase{1024, 768, 1024.0F / 1920.0F, {0, 96, 1024, 576}},
                      // Wider: bars left and right.
                      WindowCase{2560, 1080, 1.0F, {320, 0, 1920, 1080}},
                      WindowCase{800, 1280, 800.0F / 1920.0F, {0, 415, 800, 450}}));

TEST(LetterboxEdgeTest, CanvasRectangleBecomesThePixelsItCovers) {
    const Letterbox box = Letterbox::fit(960, 540);
    EXPECT_EQ(box.toPixels(Rect{-100, -100, 100, 100}), (PixelRect{430, 220, 100, 100}));
    // Outside the target it is cut to the target.
    EXPECT_EQ(box.toPixels(Rect{-5000, -5000, 0, 0}), (PixelRect{0, 270, 480, 270}));
}

TEST(LetterboxEdgeTest, MinimisedWindowStaysFinite) {
    const Letterbox box = Letterbox::fit(0, 0);
    EXPECT_GT(box.scale(), 0.0F);
    EXPECT_EQ(box.canvasArea().w, 0);
}

}  // namespace
}  // namespace th::test
