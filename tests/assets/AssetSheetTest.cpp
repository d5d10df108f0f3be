// The review sheet holds the catalog's pictures where its layout puts them.
#include "assets/AssetSheet.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "assets/ArtCatalog.h"
#include "assets/Resample.h"

namespace th {
namespace {

TEST(AssetSheet, ShowsEveryPictureStartingWithTheFirstCard) {
    const Picture sheet = AssetSheet::compose();
    ASSERT_EQ(sheet.width, 1560);
    // Faces, backs and targets in card rows, then symbols, chips, thumbnails, avatars, icons.
    EXPECT_GT(sheet.height, 4000);
    // The first face goes at the top left, shrunk to 140 × 196 under the first heading.
    const Picture first = Resample::scaled(*ArtCatalog::cardFace(0, 0), 140, 196);
    int close = 0;
    for (int y = 0; y < 196; y += 7) {
        for (int x = 0; x < 140; x += 7) {
            const std::uint8_t* a = sheet.pixel(12 + x, 12 + 48 + y);
            const std::uint8_t* b = first.pixel(x, y);
            close +=
                std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < 40 ? 1 : 0;
        }
    }
    EXPECT_GT(close, 20 * 28 * 9 / 10);
    ArtCatalog::clear();
}

}  // namespace
}  // namespace th
