// Scaling the catalog's art to tile size and fanning a face set's cards.
#include "screens/menu/ShopArt.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "assets/ArtCatalog.h"
#include "assets/FaceLayout.h"
#include "assets/Resample.h"

namespace th {
namespace {

// Tiles come from the disk cache when they can: the shop's first sight then paints no art.
PictureRef scaledCopy(ArtCategory category, int id, int w, int h) {
    // Stops a bad id before it becomes a cache key or reaches the catalog's name lookup.
    if (id < 0 || id >= ArtCatalog::count(category)) {
        return nullptr;
    }
    // The category goes in as its number, so reordering ArtCategory changes what the keys already
    // on disk stand for.
    const std::string key =
        "tile/" + std::to_string(static_cast<int>(category)) + "/" + std::to_string(id);
    // The tile is a Picture of its own, so naming it below leaves the catalog's art alone. The
    // painter captures its values by copy and needs nothing from this call's frame.
    auto tile = std::make_shared<Picture>(
        ArtCatalog::derived(key, w, h, [category, id, w, h](Picture& into) {
            // Without art the painter leaves the picture as it was handed over, and the caller
            // still gets a tile, not null.
            if (const PictureRef art = ArtCatalog::get(category, id)) {
                into = Resample::scaled(*art, w, h);
            }
        }));
    tile->name = ArtCatalog::name(category, id) + " (tile)";
    return tile;
}

// Straight-alpha "over" of one picture onto another at a pixel offset.
void drawOver(Picture& onto, const Picture& card, int left, int top) {
    for (int y = 0; y < card.height; ++y) {
        const int ty = top + y;
        // Pixels that fall outside the target are skipped, so a card may hang over any edge.
        if (ty < 0 || ty >= onto.height) {
            continue;
        }
        for (int x = 0; x < card.width; ++x) {
            const int tx = left + x;
            if (tx < 0 || tx >= onto.width) {
                continue;
            }
            const std::uint8_t* s = card.pixel(x, y);
            std::uint8_t* d = onto.pixel(tx, ty);
            const int sa = s[3];
            // What the new pixel lets through of the old one. With sa 128 over an opaque pixel, da
            // is 127 and outA 255; a colour of 200 over 100 then gives (200 * 128 + 100 * 127) /
            // 255 = 150.
            const int da = d[3] * (255 - sa) / 255;
            const int outA = sa + da;
            for (int c = 0; c < 3; ++c) {
                // Straight alpha needs the division by outA, and two fully transparent pixels
                // would make that a division by zero.
                d[c] = static_cast<std::uint8_t>(outA == 0 ? 0 : (s[c] * sa + d[c] * da) / outA);
            }
            d[3] = static_cast<std::uint8_t>(outA);
        }
    }
}

}  // namespace

PictureRef ShopArt::faceSet(int set) {
    // Ace of Spades, King of Hearts, Queen of Diamonds, ten of Clubs.
    static constexpr int cards[][2] = {{1, 10}, {2, 12}, {3, 13}, {4, 14}};
    static constexpr int cardW = 120;
    static constexpr int cardH = 168;
    if (set < 0 || set >= ArtCatalog::faceSetCount()) {
        return nullptr;
    }
    // (280 - 120) / 3 is 53, so the fourth card starts at 159 and ends at 279, just inside the
    // tile.
    static constexpr int step = (kFaceTileWidth - cardW) / 3;
    auto tile = std::make_shared<Picture>(ArtCatalog::derived(
        "tile/faces/" + std::to_string(set), kFaceTileWidth, kFaceTileHeight,
        [set](Picture& into) {
            for (int k = 0; k < 4; ++k) {
                const PictureRef face =
                    ArtCatalog::cardFace(set, FaceLayout::index(cards[k][0], cards[k][1]));
                // A missing face leaves its place empty; the others keep theirs.
                if (face != nullptr) {
                    const Picture small = Resample::scaled(*face, cardW, cardH);
                    // Later cards cover earlier ones, leaving a strip 53 wide of each. The tops
                    // alternate between 17 and 5, so the lowest edge is 185 of 190.
                    drawOver(into, small, k * step,
                             (kFaceTileHeight - cardH) / 2 + (k % 2 == 0 ? 6 : -6));
                }
            }
        }));
    // Card faces are numbered set after set, so this is the name of the set's first card.
    tile->name = ArtCatalog::name(ArtCategory::CardFace, set * FaceLayout::count) + " (tile)";
    return tile;
}

PictureRef ShopArt::back(int id) {
    return scaledCopy(ArtCategory::CardBack, id, kBackWidth, kBackHeight);
}

PictureRef ShopArt::background(int id) {
    return scaledCopy(ArtCategory::Background, id, kBackgroundWidth, kBackgroundHeight);
}

PictureRef ShopArt::cloth(int id) {
    return scaledCopy(ArtCategory::TableCloth, id, kClothWidth, kClothHeight);
}

PictureRef ShopArt::ring(int size, int thickness) {
    auto p = std::make_shared<Picture>(size, size, "avatar ring");
    const float centre = static_cast<float>(size) / 2.0F;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5F - centre;
            const float dy = static_cast<float>(y) + 0.5F - centre;
            // For size 100 and thickness 6 the band lies between 44 and 50 from the centre: a
            // distance of 47 gives full alpha, 49.5 gives half and 44.25 a quarter.
            const float d = std::sqrt(dx * dx + dy * dy);
            // A pixel of soft edge on both sides of the band.
            const float inside =
                std::clamp(centre - d, 0.0F, 1.0F) *
                std::clamp(d - (centre - static_cast<float>(thickness)), 0.0F, 1.0F);
            std::uint8_t* px = p->pixel(x, y);
            // White even where alpha is 0, so smoothing or tinting pulls no dark fringe into the
            // edge.
            px[0] = px[1] = px[2] = 255;
            px[3] = static_cast<std::uint8_t>(255.0F * inside);
        }
    }
    return p;
}

PictureRef ShopArt::white() {
    // Made on the first call and shared by all later ones.
    static const PictureRef pixel = [] {
        auto p = std::make_shared<Picture>(1, 1, "tile frame");
        std::fill(p->rgba.begin(), p->rgba.end(), std::uint8_t{255});
        return p;
    }();
    return pixel;
}

}  // namespace th
