// Backgrounds: a gradient sky or wall, then a motif drawn over it.
#include "assets/BackgroundPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/Canvas.h"
#include "assets/Noise.h"
#include "assets/SuitShape.h"

namespace th {

namespace {

// Paints a 960 by 540 background from one row of a scene table in two passes. The first computes a
// colour for each pixel from the scene's vertical gradient, and for Marble, Wood and Aurora that
// is already the whole picture. The second draws the motif's shapes over it, mostly in the scene's
// translucent detail colour, so the gradient shows through. Scattered motifs take their positions
// from a generator with a set seed instead of from chance, so the layout belongs to the scene.
constexpr float W = BackgroundPainter::width;
constexpr float H = BackgroundPainter::height;
constexpr float pi = std::numbers::pi_v<float>;

enum class Motif {
    Bokeh,
    Hills,
    Forest,
    Waves,
    Lattice,
    Dunes,
    Suits,
    Stars,
    Marble,
    Wood,
    Sunburst,
    Aurora,
    Petals,
    Lines
};

struct Scene {
    std::string_view name;
    Colour top;
    Colour bottom;
    // Its alpha counts where a motif draws with it directly. Marble, Wood and Aurora pass it
    // through mix, which uses the colour alone.
    Colour detail;
    Motif motif;
};

constexpr Scene scenes[BackgroundPainter::count] = {
    {"Midnight", hexColour(0x0F1B3D), hexColour(0x1E3A6E), hexColour(0x8FB3FF, 40), Motif::Bokeh},
    {"Sunset", hexColour(0xFF9A4D), hexColour(0x6B2D6B), hexColour(0x3A1840, 235), Motif::Hills},
    {"Forest", hexColour(0x9CCFA4), hexColour(0x1F4D2C), hexColour(0x163A22, 230), Motif::Forest},
    {"Ocean", hexColour(0x7CC6E8), hexColour(0x0F4C7A), hexColour(0xFFFFFF, 60), Motif::Waves},
    {"Royal", hexColour(0x4B2A7B), hexColour(0x24123F), hexColour(0xD9B85C, 45), Motif::Lattice},
    {"Desert", hexColour(0xF7D9A0), hexColour(0xC98B4A), hexColour(0xB0703A, 200), Motif::Dunes},
    {"Casino", hexColour(0x9E1B24), hexColour(0x4A0A10), hexColour(0xFFFFFF, 22), Motif::Suits},
    {"Emerald", hexColour(0x0F5A3C), hexColour(0x062619), hexColour(0xB8FFD9, 36), Motif::Bokeh},
    {"Starry Night", hexColour(0x070B1F), hexColour(0x1A2450), hexColour(0xFFFFFF, 230),
     Motif::Stars},
    {"Marble", hexColour(0xEDEBE6), hexColour(0xCFCBC2), hexColour(0x8A857A, 120), Motif::Marble},
    {"Oak", hexColour(0x8A5A32), hexColour(0x5E3A1E), hexColour(0x3A2210, 90), Motif::Wood},
    {"Art Deco", hexColour(0x1A1A1A), hexColour(0x050505), hexColour(0xD8B45A, 60),
     Motif::Sunburst},
    {"Aurora", hexColour(0x06202E), hexColour(0x0A3A3F), hexColour(0x5CF2B0, 70), Motif::Aurora},
    {"Blossom", hexColour(0xFBD3E0), hexColour(0xD889A8), hexColour(0xFFFFFF, 170), Motif::Petals},
    {"Slate", hexColour(0x4A5560), hexColour(0x2A3038), hexColour(0xFFFFFF, 18), Motif::Lines},
    {"Golden Hour", hexColour(0xFFD98A), hexColour(0xB8612E), hexColour(0xFFF3C4, 50),
     Motif::Bokeh},
};

// Blends channel by channel, t = 0 giving a and t = 1 giving b: 100 and 200 at 0.25 make 125. The
// result is opaque whatever alpha the inputs have.
Colour mix(Colour a, Colour b, float t) {
    const auto m = [t](std::uint8_t p, std::uint8_t q) {
        return static_cast<std::uint8_t>(
            std::clamp(static_cast<float>(p) + (static_cast<float>(q) - static_cast<float>(p)) * t,
                       0.0F, 255.0F));
    };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), 255};
}

