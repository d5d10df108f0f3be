// The catalog: every entry there, the right size, not blank, cached, and safe out of range.
#include "assets/ArtCatalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/Log.h"

namespace th {
namespace {

// Checks the catalog's pictures by their pixels and by their identity. A table gives the size and
// least number of entries for each category, and coverageOf() measures how much of a picture shows
// and how strong its contrast is. The other tests compare pointers, ids and bytes to tell a shared
// picture from one drawn again, blank or refused. The catalog and the log capture are shared by
// the whole program, so tests that draw clear the catalog at the end, and blank mode and capture
// are switched off again.
struct CategoryCase {
    ArtCategory category;
    int width;
    int height;
    int atLeast;  // how many the shop, the seats and the menu need
    bool opaque;  // fills its whole rectangle
};

void PrintTo(const CategoryCase& c, std::ostream* out) {
    *out << ArtCatalog::categoryName(c.category);
}

class CatalogCategory : public ::testing::TestWithParam<CategoryCase> {};

// Share of pixels with any opacity, and the spread of brightness among them.
struct Coverage {
    double visible = 0;
    // The two limits start at the wrong ends, 765 and 0, so the first counted pixel sets both.
    // With no such pixel the spread is -765, which fails the contrast check.
    int darkest = 255 * 3;
    int brightest = 0;
};

Coverage coverageOf(const Picture& p) {
    Coverage c;
    std::size_t seen = 0;
    for (std::size_t i = 0; i + 3 < p.rgba.size(); i += 4) {
        // The fourth byte of a pixel is its opacity, and only values from 201 to 255 count as
        // visible.
        if (p.rgba[i + 3] > 200) {
            ++seen;
            const int sum = p.rgba[i] + p.rgba[i + 1] + p.rgba[i + 2];
            c.darkest = std::min(c.darkest, sum);
            c.brightest = std::max(c.brightest, sum);
        }
    }
    c.visible = static_cast<double>(seen) / static_cast<double>(p.rgba.size() / 4);
    return c;
}

TEST_P(CatalogCategory, EveryEntryHasItsSizeAndSomethingToSee) {
    const CategoryCase& c = GetParam();
    const int count = ArtCatalog::count(c.category);
    EXPECT_GE(count, c.atLeast);
    EXPECT_EQ(ArtCatalog::size(c.category), std::make_pair(c.width, c.height));
    std::set<std::string> names;
    for (int id = 0; id < count; ++id) {
        const PictureRef picture = ArtCatalog::get(c.category, id);
        ASSERT_NE(picture, nullptr) << id;
        EXPECT_EQ(picture->width, c.width) << id;
        EXPECT_EQ(picture->height, c.height) << id;
        // Has to stop the test on failure: coverageOf() divides by the number of pixels. A card of
        // 200 by 280 needs 224000 bytes.
        ASSERT_EQ(picture->rgba.size(), static_cast<std::size_t>(c.width * c.height * 4)) << id;
        const Coverage coverage = coverageOf(*picture);
        // An opaque picture of 960 by 540 has 518400 pixels, of which at most 518 may fall short;
        // other pictures need just over a fifth visible.
        EXPECT_GT(coverage.visible, c.opaque ? 0.999 : 0.2) << id;
        // Red, green and blue add up to at most 765, and a picture of a single colour has a spread
        // of 0.
        EXPECT_GT(coverage.brightest - coverage.darkest, 90) << id;
        names.insert(ArtCatalog::name(c.category, id));
    }
    // A set drops duplicates, so it reaches the full count only when no two names are equal.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(count)) << "names are distinct";
    EXPECT_EQ(names.count(""), 0U);
    ArtCatalog::clear();
}

// The fourth number is a floor and not an exact count, so entries can be added without touching
// this table.
INSTANTIATE_TEST_SUITE_P(
    AllCategories, CatalogCategory,
    ::testing::Values(CategoryCase{ArtCategory::CardFace, 200, 280, 90, false},
                      CategoryCase{ArtCategory::CardBack, 200, 280, 3, false},
                      CategoryCase{ArtCategory::Background, 960, 540, 13, true},
                      CategoryCase{ArtCategory::TableCloth, 960, 540, 3, false},
                      CategoryCase{ArtCategory::Avatar, 256, 256, 12, false},
                      CategoryCase{ArtCategory::TrumpSymbol, 128, 128, 5, false},
                      CategoryCase{ArtCategory::TargetPicture, 200, 280, 3, false},
                      CategoryCase{ArtCategory::ChipStack, 160, 160, 1, false},
                      CategoryCase{ArtCategory::Icon, 128, 128, menuIconCount, false}));

TEST(ArtCatalog, PicturesAreDrawnOnceAndSharedUntilCleared) {
    const PictureRef first = ArtCatalog::get(ArtCategory::CardBack, 2);
    const PictureRef again = ArtCatalog::get(ArtCategory::CardBack, 2);
    EXPECT_EQ(first.get(), again.get());
    // Face set 1, card 5 is entry 1 * 30 + 5 = 35, since each set has 30 cards.
    EXPECT_EQ(ArtCatalog::cardFace(1, 5).get(), ArtCatalog::get(ArtCategory::CardFace, 35).get());
    ArtCatalog::clear();
    const PictureRef redrawn = ArtCatalog::get(ArtCategory::CardBack, 2);
    // The old picture is still held here, so the new one cannot have been given the same address
    // by chance.
    EXPECT_NE(redrawn.get(), first.get());
    EXPECT_NE(redrawn->id, first->id);
    EXPECT_EQ(redrawn->rgba, first->rgba);  // the same art, drawn again
    ArtCatalog::clear();
}

TEST(ArtCatalog, UnwatchedRunsGetBlankPicturesAtTheDrawnSizes) {
    const PictureRef drawn = ArtCatalog::get(ArtCategory::Avatar, 3);
    // Without this the avatar just drawn could come from the cache, and blank mode would not be
    // tested.
    ArtCatalog::clear();
    ArtCatalog::setBlank(true);
    const PictureRef blank = ArtCatalog::get(ArtCategory::Avatar, 3);
    // Switched back before the checks, so a failed assertion cannot leave later tests with blank
    // pictures.
    ArtCatalog::setBlank(false);
    ArtCatalog::clear();
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->width, drawn->width);
    EXPECT_EQ(blank->height, drawn->height);
    EXPECT_EQ(blank->name, drawn->name);
    EXPECT_TRUE(std::all_of(blank->rgba.begin(), blank->rgba.end(),
                            [](std::uint8_t byte) { return byte == 0; }));
    EXPECT_EQ(ArtCatalog::get(ArtCategory::Avatar, 3)->rgba, drawn->rgba);
    ArtCatalog::clear();
}

TEST(ArtCatalog, IdsOutsideACategoryGiveNothingAndSaySo) {
    Log::startCapture();
    // Ids start at 0, so the count itself is the first one past the end.
    EXPECT_EQ(ArtCatalog::get(ArtCategory::Background, ArtCatalog::count(ArtCategory::Background)),
              nullptr);
    EXPECT_EQ(ArtCatalog::get(ArtCategory::TableCloth, -1), nullptr);
    EXPECT_EQ(ArtCatalog::get(static_cast<ArtCategory>(42), 0), nullptr);
    // Cards in a set run from 0 to 29. Without a check, card 30 of set 0 would land on the first
    // card of set 1.
    EXPECT_EQ(ArtCatalog::cardFace(0, 30), nullptr);
    EXPECT_EQ(ArtCatalog::cardFace(ArtCatalog::faceSetCount(), 0), nullptr);
    EXPECT_TRUE(ArtCatalog::faceSet(-1).empty());
    EXPECT_EQ(ArtCatalog::name(ArtCategory::Avatar, 999), "");
    EXPECT_TRUE(Log::capturedContains("No picture"));
    Log::stopCapture();
}

// Only the opacity byte is read: two opposite corners must be fully clear, the centre and a point
// near the top edge fully solid.
TEST(ArtCatalog, TableClothsAreOvalTablesOnATransparentGround) {
    for (int id = 0; id < ArtCatalog::count(ArtCategory::TableCloth); ++id) {
        const PictureRef cloth = ArtCatalog::get(ArtCategory::TableCloth, id);
        ASSERT_NE(cloth, nullptr);
        EXPECT_EQ(cloth->pixel(0, 0)[3], 0) << id;
        EXPECT_EQ(cloth->pixel(cloth->width - 1, cloth->height - 1)[3], 0) << id;
        EXPECT_EQ(cloth->pixel(cloth->width / 2, cloth->height / 2)[3], 255) << id;
        EXPECT_EQ(cloth->pixel(cloth->width / 2, 8)[3], 255) << id;  // the rim reaches the top
    }
    ArtCatalog::clear();
}

}  // namespace
}  // namespace th
