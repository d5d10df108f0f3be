// Where a kept frame is painted again: only round the quads that changed, leaving out those
// both frames end with, far-apart changes apart, and whole quads where clips move sampling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/sdl/DrawList.h"

namespace th {
namespace {

// Builds a quad whose float box and whole-pixel bounds agree. The clip is at least as large as the
// quads used here, so it cuts nothing off. The picture number tells apart quads that are otherwise
// alike.
DrawItem quadAt(int x, int y, int w, int h, std::uint64_t picture = 1) {
    DrawItem q;
    q.source = picture;
    q.box = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
             static_cast<float>(h)};
    q.tint = {255, 255, 255, 255};
    q.clip = {0, 0, 2000, 2000};
    q.bounds = {x, y, w, h};
    return q;
}

// One pair of frames and the rectangles expected from it. The lists are compared as they stand, so
// the order of the areas counts as well.
struct Case {
    std::string name;
    DrawList before;
    DrawList now;
    bool wholeOnly;
    std::vector<PixelRect> areas;
};

TEST(DrawAreaTest, PaintsRoundTheChangesAndNowhereElse) {
    // Lies under everything and is the same in both frames. It does not widen the areas, even
    // where whole quads are asked for.
    const DrawItem table = quadAt(0, 0, 1000, 1000, 9);
    const DrawItem a = quadAt(10, 10, 20, 20, 1);
    const DrawItem b = quadAt(500, 500, 20, 20, 2);
    const DrawItem top = quadAt(0, 0, 1000, 100, 3);
    // Rectangles are x, y, width, height. A quad 20 wide moving from x 10 to 15 covers 10 to 35,
    // hence {10, 10, 25, 20}. With the strip above it, a move from 10 to 12 touches rows 10 to 30
    // of a strip 100 high: whole quads give the full strip, otherwise only the 22 by 20 changed.
    const std::vector<Case> cases = {
        {"the same quads", {table, a}, {table, a}, true, {}},
        {"moved a little: one rectangle over both places",
         {table, a},
         {table, quadAt(15, 10, 20, 20, 1)},
         true,
         {{10, 10, 25, 20}}},
        {"two changes far apart stay apart",
         {table, a, b},
         {table, quadAt(12, 10, 20, 20, 1), quadAt(502, 500, 20, 20, 2)},
         true,
         {{10, 10, 22, 20}, {500, 500, 22, 20}}},
        {"one put in under the rest repaints only itself",
         {table, b, a},
         {table, quadAt(300, 300, 10, 10, 5), b, a},
         true,
         {{300, 300, 10, 10}}},
        {"one taken out", {table, b, a}, {table, a}, true, {{500, 500, 20, 20}}},
        {"a cut quad above is taken in whole where clips move sampling",
         {table, a, top},
         {table, quadAt(12, 10, 20, 20, 1), top},
         true,
         {{0, 0, 1000, 100}}},
        {"and left cut where they do not",
         {table, a, top},
         {table, quadAt(12, 10, 20, 20, 1), top},
         false,
         {{10, 10, 22, 20}}},
    };
    for (const Case& c : cases) {
        std::vector<PixelRect> areas;
        DrawArea::changedAreas(c.before, c.now, 1, c.wholeOnly, areas);
        EXPECT_EQ(areas, c.areas) << c.name;
    }
}

// However many changes a frame has, it is painted in a few rectangles that cover them all and
// never paint a pixel twice.
TEST(DrawAreaTest, ManyChangesMakeAFewRectanglesThatCoverThemAndDoNotOverlap) {
    // An unchanged background at index 0, then a ten by ten grid with a step of 190. Each quad
    // moves 5 to the right, so one change is 35 wide and lies well apart from its neighbours.
    DrawList before{quadAt(0, 0, 2000, 2000, 9)};
    DrawList now = before;
    for (int i = 0; i < 100; ++i) {
        before.push_back(quadAt((i % 10) * 190, (i / 10) * 190, 30, 30, 1));
        now.push_back(quadAt((i % 10) * 190 + 5, (i / 10) * 190, 30, 30, 1));
    }
    // The background plus 11 or 100 moved quads. Both are more changes than the eight rectangles
    // allowed, so some have to be joined.
    for (const std::size_t count : {std::size_t{12}, std::size_t{101}}) {
        const DrawList b(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(count));
        const DrawList n(now.begin(), now.begin() + static_cast<std::ptrdiff_t>(count));
        std::vector<PixelRect> areas;
        DrawArea::changedAreas(b, n, 1, true, areas);
        EXPECT_GE(areas.size(), 1U);
        EXPECT_LE(areas.size(), 8U);
        // Starts at 1 to leave out the background, which did not change.
        for (std::size_t i = 1; i < count; ++i) {
            // The old place must be painted too, or the quad would stay visible where it was.
            for (const PixelRect& moved : {b[i].bounds, n[i].bounds}) {
                bool covered = false;
                for (const PixelRect& area : areas) {
                    // One single area has to hold the whole quad; being covered by two areas
                    // together does not count.
                    covered = covered || DrawArea::contains(area, moved);
                }
                EXPECT_TRUE(covered) << count << " quads: quad " << i;
            }
        }
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                // Each pair is checked once. A shared pixel would be painted twice, which shows
                // wherever something translucent is drawn.
                EXPECT_TRUE(DrawArea::empty(intersect(areas[i], areas[j]))) << count << " quads";
            }
        }
    }
}

}  // namespace
}  // namespace th
