// A screen's slot for a drawn picture: kept for the run when nothing could give it back, held
// only while shown when the art cache can, and the same picture while anyone holds it.
#include "assets/ArtSlot.h"

#include <gtest/gtest.h>

#include <memory>

#include "assets/ArtCatalog.h"
#include "assets/ArtDiskCache.h"
#include "services/TempFolder.h"

namespace th {
namespace {

struct Painter {
    int paintings = 0;
    PictureRef operator()() {
        ++paintings;
        return std::make_shared<const Picture>(4, 4, "slot");
    }
};

PictureRef fromSlot(ArtSlot& slot, Painter& painter) {
    return slot.get([&painter] { return painter(); });
}

TEST(ArtSlot, WithoutADiskCacheAPictureIsPaintedOnceForTheRun) {
    ArtCatalog::setDiskCache(nullptr);
    ArtSlot slot;
    Painter painter;
    const Picture* first = fromSlot(slot, painter).get();
    const PictureRef again = fromSlot(slot, painter);
    EXPECT_EQ(again.get(), first) << "nobody held it, yet it is kept";
    EXPECT_EQ(painter.paintings, 1);
}

TEST(ArtSlot, WithADiskCacheAPictureIsHeldOnlyWhileShown) {
    test::TempFolder temp;
    ArtCatalog::setDiskCache(std::make_shared<const ArtDiskCache>(temp.path() / "art", "v1"));
    ArtSlot slot;
    Painter painter;
    {
        const PictureRef shown = fromSlot(slot, painter);
        EXPECT_EQ(fromSlot(slot, painter), shown) << "one picture while it is held";
        EXPECT_EQ(painter.paintings, 1);
    }
    // Nothing shows it now, so the slot let it go and makes it again.
    const std::weak_ptr<const Picture> released = fromSlot(slot, painter);
    EXPECT_EQ(painter.paintings, 2);
    EXPECT_TRUE(released.expired());
    ArtCatalog::setDiskCache(nullptr);
}

}  // namespace
}  // namespace th
