// Drawing the scene offscreen: placement, turns and mirrors, tint, opacity, order, clipping.
#include "backends/sdl/SceneRenderer.h"

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/OpacityGroup.h"
#include "platform/Quaternion.h"
#include "platform/ScrollView.h"

namespace th::test {
namespace {

// Red top-left, green top-right, blue bottom-left, white bottom-right.
PictureRef quadrants() {
    // Four blocks of 4 × 4 pixels, each a different colour, so any turn or mirror shows in which
    // colour lands where. Row 0 is the top of the picture.
    auto p = std::make_shared<Picture>(8, 8, "quadrants");
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const Rgba c = y < 4 ? (x < 4 ? kRed : kGreen) : (x < 4 ? kBlue : kWhite);
            for (int k = 0; k < 4; ++k) {
                p->pixel(x, y)[k] = static_cast<std::uint8_t>(c[k]);
            }
        }
    }
    return p;
}

using SceneRendererTest = RenderFixture;

TEST_F(SceneRendererTest, EmptySceneIsBlackAtTheTargetSize) {
    draw();
    ASSERT_EQ(shot.width, kWidth);
    ASSERT_EQ(shot.height, kHeight);
    EXPECT_TRUE(near(at({0, 0}), kBlack));
    // Points are in canvas units with the centre at 0, 0 and y upwards, so this one lies near the
    // bottom right corner.
    EXPECT_TRUE(near(at({900, -500}), kBlack));
}

TEST_F(SceneRendererTest, PictureCoversItsRectangleAndNothingElse) {
    // Centred on 300, 200, the rectangle spans x 250 to 350 and y 170 to 230. The probes sit just
    // inside and just outside those edges, and the last one would catch a placement mirrored
    // through the centre.
    picture("card", {300, 200}, {100, 60}, kGreen);
    draw();
    EXPECT_TRUE(near(at({300, 200}), kGreen));
    EXPECT_TRUE(near(at({345, 225}), kGreen));
    EXPECT_TRUE(near(at({360, 200}), kBlack));
    EXPECT_TRUE(near(at({300, 240}), kBlack));
    EXPECT_TRUE(near(at({-300, -200}), kBlack));
}

TEST_F(SceneRendererTest, PivotPlacesTheRectangle) {
    GameObject& o = picture("corner", {0, 0}, {100, 100}, kRed);
    // A pivot of 0, 0 puts the lower left corner at the object's position, so the square covers 0
    // to 100 both ways. With a centred pivot it would reach -50 and colour the second probe.
    o.setPivot({0.0F, 0.0F});
    draw();
    EXPECT_TRUE(near(at({50, 50}), kRed));
    EXPECT_TRUE(near(at({-20, -20}), kBlack));
}

// One tint over one picture colour, with the colour expected over the black ground. The name
// becomes the last part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct TintCase {
    const char* name;
    Rgba picture;
    Color tint;
    Rgba expected;
};

class TintTest : public RenderFixture, public ::testing::WithParamInterface<TintCase> {};

TEST_P(TintTest, TintMultipliesThePicture) {
    GameObject& o = picture("tinted", {0, 0}, {200, 200}, GetParam().picture);
    o.getComponent<Image>()->setColor(GetParam().tint);
    draw();
    EXPECT_TRUE(near(at({0, 0}), GetParam().expected));
}

// Each channel is the picture's value times the tint's: in HalfRed 200 × 0.5 = 100, while 100 and
// 50 stay. Opacity then mixes with black, so 255 at half strength comes out near 128.
INSTANTIATE_TEST_SUITE_P(
    Colours, TintTest,
    ::testing::Values(
        TintCase{"White", kWhite, Color::white(), kWhite},
        TintCase{"RedTint", kWhite, Color{1.0F, 0.0F, 0.0F, 1.0F}, kRed},
        TintCase{
            "HalfRed", {200, 100, 50, 255}, Color{0.5F, 1.0F, 1.0F, 1.0F}, {100, 100, 50, 255}},
        // Half-transparent tint over the black ground.
        TintCase{"SeeThroughTint", kWhite, Color{1.0F, 1.0F, 1.0F, 0.5F}, {128, 128, 128, 255}},
        // A half-transparent picture blends the same way.
        TintCase{"SeeThroughPicture", {0, 0, 255, 128}, Color::white(), {0, 0, 128, 255}}),
    [](const auto& tint) { return std::string(tint.param.name); });

// One turn and scale of the quadrant picture, with the colours it should show.
struct TurnCase {
    const char* name;
    float degrees;
    Vec3 scale;
    // What lands at the top-left, top-right, bottom-left and bottom-right of the rectangle.
    std::array<Rgba, 4> seen;
};

