// Card back patterns: lattice, dots, stripes, rosette, sunburst and waves.
#include "assets/CardBackPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/Canvas.h"
#include "assets/CardFacePainter.h"
#include "assets/SuitShape.h"

namespace th {

namespace {

// Paints a card back the same size as the card faces. It lays down a blank card, a rounded panel
// with a radial gradient, the pattern chosen by the style row, and finally two frames. The pattern
// functions run past the panel on purpose and rely on the clip that paint sets before calling
// them. Lattice and dots also get a medallion in the middle, while the other patterns stand alone.
constexpr float w = CardFacePainter::width;
constexpr float h = CardFacePainter::height;
// Panel, clip and frames are all measured from this, so they move together when it changes.
constexpr float margin = 11.0F;
constexpr float pi = std::numbers::pi_v<float>;

// The pattern number is separate from the id, so several styles could share one pattern. Any value
// outside 0..4 draws waves.
struct BackStyle {
    std::string_view name;
    Colour base;
    Colour deep;
    Colour ink;  // the pattern's colour
    int pattern;
};

constexpr BackStyle styles[CardBackPainter::count] = {
    {"Royal Red", hexColour(0xC62828), hexColour(0x7F1010), hexColour(0xFFFFFF, 150), 0},
    {"Navy Dots", hexColour(0x1E4E9C), hexColour(0x0D2A5C), hexColour(0xFFFFFF, 120), 1},
    {"Emerald Stripes", hexColour(0x1F7A4A), hexColour(0x0E4228), hexColour(0xF2D27A, 120), 2},
    {"Purple Rosette", hexColour(0x6A3FA0), hexColour(0x361C5E), hexColour(0xFFFFFF, 110), 3},
    {"Black and Gold", hexColour(0x1C1C1E), hexColour(0x050505), hexColour(0xE2B64C, 150), 4},
    {"Teal Waves", hexColour(0x14857F), hexColour(0x0A4744), hexColour(0xFFFFFF, 110), 5},
};

// Ink is translucent and each line is filled on its own, so the crossings come out stronger than
// the lines.
void lattice(Canvas& c, Colour ink) {
    for (float d = -h; d < w + h; d += 16) {
        c.line(d, 0, d + h, h, 1.6F, ink);
        c.line(d, h, d + h, 0, 1.6F, ink);
    }
}

// Odd rows shift by 5.5, half the column spacing. The fixed counts reach 231 across and 290 down,
// so a larger card would need more rows or columns.
void dots(Canvas& c, Colour ink) {
    for (int row = 0; row < 30; ++row) {
        for (int col = 0; col < 22; ++col) {
            const float x = static_cast<float>(col) * 11.0F + (row % 2 == 0 ? 0.0F : 5.5F);
            c.circle(x, static_cast<float>(row) * 10.0F, 2.4F, ink);
        }
    }
}

void stripes(Canvas& c, Colour ink) {
    for (float d = -h; d < w; d += 12) {
        c.line(d, h, d + h, 0, 4.0F, ink);
    }
    // A finer set crosses the main stripes at twice the spacing and half the alpha, for example
    // 120 / 2 = 60.
    for (float d = -h; d < w; d += 24) {
        c.line(d, 0, d + h, h, 1.0F, ink.withAlpha(ink.a / 2));
    }
}

void rosette(Canvas& c, Colour ink) {
    const Affine saved = c.transform();
    for (const Vec2 centre : {Vec2{w / 2, h / 2}, Vec2{w / 2, 40}, Vec2{w / 2, h - 40}}) {
        // The exact float comparison works because both sides come from the same constant
        // expression. It makes only the middle rosette large.
        const float size = centre.y == h / 2 ? 70.0F : 34.0F;
        for (int i = 0; i < 16; ++i) {
            const float a = static_cast<float>(i) * pi / 8;
            c.setTransform(
                saved.after(Affine::translate(centre.x, centre.y)).after(Affine::rotate(a)));
            Path petal = c.path();
            // Centred at half its length, the petal runs from 0 to size, so each turn of pi / 8
            // pivots on its inner tip. Sixteen of them make a full circle.
            petal.addEllipse(size * 0.5F, 0, size * 0.5F, size * 0.13F);
            c.fill(petal, ink);
        }
        // Needed before the ring, whose centre is given in card coordinates and would otherwise be
        // turned and moved with the last petal.
        c.setTransform(saved);
        c.ring(centre.x, centre.y, size + 6, 1.5F, ink);
    }
    for (float y = 0; y < h; y += 20) {
        for (float x : {22.0F, w - 22.0F}) {
            const Vec2 gem[] = {{x, y - 6}, {x + 5, y}, {x, y + 6}, {x - 5, y}};
            c.polygon(gem, ink);
        }
    }
}

void sunburst(Canvas& c, Colour ink) {
    const Vec2 centre{w / 2, h / 2};
    // Each step is 10 degrees and every second one is skipped, leaving 18 rays. They use a third
    // of the ink's alpha, 150 / 3 = 50, so the rings and the suit stand out.
    for (int i = 0; i < 36; i += 2) {
        const float a0 = static_cast<float>(i) * pi / 18;
        const float a1 = a0 + pi / 18;
        const Vec2 ray[] = {centre,
                            {centre.x + 300 * std::cos(a0), centre.y + 300 * std::sin(a0)},
                            {centre.x + 300 * std::cos(a1), centre.y + 300 * std::sin(a1)}};
        c.polygon(ray, ink.withAlpha(ink.a / 3));
    }
    for (float r : {30.0F, 52.0F, 74.0F}) {
        c.ring(centre.x, centre.y, r, 2.0F, ink);
    }
    Path spade = c.path();
    SuitShape::add(spade, 4, centre.x, centre.y, 36);
    c.fill(spade, ink);
}

void waves(Canvas& c, Colour ink) {
    std::vector<Vec2> points;
    for (float y = -10; y < h + 20; y += 13) {
        points.clear();
        for (float x = -10; x <= w + 10; x += 4) {
            // The y term moves the phase by 0.65 per row, which slides each wave about 7 units
            // sideways from the one above.
            points.push_back({x, y + 4.0F * std::sin(x * 0.09F + y * 0.05F)});
        }
        c.polyline(points, 2.0F, ink);
    }
}

// Must follow the pattern, since it covers the middle of it.
void medallion(Canvas& c, const BackStyle& style) {
    const float cx = w / 2;
    const float cy = h / 2;
    c.ellipse(cx, cy, 34, 42, style.deep);
    c.ring(cx, cy, 38, 3, hexColour(0xFFFFFF, 200));
    Path heart = c.path();
    SuitShape::add(heart, 3, cx, cy, 34);
    c.fill(heart, hexColour(0xFFFFFF, 220));
}

}  // namespace

std::string_view CardBackPainter::name(int id) {
    return styles[std::clamp(id, 0, count - 1)].name;
}

// Out-of-range ids are clamped to the first or last style, just as in name(), so picture and name
// agree.
Picture CardBackPainter::paint(int id) {
    const BackStyle& style = styles[std::clamp(id, 0, count - 1)];
    Picture picture(CardFacePainter::width, CardFacePainter::height);
    Canvas c(picture);
    CardFacePainter::paintBlank(c, hexColour(0xFFFFFF), hexColour(0xF2F2F2), hexColour(0x9A9A9A));
    const float inner = CardFacePainter::cornerRadius - 6;
    c.roundedRect(margin, margin, w - 2 * margin, h - 2 * margin, inner,
                  Paint::radial({w / 2, h / 2}, h * 0.6F, style.base, style.deep));
    // The clip starts at 13, inside the panel's edge at 11. The 3-wide frame drawn later covers 11
    // to 14 and hides where the pattern is cut off.
    c.setClip(static_cast<int>(margin) + 2, static_cast<int>(margin) + 2,
              static_cast<int>(w - 2 * margin) - 4, static_cast<int>(h - 2 * margin) - 4);
    switch (style.pattern) {
        case 0:
            lattice(c, style.ink);
            medallion(c, style);
            break;
        case 1:
            dots(c, style.ink);
            medallion(c, style);
            break;
        case 2:
            stripes(c, style.ink);
            break;
        case 3:
            rosette(c, style.ink);
            break;
        case 4:
            sunburst(c, style.ink);
            break;
        default:
            waves(c, style.ink);
            break;
    }
    // Lifted before framing, or the outer 2 pixels of the frame would be lost.
    c.clearClip();
    c.roundedFrame(margin, margin, w - 2 * margin, h - 2 * margin, inner, 3, style.deep);
    // Begins at 16, leaving a gap of 2 after the outer frame ends at 14.
    c.roundedFrame(margin + 5, margin + 5, w - 2 * margin - 10, h - 2 * margin - 10, inner, 1.2F,
                   style.ink);
    return picture;
}

}  // namespace th
