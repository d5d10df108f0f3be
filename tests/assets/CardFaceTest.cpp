// The faces look like a deck: suit colours, corners, double-headed courts, every card its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "assets/ArtCatalog.h"
#include "assets/CardFaceLook.h"
#include "assets/FaceLayout.h"

namespace th {
namespace {

// Asks the catalog for card faces and judges them by their pixels: colours by thresholds, corner
// indexes by counting, symmetry by looking a half turn away, and distinctness by comparing whole
// buffers. FaceLayout turns a suit and rank into a card index, while CardFaceLook supplies each
// set's pip position and index size, so those samples follow the set's look. Suits 2 and 3 count
// as red, and the colour tests pass over suits 1 and 2 in a four-colour set. The catalog is
// cleared once, after the last test of the suite.
class CardFaces : public ::testing::Test {
  protected:
    static void TearDownTestSuite() { ArtCatalog::clear(); }
};

// Red and black leave a gap between them: a blended edge pixel such as (120, 80, 80) is neither,
// so a false result here does not mean black.
bool isRed(const std::uint8_t* px) {
    return px[3] > 200 && px[0] > 140 && px[1] < 90 && px[2] < 90;
}
bool isBlack(const std::uint8_t* px) {
    return px[3] > 200 && px[0] < 70 && px[1] < 70 && px[2] < 70;
}

// Printed ink rather than paper: dark or strongly coloured.
bool isInk(const std::uint8_t* px) {
    // Either test is enough: (230, 180, 60) sums to 470 but spreads by 170, so it is ink, while
    // paper near (250, 250, 245) fails both.
    const int spread = std::max({px[0], px[1], px[2]}) - std::min({px[0], px[1], px[2]});
    return px[3] > 200 && (px[0] + px[1] + px[2] < 300 || spread > 80);
}

// Share of the ink that has no ink opposite it when the card is turned a half turn.
double halfTurnMismatch(const Picture& p) {
    int ink = 0;
    int unmatched = 0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const bool here = isInk(p.pixel(x, y));
            const bool there = isInk(p.pixel(p.width - 1 - x, p.height - 1 - y));
            // Every pixel is visited, so a matched pair adds two to the ink and a lone pixel adds
            // one to both counts. Only the presence of ink is compared, not its colour.
            ink += here ? 1 : 0;
            unmatched += here && !there ? 1 : 0;
        }
    }
    // The floor of 1 keeps a picture without ink from dividing by zero; it yields 0.
    return static_cast<double>(unmatched) / std::max(1, ink);
}

TEST_F(CardFaces, RedSuitsAreRedAndBlackSuitsBlack) {
    for (int set = 0; set < ArtCatalog::faceSetCount(); ++set) {
        const CardFaceLook& look = CardFaceLook::get(set);
        for (int suit = 1; suit <= 4; ++suit) {
            if (look.fourColour && suit <= 2) {
                continue;  // green and blue: FourColourFaceTest
            }
            const bool red = suit == 2 || suit == 3;
            const PictureRef ace = ArtCatalog::cardFace(set, FaceLayout::index(suit, 14));
            const PictureRef eight = ArtCatalog::cardFace(set, FaceLayout::index(suit, 8));
            // Stops the test here on a missing picture, before either pointer is followed.
            ASSERT_TRUE(ace && eight);
            // The middle of the Ace's big pip, and the top-left pip of the eight.
            const std::uint8_t* acePip = ace->pixel(100, 140);
            // The column is an offset left from the card's middle, x = 100 of 200, and the cast
            // drops any fraction.
            const std::uint8_t* pip =
                eight->pixel(static_cast<int>(100 - look.pipColumn), static_cast<int>(look.pipTop));
            EXPECT_EQ(isRed(acePip), red) << set << "/" << suit;
            // Together with the next check this also rejects a pixel that is neither red nor
            // black, whichever the suit.
            EXPECT_EQ(isBlack(pip), !red) << set << "/" << suit;
            EXPECT_EQ(isRed(pip), red) << set << "/" << suit;
        }
    }
}

