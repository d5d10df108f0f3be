// A picture cut for a round frame: the middle square at the picture's own aspect, clear outside
// the circle.
#include "assets/RoundPortrait.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace th {
namespace {

// Each column's red is its x and each row's green its y, so a pixel tells where it came from.
Picture gradient(int w, int h) {
    Picture p(w, h, "photo");
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* px = p.pixel(x, y);
            px[0] = static_cast<std::uint8_t>(x);
            px[1] = static_cast<std::uint8_t>(y);
            px[2] = 7;
            px[3] = 255;
        }
    }
    return p;
}

TEST(RoundPortraitTest, TheMiddleSquareIsKeptAtItsAspectAndClearedOutsideTheCircle) {
    struct Case {
        int w, h;
        int side, left, top;
    };
    for (const Case c : {Case{120, 80, 80, 20, 0}, Case{80, 120, 80, 0, 20},
                         Case{100, 100, 100, 0, 0}, Case{101, 60, 60, 20, 0}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const Picture round = RoundPortrait::of(gradient(c.w, c.h));
        ASSERT_EQ(round.width, c.side);
        ASSERT_EQ(round.height, c.side);
        EXPECT_EQ(round.name, "photo");
        const int mid = c.side / 2;
        // Not squeezed: a pixel is the source's own, shifted by the crop.
        for (const auto& [x, y] : {std::pair{mid, mid}, std::pair{mid, 3}, std::pair{3, mid}}) {
            EXPECT_EQ(round.pixel(x, y)[0], c.left + x) << x << "," << y;
            EXPECT_EQ(round.pixel(x, y)[1], c.top + y) << x << "," << y;
        }
        EXPECT_EQ(round.pixel(mid, mid)[3], 255);
        EXPECT_GT(round.pixel(mid, 0)[3], 100) << "the circle touches the frame's top";
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{c.side - 1, 0},
                                   std::pair{0, c.side - 1}, std::pair{c.side - 1, c.side - 1}}) {
            EXPECT_EQ(round.pixel(x, y)[3], 0) << "corner " << x << "," << y;
        }
    }
    EXPECT_TRUE(RoundPortrait::of(Picture{}).empty());
}

}  // namespace
}  // namespace th
