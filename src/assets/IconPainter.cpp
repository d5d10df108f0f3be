// Glyphs drawn in a 128 × 128 box centred on (64, 64).
#include "assets/IconPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/Canvas.h"
#include "assets/SuitShape.h"

namespace th {

namespace {

// Draws each menu icon in two steps: a shaded round button in the icon's own colour, then a mostly
// white glyph on top. paint picks the colour from a table indexed by the icon's number, and glyph
// goes back to the same table where a symbol needs a detail that looks cut through to the button.
// The coin skips the button and is drawn whole. Everything uses the coordinates of the 128 pixel
// picture, with y pointing down.
constexpr float pi = std::numbers::pi_v<float>;
constexpr Colour white = hexColour(0xFFFFFF);
constexpr Colour gold = hexColour(0xF2C230);
constexpr Colour goldDeep = hexColour(0xB8860B);

struct IconInfo {
    std::string_view name;
    Colour face;
};

// Row order must match the MenuIcon numbers, since name, paint and glyph all index by them. A new
// icon needs its row at the same position and a higher menuIconCount.
constexpr IconInfo infos[menuIconCount] = {
    {"Play", hexColour(0x2BA84A)},         {"Private Table", hexColour(0x6A4C93)},
    {"Settings", hexColour(0x5C6B7A)},     {"Shop", hexColour(0xE76F51)},
    {"Achievements", hexColour(0xE9A100)}, {"Quests", hexColour(0x2A9D8F)},
    {"Wheel", hexColour(0xD62868)},        {"Daily Reward", hexColour(0x3A86FF)},
    {"Exit", hexColour(0xC62828)},         {"Back", hexColour(0x457B9D)},
    {"Close", hexColour(0xC62828)},        {"Sound On", hexColour(0x2BA84A)},
    {"Sound Off", hexColour(0x7A7A7A)},    {"Coins", hexColour(0xF2C230)},
};

// Clamping each channel before the cast keeps it from wrapping: 0xE9 + 45 = 278 stays at 255.
// Negative amounts darken and alpha is untouched.
Colour shade(Colour c, int amount) {
    const auto s = [amount](std::uint8_t v) {
        return static_cast<std::uint8_t>(std::clamp(v + amount, 0, 255));
    };
    return {s(c.r), s(c.g), s(c.b), c.a};
}

void buttonFace(Canvas& c, Colour face) {
    // A translucent black disc three units lower, so that only a thin crescent shows beneath the
    // button as its shadow.
    c.circle(64, 67, 60, hexColour(0x000000, 80));
    c.circle(64, 64, 60, Paint::linear({0, 4}, {0, 124}, shade(face, 45), shade(face, -35)));
    c.ring(64, 64, 57, 3, hexColour(0xFFFFFF, 70));
}

void gear(Canvas& c) {
    Path p = c.path();
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * pi / 4;
        const Affine turn = Affine::translate(64, 64).after(Affine::rotate(a));
        // The tooth is described around the origin, turned, and then moved to the centre. The
        // canvas transform goes outermost, because this call replaces the path's transform.
        p.setTransform(c.transform().after(turn));
        // Reaches from 24 to 38 units from the centre, so its foot sinks into the disc of radius
        // 28 and leaves no gap.
        p.addRect(-7, -38, 14, 14);
    }
    // Without this reset the disc and hub would be placed with the last tooth's transform.
    p.setTransform(c.transform());
    p.addCircle(64, 64, 28);
    // The hub opening belongs to the same path as the disc, so the button shows through it.
    p.addCircle(64, 64, 11, true);
    c.fill(p, white);
}

void speaker(Canvas& c) {
    const Vec2 cone[] = {{30, 52}, {46, 52}, {66, 34}, {66, 94}, {46, 76}, {30, 76}};
    c.polygon(cone, white);
}

// Measures follow the radius, apart from the fixed drop of 3 that lets the darker disc show as the
// coin's lower edge.
void coin(Canvas& c, float cx, float cy, float r) {
    c.circle(cx, cy + 3, r, goldDeep);
    c.circle(cx, cy, r,
             Paint::radial({cx - r * 0.3F, cy - r * 0.4F}, r * 1.4F, hexColour(0xFFE680), gold));
    c.ring(cx, cy, r * 0.78F, r * 0.08F, goldDeep);
    // Ten points alternating between tips and notches, clockwise from the top. With r = 54 the top
    // tip lies 27 above the centre.
    const Vec2 star[] = {{cx, cy - r * 0.5F},
                         {cx + r * 0.14F, cy - r * 0.16F},
                         {cx + r * 0.48F, cy - r * 0.15F},
                         {cx + r * 0.2F, cy + r * 0.08F},
                         {cx + r * 0.3F, cy + r * 0.45F},
                         {cx, cy + r * 0.24F},
                         {cx - r * 0.3F, cy + r * 0.45F},
                         {cx - r * 0.2F, cy + r * 0.08F},
                         {cx - r * 0.48F, cy - r * 0.15F},
                         {cx - r * 0.14F, cy - r * 0.16F}};
    c.polygon(star, goldDeep);
}

void glyph(Canvas& c, MenuIcon icon) {
    switch (icon) {
        case MenuIcon::Play: {
            const Vec2 tri[] = {{50, 36}, {92, 64}, {50, 92}};
            c.polygon(tri, white);
            break;
        }
        case MenuIcon::PrivateTable: {
            c.roundedRect(38, 58, 52, 38, 6, white);
            Path shackle = c.path();
            shackle.addRoundedRect(46, 30, 36, 40, 18);
            // The opening reaches down to 68, behind the lock's body starting at 58. Being a
            // separate fill, it leaves the body intact.
            shackle.addRoundedRect(54, 38, 20, 30, 10, true);
            c.fill(shackle, white);
            Path hole = c.path();
            SuitShape::add(hole, 4, 64, 76, 20);
            // Painted in the button's base colour to look like a hole, so the index must remain
            // that of this icon.
            c.fill(hole, infos[1].face);
            break;
        }
        case MenuIcon::Settings:
            gear(c);
            break;
        case MenuIcon::Shop: {
            const Vec2 bag[] = {{36, 50}, {92, 50}, {98, 98}, {30, 98}};
            c.polygon(bag, white);
            Path handle = c.path();
            handle.addRoundedRect(48, 30, 32, 36, 16);
            handle.addRoundedRect(54, 36, 20, 30, 10, true);
            c.fill(handle, white);
            c.circle(64, 74, 8, infos[3].face);
            break;
        }
        case MenuIcon::Achievements: {
            Path cup = c.path();
            cup.moveTo(40, 32);
            cup.lineTo(88, 32);
            cup.cubicTo(88, 62, 78, 74, 64, 76);
            cup.cubicTo(50, 74, 40, 62, 40, 32);
            cup.close();
            c.fill(cup, white);
            // The handles are full rings whose inner parts merge with the white cup.
            c.ring(40, 46, 10, 5, white);
            c.ring(88, 46, 10, 5, white);
            c.rect(58, 74, 12, 14, white);
            c.roundedRect(44, 88, 40, 10, 3, white);
            break;
        }
        case MenuIcon::Quests: {
            c.roundedRect(36, 28, 56, 72, 8, white);
            for (int i = 0; i < 3; ++i) {
                // Three rows at 46, 64 and 82, each with a tick and a line.
                const float y = 46 + static_cast<float>(i) * 18;
                const Vec2 tick[] = {{44, y}, {49, y + 5}, {57, y - 5}};
                c.polyline(tick, 4, infos[5].face);
                c.line(64, y, 84, y, 4, infos[5].face);
            }
            break;
        }
        case MenuIcon::Wheel: {
            for (int i = 0; i < 8; ++i) {
                Path slice = c.path();
                const float a = static_cast<float>(i) * pi / 4;
                // Eight slices of 45 degrees each, in alternating colours. The rim, hub and
                // pointer come afterwards to cover the outer edges and the point where the slices
                // meet.
                slice.addArcBand(64, 66, 0, 36, a, a + pi / 4);
                c.fill(slice, i % 2 == 0 ? white : hexColour(0xFFD6E4));
            }
            c.ring(64, 66, 36, 4, white);
            c.circle(64, 66, 7, infos[6].face);
            const Vec2 pointer[] = {{56, 22}, {72, 22}, {64, 36}};
            c.polygon(pointer, gold);
            break;
        }
        case MenuIcon::DailyReward:
            c.rect(34, 56, 60, 40, white);
            c.rect(30, 46, 68, 14, white);
            // The ribbon follows box and lid because it crosses both, from 46 down to 96.
            c.rect(59, 46, 10, 50, infos[7].face);
            c.ellipse(54, 40, 11, 7, white);
            c.ellipse(74, 40, 11, 7, white);
            break;
        case MenuIcon::Exit: {
            Path ring = c.path();
            // Leaves out 0.36 pi, about 65 degrees, centred on the top; the upright bar stands in
            // that gap.
            ring.addArcBand(64, 68, 22, 30, -pi * 0.32F, pi * 1.32F);
            c.fill(ring, white);
            c.line(64, 30, 64, 64, 8, white);
            break;
        }
        case MenuIcon::Back: {
            const Vec2 head[] = {{30, 64}, {60, 36}, {60, 92}};
            c.polygon(head, white);
            // Starts at 56, four units inside the arrowhead, so the two join without a seam.
            c.line(56, 64, 94, 64, 16, white);
            break;
        }
        case MenuIcon::Close:
            c.line(42, 42, 86, 86, 12, white);
            c.line(86, 42, 42, 86, 12, white);
            break;
        case MenuIcon::SoundOn: {
            speaker(c);
            Path waves = c.path();
            // Both bands share a centre on the cone's right edge and span 45 degrees above and
            // below the horizontal.
            waves.addArcBand(66, 64, 12, 18, -pi / 4, pi / 4);
            waves.addArcBand(66, 64, 24, 30, -pi / 4, pi / 4);
            c.fill(waves, white);
            break;
        }
        case MenuIcon::SoundOff:
            speaker(c);
            c.line(76, 50, 98, 78, 7, white);
            c.line(98, 50, 76, 78, 7, white);
            break;
        case MenuIcon::Coins:
            coin(c, 64, 62, 54);
            break;
    }
}

}  // namespace

std::string_view IconPainter::name(MenuIcon icon) {
    // Numbers outside the table are clamped to the first or last name.
    return infos[std::clamp(static_cast<int>(icon), 0, menuIconCount - 1)].name;
}

Picture IconPainter::paint(MenuIcon icon) {
    Picture picture(size, size);
    Canvas c(picture);
    // The coin brings its own disc and shadow, so a button behind it would only show around the
    // edge.
    if (icon != MenuIcon::Coins) {
        buttonFace(c, infos[static_cast<int>(icon)].face);
    }
    glyph(c, icon);
    return picture;
}

}  // namespace th