class TurnTest : public RenderFixture, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnTest, PictureKeepsItsOrientation) {
    GameObject& o = engine.createObject("quad");
    o.setSize({200, 200});
    o.setRotationZ(GetParam().degrees);
    o.setLocalScale(GetParam().scale);
    o.addComponent<Image>().setPicture(quadrants());
    draw();
    const auto& seen = GetParam().seen;
    // The quad is 200 units wide, so a probe at 50 is the middle of a quadrant, well away from the
    // seams where neighbouring colours could mix.
    EXPECT_TRUE(near(at({-50, 50}), seen[0])) << "top-left";
    EXPECT_TRUE(near(at({50, 50}), seen[1])) << "top-right";
    EXPECT_TRUE(near(at({-50, -50}), seen[2])) << "bottom-left";
    EXPECT_TRUE(near(at({50, -50}), seen[3])) << "bottom-right";
}

// In the quarter turn the picture's top right corner moves to the top left, so green is seen
// there, and red moves down to the bottom left. A negative scale on one axis swaps the two sides
// along that axis only.
INSTANTIATE_TEST_SUITE_P(
    Turns, TurnTest,
    ::testing::Values(TurnCase{"Upright", 0, {1, 1, 1}, {kRed, kGreen, kBlue, kWhite}},
                      // y is up: a positive turn is anticlockwise on screen.
                      TurnCase{"QuarterTurn", 90, {1, 1, 1}, {kGreen, kWhite, kRed, kBlue}},
                      TurnCase{"HalfTurn", 180, {1, 1, 1}, {kWhite, kBlue, kGreen, kRed}},
                      TurnCase{"MirroredSideways", 0, {-1, 1, 1}, {kGreen, kRed, kWhite, kBlue}},
                      TurnCase{"MirroredUpsideDown", 0, {1, -1, 1}, {kBlue, kWhite, kRed, kGreen}}),
    [](const auto& turn) { return std::string(turn.param.name); });

TEST_F(SceneRendererTest, TurnAboutTheScreenAxisMovesTheCorners) {
    GameObject& o = picture("diamond", {0, 0}, {100, 100}, kRed);
    o.setRotationZ(45.0F);
    draw();
    // A square on its point reaches further along the axes and leaves its old corners.
    EXPECT_TRUE(near(at({62, 0}), kRed));
    // The half diagonal is 50 × 1.414, about 71, so 62 on the axis is inside although the upright
    // square ended at 50. At 45, 45 the distances add up to 90, more than 71, so the old corner is
    // empty.
    EXPECT_TRUE(near(at({45, 45}), kBlack));
}

TEST_F(SceneRendererTest, TurnInsideAStretchedParentDrawsTheShearedShape) {
    GameObject& stretched = engine.createObject("stretched");
    stretched.setLocalScale({2.0F, 1.0F, 1.0F});
    GameObject& o = picture("rhombus", {0, 0}, {100, 100}, kGreen, &stretched);
    o.setRotationZ(45.0F);
    draw();
    // The square on its point, twice as wide: its corners reach 141 units left and right
    // and 71 up and down, and its sides are no longer square to each other.
    EXPECT_TRUE(near(at({0, 0}), kGreen));
    EXPECT_TRUE(near(at({120, 0}), kGreen));
    EXPECT_TRUE(near(at({0, 60}), kGreen));
    // A point is inside while x / 141 + y / 71 stays below 1. Here that is about 0.71 + 0.70 =
    // 1.41, so it is outside, though a renderer that filled the bounding box would colour it. At
    // 120, 0 the sum is 0.85.
    EXPECT_TRUE(near(at({100, 50}), kBlack));
    EXPECT_TRUE(near(at({160, 0}), kBlack));
}

TEST_F(SceneRendererTest, CardSeenEdgeOnDrawsNothingAndHalfFlippedIsNarrower) {
    GameObject& edge = picture("edge", {-300, 0}, {100, 140}, kWhite);
    // A turn of 90 degrees about the upright axis leaves a width of cos 90 = 0, so even the card's
    // centre must stay black.
    edge.setLocalRotation(Quaternion::fromEulerDegrees({0, 90, 0}));
    GameObject& half = picture("half", {300, 0}, {100, 140}, kWhite);
    half.setLocalRotation(Quaternion::fromEulerDegrees({0, 60, 0}));
    draw();
    EXPECT_TRUE(near(at({-300, 0}), kBlack));
    // cos 60 = 0.5: the card is 50 units wide now.
    EXPECT_TRUE(near(at({320, 0}), kWhite));
    // The narrowed card spans 275 to 325. Unturned it would reach 350 and cover this point.
    EXPECT_TRUE(near(at({340, 0}), kBlack));
}

