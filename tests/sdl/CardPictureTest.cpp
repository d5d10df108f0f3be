// A real card from the art catalog drawn offscreen at its own size comes out pixel for pixel.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "assets/ArtCatalog.h"
#include "assets/FaceLayout.h"

namespace th::test {
namespace {

// The picture's pixel laid over the black ground, as the screen shows it.
Rgba overBlack(const Picture& p, int x, int y) {
    const std::uint8_t* px = p.pixel(x, y);
    return {px[0] * px[3] / 255, px[1] * px[3] / 255, px[2] * px[3] / 255, 255};
}

TEST(CardPictureTest, AceOfHeartsLandsUnchangedAtItsOwnSize) {
    Log::setEnabled(false);
    Engine engine;
    const PictureRef ace = ArtCatalog::cardFace(0, FaceLayout::index(3, 14));
    ASSERT_TRUE(ace);
    engine.screens().registerScreen("Card", [&ace](Engine& e) {
        GameObject& card = e.createObject("Card");
        card.setSize({static_cast<float>(ace->width), static_cast<float>(ace->height)});
        card.addComponent<Image>().setPicture(ace);
    });
    ASSERT_TRUE(engine.openFirstScreen("Card"));
    OffscreenRenderer target(1920, 1080);
    const Picture shot = target.render(engine.scene());
    const int left = (1920 - ace->width) / 2;
    const int top = (1080 - ace->height) / 2;
    const auto seen = [&](int x, int y) {
        const std::uint8_t* px = shot.pixel(left + x, top + y);
        return Rgba{px[0], px[1], px[2], px[3]};
    };
    // The rounded corner lets the ground through; the big heart in the middle is red.
    EXPECT_TRUE(near(seen(0, 0), kBlack, 2));
    const Rgba heart = seen(ace->width / 2, ace->height / 2);
    EXPECT_GT(heart[0], 150);
    EXPECT_LT(heart[1], 100);
    for (int y = 0; y < ace->height; y += 7) {
        for (int x = 0; x < ace->width; x += 5) {
            ASSERT_TRUE(near(seen(x, y), overBlack(*ace, x, y), 3)) << "at " << x << "," << y;
        }
    }
    Log::setEnabled(true);
}

}  // namespace
}  // namespace th::test
