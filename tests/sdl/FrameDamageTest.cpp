// What a kept-buffer frame draws again: nothing for the same quads, the old and new places of a
// moved one, only the place of a quad put in or taken out, and never outside a quad's clip.
#include "backends/common/FrameDamage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace th {
namespace {

// Four corners going round from (x, y), each as x, y and then its texture coordinates. Tint and
// clip start as full white and a large area, and the tests change them for single quads.
DrawnQuad quadAt(float x, float y, float w, float h, std::uint64_t texture = 1) {
    DrawnQuad q;
    q.texture = texture;
    q.vertices = {x, y, 0, 0, x + w, y, 1, 0, x + w, y + h, 1, 1, x, y + h, 0, 1};
    q.tint = {1, 1, 1, 1};
    q.clip = {0, 0, 1000, 1000};
    return q;
}

// The damage field is compared only when changed is true; otherwise it stays empty.
struct Case {
    std::string name;
    std::vector<DrawnQuad> before;
    std::vector<DrawnQuad> after;
    bool changed;
    PixelRect damage;
};

TEST(FrameDamageTest, RedrawsWhereTheFramesDifferAndNowhereElse) {
    DrawnQuad retinted = quadAt(10, 10, 20, 20);
    // Only the alpha differs, so this checks that the tint takes part in the comparison.
    retinted.tint[3] = 0.5F;
    DrawnQuad clipped = quadAt(100, 100, 50, 50, 2);
    clipped.clip = {0, 0, 120, 120};
    // Damage is a single rectangle, one pixel wider on each side than the quads: a quad from 10 to
    // 30 gives 9 to 31, so {9, 9, 22, 22}. The clip still limits it: the clipped quad ends at 120
    // and not 121, which leaves 21. For the insert with a later move, x runs from 99 to 311 and y
    // from 0 to 111, as the top edge of -1 is cut to 0.
    const std::vector<Case> cases = {
        {"the same quads", {quadAt(10, 10, 20, 20)}, {quadAt(10, 10, 20, 20)}, false, {}},
        {"nothing at all", {}, {}, false, {}},
        {"moved: both places",
         {quadAt(10, 10, 20, 20)},
         {quadAt(60, 10, 20, 20)},
         true,
         {9, 9, 72, 22}},
        {"a new picture in place",
         {quadAt(10, 10, 20, 20, 1)},
         {quadAt(10, 10, 20, 20, 7)},
         true,
         {9, 9, 22, 22}},
        {"faded", {quadAt(10, 10, 20, 20)}, {retinted}, true, {9, 9, 22, 22}},
        {"one put in: only its place, the later ones are the same",
         {quadAt(0, 0, 10, 10), quadAt(200, 200, 10, 10)},
         {quadAt(0, 0, 10, 10), quadAt(100, 100, 10, 10), quadAt(200, 200, 10, 10)},
         true,
         {99, 99, 12, 12}},
        {"one taken out from the middle",
         {quadAt(0, 0, 10, 10), quadAt(50, 50, 10, 10), quadAt(200, 200, 10, 10)},
         {quadAt(0, 0, 10, 10), quadAt(200, 200, 10, 10)},
         true,
         {49, 49, 12, 12}},
        {"one taken out at the end",
         {quadAt(0, 0, 10, 10), quadAt(50, 50, 10, 10)},
         {quadAt(0, 0, 10, 10)},
         true,
         {49, 49, 12, 12}},
        {"one put in and a later one moved",
         {quadAt(0, 0, 10, 10), quadAt(200, 200, 10, 10), quadAt(300, 0, 10, 10)},
         {quadAt(0, 0, 10, 10), quadAt(100, 100, 10, 10), quadAt(200, 200, 10, 10),
          quadAt(300, 20, 10, 10)},
         true,
         {99, 0, 212, 111}},
        {"two swapped in the draw order: where they overlap",
         {quadAt(0, 0, 10, 10, 1), quadAt(5, 5, 10, 10, 2), quadAt(200, 200, 10, 10)},
         {quadAt(5, 5, 10, 10, 2), quadAt(0, 0, 10, 10, 1), quadAt(200, 200, 10, 10)},
         true,
         {4, 4, 12, 12}},
        {"only within its clip", {}, {clipped}, true, {99, 99, 21, 21}},
    };
    for (const Case& c : cases) {
        const auto damage = FrameDamage::between(c.before, c.after);
        EXPECT_EQ(damage.has_value(), c.changed) << c.name;
        // Guards the dereference, so a wrong empty result is reported by the check above instead
        // of being read.
        if (damage && c.changed) {
            EXPECT_EQ(*damage, c.damage) << c.name;
        }
    }
}

TEST(FrameDamageTest, AQuadClippedAwayDamagesNothing) {
    // The quad lies wholly outside its clip. The second frame has one quad more, yet no pixel
    // differs, so there must be no damage at all and not an empty rectangle.
    DrawnQuad hidden = quadAt(500, 500, 10, 10);
    hidden.clip = {0, 0, 100, 100};
    EXPECT_FALSE(FrameDamage::between({}, {hidden}).has_value());
}

}  // namespace
}  // namespace th
