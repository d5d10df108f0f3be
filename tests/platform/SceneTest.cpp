// The scene tree: finding, placement through parents, pivots and anchors, and reparenting.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"

namespace th::test {
namespace {

// Checks the object tree through world and local positions, names, tags and sibling order. Turned
// and scaled positions pick up small float errors, so they are compared here to a thousandth on
// each axis. The tests share one tree, made anew for each of them, and several change it step by
// step, so later expectations depend on the earlier moves.
void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3F);
    EXPECT_NEAR(a.y, b.y, 1e-3F);
    EXPECT_NEAR(a.z, b.z, 1e-3F);
}

// A canvas holds an active seat and a hidden one. Both carry the same tag and a child called Card,
// so a search that fails to skip inactive objects gives a wrong answer.
class SceneTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        open("Test", [](Engine& e) {
            GameObject& canvas = e.createObject("Main Canvas");
            canvas.setSize({1920, 1080});
            GameObject& seat = e.createObject("Seat", &canvas);
            seat.setLocalPosition({100, 50, 0});
            seat.setTag("Dealer");
            e.createObject("Card", &seat).setLocalPosition({0, -85, 0});
            GameObject& hidden = e.createObject("Hidden", &canvas);
            hidden.setTag("Dealer");
            hidden.setActive(false);
            e.createObject("Card", &hidden);
        });
    }
};

TEST_F(SceneTest, FindsByNamePathAndTagAmongActiveObjects) {
    EXPECT_EQ(engine.find("Card")->parent()->name(), "Seat");
    EXPECT_EQ(engine.find("Main Canvas/Seat/Card"), engine.find("Card"));
    EXPECT_EQ(engine.find("/Main Canvas/Seat"), engine.findWithTag("Dealer"));
    EXPECT_EQ(engine.find("Main Canvas/Hidden/Card"), nullptr);
    EXPECT_NE(engine.findIncludingInactive("Main Canvas/Hidden/Card"), nullptr);
    EXPECT_EQ(engine.findAllWithTag("Dealer").size(), 1U);
    EXPECT_EQ(engine.find("Main Canvas/Nobody"), nullptr);
    EXPECT_EQ(engine.find("Card")->path(), "Main Canvas/Seat/Card");
}

TEST_F(SceneTest, WorldPositionGoesThroughParentsTurnsAndScales) {
    GameObject& seat = *engine.find("Seat");
    GameObject& card = *engine.find("Card");
    // The seat is at (100, 50) and the card 85 below it, so y is 50 - 85 = -35.
    expectNear(card.worldPosition(), {100, -35, 0});
    seat.setRotationZ(90.0F);
    // The quarter turn swings the offset (0, -85) to (85, 0), so x is 100 + 85 = 185. Doubling the
    // scale below makes it 100 + 170 = 270.
    expectNear(card.worldPosition(), {185, 50, 0});
    seat.setLocalScale({2, 2, 1});
    expectNear(card.worldPosition(), {270, 50, 0});
    // This is the seat's own origin, so the local position comes back as zero whatever the turn
    // and scale.
    card.setWorldPosition({100, 50, 0});
    expectNear(card.localPosition(), {0, 0, 0});
}

TEST_F(SceneTest, AnchorPlacesTheOriginOnTheParentsRectangle) {
    GameObject& canvas = *engine.find("Main Canvas");
    GameObject& box = engine.createObject("box", &canvas);
    // The top centre of a 1080-high canvas is at y 540, and 100 below it is 440. The bottom anchor
    // mirrors this at -540 + 100 = -440.
    box.setAnchor(Vec2{0.5F, 1.0F});
    box.setLocalPosition({0.5F, -100, 0});
    expectNear(box.worldPosition(), {0.5F, 440, 0});
    box.setAnchor(Vec2{0.5F, 0.0F});
    box.setLocalPosition({0.5F, 100, 0});
    expectNear(box.worldPosition(), {0.5F, -440, 0});
}

TEST_F(SceneTest, ReparentingKeepsTheScreenPlaceOrTheLocalOneAsAsked) {
    GameObject& card = *engine.find("Card");
    GameObject& canvas = *engine.find("Main Canvas");
    // True keeps the world position. The canvas sits at the origin unscaled, so local and world
    // then agree.
    card.setParent(&canvas, true);
    expectNear(card.worldPosition(), {100, -35, 0});
    expectNear(card.localPosition(), {100, -35, 0});
    GameObject& seat = *engine.find("Seat");
    // False keeps the local numbers, so the seat's offset is added: (100 + 100, 50 - 35).
    card.setParent(&seat, false);
    expectNear(card.localPosition(), {100, -35, 0});
    expectNear(card.worldPosition(), {200, 15, 0});
}

TEST_F(SceneTest, ReparentingUnderAnInactiveParentDeactivatesInHierarchy) {
    GameObject& card = *engine.find("Card");
    card.setParent(engine.findIncludingInactive("Hidden"));
    EXPECT_TRUE(card.activeSelf());
    EXPECT_FALSE(card.activeInHierarchy());
}

TEST_F(SceneTest, CannotBecomeItsOwnDescendant) {
    GameObject& canvas = *engine.find("Main Canvas");
    // The card lies below the canvas, so this would close a loop. The call is refused with a log
    // entry and the canvas stays a root.
    canvas.setParent(engine.find("Card"));
    EXPECT_EQ(canvas.parent(), nullptr);
    EXPECT_TRUE(Log::capturedContains("own descendant"));
}

TEST_F(SceneTest, SiblingIndexOrdersChildren) {
    GameObject& canvas = *engine.find("Main Canvas");
    GameObject& seat = *engine.find("Seat");
    EXPECT_EQ(seat.siblingIndex(), 0U);
    seat.setAsLastSibling();
    EXPECT_EQ(seat.siblingIndex(), 1U);
    EXPECT_EQ(&canvas.child(1), &seat);
    seat.setSiblingIndex(0);
    EXPECT_EQ(&canvas.child(0), &seat);
}

TEST_F(SceneTest, SlerpTurnsEvenlyAndLandsOnTheTarget) {
    const Quaternion start = Quaternion::identity();
    const Quaternion target = Quaternion::fromEulerDegrees({0, 180, 0});
    EXPECT_NEAR(Quaternion::angleBetween(start, Quaternion::slerp(start, target, 0.5F)), 90.0F,
                1e-2F);
    // A fraction above 1 stops at the target instead of turning past it.
    EXPECT_NEAR(Quaternion::angleBetween(target, Quaternion::slerp(start, target, 2.0F)), 0.0F,
                1e-2F);
    GameObject& card = *engine.find("Card");
    // Turns add up: 30 and then 15 give 45.
    card.rotate({0, 0, 30});
    card.rotate({0, 0, 15});
    EXPECT_NEAR(card.rotationZ(), 45.0F, 1e-3F);
}

TEST_F(SceneTest, VisibleChangesRaiseTheRevisionAndNothingElseDoes) {
    // Frames after opening may still change things, so they run before the picture is marked as
    // drawn.
    frames(2);
    engine.markDrawn();
    EXPECT_FALSE(engine.needsRedraw());
    frames(2);
    EXPECT_FALSE(engine.needsRedraw());
    engine.find("Card")->setLocalPosition({1, 2, 3});
    EXPECT_TRUE(engine.needsRedraw());
}

}  // namespace
}  // namespace th::test
