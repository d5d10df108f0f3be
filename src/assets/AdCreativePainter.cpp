// House adverts: a gradient card, the feature's picture, a headline and a call to action.
#include "assets/AdCreativePainter.h"

#include <array>
#include <cmath>
#include <numbers>

#include "assets/Canvas.h"
#include "assets/IconPainter.h"

namespace th {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr Colour white = hexColour(0xFFFFFF);
constexpr Colour cream = hexColour(0xFFF4D6);
constexpr Colour gold = hexColour(0xF5D37A);
constexpr Colour ink = hexColour(0x1B1B2F);

struct Look {
    Colour top;
    Colour bottom;
    std::string_view headline;
    std::string_view action;
};

// Indexed by the Feature's number in lookOf, without a range check: the entries must keep the
// enum's order, and a new feature needs its own entry here.
constexpr std::array<Look, AdCreativePainter::kFeatureCount> looks{{
    {hexColour(0x8E1B4F), hexColour(0x3A0A24), "Spin the Fortune Wheel", "A free spin every day"},
    {hexColour(0x9C3D1E), hexColour(0x3B1409), "New looks in the Theme Shop",
     "Card faces, backs and cloths"},
    {hexColour(0x1E4E9C), hexColour(0x0A1B3B), "Collect your Daily Reward",
     "Come back each day for more coins"},
}};

const Look& lookOf(AdCreativePainter::Feature feature) {
    return looks[static_cast<std::size_t>(feature)];
}

LabelStyle style(int size, Colour colour, bool bold = false) {
    LabelStyle s;
    s.sizePx = size;
    s.colour = colour;
    s.bold = bold;
    return s;
}

// Fills the whole canvas, so it comes before everything else in a picture. The gold frame grows
// with the height but stays at least 2 pixels: a card 600 high gets 10, one below 120 gets 2.
void card(Canvas& c, const Look& look, float radius) {
    const auto w = static_cast<float>(c.width());
    const auto h = static_cast<float>(c.height());
    c.roundedRect(0, 0, w, h, radius, Paint::linear({0, 0}, {0, h}, look.top, look.bottom));
    c.roundedFrame(0, 0, w, h, radius, std::max(2.0F, h / 60.0F), gold);
}

// Twelve sectors and a pointer, like the menu's wheel.
void wheel(Canvas& c, float cx, float cy, float r) {
    constexpr std::array<Colour, 4> sectors{hexColour(0xE63946), hexColour(0xF4A261),
                                            hexColour(0x2A9D8F), hexColour(0x457B9D)};
    for (int k = 0; k < 12; ++k) {
        const float a0 = static_cast<float>(k) * pi / 6.0F;
        const float a1 = a0 + pi / 6.0F;
        // Each sector spans 30 degrees. The extra point halfway along the arc splits its outer
        // edge into two chords, which follow the circle more closely than one would.
        const std::array<Vec2, 4> wedge{
            Vec2{cx, cy}, Vec2{cx + r * std::cos(a0), cy + r * std::sin(a0)},
            Vec2{cx + r * std::cos((a0 + a1) / 2), cy + r * std::sin((a0 + a1) / 2)},
            Vec2{cx + r * std::cos(a1), cy + r * std::sin(a1)}};
        // Twelve is a multiple of the four colours, so the last sector (colour 3) meets the first
        // (colour 0) without two equal neighbours.
        c.polygon(wedge, sectors[static_cast<std::size_t>(k) % sectors.size()]);
    }
    c.ring(cx, cy, r, r * 0.08F, gold);
    c.circle(cx, cy, r * 0.16F, Paint::radial({cx, cy}, r * 0.16F, cream, gold));
    // y grows downwards: the base lies 1.12 r above the centre, outside the rim, and the tip at
    // 0.82 r reaches into the sectors.
    const std::array<Vec2, 3> pointer{Vec2{cx - r * 0.14F, cy - r * 1.12F},
                                      Vec2{cx + r * 0.14F, cy - r * 1.12F},
                                      Vec2{cx, cy - r * 0.82F}};
    c.polygon(pointer, white);
}

// Three themed cards fanned out with a price tag.
void shop(Canvas& c, float cx, float cy, float r) {
    constexpr std::array<Colour, 3> backs{hexColour(0xC62828), hexColour(0x1565C0),
                                          hexColour(0x2E7D32)};
    const float w = r * 0.9F;
    const float h = r * 1.3F;
    for (int i = 0; i < 3; ++i) {
        const float turn = (static_cast<float>(i) - 1.0F) * 0.3F;
        // Read from the last step to the first: the card's bottom middle moves to the origin, the
        // card turns about that point, then goes to its place. All three share the pivot and turn
        // by -0.3, 0 and 0.3 radians, about 17 degrees to each side.
        c.setTransform(Affine::translate(cx, cy + r * 0.2F)
                           .after(Affine::rotate(turn))
                           .after(Affine::translate(-w / 2, -h)));
        c.roundedRect(0, 0, w, h, w * 0.1F, white);
        c.roundedRect(w * 0.08F, w * 0.08F, w * 0.84F, h - w * 0.16F, w * 0.06F,
                      backs[static_cast<std::size_t>(i)]);
        c.ring(w / 2, h / 2, w * 0.22F, w * 0.05F, cream);
    }
    // Back to no transform, or the tag and the lettering drawn later by the caller would be tilted
    // like the last card.
    c.setTransform({});
    c.roundedRect(cx + r * 0.25F, cy + r * 0.25F, r * 0.9F, r * 0.42F, r * 0.12F, gold);
    // The text's point is the middle of the tag: 0.25 r + 0.9 r / 2 = 0.7 r across and 0.25 r +
    // 0.42 r / 2 = 0.46 r down.
    c.text("1000", cx + r * 0.7F, cy + r * 0.46F, style(static_cast<int>(r * 0.26F), ink, true));
}

// A calendar page with today's box opened.
void calendar(Canvas& c, float cx, float cy, float r) {
    const float w = r * 1.8F;
    const float h = r * 1.7F;
    const float x = cx - w / 2;
    const float y = cy - h / 2;
    c.roundedRect(x, y, w, h, r * 0.12F, cream);
    c.roundedRect(x, y, w, h * 0.22F, r * 0.12F, hexColour(0xC62828));
    // Four columns fit the page: they start 0.3 of a cell in, step by 1.05 and are 0.9 wide, so
    // the last ends at 0.3 + 3.15 + 0.9 = 4.35 of the 4.6 cells.
    const float cell = w / 4.6F;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            const float bx = x + cell * 0.3F + static_cast<float>(col) * cell * 1.05F;
            const float by = y + h * 0.3F + static_cast<float>(row) * cell * 0.95F;
            const bool today = row == 1 && col == 2;
            c.roundedRect(bx, by, cell * 0.9F, cell * 0.8F, cell * 0.12F,
                          today ? gold : hexColour(0xD8CDB4));
        }
    }
    // A coin over the page's lower right corner, drawn last so it covers the boxes. It reaches
    // 0.756 r + 0.3 r = 1.056 r to the right, past the page's edge at 0.9 r.
    c.circle(cx + w * 0.42F, cy + h * 0.38F, r * 0.3F,
             Paint::radial({cx + w * 0.42F, cy + h * 0.38F}, r * 0.3F, cream, gold));
    c.ring(cx + w * 0.42F, cy + h * 0.38F, r * 0.3F, r * 0.05F, hexColour(0xB8860B));
}

