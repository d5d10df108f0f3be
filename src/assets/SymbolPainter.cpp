// Trump badges, target cards and chips.
#include "assets/SymbolPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "assets/Canvas.h"
#include "assets/CardFaceLook.h"
#include "assets/CardFacePainter.h"
#include "assets/SuitShape.h"

namespace th {

namespace {

// Paints small symbols, each into a new picture of its own, by layering shapes from back to front.
// Order matters throughout: shadows and bodies come first, then the details that must stay visible
// on top. The badges and target cards share a miniature card, which is drawn around its own centre
// under a temporary transform.
constexpr float pi = std::numbers::pi_v<float>;
constexpr Colour gold = hexColour(0xE9B530);
constexpr Colour navy = hexColour(0x1D3557);

void badge(Canvas& c) {
    const float r = SymbolPainter::badgeSize / 2.0F;
    // A translucent disc set 3 lower than the badge, so its lower rim shows as a shadow.
    c.circle(r, r + 3, r - 4, hexColour(0x000000, 70));
    // The gradient centre sits up and to the left of the middle, which makes the disc look lit
    // from there.
    c.circle(
        r, r, r - 6,
        Paint::radial({r * 0.8F, r * 0.7F}, r * 1.2F, hexColour(0xFFFFFF), hexColour(0xE6E6E6)));
    c.ring(r, r, r - 9, 5, gold);
}

void miniCard(Canvas& c, float cx, float cy, float radians) {
    const Affine saved = c.transform();
    // Rotation is applied before the move, so the card tilts about its own centre and not about
    // the picture's corner.
    c.setTransform(saved.after(Affine::translate(cx, cy)).after(Affine::rotate(radians)));
    c.roundedRect(-17, -24, 34, 48, 4, hexColour(0xFFFFFF));
    c.roundedRect(-14, -21, 28, 42, 3, hexColour(0x1E4E9C));
    c.roundedFrame(-17, -24, 34, 48, 4, 1.2F, hexColour(0x7A7A7A));
    // Restored so that later drawing on the same canvas is not tilted.
    c.setTransform(saved);
}

}  // namespace

Picture SymbolPainter::trumpBadge(int index) {
    Picture picture(badgeSize, badgeSize);
    Canvas c(picture);
    badge(c);
    const float mid = badgeSize / 2.0F;
    // Indices 0 to 3 map to suits 1 to 4; any other index falls through to the question mark
    // badge.
    if (index >= 0 && index < 4) {
        const int suit = index + 1;
        const Colour ink = CardFaceLook::get(0).ink(suit);
        Path shape = c.path();
        SuitShape::add(shape, suit, mid, mid, 64);
        c.fill(shape, ink);
        return picture;
    }
    miniCard(c, mid - 12, mid + 4, -0.3F);
    miniCard(c, mid + 12, mid + 4, 0.3F);
    LabelStyle style;
    style.sizePx = 54;
    style.bold = true;
    style.colour = gold;
    // Painted over the two tilted cards to give the question mark a plain background.
    c.circle(mid, mid - 2, 21, navy);
    c.text("?", mid, mid - 2, style);
    return picture;
}

Picture SymbolPainter::targetCard(int index) {
    static constexpr int tricks[targetCount] = {5, 3, 2};
    // Out-of-range indices use the nearest entry, so -1 gives the 5-trick card.
    const int count = tricks[std::clamp(index, 0, targetCount - 1)];
    Picture picture(CardFacePainter::width, CardFacePainter::height);
    Canvas c(picture);
    constexpr float w = CardFacePainter::width;
    constexpr float h = CardFacePainter::height;
    CardFacePainter::paintBlank(c, hexColour(0xFFF8E7), hexColour(0xF3E2B8), hexColour(0xB08A3E));
    c.roundedFrame(10, 10, w - 20, h - 20, 8, 2.5F, gold);
    c.circle(w / 2, h * 0.42F, 66,
             Paint::radial({w / 2 - 20, h * 0.42F - 24}, 90, hexColour(0x2F5D9E), navy));
    c.ring(w / 2, h * 0.42F, 66, 4, gold);
    LabelStyle style;
    style.sizePx = 110;
    style.bold = true;
    style.colour = hexColour(0xFFFFFF);
    c.text(std::to_string(count), w / 2, h * 0.42F, style);
    // One small card per trick to win, fanned under the number.
    const float spread = 0.22F;
    for (int i = 0; i < count; ++i) {
        // Centres the fan on zero: five cards give t from -2 to 2, and two cards give -0.5 and
        // 0.5. An outermost card of five sits 44 to the side, 6 lower and tilted by 0.44 radians.
        const float t = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
        miniCard(c, w / 2 + t * 22, h * 0.8F + std::abs(t) * 3, t * spread);
    }
    return picture;
}

Picture SymbolPainter::chipStack() {
    Picture picture(chipSize, chipSize);
    Canvas c(picture);
    constexpr float cx = chipSize / 2.0F;
    constexpr float rx = 54;
    constexpr float ry = 20;
    constexpr Colour face[] = {hexColour(0xD62828), hexColour(0x1D4E89), hexColour(0x2A9D4A),
                               hexColour(0xD62828), hexColour(0x111111)};
    c.ellipse(cx, 134, rx + 4, ry + 4, hexColour(0x000000, 70));
    for (int i = 0; i < 5; ++i) {
        // Chips are painted from the bottom up, 16 apart at y = 122, 106, 90, 74 and 58, so each
        // one covers part of the chip below.
        const float y = 122 - static_cast<float>(i) * 16;
        const Colour colour = face[i];
        // The rectangle is the chip's side; the ellipse below rounds its lower edge.
        c.rect(cx - rx, y - 10, 2 * rx, 12, colour);
        c.ellipse(cx, y + 2, rx, ry, colour);
        // The white edge marks of a casino chip.
        for (int k = 0; k < 6; ++k) {
            // Angles run from 0.08 to 0.92 of pi, spreading six marks evenly over the front half
            // of the rim. The cosine crowds them towards the sides, as on a real cylinder.
            const float a = pi * (0.08F + 0.168F * static_cast<float>(k));
            const float x = cx - rx * std::cos(a);
            c.rect(x - 4, y - 8 + ry * std::sin(a) * 0.45F, 8, 10, hexColour(0xFFFFFF, 230));
        }
        // The top face comes after the marks so that it trims their upper ends along its curve.
        c.ellipse(cx, y - 10, rx, ry, colour);
    }
    // Centre of the highest chip's top face: 58 - 10 = 48.
    const float top = 122 - 4 * 16 - 10;
    for (int k = 0; k < 8; ++k) {
        const float a = static_cast<float>(k) * pi / 4;
        c.ellipse(cx + (rx - 7) * std::cos(a), top + (ry - 3) * std::sin(a), 6, 3,
                  hexColour(0xFFFFFF));
    }
    c.ellipse(cx, top, rx * 0.62F, ry * 0.62F, hexColour(0xF4F4F4));
    Path ring = c.path();
    ring.addEllipse(cx, top, rx * 0.62F, ry * 0.62F);
    // Added as a hole, so only the band between the two ellipses is filled.
    ring.addEllipse(cx, top, rx * 0.62F - 3, ry * 0.62F - 2, true);
    c.fill(ring, gold);
    return picture;
}

}  // namespace th
