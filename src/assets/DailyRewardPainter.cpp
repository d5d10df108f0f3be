// Drawing the calendar's day pictures and tile parts in code.
#include "assets/DailyRewardPainter.h"

#include <algorithm>
#include <array>

#include "assets/Canvas.h"

namespace th {
namespace {

// Draws the reward calendar's pictures from plain shapes, each into a new picture that is
// returned. Day pictures are built from one coin shape, stacked into columns for the early days or
// piled behind a chest for the last. The plate, glow and tick scale to the size asked for, though
// their margins and most line widths are fixed pixels. Depth comes from painting order alone:
// shadows first, outlines and marks last.
constexpr Colour gold = hexColour(0xF2C230);
constexpr Colour goldDeep = hexColour(0xB8860B);
constexpr Colour goldLight = hexColour(0xFFE680);

// A coin seen a little from above: its edge, then its face.
void coin(Canvas& c, float cx, float cy, float r) {
    // The edge is the face's own ellipse moved down, so only a crescent shows once the face covers
    // it. At radius 30 it sits 6.6 pixels lower.
    c.ellipse(cx, cy + r * 0.22F, r, r * 0.62F, goldDeep);
    c.ellipse(cx, cy, r, r * 0.62F,
              Paint::radial({cx - r * 0.35F, cy - r * 0.3F}, r * 1.3F, goldLight, gold));
    c.ellipseRing(cx, cy, r * 0.72F, r * 0.44F, r * 0.08F, goldDeep);
}

// A column of coins standing on (cx, base).
void stack(Canvas& c, float cx, float base, int coins, float r) {
    // Built from the bottom up, so each coin hides most of the one beneath. At radius 30 a coin
    // rises 10.2 pixels, putting the top of eight at 124 - 71.4 = 52.6.
    for (int i = 0; i < coins; ++i) {
        coin(c, cx, base - static_cast<float>(i) * r * 0.34F, r);
    }
}

// Every day has three slots; a coin count of 0 marks an unused one, which heap skips.
struct Column {
    float x;
    int coins;
};

// The heap for days 1 to 6: more and taller columns day by day.
constexpr std::array<std::array<Column, 3>, 6> heaps{{
    {{{80, 2}, {0, 0}, {0, 0}}},
    {{{62, 3}, {100, 2}, {0, 0}}},
    {{{58, 4}, {100, 3}, {0, 0}}},
    {{{44, 3}, {80, 5}, {116, 3}}},
    {{{44, 4}, {80, 6}, {116, 4}}},
    {{{44, 6}, {80, 8}, {116, 6}}},
}};

void heap(Canvas& c, int day) {
    const float r = 30.0F;
    c.ellipse(80, 138, 66, 12, hexColour(0x000000, 70));
    // Clamping keeps the lookup inside the table, so day 0 or a negative day shows the first heap.
    for (const Column& column : heaps[static_cast<std::size_t>(std::clamp(day, 1, 6) - 1)]) {
        if (column.coins > 0) {
            // The column at 80, the picture's middle, gets full-size coins and its neighbours 27
            // instead of 30. Moving that column in the table would also shrink it.
            stack(c, column.x, 124, column.coins, column.x == 80.0F ? r : r * 0.9F);
        }
    }
}

void chest(Canvas& c) {
    c.ellipse(80, 142, 70, 12, hexColour(0x000000, 80));
    // Coins spilling over the open chest's rim.
    for (int i = 0; i < 5; ++i) {
        // Centres run from x 40 to 120, with every second coin 8 pixels higher. The body is
        // painted afterwards and covers whatever hangs below y 72, so the coins seem to lie
        // inside.
        coin(c, 40.0F + static_cast<float>(i) * 20.0F, 66.0F - static_cast<float>(i % 2) * 8.0F,
             18.0F);
    }
    coin(c, 80, 54, 20);
    c.roundedRect(22, 72, 116, 64, 10,
                  Paint::linear({0, 72}, {0, 136}, hexColour(0xA0612B), hexColour(0x5E3414)));
    c.rect(22, 72, 116, 12, hexColour(0x7A4318));
    c.rect(40, 72, 10, 64, gold);
    c.rect(110, 72, 10, 64, gold);
    c.roundedRect(68, 90, 24, 26, 5, Paint::linear({0, 90}, {0, 116}, goldLight, goldDeep));
    c.circle(80, 101, 4, hexColour(0x3A1E08));
    // Comes last to draw one dark edge over the ends of the band and straps.
    c.roundedFrame(22, 72, 116, 64, 10, 3, hexColour(0x3A1E08));
}

}  // namespace

Picture DailyRewardPainter::day(int day) {
    Picture picture(daySize, daySize, "daily reward day " + std::to_string(day));
    Canvas c(picture);
    if (day >= 7) {
        chest(c);
    } else {
        heap(c, day);
    }
    return picture;
}

Picture DailyRewardPainter::plate(int width, int height) {
    Picture picture(width, height, "daily reward plate");
    Canvas c(picture);
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // The plate leaves 8 pixels free on the right and 10 below. The shadow, moved by (4, 8), shows
    // there and ends 4 pixels short of the right edge and exactly at the bottom.
    c.roundedRect(4, 8, w - 8, h - 8, 26, hexColour(0x000000, 90));
    c.roundedRect(0, 0, w - 8, h - 10, 26,
                  Paint::linear({0, 0}, {0, h}, hexColour(0xFFFFFF), hexColour(0xC9C4D6)));
    c.roundedFrame(0, 0, w - 8, h - 10, 26, 3, hexColour(0xFFFFFF, 160));
    return picture;
}

Picture DailyRewardPainter::glow(int width, int height) {
    Picture picture(width, height, "daily reward glow");
    Canvas c(picture);
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // The wide faint frame covers the outer 14 pixels. The solid one then takes pixels 5 to 11,
    // leaving a faint band on both sides of it.
    c.roundedFrame(0, 0, w, h, 32, 14, hexColour(0xFFD66B, 70));
    c.roundedFrame(5, 5, w - 10, h - 10, 28, 6, hexColour(0xFFD66B));
    return picture;
}

Picture DailyRewardPainter::tick(int size) {
    Picture picture(size, size, "daily reward tick");
    Canvas c(picture);
    const auto s = static_cast<float>(size);
    // The 3 pixels taken off the radius make room for the shadow's drop: at size 100 it is centred
    // at 53 with radius 47 and just reaches the bottom edge.
    c.circle(s / 2, s / 2 + 3, s / 2 - 3, hexColour(0x000000, 80));
    c.circle(s / 2, s / 2, s / 2 - 3, hexColour(0xFFFFFF));
    // A radius 6 pixels smaller than the white disc leaves a white rim.
    c.circle(s / 2, s / 2, s / 2 - 9,
             Paint::linear({0, 0}, {0, s}, hexColour(0x5FE07E), hexColour(0x1F9A45)));
    const std::array<Vec2, 3> mark{Vec2{s * 0.28F, s * 0.52F}, Vec2{s * 0.44F, s * 0.68F},
                                   Vec2{s * 0.73F, s * 0.34F}};
    c.polyline(mark, s * 0.1F, hexColour(0xFFFFFF));
    return picture;
}

}  // namespace th