// Each disc fades from the detail's alpha at its centre to a third of it at the rim, so 40 falls
// to 13. The draws form one sequence, so changing their order or number moves the discs that
// follow.
void bokeh(Canvas& c, const Scene& s, std::uint64_t seed) {
    ArtRandom random(seed);
    for (int i = 0; i < 46; ++i) {
        const float r = random.range(10, 60);
        const float x = random.range(0, W);
        const float y = random.range(0, H);
        c.circle(x, y, r, Paint::radial({x, y}, r, s.detail, s.detail.withAlpha(s.detail.a / 3)));
    }
}

// Fills everything below a wavy line down to the bottom edge. The two sine weights add up to 1, so
// the line stays within amplitude of base: 378 and 40 give heights from 338 to 418. The step of 8
// divides the width of 960 exactly, so the last sample lands on the right edge.
void ridge(Canvas& c, float base, float amplitude, float frequency, float phase, Colour colour) {
    Path p = c.path();
    p.moveTo(0, H);
    for (float x = 0; x <= W; x += 8) {
        p.lineTo(x, base - amplitude * (0.6F * std::sin(x * frequency + phase) +
                                        0.4F * std::sin(x * frequency * 2.3F + phase * 1.7F)));
    }
    p.lineTo(W, H);
    c.fill(p, colour);
}

void forest(Canvas& c, const Scene& s) {
    ArtRandom random(7);
    for (int layer = 0; layer < 3; ++layer) {
        // Layers run from far to near: each one starts lower, at about 335, 410 and 486, with
        // taller trees and a stronger alpha of 120, 170 and 220.
        const float base = H * (0.62F + 0.14F * static_cast<float>(layer));
        const auto shade = static_cast<std::uint8_t>(120 + 50 * layer);
        // Starts left of the picture and runs past its right side, so trees cut by the border
        // leave no gap there.
        for (float x = -20; x < W + 40; x += random.range(22, 40)) {
            const float tall = random.range(60, 120) * (1.0F + 0.25F * static_cast<float>(layer));
            const Vec2 tree[] = {
                {x, base - tall}, {x + tall * 0.28F, base}, {x - tall * 0.28F, base}};
            c.polygon(tree, s.detail.withAlpha(shade));
        }
        c.rect(0, base - 2, W, H - base + 2, s.detail.withAlpha(shade));
    }
}

void waves(Canvas& c, const Scene& s) {
    std::vector<Vec2> points;
    // Goes on past the bottom edge because a line swings 7 pixels up and down, so one centred just
    // below the picture can still show its crests.
    for (float y = H * 0.35F; y < H + 20; y += 26) {
        points.clear();
        for (float x = 0; x <= W; x += 6) {
            points.push_back({x, y + 7 * std::sin(x * 0.02F + y * 0.11F)});
        }
        c.polyline(points, 3, s.detail);
    }
}

void lattice(Canvas& c, const Scene& s) {
    // Each line moves H sideways while it crosses H in height, so it slopes at 45 degrees.
    // Starting at -H covers the left corners as well.
    for (float d = -H; d < W + H; d += 60) {
        c.line(d, 0, d + H, H, 2, s.detail);
        c.line(d, H, d + H, 0, 2, s.detail);
    }
}

void suits(Canvas& c, const Scene& s) {
    Path p = c.path();
    int k = 0;
    for (float y = 30; y < H + 40; y += 70) {
        for (float x = (k % 2 == 0 ? 30.0F : 70.0F); x < W + 40; x += 80) {
            // The suit number cycles through 1 to 4 and carries on across rows: the first row
            // holds 13 shapes, so the second begins with suit 2.
            SuitShape::add(p, 1 + (k++ % 4), x, y, 34);
        }
    }
    c.fill(p, s.detail);
}

