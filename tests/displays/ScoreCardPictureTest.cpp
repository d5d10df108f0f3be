// The score card's rounded boxes: one picture per size, kept, with its corners cut round.
#include <gtest/gtest.h>

#include "displays/ScoreCard.h"

namespace th::test {
namespace {

// Checks that roundedBox returns the very same picture when asked again with the same numbers and
// another one for other numbers, and that only the alpha of its pixels cuts the corners.
TEST(ScoreCardPictureTest, ASizeIsDrawnOnceAndKept) {
    const PictureRef panel = ScoreCard::roundedBox(700, 450, 28);
    EXPECT_EQ(ScoreCard::roundedBox(700, 450, 28), panel);
    EXPECT_NE(ScoreCard::roundedBox(450, 28, 12), panel);
    EXPECT_NE(ScoreCard::roundedBox(700, 450, 24), panel);
}

TEST(ScoreCardPictureTest, CornersAreClearAndTheRestIsOpaqueWhite) {
    const PictureRef box = ScoreCard::roundedBox(40, 30, 10);
    ASSERT_EQ(box->width, 40);
    ASSERT_EQ(box->height, 30);
    struct Probe {
        int x, y;
        std::uint8_t alpha;
    };
    // Measured from pixel centres to the corner circle's centre at (10, 10), (2, 2) is about 10.6
    // away and so outside the radius of 10, while (3, 3) is about 9.2 away and inside.
    for (const Probe p : {Probe{0, 0, 0}, Probe{39, 0, 0}, Probe{0, 29, 0}, Probe{39, 29, 0},
                          Probe{2, 2, 0}, Probe{20, 0, 255}, Probe{0, 15, 255}, Probe{20, 15, 255},
                          Probe{10, 0, 255}, Probe{3, 3, 255}}) {
        const std::uint8_t* px = box->pixel(p.x, p.y);
        EXPECT_EQ(px[3], p.alpha) << p.x << "," << p.y;
        EXPECT_EQ(px[0], 255);
    }
}

}  // namespace
}  // namespace th::test
