// Art the disk cache holds is drawn from one copy: its pixels are read when first drawn and let
// go of once uploaded. A renderer that needs them again (its texture freed, a second target)
// reads them back, or paints them again when the cache was emptied, and draws the same picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "assets/ArtCatalog.h"
#include "assets/ArtDiskCache.h"
#include "services/TempFolder.h"

namespace th::test {
namespace {

class ArtFromDiskDrawingTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        ArtCatalog::clear();
    }
    void TearDown() override {
        ArtCatalog::setDiskCache(nullptr);
        ArtCatalog::clear();
        RenderFixture::TearDown();
    }

    // A table of catalog art: a background, a cloth, three faces, a back and an avatar.
    void showTable() {
        table = &engine.createObject("table");
        place(ArtCatalog::get(ArtCategory::Background, 12), {0, 0}, {1920, 1080});
        place(ArtCatalog::get(ArtCategory::TableCloth, 0), {0, 0}, {1400, 800});
        for (int i = 0; i < 3; ++i) {
            place(ArtCatalog::cardFace(0, 5 + 7 * i), {-300.0F + 300.0F * i, 100}, {200, 280});
        }
        place(ArtCatalog::get(ArtCategory::CardBack, 1), {0, -250}, {200, 280});
        place(ArtCatalog::get(ArtCategory::Avatar, 4), {-700, -350}, {256, 256});
    }

    void place(PictureRef art, Vec2 at, Vec2 size) {
        ASSERT_NE(art, nullptr);
        GameObject& o = engine.createObject(art->name, table);
        o.setLocalPosition({at.x, at.y, 0.0F});
        o.setSize(size);
        o.addComponent<Image>().setPicture(art);
        shown.push_back(std::move(art));
    }

    // The scene drawn by a renderer of its own, with no texture made before.
    [[nodiscard]] Picture freshShot() {
        OffscreenRenderer fresh(kWidth, kHeight);
        return fresh.render(engine.scene());
    }

    void removeAll() {
        engine.destroy(*table);
        engine.step(0.0);
        shown.clear();
    }

    TempFolder temp;
    GameObject* table = nullptr;
    std::vector<PictureRef> shown;
};

TEST_F(ArtFromDiskDrawingTest, PicturesLetGoOfAreDrawnAgainPixelForPixel) {
    showTable();
    const Picture painted = freshShot();
    removeAll();

    auto disk = std::make_shared<const ArtDiskCache>(temp.path() / "art", "v1");
    ArtCatalog::setDiskCache(disk);
    ArtCatalog::clear();
    showTable();  // painted and stored, as on a first start
    removeAll();
    ArtCatalog::clear();
    showTable();  // read from the files, as on a later start
    for (const PictureRef& art : shown) {
        EXPECT_TRUE(art->pixelsDropped()) << art->name << " is not read before it is drawn";
    }
    draw();
    EXPECT_EQ(shot.rgba, painted.rgba) << "read from the cache";
    for (const PictureRef& art : shown) {
        EXPECT_TRUE(art->pixelsDropped()) << art->name << " is held once, as a texture";
    }
    EXPECT_EQ(freshShot().rgba, painted.rgba) << "read back for a second renderer";
    std::filesystem::remove_all(disk->folder());
    EXPECT_EQ(freshShot().rgba, painted.rgba) << "painted again, the cache emptied meanwhile";
    draw();
    EXPECT_EQ(shot.rgba, painted.rgba) << "the first renderer's textures still show it all";
}

}  // namespace
}  // namespace th::test