void stars(Canvas& c, const Scene& s) {
    ArtRandom random(99);
    for (int i = 0; i < 220; ++i) {
        const float r = random.range(0.6F, 2.2F);
        c.circle(random.range(0, W), random.range(0, H * 0.85F), r,
                 s.detail.withAlpha(static_cast<std::uint8_t>(random.range(90, 255))));
    }
    c.circle(780, 110, 46, hexColour(0xFFF6D8));
    // Hides part of the moon to leave a crescent. This disc reaches past the moon's edge, so its
    // colour has to match the sky at that height and must change along with the scene's gradient.
    c.circle(800, 98, 42, hexColour(0x0B1029));
    ridge(c, H * 0.9F, 24, 0.01F, 2.0F, hexColour(0x05070F));
}

void petals(Canvas& c, const Scene& s) {
    ArtRandom random(31);
    const Affine saved = c.transform();
    for (int i = 0; i < 70; ++i) {
        const float x = random.range(0, W);
        const float y = random.range(0, H);
        // Built from the saved transform each time, so the petals' moves do not add up. The
        // rotation applies first and the shift second, which turns each petal about its own
        // centre; half a turn is enough because an ellipse looks the same upside down.
        c.setTransform(
            saved.after(Affine::translate(x, y)).after(Affine::rotate(random.range(0, pi))));
        const float size = random.range(6, 14);
        c.ellipse(0, 0, size, size * 0.55F, s.detail);
    }
    c.setTransform(saved);
}

void sunburst(Canvas& c, const Scene& s) {
    // The centre lies below the picture, at y = 567. Angles from pi to 2 pi point upwards, and
    // taking every second slice of pi / 48 leaves gaps as wide as the rays. A length of 1200 goes
    // well past the farthest corner, about 743 away.
    const Vec2 centre{W / 2, H * 1.05F};
    for (int i = 0; i < 48; i += 2) {
        const float a0 = pi + static_cast<float>(i) * pi / 48;
        const float a1 = a0 + pi / 48;
        const Vec2 ray[] = {centre,
                            {centre.x + 1200 * std::cos(a0), centre.y + 1200 * std::sin(a0)},
                            {centre.x + 1200 * std::cos(a1), centre.y + 1200 * std::sin(a1)}};
        c.polygon(ray, s.detail);
    }
    for (float r = 80; r < 700; r += 70) {
        c.ring(centre.x, centre.y, r, 2, s.detail);
    }
}

void lines(Canvas& c, const Scene& s) {
    for (float d = -H; d < W; d += 14) {
        c.line(d, H, d + H, 0, 1.5F, s.detail);
    }
}

// The aurora's three bands: where each one's middle runs and how bright it is depend on the
// column only, so they are worked out once a column rather than once a pixel.
constexpr int auroraBands = 3;

struct AuroraColumn {
    std::array<float, auroraBands> centreY;
    std::array<float, auroraBands> brightness;
};

std::vector<AuroraColumn> auroraColumns() {
    std::vector<AuroraColumn> columns(static_cast<std::size_t>(BackgroundPainter::width));
    for (std::size_t x = 0; x < columns.size(); ++x) {
        const auto fx = static_cast<float>(x);
        for (int band = 0; band < auroraBands; ++band) {
            const auto b = static_cast<std::size_t>(band);
            // The bands' middles lie around y = 135, 216 and 297 and swing 40 pixels either way.
            // The phase offset of 2 radians per band keeps them from swinging together.
            columns[x].centreY[b] = H * (0.25F + 0.15F * static_cast<float>(band)) +
                                    40 * std::sin(fx / 160 + static_cast<float>(band) * 2.0F);
            columns[x].brightness[b] =
                0.6F + 0.4F * Noise::value(fx / 50, static_cast<float>(band) * 3, 3);
        }
    }
    return columns;
}

Colour aurora(const Scene& s, const AuroraColumn& column, int y) {
    const float fy = static_cast<float>(y);
    const Colour base = mix(s.top, s.bottom, fy / H);
    float glow = 0.0F;
    for (int band = 0; band < auroraBands; ++band) {
        const auto b = static_cast<std::size_t>(band);
        const float d = (fy - column.centreY[b]) / (30.0F + 14.0F * static_cast<float>(band));
        // Each band fades along a bell curve from its middle, with widths of 30, 44 and 58 and
        // falling weights of 0.7, 0.52 and 0.34. Overlapping bands add up, which is why the blend
        // below is capped at 0.85 to let some sky through.
        glow += std::exp(-d * d) * (0.7F - 0.18F * static_cast<float>(band)) * column.brightness[b];
    }
    return mix(base, s.detail.withAlpha(255), std::min(0.85F, glow * 0.7F));
}

