// Draws the icon large and shrinks it, so the small picture keeps clean edges.
#include "assets/WindowIconPainter.h"

#include <array>

#include "assets/Canvas.h"
#include "assets/CardFaceLook.h"
#include "assets/Resample.h"
#include "assets/SuitShape.h"

namespace th {
namespace {

constexpr int kDrawn = 256;

void card(Canvas& c, float radians, int suit) {
    const Affine place = Affine::translate(kDrawn / 2.0F, kDrawn * 0.9F)
                             .after(Affine::rotate(radians))
                             .after(Affine::translate(0, -kDrawn * 0.42F));
    c.setTransform(place);
    constexpr float w = kDrawn * 0.46F;
    constexpr float h = kDrawn * 0.66F;
    c.roundedRect(-w / 2 + 3, -h / 2 + 5, w, h, 14, hexColour(0x000000, 90));
    c.roundedRect(-w / 2, -h / 2, w, h, 14, hexColour(0xFFFDF6));
    c.roundedFrame(-w / 2, -h / 2, w, h, 14, 4, hexColour(0x6B6B6B));
    // A side card shows its suit in the corner the middle card leaves free.
    const float side = radians < 0.0F ? -1.0F : radians > 0.0F ? 1.0F : 0.0F;
    Path shape = c.path();
    SuitShape::add(shape, suit, side * w * 0.22F, -h * (side == 0.0F ? 0.08F : 0.26F),
                   w * (side == 0.0F ? 0.62F : 0.4F));
    c.fill(shape, CardFaceLook::get(0).ink(suit));
    c.setTransform({});
}

}  // namespace

Picture WindowIconPainter::paint() {
    Picture big(kDrawn, kDrawn, "window icon");
    Canvas c(big);
    struct Fanned {
        float radians;
        int suit;
    };
    // Spades on the left, diamonds on the right, the heart on top in the middle.
    for (const Fanned f : std::array<Fanned, 3>{{{-0.42F, 4}, {0.42F, 2}, {0.0F, 3}}}) {
        card(c, f.radians, f.suit);
    }
    Picture icon = Resample::scaled(big, size, size);
    icon.name = "window icon";
    return icon;
}

}  // namespace th