TEST_F(SceneRendererTest, LaterSiblingsAndChildrenDrawOnTop) {
    GameObject& parent = picture("parent", {0, 0}, {400, 400}, kRed);
    // Child positions are relative to the parent at the centre: first spans x -150 to 50 and
    // second -50 to 150. They overlap at 0, where the later one wins, while -120 is first alone
    // and -180 is bare parent.
    picture("first", {-50, 0}, {200, 200}, kGreen, &parent);
    picture("second", {50, 0}, {200, 200}, kBlue, &parent);
    draw();
    EXPECT_TRUE(near(at({-180, 0}), kRed));
    EXPECT_TRUE(near(at({-120, 0}), kGreen));
    EXPECT_TRUE(near(at({0, 0}), kBlue));
    // Child 1 is second, the blue one. Moved to index 0 it draws before first, so green now covers
    // the overlap.
    parent.child(1).setSiblingIndex(0);
    engine.step(1.0 / 30.0);
    draw();
    EXPECT_TRUE(near(at({0, 0}), kGreen));
}

TEST_F(SceneRendererTest, HigherSortingOrderRootDrawsOnTop) {
    // Made before the red square at the same place, so by order of creation alone it would be
    // covered. Only the sorting order can bring it to the front.
    GameObject& top = picture("top", {0, 0}, {100, 100}, kGreen);
    picture("bottom", {0, 0}, {100, 100}, kRed);
    top.setSortingOrder(5);
    draw();
    EXPECT_TRUE(near(at({0, 0}), kGreen));
}

TEST_F(SceneRendererTest, InactiveObjectsDisabledPicturesAndTheirChildrenAreNotDrawn) {
    GameObject& hidden = picture("hidden", {-400, 0}, {100, 100}, kRed);
    // Sits on its parent's centre, so the one probe at -400 shows that neither of them is drawn.
    picture("hiddenChild", {0, 0}, {60, 60}, kGreen, &hidden);
    hidden.setActive(false);
    GameObject& disabled = picture("disabled", {0, 0}, {100, 100}, kRed);
    disabled.getComponent<Image>()->setEnabled(false);
    picture("childOfDisabled", {0, 0}, {40, 40}, kGreen, &disabled);
    draw();
    EXPECT_TRUE(near(at({-400, 0}), kBlack));
    // This point is within the disabled picture, which reaches 50, but outside its child, which
    // reaches 20. Black here means the parent is hidden, and green at the centre means the child
    // is not.
    EXPECT_TRUE(near(at({40, 40}), kBlack));
    // A disabled picture hides only itself.
    EXPECT_TRUE(near(at({0, 0}), kGreen));
}

TEST_F(SceneRendererTest, OpacityGroupsMultiplyDownTheTree) {
    GameObject& outer = engine.createObject("outer");
    outer.addComponent<OpacityGroup>().setAlpha(0.5F);
    picture("half", {-200, 0}, {100, 100}, kWhite, &outer);
    GameObject& inner = engine.createObject("inner", &outer);
    inner.addComponent<OpacityGroup>().setAlpha(0.5F);
    picture("quarter", {200, 0}, {100, 100}, kWhite, &inner);
    GameObject& gone = engine.createObject("gone");
    gone.addComponent<OpacityGroup>().setAlpha(0.0F);
    picture("invisible", {0, 300}, {100, 100}, kWhite, &gone);
    draw();
    // White under one group of 0.5 gives 128. Under both it is 0.5 × 0.5 = 0.25, about 64; using
    // only the nearest group would give 128 again.
    EXPECT_TRUE(near(at({-200, 0}), {128, 128, 128, 255}));
    EXPECT_TRUE(near(at({200, 0}), {64, 64, 64, 255}));
    EXPECT_TRUE(near(at({0, 300}), kBlack));
}

TEST_F(SceneRendererTest, ScrollViewClipsItsContent) {
    GameObject& view = engine.createObject("view");
    view.setSize({200, 200});
    // The content reaches 400 units each way but the view only 100, so the black probes at 120 and
    // -150 lie on content that the clip has to cut.
    GameObject& content = picture("content", {0, 0}, {800, 800}, kGreen, &view);
    view.addComponent<ScrollView>().setContent(&content);
    picture("outside", {400, 0}, {100, 100}, kRed);
    draw();
    EXPECT_TRUE(near(at({90, 90}), kGreen));
    EXPECT_TRUE(near(at({120, 0}), kBlack));
    EXPECT_TRUE(near(at({0, -150}), kBlack));
    // The clip ends with the view: a later root draws freely.
    EXPECT_TRUE(near(at({400, 0}), kRed));
}