TEST_F(CardFaces, CornersCarryTheIndexInTheSuitsColour) {
    for (int set = 0; set < ArtCatalog::faceSetCount(); ++set) {
        const float k = CardFaceLook::get(set).indexSize;
        for (int index = 0; index < FaceLayout::count; ++index) {
            if (CardFaceLook::get(set).fourColour && FaceLayout::suit(index) <= 2) {
                continue;
            }
            const PictureRef face = ArtCatalog::cardFace(set, index);
            const bool red = FaceLayout::suit(index) == 2 || FaceLayout::suit(index) == 3;
            int topLeft = 0;
            int bottomRight = 0;
            int wrong = 0;
            // The box grows with the set's index size; at a size of 1 it spans x 4 to 37 and y 4
            // to 73.
            for (int y = 4; y < static_cast<int>(74 * k); ++y) {
                for (int x = 4; x < static_cast<int>(38 * k); ++x) {
                    const std::uint8_t* a = face->pixel(x, y);
                    // The same spot after a half turn of the 200 × 280 card: (4, 4) pairs with
                    // (195, 275).
                    const std::uint8_t* b = face->pixel(199 - x, 279 - y);
                    topLeft += (red ? isRed(a) : isBlack(a)) ? 1 : 0;
                    bottomRight += (red ? isRed(b) : isBlack(b)) ? 1 : 0;
                    wrong += (red ? isBlack(a) : isRed(a)) ? 1 : 0;
                }
            }
            EXPECT_GT(topLeft, 150) << set << "/" << index;
            // The slack absorbs small drawing differences between the two corners: 400 pixels at
            // the top left allow 310 to 490 at the bottom right.
            EXPECT_NEAR(bottomRight, topLeft, topLeft / 5 + 10) << set << "/" << index;
            EXPECT_EQ(wrong, 0) << set << "/" << index;
        }
    }
}

TEST_F(CardFaces, CardsHaveRoundedCornersAndABorder) {
    const PictureRef face = ArtCatalog::cardFace(0, 3);
    EXPECT_EQ(face->pixel(0, 0)[3], 0);
    EXPECT_EQ(face->pixel(199, 279)[3], 0);
    // Still clear two pixels in along the diagonal, so the corner is properly cut and not just
    // missing its outermost pixel.
    EXPECT_EQ(face->pixel(2, 2)[3], 0);
    EXPECT_EQ(face->pixel(100, 0)[3], 255);
    EXPECT_LT(face->pixel(100, 0)[0], 200);  // the border is darker than the paper
    EXPECT_GT(face->pixel(100, 6)[0], 240);
}

TEST_F(CardFaces, FacesOfASetAreAllDifferent) {
    for (int set = 0; set < ArtCatalog::faceSetCount(); ++set) {
        const std::vector<PictureRef> faces = ArtCatalog::faceSet(set);
        ASSERT_EQ(faces.size(), static_cast<std::size_t>(FaceLayout::count));
        for (std::size_t i = 0; i < faces.size(); ++i) {
            // Starting after i compares each pair once and never a face with itself.
            for (std::size_t j = i + 1; j < faces.size(); ++j) {
                EXPECT_NE(faces[i]->rgba, faces[j]->rgba) << set << ": " << i << " and " << j;
            }
        }
    }
    // The same card must also differ between sets, which needs sets 0, 1 and 2 to exist.
    EXPECT_NE(ArtCatalog::cardFace(0, 12)->rgba, ArtCatalog::cardFace(1, 12)->rgba);
    EXPECT_NE(ArtCatalog::cardFace(0, 12)->rgba, ArtCatalog::cardFace(2, 12)->rgba);
}

TEST_F(CardFaces, CourtCardsAndTensReadTheSameUpsideDown) {
    for (int set = 0; set < ArtCatalog::faceSetCount(); ++set) {
        for (int rank : {10, 11, 12, 13}) {
            const PictureRef face = ArtCatalog::cardFace(set, FaceLayout::index(3, rank));
            // A small share is allowed because edge pixels may fall on either side of the ink
            // threshold: of 3000 ink pixels, fewer than 90 may lack a partner.
            EXPECT_LT(halfTurnMismatch(*face), 0.03) << set << "/" << rank;
        }
        // The seven's odd pip sits in the upper half only.
        EXPECT_GT(halfTurnMismatch(*ArtCatalog::cardFace(set, 14)), 0.05) << set;
    }
}

}  // namespace
}  // namespace th
