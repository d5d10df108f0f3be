// The four-colour deck tells every suit by its ink, and the large-index deck's corners are
// bigger than the classic deck's.
#include <gtest/gtest.h>

#include <cstdint>

#include "assets/ArtCatalog.h"
#include "assets/CardFaceLook.h"
#include "assets/FaceLayout.h"

namespace th {
namespace {

int setNamed(std::string_view name) {
    for (int set = 0; set < ArtCatalog::faceSetCount(); ++set) {
        if (CardFaceLook::get(set).name == name) {
            return set;
        }
    }
    return -1;
}

// The dominant channel of the eight's top-left pip: 0 red, 1 green, 2 blue, -1 near black.
int pipInk(int set, int suit) {
    const CardFaceLook& look = CardFaceLook::get(set);
    const PictureRef eight = ArtCatalog::cardFace(set, FaceLayout::index(suit, 8));
    const std::uint8_t* px =
        eight->pixel(static_cast<int>(100 - look.pipColumn), static_cast<int>(look.pipTop));
    const int strongest = std::max({px[0], px[1], px[2]});
    if (strongest < 90) {
        return -1;
    }
    return px[0] == strongest ? 0 : px[1] == strongest ? 1 : 2;
}

// Height of the corner's rank: the first run of rows with ink near the left edge, wide enough
// for a large rank's tail and short of a court card's frame.
int rankHeight(int set, int index) {
    const PictureRef face = ArtCatalog::cardFace(set, index);
    int first = -1;
    for (int y = 4; y < 200; ++y) {
        bool ink = false;
        for (int x = 6; x < 56 && !ink; ++x) {
            const std::uint8_t* px = face->pixel(x, y);
            ink = px[3] > 200 && std::min({px[0], px[1], px[2]}) < 140;
        }
        if (ink && first < 0) {
            first = y;
        } else if (!ink && first >= 0) {
            return y - first;
        }
    }
    return 0;
}

TEST(FaceSetLooks, TheFourColourDeckGivesEachSuitItsOwnInk) {
    const int set = setNamed("Four Colour");
    ASSERT_GE(set, 0);
    EXPECT_EQ(pipInk(set, 1), 1);   // Clubs green
    EXPECT_EQ(pipInk(set, 2), 2);   // Diamonds blue
    EXPECT_EQ(pipInk(set, 3), 0);   // Hearts red
    EXPECT_EQ(pipInk(set, 4), -1);  // Spades black
    // The classic deck prints Clubs like Spades and Diamonds like Hearts.
    EXPECT_EQ(pipInk(0, 1), -1);
    EXPECT_EQ(pipInk(0, 2), 0);
}

// Every deck's corners already read on a phone; the Large Index deck's are a quarter again as tall.
TEST(FaceSetLooks, TheLargeIndexDeckPrintsItsCornerRanksAQuarterAgainAsTall) {
    const int set = setNamed("Large Index");
    ASSERT_GE(set, 0);
    for (const int index : {FaceLayout::index(1, 10), FaceLayout::index(3, 12),
                            FaceLayout::index(4, 14), FaceLayout::index(2, 8)}) {
        EXPECT_GT(rankHeight(set, index), rankHeight(0, index) * 5 / 4) << index;
    }
}

}  // namespace
}  // namespace th
