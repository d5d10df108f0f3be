// Portraits built from a few parts: backdrop, shoulders, head, hair, features and extras.
#include "assets/AvatarPainter.h"

#include <algorithm>
#include <cmath>

#include "assets/Canvas.h"

namespace th {

namespace {

// Paints a 256 by 256 round portrait from one row of a fixed table that supplies the colours, a
// hair style and a set of flags. Parts go down strictly from back to front: hair is split into a
// layer behind the head and one in front, the face lies between them, and glasses, beard or cap
// come last. The helpers share one set of fixed coordinates with the head centred at (128, 122),
// so moving one part means moving those that touch it. A last pass trims the result to a circle.
enum class Hair { Short, Long, Bun, Curly, Bald, Spiky, Ponytail, Bob };
// Each value is its own bit, so one person can combine several: Glasses | Beard is 1 | 2 = 3. A
// new extra needs the next free bit, 64.
enum Extra : unsigned {
    None = 0,
    Glasses = 1,
    Beard = 2,
    Moustache = 4,
    Earrings = 8,
    Cap = 16,
    Freckles = 32
};

struct Person {
    std::string_view name;
    Colour backdrop;
    Colour skin;
    // Also colours the beard, moustache and eyebrows, so a bald person needs it too.
    Colour hair;
    Colour shirt;
    Hair style;
    unsigned extras;
    bool lipstick;
};

// The row number is the avatar id, and the player's choices are the first four rows, so reordering
// rows changes which face an id shows.
constexpr Person people[AvatarPainter::count] = {
    {"Sunny", hexColour(0xFFC857), hexColour(0xF5CBA7), hexColour(0x6B3E1E), hexColour(0x2E86AB),
     Hair::Short, None, false},
    {"Rosa", hexColour(0xF28FAD), hexColour(0xE8B48F), hexColour(0x2B1B12), hexColour(0x6A4C93),
     Hair::Long, Earrings, true},
    {"Leo", hexColour(0x8AC926), hexColour(0xC68E5F), hexColour(0x1A1A1A), hexColour(0xFF595E),
     Hair::Curly, None, false},
    {"Mei", hexColour(0x6EC6FF), hexColour(0xF2D2B6), hexColour(0x111111), hexColour(0xFFCA3A),
     Hair::Bob, Glasses, true},
    {"Walter", hexColour(0xA0C4FF), hexColour(0xF0C8A8), hexColour(0xD8D8D8), hexColour(0x3D5A80),
     Hair::Bald, Glasses | Beard, false},
    {"Greta", hexColour(0xFFADAD), hexColour(0xF6D5BD), hexColour(0xD9A441), hexColour(0x2A9D8F),
     Hair::Bun, Earrings, true},
    {"Marco", hexColour(0xFDFFB6), hexColour(0xD7A27A), hexColour(0x3B2416), hexColour(0x264653),
     Hair::Short, Moustache, false},
    {"Amara", hexColour(0xCAFFBF), hexColour(0x8D5A3B), hexColour(0x1B1110), hexColour(0xE76F51),
     Hair::Curly, Earrings, true},
    {"Finn", hexColour(0x9BF6FF), hexColour(0xF7D3B5), hexColour(0xC0522B), hexColour(0x588157),
     Hair::Spiky, Freckles, false},
    {"Olga", hexColour(0xBDB2FF), hexColour(0xF1C9A5), hexColour(0x8C8C8C), hexColour(0x9D4EDD),
     Hair::Bob, Glasses, true},
    {"Raj", hexColour(0xFFD6A5), hexColour(0xA86F4C), hexColour(0x151515), hexColour(0x1D3557),
     Hair::Short, Beard, false},
    {"Lena", hexColour(0xFFC6FF), hexColour(0xF9DCC4), hexColour(0xE9C46A), hexColour(0x457B9D),
     Hair::Ponytail, Freckles, true},
    {"Hugo", hexColour(0xB9FBC0), hexColour(0xE3B18B), hexColour(0x5B3A1E), hexColour(0xE63946),
     Hair::Short, Cap, false},
    {"Ines", hexColour(0xFFE5B4), hexColour(0xC99069), hexColour(0x3A1F12), hexColour(0x2B9348),
     Hair::Long, None, true},
    {"Bruno", hexColour(0xC3B1E1), hexColour(0xEBC2A0), hexColour(0x2A2A2A), hexColour(0xF4A261),
     Hair::Bald, Beard | Moustache, false},
    {"Yuki", hexColour(0x90E0EF), hexColour(0xF4D9C6), hexColour(0x241A14), hexColour(0xEF476F),
     Hair::Ponytail, Cap, true},
};

constexpr Colour white = hexColour(0xFFFFFF);

// Shifts the three colour channels equally and keeps alpha. The sum is made in int before
// clamping, so 250 + 30 stops at 255 instead of wrapping to 24.
Colour shade(Colour c, int amount) {
    const auto s = [amount](std::uint8_t v) {
        return static_cast<std::uint8_t>(std::clamp(v + amount, 0, 255));
    };
    return {s(c.r), s(c.g), s(c.b), c.a};
}

// The head ellipse is painted over the middle of these shapes later, so only what sticks out round
// it remains visible.
void hairBehind(Canvas& c, const Person& p) {
    switch (p.style) {
        case Hair::Long:
            c.roundedRect(58, 64, 140, 170, 64, p.hair);
            break;
        case Hair::Bob:
            c.roundedRect(60, 62, 136, 118, 52, p.hair);
            break;
        case Hair::Bun:
            c.circle(128, 44, 28, p.hair);
            c.ellipse(128, 100, 64, 56, p.hair);
            break;
        case Hair::Ponytail:
            c.ellipse(198, 150, 22, 46, p.hair);
            c.ellipse(128, 100, 64, 58, p.hair);
            break;
        case Hair::Curly:
            for (int i = 0; i < 11; ++i) {
                // The curls run from 3.4 to 6.3 radians. With y growing downwards that arc passes
                // over the top of the head, from about (70, 93) to (188, 109).
                const float a = 3.4F + static_cast<float>(i) * 0.29F;
                c.circle(128 + 60 * std::cos(a), 108 + 58 * std::sin(a), 22, p.hair);
            }
            break;
        case Hair::Short:
        case Hair::Spiky:
            c.ellipse(128, 100, 63, 56, p.hair);
            break;
        case Hair::Bald:
            break;
    }
}

void hairFront(Canvas& c, const Person& p) {
    if (p.style == Hair::Bald) {
        c.ellipse(75, 100, 5, 11, p.hair);
        c.ellipse(181, 100, 5, 11, p.hair);
        return;
    }
    if (p.style == Hair::Spiky) {
        const Vec2 spikes[] = {{68, 100},  {70, 66},  {86, 76},  {92, 44},  {108, 66},
                               {124, 36},  {138, 62}, {156, 40}, {164, 70}, {184, 56},
                               {188, 100}, {160, 78}, {96, 78}};
        c.polygon(spikes, p.hair);
        return;
    }
    // The outer edge arches from temple to temple. The way back is straight at y = 86 for Bob and
    // a sideways sweep for the other styles that get here.
    Path fringe = c.path();
    fringe.moveTo(68, 112);
    fringe.cubicTo(62, 52, 194, 52, 188, 112);
    if (p.style == Hair::Bob) {
        fringe.lineTo(182, 86);
        fringe.lineTo(74, 86);
    } else {
        fringe.cubicTo(170, 76, 140, 70, 118, 76);
        fringe.cubicTo(96, 82, 80, 92, 68, 112);
    }
    fringe.close();
    c.fill(fringe, p.hair);
    c.line(104, 64, 132, 58, 5, shade(p.hair, 40).withAlpha(120));
}

void features(Canvas& c, const Person& p) {
    for (float x : {106.0F, 150.0F}) {
        c.ellipse(x, 122, 10.5F, 8.5F, white);
        c.circle(x + 1, 123, 6.2F, hexColour(0x4A3426));
        c.circle(x + 1, 123, 3.0F, hexColour(0x0E0A08));
        c.circle(x + 3, 120.5F, 1.8F, white);
        // A bald head has its brows darkened, because pale hair would hardly show on skin:
        // Walter's grey of 216 becomes 156.
        c.line(x - 11, 105, x + 9, 103, 3.6F, shade(p.hair, p.style == Hair::Bald ? -60 : 0));
    }
    const Vec2 nose[] = {{128, 128}, {124, 142}, {130, 144}};
    c.polyline(nose, 2.4F, shade(p.skin, -60));
    c.circle(94, 146, 9, hexColour(0xFF8A8A, 70));
    c.circle(162, 146, 9, hexColour(0xFF8A8A, 70));
    // An open, friendly smile.
    Path mouth = c.path();
    mouth.moveTo(108, 156);
    mouth.cubicTo(116, 178, 140, 178, 148, 156);
    mouth.cubicTo(136, 161, 120, 161, 108, 156);
    mouth.close();
    c.fill(mouth, p.lipstick ? hexColour(0xB8323F) : hexColour(0x8E3B32));
    c.ellipse(128, 162, 12, 3, white);
    if (p.extras & Freckles) {
        for (const Vec2 f : {Vec2{90, 138}, Vec2{98, 142}, Vec2{92, 148}, Vec2{158, 142},
                             Vec2{166, 138}, Vec2{164, 148}}) {
            c.circle(f.x, f.y, 1.8F, shade(p.skin, -70));
        }
    }
}

// Separate tests rather than a switch, because several flags may be set at once. The cap comes
// last so that it covers the front hair.
void extras(Canvas& c, const Person& p) {
    if (p.extras & Beard) {
        Path beard = c.path();
        beard.moveTo(72, 128);
        beard.cubicTo(72, 200, 184, 200, 184, 128);
        beard.cubicTo(176, 160, 160, 170, 128, 170);
        beard.cubicTo(96, 170, 80, 160, 72, 128);
        beard.close();
        c.fill(beard, p.hair);
        c.ellipse(128, 162, 11, 2.5F, white);
    }
    // A beard brings a moustache with it, so Raj needs only the Beard flag.
    if (p.extras & (Moustache | Beard)) {
        c.ellipse(116, 151, 14, 5, p.hair);
        c.ellipse(140, 151, 14, 5, p.hair);
    }
    if (p.extras & Glasses) {
        for (float x : {106.0F, 150.0F}) {
            c.ring(x, 122, 17, 3.4F, hexColour(0x2B2B2B));
        }
        // The bridge spans the gap between the rims: 106 + 17 = 123 and 150 - 17 = 133.
        c.line(123, 120, 133, 120, 3, hexColour(0x2B2B2B));
    }
    if (p.extras & Earrings) {
        c.circle(70, 148, 5, hexColour(0xF2C230));
        c.circle(186, 148, 5, hexColour(0xF2C230));
    }
    if (p.extras & Cap) {
        Path crown = c.path();
        crown.moveTo(66, 96);
        crown.cubicTo(64, 34, 192, 34, 190, 96);
        crown.close();
        c.fill(crown, p.shirt);
        c.ellipse(150, 96, 62, 10, shade(p.shirt, -40));
        c.circle(128, 46, 6, shade(p.shirt, 40));
    }
}

}  // namespace

// An id out of range takes the nearest row: -1 gives Sunny and 99 gives Yuki. The view points at a
// string literal, so it stays valid for the whole run.
std::string_view AvatarPainter::name(int id) {
    return people[std::clamp(id, 0, count - 1)].name;
}

Picture AvatarPainter::paint(int id) {
    const Person& p = people[std::clamp(id, 0, count - 1)];
    Picture picture(size, size);
    Canvas c(picture);
    c.circle(128, 128, 128,
             Paint::radial({100, 80}, 190, shade(p.backdrop, 30), shade(p.backdrop, -30)));
    // Everything below stays inside the round backdrop.
    Path body = c.path();
    body.addEllipse(128, 268, 100, 78);
    c.fill(body, p.shirt);
    const Vec2 collar[] = {{104, 196}, {128, 226}, {152, 196}};
    c.polygon(collar, shade(p.shirt, 50));
    // Has to follow the shirt and precede the neck and head, so that long hair falls on the
    // shoulders but stays behind the face.
    hairBehind(c, p);
    c.rect(108, 170, 40, 34, shade(p.skin, -18));
    // The ears are centred on the head's side edges, 128 - 58 = 70 and 128 + 58 = 186, so the head
    // drawn next hides their inner halves.
    c.circle(70, 126, 13, shade(p.skin, -10));
    c.circle(186, 126, 13, shade(p.skin, -10));
    c.ellipse(128, 122, 58, 64, Paint::radial({116, 100}, 80, shade(p.skin, 12), p.skin));
    features(c, p);
    hairFront(c, p);
    extras(c, p);
    // Shoulders and hair that reach past the circle are faded out with it.
    Picture round(size, size);
    Canvas mask(round);
    // Only the alpha of this disc is used. Its radius is one less than the backdrop's, so the
    // trimmed edge falls on painted pixels.
    mask.circle(128, 128, 127, white);
    // Starts at the first pixel's alpha and steps from one alpha to the next, which needs both
    // pictures to be the same size. An alpha of 255 under a mask of 128 becomes 128, and a mask of
    // 0 clears the pixel.
    for (std::size_t i = 3; i < picture.rgba.size(); i += 4) {
        picture.rgba[i] = static_cast<std::uint8_t>(picture.rgba[i] * round.rgba[i] / 255);
    }
    return picture;
}

}  // namespace th
