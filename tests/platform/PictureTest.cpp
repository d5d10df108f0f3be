// Picture sizes: what is allocated, and what is refused before any byte is claimed.
#include "platform/Picture.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/Log.h"

namespace th {
namespace {

TEST(Picture, SizesWithinTheCapGetEveryPixel) {
    const Picture small(3, 2, "small");
    EXPECT_EQ(small.rgba.size(), 24U);
    const Picture strip(Picture::maxSide, 1, "strip");
    EXPECT_EQ(strip.width, Picture::maxSide);
    EXPECT_EQ(strip.rgba.size(), static_cast<std::size_t>(Picture::maxSide) * 4);
    // A pixel is four bytes, so the last one starts three bytes before the last byte of the
    // buffer.
    EXPECT_EQ(strip.pixel(Picture::maxSide - 1, 0), &strip.rgba.back() - 3);
    // Four bytes for each of maxSide * maxSide pixels make 2^30, which puts maxSide at 2^14 =
    // 16384.
    EXPECT_EQ(Picture::byteSize(Picture::maxSide, Picture::maxSide),
              std::size_t{1} << 30);  // computed, never allocated here
}

TEST(Picture, SizesThatOverflowOrPassTheCapAreRefusedWithALine) {
    struct Case {
        int w;
        int h;
    };
    // The first two are one past the cap on a single side, so each side is checked by itself. In
    // the last, 46341 * 46341 = 2147488281 is already above INT_MAX before the factor of four.
    const Case cases[] = {
        {Picture::maxSide + 1, 1},
        {1, Picture::maxSide + 1},
        {70000, 70000},
        {INT_MAX, 2},
        {2, INT_MAX},
        {INT_MAX, INT_MAX},
        {46341, 46341},  // w*h*4 wraps a 32-bit int
    };
    for (const Case& c : cases) {
        Log::startCapture();
        const Picture p(c.w, c.h, "label");
        EXPECT_TRUE(p.empty()) << c.w << "x" << c.h;
        EXPECT_TRUE(p.rgba.empty()) << c.w << "x" << c.h;
        EXPECT_EQ(p.width, 0) << c.w << "x" << c.h;
        EXPECT_FALSE(Picture::byteSize(c.w, c.h).has_value()) << c.w << "x" << c.h;
        // The size is part of the expected line and differs in each case, so a line from another
        // round cannot satisfy this.
        EXPECT_TRUE(Log::capturedContains("\"label\" of " + std::to_string(c.w) + "x" +
                                          std::to_string(c.h) + " refused"));
        Log::stopCapture();
    }
}

TEST(Picture, EmptySizesHoldNoPixelsAndSayNothing) {
    Log::startCapture();
    for (const auto& [w, h] :
         {std::pair{0, 0}, std::pair{0, 30}, std::pair{-5, 10}, std::pair{INT_MIN, INT_MIN}}) {
        const Picture p(w, h);
        EXPECT_TRUE(p.empty());
        EXPECT_TRUE(p.rgba.empty());
        // No byte count here either, just as for a refused size; the difference is that nothing is
        // logged. Negative sides count as empty, even INT_MIN twice, whose product would overflow.
        EXPECT_FALSE(Picture::byteSize(w, h).has_value());
    }
    EXPECT_EQ(Picture(0, 30).height, 30);  // an empty label keeps its line height
    // Checked last so that it also covers the picture made for the line height.
    EXPECT_TRUE(Log::captured().empty());
    Log::stopCapture();
}

}  // namespace
}  // namespace th
