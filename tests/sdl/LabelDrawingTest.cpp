// Labels drawn offscreen: the text shows, markup colours it, and still text is not redone.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/Label.h"
#include "text/Fonts.h"

namespace th::test {
namespace {

class LabelDrawingTest : public RenderFixture {
  protected:
    // The base goes first because it opens the screen. A skip raised in SetUp keeps the test body
    // from running, while TearDown still runs and turns the log back on.
    void SetUp() override {
        RenderFixture::SetUp();
        if (Fonts::get(false) == nullptr) {
            GTEST_SKIP() << "no font on this machine";
        }
    }

    // Places a white label of size 80 centred on the given point. The label belongs to the
    // engine's object, so the reference is good only until that is destroyed. The three setters
    // also move the label's revision, which the replacement test below depends on.
    Label& label(const std::string& text, Vec2 at, Vec2 size) {
        GameObject& o = engine.createObject("label");
        o.setLocalPosition({at.x, at.y, 0.0F});
        o.setSize(size);
        Label& l = o.addComponent<Label>();
        l.setText(text);
        l.setFontSize(80.0F);
        l.setColor(Color::white());
        return l;
    }

    // Counts the pixels of the canvas rectangle that are near the colour.
    int count(const Rect& r, Rgba colour) const {
        // Rectangles are left, bottom, right, top in canvas units. The target is half the canvas
        // size, so 600 by 120 units are searched as 300 by 60 pixels.
        const PixelRect area = Letterbox::fit(shot.width, shot.height).toPixels(r);
        int n = 0;
        for (int y = area.y; y < area.y + area.h; ++y) {
            for (int x = area.x; x < area.x + area.w; ++x) {
                const std::uint8_t* px = shot.pixel(x, y);
                // Smoothed glyph edges blend into the black ground and fall outside the slack, so
                // only the solid parts of letters are counted. Tests therefore ask for a minimum
                // or for zero, not for an exact number.
                n += close({px[0], px[1], px[2], px[3]}, colour, 40) ? 1 : 0;
            }
        }
        return n;
    }
};

TEST_F(LabelDrawingTest, TextPixelsAppearInsideTheLabelOnly) {
    label("HHHH", {0, 0}, {600, 120});
    draw();
    EXPECT_GT(count({-300, -60, 300, 60}, kWhite), 100);
    // This area ends at x = -400, well clear of the label's left edge at -300.
    EXPECT_EQ(count({-900, -500, -400, 500}, kWhite), 0);
}

TEST_F(LabelDrawingTest, MarkupColoursItsRunAndTheRestKeepsTheLabelColour) {
    label("<#ff0000>HHH</color>", {-400, 200}, {600, 120});
    label("HHH", {400, -200}, {600, 120});
    draw();
    // The first label's own box: centre -400, 200 with half sizes 300 and 60.
    const Rect red{-700, 140, -100, 260};
    EXPECT_GT(count(red, kRed), 50);
    // The label itself is white, so one white pixel here would mean that part of the run had
    // escaped the markup.
    EXPECT_EQ(count(red, kWhite), 0);
    EXPECT_GT(count({100, -260, 700, -140}, kWhite), 50);
}

struct AlignCase {
    const char* name;
    TextAlignment alignment;
    // Where the text lies within a 1200x400 box: which third across, which third down.
    int column;
    // Both count from 0, across from the left and down from the top: Right is column 2, row 1.
    int row;
};

class LabelAlignmentTest : public LabelDrawingTest,
                           public ::testing::WithParamInterface<AlignCase> {};

// Cuts the box into nine cells and wants ink in the expected one and none in the other eight. The
// text is just two narrow letters so that it fits inside one cell.
TEST_P(LabelAlignmentTest, TextSitsWhereItsAlignmentSays) {
    label("II", {0, 0}, {1200, 400}).setAlignment(GetParam().alignment);
    draw();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Columns start at -600, -200 and 200. Rows start at 200, 67 and -66 and go down 133
            // each, so the centre cell covers x from -200 to 200 and y from -66 to 67.
            const float left = -600.0F + 400.0F * static_cast<float>(column);
            const float top = 200.0F - 133.0F * static_cast<float>(row);
            const int ink = count({left, top - 133.0F, left + 400.0F, top}, kWhite);
            if (row == GetParam().row && column == GetParam().column) {
                EXPECT_GT(ink, 20) << "row " << row << " column " << column;
            } else {
                EXPECT_EQ(ink, 0) << "row " << row << " column " << column;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Alignments, LabelAlignmentTest,
                         ::testing::Values(AlignCase{"TopLeft", TextAlignment::TopLeft, 0, 0},
                                           AlignCase{"Center", TextAlignment::Center, 1, 1},
                                           AlignCase{"Right", TextAlignment::Right, 2, 1},
                                           AlignCase{"Bottom", TextAlignment::Bottom, 1, 2}),
                         [](const auto& a) { return std::string(a.param.name); });

// Counts renders, not draws: the second draw of the same text adds none, new text adds one, and
// setting an equal text again adds none.
TEST_F(LabelDrawingTest, TextIsRenderedAgainOnlyWhenItChanges) {
    Label& l = label("Coins", {0, 0}, {600, 120});
    draw();
    draw();
    const LabelTextures& cache = target.sceneRenderer()->labels();
    EXPECT_EQ(cache.renders(), 1U);
    l.setText("Coins 10000");
    draw();
    EXPECT_EQ(cache.renders(), 2U);
    l.setText("Coins 10000");
    draw();
    EXPECT_EQ(cache.renders(), 2U);
}

// A label's revision alone cannot tell a new label from the one it replaced. Here both have the
// same object and the same revision, so a cache that compared only those would go on showing the
// old white text.
TEST_F(LabelDrawingTest, LabelReplacedOnItsObjectIsLetteredAfresh) {
    Label& first = label("HHHH", {0, 0}, {600, 120});
    GameObject& owner = first.gameObject();
    // Copied now, because first must not be touched once it is destroyed.
    const std::uint64_t firstRevision = first.revision();
    draw();
    engine.destroy(first);
    // The step lets the destruction take effect before the new label is added; the owner object
    // itself stays.
    engine.step(1.0 / 30.0);
    // Set up the same way, so its revision count matches the old label's.
    Label& second = owner.addComponent<Label>();
    second.setText("<#ff0000>HHHH</color>");
    second.setFontSize(80.0F);
    second.setColor(Color::white());
    // Guards the setup: with differing revisions the test would pass without checking anything.
    ASSERT_EQ(second.revision(), firstRevision);
    draw();
    EXPECT_GT(count({-300, -60, 300, 60}, kRed), 50);
    EXPECT_EQ(count({-300, -60, 300, 60}, kWhite), 0);
}

TEST_F(LabelDrawingTest, TextOfALabelThatIsGoneIsLetGo) {
    Label& l = label("Bye", {0, 0}, {600, 120});
    draw();
    const LabelTextures& cache = target.sceneRenderer()->labels();
    EXPECT_EQ(cache.size(), 1U);
    engine.destroy(l.gameObject());
    engine.step(1.0 / 30.0);
    // The check follows another draw, since it is drawing that brings the cache in line with the
    // scene.
    draw();
    EXPECT_EQ(cache.size(), 0U);
}

TEST_F(LabelDrawingTest, InactiveLabelIsNotDrawn) {
    label("HHHH", {0, 0}, {600, 120}).gameObject().setActive(false);
    draw();
    EXPECT_EQ(count({-300, -60, 300, 60}, kWhite), 0);
}

}  // namespace
}  // namespace th::test
