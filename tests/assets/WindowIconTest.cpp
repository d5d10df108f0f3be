// The game's icon: every size an icon theme asks for, and an SVG that draws the same picture.
#include "assets/WindowIconPainter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

namespace th {
namespace {

struct Point {
    double x = 0;
    double y = 0;
};

struct SvgShape {
    std::vector<std::vector<Point>> contours;
    int r = 0, g = 0, b = 0;
    bool opaque = true;
};

// Reads back the paths the icon's SVG is made of (only the M/L/Z outlines it writes).
std::vector<SvgShape> readPaths(const std::string& svg) {
    std::vector<SvgShape> shapes;
    const std::regex pathTag(
        R"re(<path stroke="none" fill="#([0-9a-f]{6})"( fill-opacity="[0-9.]+")? d="([^"]*)"/>)re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), pathTag);
         it != std::sregex_iterator(); ++it) {
        SvgShape shape;
        const long rgb = std::strtol((*it)[1].str().c_str(), nullptr, 16);
        shape.r = static_cast<int>(rgb >> 16);
        shape.g = static_cast<int>((rgb >> 8) & 0xFF);
        shape.b = static_cast<int>(rgb & 0xFF);
        shape.opaque = !(*it)[2].matched;
        const std::string d = (*it)[3];
        const std::regex step(R"(([MLZ])(?:(-?[0-9.]+) (-?[0-9.]+))?)");
        for (auto s = std::sregex_iterator(d.begin(), d.end(), step); s != std::sregex_iterator();
             ++s) {
            const char op = (*s)[1].str()[0];
            if (op == 'M') {
                shape.contours.emplace_back();
            }
            if (op != 'Z') {
                shape.contours.back().push_back(
                    {std::stod((*s)[2].str()), std::stod((*s)[3].str())});
            }
        }
        shapes.push_back(shape);
    }
    return shapes;
}

// Non-zero winding, as the picture fills: a contour traced the other way is a hole.
bool inside(const SvgShape& shape, Point p) {
    int winding = 0;
    for (const auto& contour : shape.contours) {
        for (std::size_t i = 0; i < contour.size(); ++i) {
            const Point a = contour[i];
            const Point b = contour[(i + 1) % contour.size()];
            const double side = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
            if (a.y <= p.y && b.y > p.y && side > 0) {
                ++winding;
            } else if (a.y > p.y && b.y <= p.y && side < 0) {
                --winding;
            }
        }
    }
    return winding != 0;
}

constexpr int kNearAnEdge = -2;
constexpr int kBackground = -1;

// The index of the topmost shape under a point, kBackground when none is, or kNearAnEdge when
// a shape's edge passes within `margin` of it (there the pixel is a blend).
int topmostClearOfEdges(const std::vector<SvgShape>& shapes, Point p, double margin) {
    int found = kNearAnEdge;
    for (const Point offset :
         {Point{0, 0}, Point{margin, 0}, Point{-margin, 0}, Point{0, margin}, Point{0, -margin}}) {
        int top = kBackground;
        for (std::size_t i = shapes.size(); i-- > 0;) {
            if (inside(shapes[i], {p.x + offset.x, p.y + offset.y})) {
                top = static_cast<int>(i);
                break;
            }
        }
        if (found == kNearAnEdge) {
            found = top;
        } else if (top != found) {
            return kNearAnEdge;
        }
    }
    return found;
}

TEST(WindowIcon, ComesInEverySizeAnIconThemeAsksFor) {
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const Picture icon = WindowIconPainter::paint(side);
        ASSERT_EQ(icon.width, side);
        ASSERT_EQ(icon.height, side);
        double covered = 0;
        for (std::size_t i = 3; i < icon.rgba.size(); i += 4) {
            covered += icon.rgba[i] / 255.0;
        }
        // The fanned cards cover much of the square, the same share at every size, and leave
        // its top corners clear.
        EXPECT_NEAR(covered / (side * side), 0.5, 0.15) << side;
        EXPECT_EQ(icon.pixel(0, 0)[3], 0) << side;
        EXPECT_EQ(icon.pixel(side - 1, 0)[3], 0) << side;
    }
    EXPECT_EQ(WindowIconPainter::paint().rgba, WindowIconPainter::paint(64).rgba);
}

TEST(WindowIcon, SvgDrawsTheSameShapesAsThePicture) {
    constexpr int side = 256;
    const std::string svg = WindowIconPainter::svg(side);
    EXPECT_NE(svg.find("width=\"256\" height=\"256\""), std::string::npos);
    const std::vector<SvgShape> shapes = readPaths(svg);
    // Three cards of shadow, paper, border and suit.
    ASSERT_EQ(shapes.size(), 12U) << svg.substr(0, 400);
    const std::smatch box = [&] {
        std::smatch m;
        std::regex_search(svg, m, std::regex(R"re(viewBox="0 0 ([0-9]+) ([0-9]+)")re"));
        return m;
    }();
    ASSERT_EQ(box.size(), 3U);
    const double units = std::stod(box[1].str());

    const Picture icon = WindowIconPainter::paint(side);
    int compared = 0;
    for (int y = 4; y < side; y += 8) {
        for (int x = 4; x < side; x += 8) {
            const double scale = units / side;
            const int top =
                topmostClearOfEdges(shapes, {(x + 0.5) * scale, (y + 0.5) * scale}, 3 * scale);
            const std::uint8_t* px = icon.pixel(x, y);
            if (top == kNearAnEdge) {
                continue;
            }
            ++compared;
            if (top == kBackground) {
                EXPECT_EQ(px[3], 0) << x << "," << y;
                continue;
            }
            const SvgShape& s = shapes[static_cast<std::size_t>(top)];
            if (!s.opaque) {
                // Only the shadow is see-through; it lies on nothing but the background.
                EXPECT_GT(px[3], 0) << x << "," << y;
                EXPECT_LT(px[3], 255) << x << "," << y;
                continue;
            }
            EXPECT_EQ(px[3], 255) << x << "," << y;
            EXPECT_NEAR(px[0], s.r, 2) << x << "," << y;
            EXPECT_NEAR(px[1], s.g, 2) << x << "," << y;
            EXPECT_NEAR(px[2], s.b, 2) << x << "," << y;
        }
    }
    EXPECT_GT(compared, 300);
}

}  // namespace
}  // namespace th