TEST_F(SceneRendererTest, ImageWithoutPictureIsATintedRectangle) {
    GameObject& panel = engine.createObject("panel");
    panel.setSize({300, 100});
    // No picture is set, so the colour alone fills the object's 300 × 100 rectangle, from -150 to
    // 150 across and -50 to 50 up.
    panel.addComponent<Image>().setColor(Color{0.0F, 0.0F, 1.0F, 1.0F});
    draw();
    EXPECT_TRUE(near(at({140, 0}), kBlue));
    EXPECT_TRUE(near(at({0, 70}), kBlack));
}

TEST_F(SceneRendererTest, PreservedAspectFitsThePictureInside) {
    GameObject& o = engine.createObject("tall");
    o.setSize({400, 100});
    Image& image = o.addComponent<Image>();
    image.setPicture(solidPicture(10, 10, kRed));
    // The scale is the smaller of 400 / 10 and 100 / 10, so the square picture becomes 100 × 100
    // and covers x -50 to 50. The probe at 100 is inside the object but beside the picture.
    image.setPreserveAspect(true);
    draw();
    EXPECT_TRUE(near(at({40, 0}), kRed));
    EXPECT_TRUE(near(at({100, 0}), kBlack));
}

TEST_F(SceneRendererTest, NothingSpillsIntoTheLetterboxBars) {
    OffscreenRenderer square(400, 400);
    picture("huge", {0, 0}, {5000, 5000}, kWhite);
    const Picture p = square.render(engine.scene());
    const Letterbox box = Letterbox::fit(400, 400);
    const PixelRect area = box.canvasArea();
    // On a 400 × 400 target the canvas is 400 × 225, with about 87 rows of bar above and below.
    // Without a bar the next two probes would land on the canvas and prove nothing.
    ASSERT_GT(area.y, 0);
    EXPECT_EQ(p.pixel(200, area.y / 2)[0], 0);
    EXPECT_EQ(p.pixel(200, area.y + area.h + area.y / 2)[0], 0);
    EXPECT_EQ(p.pixel(200, 200)[0], 255);
}

TEST_F(SceneRendererTest, TexturesAreMadeOncePerPictureAndDroppedWithIt) {
    GameObject& a = picture("a", {-200, 0}, {100, 100}, kRed);
    const PictureRef shared = solidPicture(4, 4, kBlue);
    for (int i = 0; i < 3; ++i) {
        GameObject& o = engine.createObject("same" + std::to_string(i));
        o.setSize({50, 50});
        o.addComponent<Image>().setPicture(shared);
    }
    draw();
    // The id is kept before the picture is replaced, as the image gives the new picture's id
    // afterwards. The cache is held by reference, so the later checks see its state after the
    // second draw.
    const std::uint64_t firstId = a.getComponent<Image>()->picture()->id;
    const PictureTextures& cache = target.sceneRenderer()->pictures();
    // One texture for the red picture and one for the blue, though three objects show the blue.
    EXPECT_EQ(cache.size(), 2U);
    EXPECT_TRUE(cache.holds(firstId));
    a.getComponent<Image>()->setPicture(solidPicture(4, 4, kGreen));
    draw();
    EXPECT_FALSE(cache.holds(firstId));
    // Still two, because green's texture came in as red's went.
    EXPECT_EQ(cache.size(), 2U);
}

TEST_F(SceneRendererTest, APictureBeyondTheCanvasIsNeitherMadeNorUploadedUntilItComesIntoSight) {
    int made = 0;
    GameObject& panel = engine.createObject("panel");
    panel.setSize({400, 300});
    // At 400 wide the panel spans 1200 to 1600. Moved to 960 it spans 760 to 1160, so the probe at
    // 900 falls on the part in sight.
    panel.setLocalPosition({1400.0F, 0.0F, 0.0F});  // the canvas ends at x 960
    // The source is a function called for the picture, so the counter tells whether the renderer
    // asked for it at all, apart from whether a texture was made.
    panel.addComponent<Image>().setPictureSource([&made] {
        ++made;
        return solidPicture(4, 4, kGreen);
    });
    draw();
    EXPECT_EQ(made, 0) << "waiting beyond the right edge";
    EXPECT_EQ(target.sceneRenderer()->pictures().size(), 0U);
    panel.setLocalPosition({960.0F, 0.0F, 0.0F});  // half of it slid in
    draw();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(target.sceneRenderer()->pictures().size(), 1U);
    EXPECT_TRUE(near(at({900, 0}), kGreen));
}

}  // namespace
}  // namespace th::test