// Textures that depend on every pixel.
Colour textured(const Scene& s, Motif motif, int x, int y) {
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    const float t = fy / H;
    Colour base = mix(s.top, s.bottom, t);
    if (motif == Motif::Marble) {
        const float n = Noise::fractal(fx / 180, fy / 180, 4, 5);
        // Veins lie where the sine crosses zero, and the noise bends them. The eighth power keeps
        // them thin: a vein value of 0.1 gives 0.43, while 0.5 gives only 0.004.
        const float vein = std::fabs(std::sin((fx + fy * 0.6F) / 60 + n * 9));
        return mix(base, s.detail, std::pow(1.0F - vein, 8.0F) * 0.8F);
    }
    if (motif == Motif::Wood) {
        // The picture holds six planks of 90 rows. Shifting the noise by plank breaks the grain at
        // each joint, and dividing x by far more than y stretches the grain sideways.
        const float plank = std::floor(fy / 90);
        const float grain = Noise::fractal(fx / 240, fy / 14 + plank * 7, 4, 11);
        base = mix(base, s.detail, 0.25F + grain * 0.5F);
        return std::fmod(fy, 90.0F) < 2.5F ? mix(base, hexColour(0x1E1008), 0.7F) : base;
    }
    // A gentle vignette keeps the middle of the screen brightest.
    const float dx = fx / W - 0.5F;
    const float dy = fy / H - 0.5F;
    return mix(base, hexColour(0x000000), std::min(0.35F, (dx * dx + dy * dy) * 0.6F));
}

}  // namespace

std::string_view BackgroundPainter::name(int id) {
    return scenes[std::clamp(id, 0, count - 1)].name;
}

Picture BackgroundPainter::paint(int id) {
    const Scene& s = scenes[std::clamp(id, 0, count - 1)];
    Picture picture(width, height);
    Canvas c(picture);
    if (s.motif == Motif::Aurora) {
        const std::vector<AuroraColumn> columns = auroraColumns();
        // Indexing by x needs one column entry for each picture column, so both must keep the same
        // width.
        c.shade([&](int x, int y) { return aurora(s, columns[static_cast<std::size_t>(x)], y); });
    } else {
        c.shade([&](int x, int y) { return textured(s, s.motif, x, y); });
    }
    switch (s.motif) {
        case Motif::Bokeh:
            // Seeding by id gives the scenes that share this motif different layouts: Midnight
            // uses 1 and Emerald 8.
            bokeh(c, s, static_cast<std::uint64_t>(id) + 1);
            break;
        case Motif::Hills:
            c.circle(W * 0.7F, H * 0.55F, 70, hexColour(0xFFE7A0, 230));
            ridge(c, H * 0.7F, 40, 0.008F, 0.0F, s.detail.withAlpha(150));
            ridge(c, H * 0.82F, 30, 0.012F, 1.3F, s.detail);
            break;
        case Motif::Forest:
            forest(c, s);
            break;
        case Motif::Waves:
            waves(c, s);
            break;
        case Motif::Lattice:
            lattice(c, s);
            break;
        case Motif::Dunes:
            ridge(c, H * 0.68F, 30, 0.006F, 0.5F, s.detail.withAlpha(120));
            ridge(c, H * 0.8F, 34, 0.009F, 2.4F, s.detail);
            break;
        case Motif::Suits:
            suits(c, s);
            break;
        case Motif::Stars:
            stars(c, s);
            break;
        case Motif::Sunburst:
            sunburst(c, s);
            break;
        case Motif::Petals:
            petals(c, s);
            break;
        case Motif::Lines:
            lines(c, s);
            break;
        // Listed by name instead of under a default, so a compiler can warn when a new Motif has
        // no case.
        case Motif::Marble:
        case Motif::Wood:
        case Motif::Aurora:
            break;
    }
    return picture;
}

}  // namespace th
