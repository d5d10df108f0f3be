// Painting the wheel: coloured sectors, gold rim with bulbs, radial prize numbers, hub, pointer.
#include "assets/WheelPainter.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "assets/Canvas.h"

namespace th {
namespace {

// Draws a prize wheel's face and, separately, the pointer for it. The face is built in layers on
// one canvas, each covering the rough edges of the one before: shadow, sectors, numbers, rim and
// hub. Every layer shares the same centre and radius, and sectors and numbers both take their
// angles from middleOf, so a label stays on its own sector. Prizes from 2000 up get their own
// colours in both.
constexpr float pi = std::numbers::pi_v<float>;
// middleOf steps by a fixed 30 degrees, which matches this width only for twelve sectors; a
// different count needs both changed.
constexpr float kSectorRadians = 2.0F * pi / WheelPainter::kSectors;
constexpr Colour gold = hexColour(0xE9B530);
constexpr Colour darkGold = hexColour(0x8A5A10);

// Picture angles run clockwise from +x (y grows down). Sector k's middle lies 12 - 30k degrees
// anticlockwise from the top.
float middleOf(int k) {
    // Sector 0 comes out at -102 degrees, just left of the top, and sector 1 at -72, so rising k
    // moves clockwise.
    const float anticlockwiseFromTop = (12.0F - 30.0F * static_cast<float>(k)) * pi / 180.0F;
    return -pi / 2.0F - anticlockwiseFromTop;
}

struct SectorColours {
    Colour inner;
    Colour outer;
};

// The cycle follows the sector number rather than the count of ordinary prizes, so neighbours
// differ and a gold sector does not shift the colours after it.
SectorColours coloursFor(int prize, int k) {
    if (prize >= 2000) {
        return {hexColour(0xFFE58A), hexColour(0xE0A21E)};
    }
    static constexpr std::array<SectorColours, 3> cycle{
        SectorColours{hexColour(0xE2483E), hexColour(0x8E1A17)},
        SectorColours{hexColour(0x3A7BD5), hexColour(0x173E7A)},
        SectorColours{hexColour(0x7A4FC9), hexColour(0x3A1F70)}};
    return cycle[static_cast<std::size_t>(k % 3)];
}

void sectors(Canvas& c, std::span<const int> labels, float mid, float radius) {
    for (int k = 0; k < WheelPainter::kSectors; ++k) {
        // A sector without a label counts as prize 0: it is still painted in its cycle colour, but
        // numbers writes nothing on it.
        const int prize = k < static_cast<int>(labels.size()) ? labels[k] : 0;
        const SectorColours colours = coloursFor(prize, k);
        const float a = middleOf(k);
        Path band = c.path();
        band.addArcBand(mid, mid, radius * 0.16F, radius, a - kSectorRadians / 2,
                        a + kSectorRadians / 2);
        c.fill(band, Paint::radial({mid, mid}, radius, colours.inner, colours.outer));
    }
    // The dividers wait for a second pass because each lies on the border of two sectors, and the
    // next band painted would cover half of it.
    for (int k = 0; k < WheelPainter::kSectors; ++k) {
        const float edge = middleOf(k) + kSectorRadians / 2;
        c.line(mid + radius * 0.16F * std::cos(edge), mid + radius * 0.16F * std::sin(edge),
               mid + radius * std::cos(edge), mid + radius * std::sin(edge), 4.0F, gold);
    }
}

// Read from the hub outwards, with a shadow so they hold on every colour.
void numbers(Canvas& c, std::span<const int> labels, float mid, float radius) {
    LabelStyle style;
    style.sizePx = static_cast<int>(radius * 0.2F);
    style.bold = true;
    LabelStyle shadow = style;
    shadow.colour = hexColour(0x000000, 150);
    for (int k = 0; k < WheelPainter::kSectors && k < static_cast<int>(labels.size()); ++k) {
        const int prize = labels[k];
        style.colour = prize >= 2000 ? hexColour(0x6A1A08) : hexColour(0xFFF6DC);
        const std::string text = std::to_string(prize);
        // Numbers of four or more characters are narrowed to 86 percent to take less room along
        // the radius.
        const float squeeze = text.size() > 3 ? 0.86F : 1.0F;
        const float a = middleOf(k);
        const float x = mid + radius * 0.6F * std::cos(a);
        const float y = mid + radius * 0.6F * std::sin(a);
        // The big prizes use dark text on a pale gold sector, where a dark shadow would only blur
        // the digits.
        if (prize < 2000) {
            c.text(text, x + 3, y + 3, shadow, a, squeeze);
        }
        c.text(text, x, y, style, a, squeeze);
    }
}

void rim(Canvas& c, float mid, float radius) {
    // The gradient is measured from the wheel's centre, not across the rim, so the darkening is
    // confined to the last tenth: with radius 216 it starts at about 221 and ends at 246.
    c.ring(mid, mid, radius + 14, 30,
           Paint::radial({mid, mid}, radius + 30, {{0.0F, gold}, {0.9F, gold}, {1.0F, darkGold}}));
    c.ring(mid, mid, radius + 2, 4, darkGold);
    constexpr int kBulbs = 24;
    for (int i = 0; i < kBulbs; ++i) {
        // The half step puts the first of the bulbs, 15 degrees apart, at 7.5 degrees. Their
        // number must stay even, or two of the same colour would meet where the circle closes.
        const float a = (static_cast<float>(i) + 0.5F) * 2.0F * pi / kBulbs;
        const float x = mid + (radius + 14) * std::cos(a);
        const float y = mid + (radius + 14) * std::sin(a);
        c.circle(x, y, 8, i % 2 == 0 ? hexColour(0xFFFBE6) : hexColour(0xFFD25A));
        c.ring(x, y, 8, 1.5F, darkGold);
    }
}

void hub(Canvas& c, float mid, float radius) {
    // Slightly larger than the 0.16 at which the sectors and dividers begin, so the hub hides
    // their inner ends.
    const float r = radius * 0.17F;
    // The gradient's centre sits up and to the left of the hub's, giving a highlight there; its
    // longer radius carries the shading almost to the opposite edge.
    c.circle(mid, mid, r,
             Paint::radial({mid - r * 0.3F, mid - r * 0.3F}, r * 1.4F, hexColour(0xFFF1B0),
                           hexColour(0xB67A12)));
    c.ring(mid, mid, r, 5, darkGold);
    c.circle(mid, mid, r * 0.32F, hexColour(0x2B1D3F));
    c.ring(mid, mid, r * 0.32F, 3, gold);
}

}  // namespace

Picture WheelPainter::face(std::span<const int> labels, int size) {
    Picture picture(size, size, "wheel face");
    Canvas c(picture);
    const float mid = static_cast<float>(size) / 2.0F;
    // The 34 pixels hold what rim draws outside the sectors: bulbs reach radius + 22 and the rim's
    // gradient ends at radius + 30. Widening the rim means raising this too.
    const float radius = mid - 34.0F;
    c.circle(mid, mid + 6, mid - 4, hexColour(0x000000, 90));
    sectors(c, labels, mid, radius);
    numbers(c, labels, mid, radius);
    rim(c, mid, radius);
    hub(c, mid, radius);
    return picture;
}

Picture WheelPainter::pointer() {
    Picture picture(kPointerWidth, kPointerHeight, "wheel pointer");
    Canvas c(picture);
    constexpr float w = kPointerWidth;
    constexpr float h = kPointerHeight;
    const float r = w * 0.36F;
    // The shadow is the tip's triangle moved 4 right and slightly down, and has to be drawn first
    // to stay beneath it.
    const std::array<Vec2, 3> shadow{Vec2{w / 2 - r + 4, r + 10}, Vec2{w / 2 + r + 4, r + 10},
                                     Vec2{w / 2 + 4, h - 2}};
    c.polygon(shadow, hexColour(0x000000, 90));
    const std::array<Vec2, 3> tip{Vec2{w / 2 - r, r + 6}, Vec2{w / 2 + r, r + 6},
                                  Vec2{w / 2, h - 4}};
    c.polygon(tip, Paint::linear({0, 0}, {w, 0}, hexColour(0xFFE58A), hexColour(0xB67A12)));
    // The round head comes after the triangle and covers the middle of its flat top, joining the
    // two into one drop shape; its own top edge stays 4 pixels inside the picture.
    c.circle(w / 2, r + 4, r,
             Paint::radial({w / 2 - 8, r - 6}, r * 1.3F, hexColour(0xFFF1B0), hexColour(0xB67A12)));
    c.ring(w / 2, r + 4, r, 4, darkGold);
    c.circle(w / 2, r + 4, r * 0.4F, hexColour(0xE2483E));
    return picture;
}

}  // namespace th
