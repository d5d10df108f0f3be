// The texture cache's keeping rules, over stand-in textures: one per picture, dropped with its
// picture, after a long idle spell, and at once when unseen past the budget.
#include "backends/common/PictureTextureCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Log.h"

namespace th {
namespace {

struct FakeTexture {
    std::size_t size = 0;
    // The first byte of the pixels it was made from.
    int firstByte = -1;
    [[nodiscard]] bool empty() const { return size == 0; }
    [[nodiscard]] std::size_t bytes() const { return size; }
};

struct FakeMaker {
    int* made;
    FakeTexture operator()(const Picture& picture) {
        ++*made;
        // Four bytes a pixel: 64 × 64 × 4 = 16384. A picture without pixels gives -1, which no
        // real byte value can equal.
        return {
            static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4U,
            picture.rgba.empty() ? -1 : picture.rgba[0]};
    }
};

// Each call makes a new picture, so two squares of one size are still two entries in the cache. No
// reread is set on them.
PictureRef square(int side) {
    return std::make_shared<const Picture>(side, side, "square");
}

// A picture the art cache could give again, of one byte value; counts the reads back.
PictureRef rereadable(int side, std::uint8_t value, int* reads) {
    auto p = std::make_shared<Picture>(side, side, "from the art cache");
    std::fill(p->rgba.begin(), p->rgba.end(), value);
    // The function keeps its own copy of the filled pixels, so it can answer after the picture has
    // dropped its own. Capturing p instead would make the picture own itself and never be freed.
    p->reread = [pixels = p->rgba, reads] {
        ++*reads;
        return pixels;
    };
    return p;
}

class PictureTextureCacheTest : public ::testing::Test {
  protected:
    // Draws these pictures as one frame.
    void frame(const std::vector<PictureRef>& shown) {
        for (const PictureRef& p : shown) {
            EXPECT_NE(cache.get(p), nullptr);
        }
        // Closes the frame: a texture not asked for since the last endDraw counts as unseen here.
        cache.endDraw();
    }

    // Declared before the cache, whose maker holds its address, so the counter outlives the cache.
    int made = 0;
    // Room for two 64 × 64 pictures (16 KiB each), not three.
    PictureTextureCache<FakeTexture, FakeMaker> cache{FakeMaker{&made}, 40U * 1024U};
};

TEST_F(PictureTextureCacheTest, UnderTheBudgetAnUnseenTextureWaitsOutItsIdleSpell) {
    const PictureRef a = square(64);
    const PictureRef b = square(64);
    frame({a, b});
    frame({a});
    EXPECT_TRUE(cache.holds(b->id)) << "within the budget a panel closed a moment ago keeps it";
    frame({a, b});
    EXPECT_EQ(made, 2) << "made once each";
    // Runs kIdleDraws + 1 frames without b, one more than the spell.
    for (std::uint64_t i = 0; i <= decltype(cache)::kIdleDraws; ++i) {
        frame({a});
    }
    EXPECT_FALSE(cache.holds(b->id));
    EXPECT_TRUE(cache.holds(a->id));
}

TEST_F(PictureTextureCacheTest, PastTheBudgetWhatIsNotShownGoesAtOnceAndComesBackWhenShown) {
    const PictureRef a = square(64);
    const PictureRef b = square(64);
    const PictureRef c = square(64);
    // Three squares are 48 KiB against a budget of 40, yet all were shown. In the next frame b and
    // c are unseen and both go, leaving 16 KiB.
    frame({a, b, c});
    EXPECT_EQ(cache.size(), 3U) << "what one frame shows is kept, budget or not";
    frame({a});
    EXPECT_EQ(cache.size(), 1U);
    EXPECT_EQ(cache.bytes(), 64U * 64U * 4U);
    frame({a, b});
    EXPECT_EQ(made, 4) << "b is made again when it is shown again";
}

TEST_F(PictureTextureCacheTest, ATextureGoesWithItsPicture) {
    PictureRef a = square(8);
    // The id is copied out first, because a is null after the reset and the cache is asked by id.
    const std::uint64_t id = a->id;
    frame({a});
    a.reset();
    cache.endDraw();
    EXPECT_FALSE(cache.holds(id));
    EXPECT_EQ(cache.bytes(), 0U);
}

TEST_F(PictureTextureCacheTest, ANewScreensTexturesAreNotMadeBesideTheOldScreens) {
    PictureRef old = square(64);
    frame({old});
    old.reset();  // the screen closed
    // No frame ends between the screens here, so this call alone must free the old 16 KiB.
    cache.dropGone();
    EXPECT_EQ(cache.bytes(), 0U) << "gone before the next screen's first upload";
    const PictureRef next = square(64);
    frame({next});
    EXPECT_EQ(cache.bytes(), 64U * 64U * 4U);
}

TEST_F(PictureTextureCacheTest, AnUploadedPictureLetsGoOfItsPixelsAndHasThemBackWhenMadeAgain) {
    int reads = 0;
    const PictureRef a = rereadable(64, 77, &reads);
    const PictureRef b = square(64);
    const PictureRef c = square(64);
    // Calls get directly instead of frame(), so the texture can be looked at before endDraw.
    const FakeTexture* first = cache.get(a);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->firstByte, 77) << "made from the picture's own pixels";
    cache.endDraw();
    EXPECT_TRUE(a->pixelsDropped()) << "the texture is the one copy";
    EXPECT_EQ(reads, 0);
    // All three together pass the budget, so a goes in the next frame, which leaves it out.
    frame({a, b, c});
    frame({b, c});
    ASSERT_FALSE(cache.holds(a->id)) << "past the budget the unseen texture went";
    const FakeTexture* again = cache.get(a);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->firstByte, 77) << "made again from the same pixels, read back";
    EXPECT_EQ(reads, 1);
    cache.endDraw();
    EXPECT_TRUE(a->pixelsDropped());
    EXPECT_FALSE(b->pixelsDropped()) << "nothing could give b's pixels again: it keeps them";
    frame({a});
    EXPECT_EQ(reads, 1) << "a texture held needs no pixels";
}

TEST_F(PictureTextureCacheTest, PixelsThatCannotBeHadAgainDrawNothingAndBreakNothing) {
    auto gone = std::make_shared<Picture>(16, 16, "file removed and painter gone");
    gone->reread = [] { return std::vector<std::uint8_t>(); };
    ASSERT_TRUE(gone->dropPixels());
    // The log switch is shared by the whole process, so it is off for this one call only. The
    // check between uses EXPECT, which carries on after a failure and lets the log come back on.
    Log::setEnabled(false);
    EXPECT_EQ(cache.get(gone), nullptr);
    Log::setEnabled(true);
    EXPECT_FALSE(cache.holds(gone->id));
    EXPECT_EQ(made, 0) << "no texture of missing pixels";
}

}  // namespace
}  // namespace th
