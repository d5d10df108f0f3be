// Draws the icon large and shrinks it, so the small picture keeps clean edges; the SVG writes
// the very outlines the picture fills.
#include "assets/WindowIconPainter.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>
#include <vector>

#include "assets/Canvas.h"
#include "assets/CardFaceLook.h"
#include "assets/Resample.h"
#include "assets/SuitShape.h"

namespace th {
namespace {

constexpr int kFinest = 256;
constexpr int kSvgUnits = 1024;

// One filled outline of the icon, in the order they are laid on.
struct Shape {
    Path outline;
    Colour colour;
};

void card(std::vector<Shape>& out, float drawn, float radians, int suit) {
    const float unit = drawn / kFinest;
    const Affine place = Affine::translate(drawn / 2.0F, drawn * 0.9F)
                             .after(Affine::rotate(radians))
                             .after(Affine::translate(0, -drawn * 0.42F));
    const float w = drawn * 0.46F;
    const float h = drawn * 0.66F;
    const float radius = 14 * unit;
    const float frame = 4 * unit;
    Path shadow(place);
    shadow.addRoundedRect(-w / 2 + 3 * unit, -h / 2 + 5 * unit, w, h, radius);
    out.push_back({shadow, hexColour(0x000000, 90)});
    Path paper(place);
    paper.addRoundedRect(-w / 2, -h / 2, w, h, radius);
    out.push_back({paper, hexColour(0xFFFDF6)});
    Path border(place);
    border.addRoundedRect(-w / 2, -h / 2, w, h, radius);
    border.addRoundedRect(-w / 2 + frame, -h / 2 + frame, w - 2 * frame, h - 2 * frame,
                          radius - frame, true);
    out.push_back({border, hexColour(0x6B6B6B)});
    // A side card shows its suit in the corner the middle card leaves free.
    const float side = radians < 0.0F ? -1.0F : radians > 0.0F ? 1.0F : 0.0F;
    Path shape(place);
    SuitShape::add(shape, suit, side * w * 0.22F, -h * (side == 0.0F ? 0.08F : 0.26F),
                   w * (side == 0.0F ? 0.62F : 0.4F));
    out.push_back({shape, CardFaceLook::get(0).ink(suit)});
}

std::string number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
    return text;
}

std::string hex(Colour c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

// The outlines, drawn on a square `drawn` units wide.
std::vector<Shape> shapes(float drawn) {
    struct Fanned {
        float radians;
        int suit;
    };
    std::vector<Shape> out;
    // Spades on the left, diamonds on the right, the heart on top in the middle.
    for (const Fanned f : std::array<Fanned, 3>{{{-0.42F, 4}, {0.42F, 2}, {0.0F, 3}}}) {
        card(out, drawn, f.radians, f.suit);
    }
    return out;
}

}  // namespace

Picture WindowIconPainter::paint(int side) {
    side = std::clamp(side, 1, largest);
    const int drawn = std::max(kFinest, side * 4);
    Picture big(drawn, drawn, "window icon");
    Canvas c(big);
    for (const Shape& s : shapes(static_cast<float>(drawn))) {
        c.fill(s.outline, s.colour);
    }
    Picture icon = Resample::scaled(big, side, side);
    icon.name = "window icon";
    return icon;
}

std::string WindowIconPainter::svg(int side) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << side << "\" height=\"" << side
        << "\" viewBox=\"0 0 " << kSvgUnits << ' ' << kSvgUnits << "\">\n";
    // Curves are flattened as they are built: a fine grid keeps them round when scaled up.
    for (const Shape& s : shapes(static_cast<float>(kSvgUnits))) {
        out << "  <path stroke=\"none\" fill=\"" << hex(s.colour) << '"';
        if (s.colour.a != 255) {
            out << " fill-opacity=\"" << number(s.colour.a / 255.0F) << '"';
        }
        out << " d=\"";
        for (const auto& contour : s.outline.contours()) {
            for (std::size_t i = 0; i < contour.size(); ++i) {
                out << (i == 0 ? "M" : "L") << number(contour[i].x) << ' ' << number(contour[i].y);
            }
            out << 'Z';
        }
        out << "\"/>\n";
    }
    out << "</svg>\n";
    return out.str();
}

}  // namespace th
