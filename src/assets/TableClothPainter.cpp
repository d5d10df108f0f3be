// Felt: a colour lit from the middle, fine fibre noise, and a rim around the oval.
#include "assets/TableClothPainter.h"

#include <algorithm>
#include <cmath>

#include "assets/Canvas.h"
#include "assets/Noise.h"

namespace th {

namespace {

constexpr float W = TableClothPainter::width;
constexpr float H = TableClothPainter::height;
// The felt's oval; the rim runs outside it up to the picture's edge.
constexpr float cx = W / 2;
constexpr float cy = H / 2;
constexpr float rx = W / 2 - 34;
constexpr float ry = H / 2 - 30;
constexpr float rim = 26.0F;

struct Cloth {
    std::string_view name;
    Colour felt;
    Colour rimLight;
    Colour rimDark;
};

constexpr Cloth cloths[TableClothPainter::count] = {
    {"Casino Green", hexColour(0x1F7A3F), hexColour(0x8A5A2E), hexColour(0x4A2C12)},
    {"Royal Blue", hexColour(0x1D4F91), hexColour(0x3A3A44), hexColour(0x15151A)},
    {"Crimson", hexColour(0x9A1C28), hexColour(0x9A7A3A), hexColour(0x4E3A14)},
    {"Violet", hexColour(0x5B2E8A), hexColour(0x5A3A22), hexColour(0x2A1808)},
    {"Charcoal", hexColour(0x33373D), hexColour(0xB08A3E), hexColour(0x5A4316)},
    {"Teal", hexColour(0x0F7A78), hexColour(0x7A4A2A), hexColour(0x3A200C)},
};

std::uint8_t channel(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0F, 255.0F));
}

Colour feltAt(const Cloth& cloth, int x, int y) {
    const float fx = static_cast<float>(x) + 0.5F;
    const float fy = static_cast<float>(y) + 0.5F;
    const float dx = (fx - cx) / rx;
    const float dy = (fy - cy) / ry;
    const float d = std::sqrt(dx * dx + dy * dy);
    // Lit from above the middle, darker towards the rim.
    const float light = 1.15F - 0.45F * std::min(1.0F, d * d);
    const float fibre = (Noise::hash(x, y, 3) - 0.5F) * 10.0F +
                        (Noise::fractal(fx / 40, fy / 40, 3, 8) - 0.5F) * 14.0F;
    return {channel(static_cast<float>(cloth.felt.r) * light + fibre),
            channel(static_cast<float>(cloth.felt.g) * light + fibre),
            channel(static_cast<float>(cloth.felt.b) * light + fibre), 255};
}

}  // namespace

std::string_view TableClothPainter::name(int id) {
    return cloths[std::clamp(id, 0, count - 1)].name;
}

Picture TableClothPainter::paint(int id) {
    const Cloth& cloth = cloths[std::clamp(id, 0, count - 1)];
    Picture felt(width, height);
    Canvas feltCanvas(felt);
    feltCanvas.shade([&](int x, int y) { return feltAt(cloth, x, y); });

    Picture picture(width, height);
    Canvas c(picture);
    c.ellipse(cx, cy + 6, rx + rim + 4, ry + rim + 4, hexColour(0x000000, 90));  // shadow
    c.ellipse(cx, cy, rx + rim, ry + rim,
              Paint::linear({0, cy - ry - rim}, {0, cy + ry + rim}, cloth.rimLight, cloth.rimDark));
    c.ellipseRing(cx, cy - 2, rx + rim * 0.55F, ry + rim * 0.55F, 3, hexColour(0xFFFFFF, 40));
    // The felt is stamped in through an oval mask so its edge is as smooth as the rim's.
    Picture mask(width, height);
    Canvas maskCanvas(mask);
    maskCanvas.ellipse(cx, cy, rx, ry, hexColour(0xFFFFFF));
    for (std::size_t i = 0; i < felt.rgba.size(); i += 4) {
        felt.rgba[i + 3] = mask.rgba[i + 3];
    }
    c.blit(felt, Affine{});
    c.ellipseRing(cx, cy, rx + 1, ry + 1, 2.5F, hexColour(0x000000, 70));
    c.ellipseRing(cx, cy, rx - 40, ry - 40, 2, hexColour(0xFFFFFF, 28));  // printed line
    return picture;
}

}  // namespace th