// Draws the picture around (cx, cy) at scale r. There is no default case, so a compiler that warns
// about unhandled enum values points here when a feature is added.
void feature(Canvas& c, AdCreativePainter::Feature f, float cx, float cy, float r) {
    switch (f) {
        case AdCreativePainter::Feature::Wheel:
            wheel(c, cx, cy, r);
            break;
        case AdCreativePainter::Feature::Shop:
            shop(c, cx, cy, r);
            break;
        case AdCreativePainter::Feature::DailyReward:
            calendar(c, cx, cy, r);
            break;
    }
}

// The layout shared by the interstitial and the video: the picture on the left, centred at 380
// with r 220, and the lettering placed at x 900. The positions are fixed pixels, so they go with
// kFullWidth and kFullHeight.
Picture fullScreen(AdCreativePainter::Feature f, std::string_view name) {
    Picture p(AdCreativePainter::kFullWidth, AdCreativePainter::kFullHeight, std::string(name));
    Canvas c(p);
    const Look& look = lookOf(f);
    card(c, look, 36.0F);
    feature(c, f, 380.0F, 380.0F, 220.0F);
    c.text(look.headline, 900.0F, 250.0F, style(54, gold, true), 0.0F, 0.9F);
    c.text(look.action, 900.0F, 340.0F, style(38, cream));
    c.text("Three Hands", 900.0F, 600.0F, style(44, white, true));
    return p;
}

}  // namespace

std::string_view AdCreativePainter::headline(Feature feature) {
    return lookOf(feature).headline;
}

Picture AdCreativePainter::banner(Feature f) {
    Picture p(kBannerWidth, kBannerHeight, "AdBanner");
    Canvas c(p);
    const Look& look = lookOf(f);
    card(c, look, 14.0F);
    feature(c, f, 60.0F, 47.0F, 30.0F);
    c.text(look.headline, 385.0F, 29.0F, style(kBannerLettering + 1, gold, true));
    c.text(look.action, 385.0F, 65.0F, style(kBannerLettering, cream));
    // The badge ends 8 pixels from the right edge (62 - 54), and its text sits at the middle: 62 -
    // 54 / 2 = 35 from the edge and 6 + 32 / 2 = 22 down.
    c.roundedRect(kBannerWidth - 62.0F, 6.0F, 54.0F, 32.0F, 5.0F, hexColour(0xF2C230));
    c.text("Ad", kBannerWidth - 35.0F, 22.0F, style(kBannerLettering, ink, true));
    return p;
}

Picture AdCreativePainter::interstitial(Feature f) {
    return fullScreen(f, "AdInterstitial");
}

Picture AdCreativePainter::video(Feature f) {
    Picture p = fullScreen(f, "AdVideo");
    Canvas c(p);
    // Painted over the finished card, in the gap between the action line at 340 and the game's
    // name at 600: the disc covers 414 to 526.
    c.circle(900.0F, 470.0F, 56.0F, hexColour(0xFFFFFF));
    // The triangle's box is off centre on purpose of balance: its three corners average x = (882 +
    // 882 + 932) / 3, about 899, close to the disc's 900.
    const std::array<Vec2, 3> play{Vec2{882.0F, 440.0F}, Vec2{882.0F, 500.0F},
                                   Vec2{932.0F, 470.0F}};
    c.polygon(play, lookOf(f).bottom);
    return p;
}

Picture AdCreativePainter::closeMark() {
    Picture p = IconPainter::paint(MenuIcon::Close);
    // Replaces the name the icon painter gave, so the mark goes by its own name among the advert
    // pictures.
    p.name = "AdClose";
    return p;
}

}  // namespace th
