// The table drawn offscreen: the felt shows in the middle and the player's cards at the foot.
#include <gtest/gtest.h>

#include <cmath>

#include "TableFixture.h"
#include "backends/sdl/OffscreenRenderer.h"
#include "platform/Label.h"
#include "platform/LayoutCanvas.h"
#include "players/TrumpSelection.h"
#include "players/User.h"
#include "table/GameData.h"

namespace th {
namespace {

// Draws the table offscreen and judges it by colours at chosen points and by the size of its
// lettering, not against a stored picture. Points are given in canvas units from the middle, and
// at turns them into pixels counted from the top left. That only fits a shot rendered at the
// canvas's own size, where one unit is one pixel.
class TableScreenshotTest : public TableFixture {
  protected:
    // The colour drawn at a canvas point of a full-size shot.
    static const std::uint8_t* at(const Picture& shot, Vec3 point) {
        const Vec2 px = LayoutCanvas::toTopLeft({point.x, point.y});
        return shot.pixel(static_cast<int>(px.x), static_cast<int>(px.y));
    }
};

TEST_F(TableScreenshotTest, TheFeltAndThePlayersCardsAreDrawn) {
    nextTargets({2, 3, 5});
    openTable();
    ASSERT_TRUE(runUntil([&] { return user().myHand.size() == 5; }, 20.0, "the first deal"));
    driver->advance(0.5);
    OffscreenRenderer renderer(static_cast<int>(LayoutCanvas::kWidth),
                               static_cast<int>(LayoutCanvas::kHeight));
    ASSERT_EQ(renderer.error(), "");
    const Picture shot = renderer.render(engine->scene());
    ASSERT_FALSE(shot.empty());

    const std::uint8_t* felt = at(shot, {-450.0F, -120.0F, 0.0F});
    // Green has to lead red by more than 30 levels, so a grey or nearly neutral surface does not
    // pass as cloth.
    EXPECT_GT(felt[1], felt[0] + 30) << "green cloth between the seats";
    EXPECT_GT(felt[1], felt[2]);

    // The last card of the row lies uncovered: most of it is light paper.
    const GameObject& slot = *user().cardObjects[static_cast<std::size_t>(user().rightIndex)];
    const Vec3 middle = slot.worldPosition();
    // Reaches 45 percent of the size each way from the middle, so the samples cover the inner nine
    // tenths and keep off the card's edges.
    const Vec2 half = slot.size() * 0.45F;
    int light = 0;
    int seen = 0;
    for (float dy = -half.y; dy <= half.y; dy += 8.0F) {
        for (float dx = -half.x; dx <= half.x; dx += 8.0F) {
            const std::uint8_t* px = at(shot, middle + Vec3{dx, dy, 0.0F});
            light += px[0] > 200 && px[1] > 200 && px[2] > 200 ? 1 : 0;
            ++seen;
        }
    }
    // Doubling avoids a division and asks for a true majority: 50 light samples of 100 fail, 51
    // pass.
    EXPECT_GT(light * 2, seen) << light << " of " << seen << " light";
}

TEST_F(TableScreenshotTest, TheTrumpPanelsWordsReadAtElevenPixelsInASmallWindow) {
    nextTargets({2, 3, 5});
    openTable();
    ASSERT_TRUE(runUntil([&] { return table().getComponent<TrumpSelection>()->panelShown(); }, 30.0,
                         "the trump panel"));
    // Turns canvas units into pixels for a window 450 pixels high.
    constexpr float kPixelsPerUnit = 450.0F / LayoutCanvas::kHeight;
    for (const char* name : {"TrumpTitle", "DeferCaption", "Tip Button"}) {
        const GameObject* object = driver->object(name);
        ASSERT_NE(object, nullptr) << name;
        const Label* label = object->getComponentInChildren<Label>();
        ASSERT_NE(label, nullptr) << name;
        // The length of this axis is the label's vertical scale with all its parents' scales
        // included. A font size of 30 under a scale of 0.5 counts as 15 units before the
        // conversion to pixels.
        const Vec2 up = label->gameObject().worldMatrix().yAxis2D();
        EXPECT_GE(label->fontSize() * std::hypot(up.x, up.y) * kPixelsPerUnit, 11.0F) << name;
    }
}

}  // namespace
}  // namespace th
