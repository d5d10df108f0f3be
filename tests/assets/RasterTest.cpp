// The drawing toolkit: coverage is exact, holes are holes, clips and blits land where asked.
#include "assets/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "assets/Resample.h"

namespace th {
namespace {

// Draws simple shapes into small pictures and compares the resulting pixels with values worked out
// by hand. A Canvas draws straight into the Picture it was built on, so the tests read the picture
// right after the calls. Summed alpha stands for covered area in pixels, which lets one check
// serve shapes of different kinds. Further tests cover edges, clipping, turned blits, gradients
// and shrinking.
double totalAlpha(const Picture& p) {
    double sum = 0;
    // Alpha is the fourth byte of each pixel, hence the start at 3 and the step of 4.
    for (std::size_t i = 3; i < p.rgba.size(); i += 4) {
        sum += p.rgba[i] / 255.0;
    }
    return sum;
}

TEST(Raster, FilledAreasMatchTheirGeometry) {
    constexpr double pi = std::numbers::pi;
    struct Case {
        const char* name;
        void (*draw)(Canvas&);
        double area;
    };
    // Areas come from plain geometry: a ring of radius 20 and width 6 runs from 17 to 23, and two
    // 40 × 40 squares sharing 30 × 30 cover 3200 - 900 = 2300. The thick line adds two half discs
    // of radius 5 to its 60 × 10 body, so its ends are round.
    const Case cases[] = {
        {"pixel-aligned rect", [](Canvas& c) { c.rect(10, 10, 20, 30, hexColour(0xFF0000)); }, 600},
        {"half-pixel rect", [](Canvas& c) { c.rect(10.5F, 10.5F, 20, 30, hexColour(0xFF0000)); },
         600},
        {"circle", [](Canvas& c) { c.circle(50, 50, 20, hexColour(0xFF0000)); }, pi * 400},
        {"ring", [](Canvas& c) { c.ring(50, 50, 20, 6, hexColour(0xFF0000)); },
         pi * (23 * 23 - 17 * 17)},
        {"ellipse", [](Canvas& c) { c.ellipse(50, 50, 30, 12, hexColour(0xFF0000)); }, pi * 360},
        {"rect with hole",
         [](Canvas& c) {
             Path p = c.path();
             p.addRect(20, 20, 40, 40);
             // The last argument cuts this rectangle out of the first: 1600 - 400 = 1200.
             p.addRect(30, 30, 20, 20, true);
             c.fill(p, hexColour(0xFF0000));
         },
         1200},
        {"overlapping shapes count once",
         [](Canvas& c) {
             Path p = c.path();
             p.addRect(20, 20, 40, 40);
             p.addRect(30, 30, 40, 40);
             c.fill(p, hexColour(0xFF0000));
         },
         2 * 1600 - 900},
        {"thick line", [](Canvas& c) { c.line(20, 50, 80, 50, 10, hexColour(0xFF0000)); },
         600 + pi * 25},
        {"shape past the edges is cut",
         [](Canvas& c) { c.rect(-10, -10, 30, 30, hexColour(0xFF0000)); }, 400},
    };
    for (const Case& c : cases) {
        Picture p(100, 100);
        Canvas canvas(p);
        c.draw(canvas);
        // One percent plus 2 pixels allows for rounding of edge pixels; an area of 600 may be off
        // by 8.
        EXPECT_NEAR(totalAlpha(p), c.area, c.area * 0.01 + 2) << c.name;
    }
}

TEST(Raster, EdgesAreAntialiased) {
    Picture p(20, 4);
    Canvas c(p);
    c.rect(0, 0, 10.5F, 4, hexColour(0x0000FF));
    EXPECT_EQ(p.pixel(9, 1)[3], 255);
    EXPECT_NEAR(p.pixel(10, 1)[3], 128, 2);
    EXPECT_EQ(p.pixel(11, 1)[3], 0);
}

TEST(Raster, ClipKeepsDrawingInsideIt) {
    Picture p(40, 40);
    Canvas c(p);
    c.setClip(10, 10, 10, 10);
    c.circle(20, 20, 30, hexColour(0x00FF00));
    // The clip's farthest corner is about 14 from the centre, well within the radius of 30, so the
    // circle fills the whole 10 × 10 clip.
    EXPECT_NEAR(totalAlpha(p), 100, 0.5);
    c.clearClip();
    // This square lies outside the old clip, so its 25 pixels appear only if the clip is really
    // gone.
    c.rect(30, 30, 5, 5, hexColour(0x00FF00));
    EXPECT_NEAR(totalAlpha(p), 125, 0.5);
}

TEST(Raster, HalfTurnBlitPutsTheCornerOpposite) {
    Picture source(10, 6);
    source.pixel(0, 0)[0] = 255;
    source.pixel(0, 0)[3] = 255;
    Picture target(10, 6);
    Canvas c(target);
    // Pixel centres turn about (5, 3): (0.5, 0.5) lands on (9.5, 5.5), the centre of pixel (9, 5).
    c.blit(source, Affine::halfTurnAbout(5, 3));
    EXPECT_EQ(target.pixel(9, 5)[0], 255);
    EXPECT_EQ(target.pixel(9, 5)[3], 255);
    EXPECT_EQ(target.pixel(0, 0)[3], 0);
}

TEST(Raster, GradientsRunBetweenTheirColours) {
    Picture p(101, 1);
    Canvas c(p);
    c.rect(0, 0, 101, 1, Paint::linear({0, 0}, {101, 0}, hexColour(0x000000), hexColour(0xFFFFFF)));
    EXPECT_LT(p.pixel(0, 0)[0], 5);
    // The centre of pixel 50 is at 50.5, exactly half of 101, so the colour is halfway, about
    // 127.5.
    EXPECT_NEAR(p.pixel(50, 0)[0], 128, 3);
    EXPECT_GT(p.pixel(100, 0)[0], 250);
}

TEST(Raster, ShrinkingAveragesAndKeepsColourUnderTransparency) {
    Picture checker(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            std::uint8_t* px = checker.pixel(x, y);
            px[0] = 200;  // red wherever there is anything
            px[3] = (x + y) % 2 == 0 ? 255 : 0;
        }
    }
    // Each target pixel covers a 4 × 4 block with 8 opaque and 8 clear pixels, which averages to
    // an alpha of about 128.
    const Picture small = Resample::scaled(checker, 2, 2);
    ASSERT_EQ(small.width, 2);
    EXPECT_NEAR(small.pixel(1, 1)[3], 128, 2);
    EXPECT_NEAR(small.pixel(1, 1)[0], 200, 2);  // not darkened by the clear pixels
}

}  // namespace
}  // namespace th
