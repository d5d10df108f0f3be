// Drawing the menu's plates, faces and controls in code, each kept while shown once drawn.
#include "screens/menu/MenuArt.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "assets/ArtCatalog.h"
#include "assets/ArtSlot.h"
#include "assets/Canvas.h"

namespace th {
namespace {

using Key = std::tuple<int, int, int, int>;

// Draws each menu picture in code and hands it out through one helper that keeps a slot per key.
// The public methods differ only in their key, size and drawing lambda. A key starts with a number
// of its own for each kind of picture, followed by the values that change the drawing, such as
// size, face or alpha. The slot is asked first; when it needs a picture, the art catalog supplies
// it under a name made from the key, with the lambda to paint it. A value that alters the drawing
// but is left out of the key would make two different pictures share one entry.
template <class Draw>
PictureRef cached(Key key, int w, int h, const char* name, Draw draw) {
    // Being static in a template, this map exists once for each drawing lambda. The names given to
    // the catalog share one "menu/" space, though, so the leading number must still be unique.
    static std::map<Key, ArtSlot> pictures;
    return pictures[key].get([&] {
        const std::string diskKey =
            "menu/" + std::to_string(std::get<0>(key)) + "/" + std::to_string(std::get<1>(key)) +
            "/" + std::to_string(std::get<2>(key)) + "/" + std::to_string(std::get<3>(key));
        // Made straight into place: a panel is 5 MiB, and a second copy is the start's peak.
        Picture picture = ArtCatalog::derived(diskKey, w, h, [draw, w, h](Picture& into) {
            Canvas canvas(into);
            draw(canvas, static_cast<float>(w), static_cast<float>(h));
        });
        // Set on the finished picture; the name is no part of the key.
        picture.name = name;
        return std::make_shared<const Picture>(std::move(picture));
    });
}

// The face shades from top to bottom; the rim is the darker edge seen below it.
struct FaceColours {
    std::uint32_t top;
    std::uint32_t bottom;
    std::uint32_t rim;
};

// Grey leaves the switch and takes the last return, which also serves a value outside the enum.
FaceColours coloursOf(MenuArt::Face face) {
    switch (face) {
        case MenuArt::Face::Green:
            return {0x4cc76a, 0x17803a, 0x0c4d22};
        case MenuArt::Face::Blue:
            return {0x4a9bef, 0x1c5bb8, 0x0e3470};
        case MenuArt::Face::Red:
            return {0xf06a5a, 0xb52a22, 0x6a1410};
        case MenuArt::Face::Gold:
            return {0xffd66b, 0xd89a1c, 0x7a5208};
        case MenuArt::Face::Grey:
            break;
    }
    return {0x8c96a3, 0x4d5663, 0x2a3038};
}

}  // namespace

PictureRef MenuArt::panel(int width, int height) {
    return cached(
        {0, width, height, 0}, width, height, "menu panel", [](Canvas& c, float w, float h) {
            // The shadow goes first so that the plate covers it. It ends at h - 2 and the plate at
            // h - 8, so a strip of 6 shows below.
            c.roundedRect(6, 10, w - 12, h - 12, 34, Paint(hexColour(0x000000, 90)));
            c.roundedRect(0, 0, w - 6, h - 8, 34,
                          Paint::linear({0, 0}, {0, h}, hexColour(0x2b1d3f), hexColour(0x140d22)));
            c.roundedFrame(0, 0, w - 6, h - 8, 34, 5, Paint(hexColour(0xe2b04a)));
            // The thin inner line keeps 12 from the plate's edge on all four sides: it ends at w -
            // 18 and h - 20, the plate at w - 6 and h - 8.
            c.roundedFrame(12, 12, w - 30, h - 32, 24, 2, Paint(hexColour(0xe2b04a, 80)));
        });
}

PictureRef MenuArt::button(Face face, int width, int height) {
    const FaceColours colours = coloursOf(face);
    return cached(
        {1, width, height, static_cast<int>(face)}, width, height, "menu button",
        [colours](Canvas& c, float w, float h) {
            const float r = h * 0.3F;
            // The rim reaches the full height while the face stops 8 short, which gives the button
            // a raised lip. At a height of 104 the face ends at 96 and the corner radius is 31.2.
            c.roundedRect(0, 6, w, h - 6, r, Paint(hexColour(colours.rim)));
            c.roundedRect(
                0, 0, w, h - 8, r,
                Paint::linear({0, 0}, {0, h}, hexColour(colours.top), hexColour(colours.bottom)));
            // A faint white sheen over the upper 42 percent of the face, drawn after the gradient
            // so that it lightens it.
            c.roundedRect(10, 6, w - 20, (h - 8) * 0.42F, r * 0.8F, Paint(hexColour(0xffffff, 46)));
            c.roundedFrame(0, 0, w, h - 8, r, 3, Paint(hexColour(0xffffff, 70)));
        });
}

PictureRef MenuArt::badge(int width, int height) {
    return cached({2, width, height, 0}, width, height, "badge", [](Canvas& c, float w, float h) {
        // Half the height as radius makes the ends full half circles: 62 for a badge 124 high.
        const float r = h / 2.0F;
        c.roundedRect(
            0, 0, w, h, r,
            Paint::linear({0, 0}, {0, h}, hexColour(0x3a2757, 230), hexColour(0x1b1230, 230)));
        c.roundedFrame(0, 0, w, h, r, 4, Paint(hexColour(0xe2b04a)));
    });
}

// One flat colour looks the same at any scale, so 4 by 4 pixels are enough to stretch over a whole
// screen. Alpha is part of the key, so each strength has its own picture; 255 hides what lies
// beneath.
PictureRef MenuArt::dimmer(std::uint8_t alpha) {
    return cached({3, 4, 4, alpha}, 4, 4, "dimmer",
                  [alpha](Canvas& c, float, float) { c.clear(hexColour(0x05030a, alpha)); });
}

PictureRef MenuArt::toggleBox() {
    return cached({4, 96, 96, 0}, 96, 96, "toggle box", [](Canvas& c, float w, float h) {
        c.roundedRect(0, 0, w, h, 20, Paint(hexColour(0x0d0818)));
        c.roundedFrame(0, 0, w, h, 20, 5, Paint(hexColour(0xe2b04a)));
    });
}

// Has the same 96 by 96 size as the box, so the two line up when laid over each other. The green
// square runs from 12 to 84, clear of the box's frame, which is 5 wide.
PictureRef MenuArt::toggleTick() {
    return cached({5, 96, 96, 0}, 96, 96, "toggle tick", [](Canvas& c, float, float) {
        c.roundedRect(12, 12, 72, 72, 14,
                      Paint::linear({0, 12}, {0, 84}, hexColour(0x5fe07e), hexColour(0x1f9a45)));
        const Vec2 tick[] = {{28, 50}, {43, 66}, {70, 32}};
        c.polyline(tick, 9, Paint(hexColour(0xffffff)));
    });
}

// The bar is 24 high in a picture of 40, with 8 free above and below, so it stays centred.
PictureRef MenuArt::sliderTrack(int width) {
    return cached({6, width, 40, 0}, width, 40, "slider track", [](Canvas& c, float w, float) {
        c.roundedRect(0, 8, w, 24, 12, Paint(hexColour(0x0d0818)));
        c.roundedFrame(0, 8, w, 24, 12, 3, Paint(hexColour(0xe2b04a, 200)));
    });
}

PictureRef MenuArt::sliderKnob() {
    return cached({7, 72, 72, 0}, 72, 72, "slider knob", [](Canvas& c, float, float) {
        // The shadow is the same disc 4 lower. It ends at 39 + 32 = 71, just inside the 72 pixel
        // picture.
        c.circle(36, 39, 32, Paint(hexColour(0x000000, 90)));
        c.circle(36, 35, 32, Paint::radial({30, 26}, 40, hexColour(0xfff1bf), hexColour(0xd89a1c)));
        c.ring(36, 35, 30, 3, Paint(hexColour(0x7a5208)));
    });
}

// A black shade rather than a light: alpha falls from 150 in the middle to 0 at half the width, so
// the left and right ends show no edge.
PictureRef MenuArt::glow(int width, int height) {
    return cached({8, width, height, 0}, width, height, "title glow",
                  [](Canvas& c, float w, float h) {
                      c.ellipse(w / 2, h / 2, w / 2, h / 2,
                                Paint::radial({w / 2, h / 2}, w / 2, hexColour(0x000000, 150),
                                              hexColour(0x000000, 0)));
                  });
}

PictureRef MenuArt::dot() {
    constexpr int kSide = 40;
    return cached({9, kSide, kSide, 0}, kSide, kSide, "reward dot",
                  [](Canvas& c, float w, float h) {
                      // A white disc of radius 19 under a red one of 15 leaves a white ring 4
                      // wide.
                      c.circle(w / 2, h / 2, w / 2 - 1, Paint(hexColour(0xffffff)));
                      // The gradient's centre lies at 40 / 2.6, about 15.4, up and left of the
                      // middle at 20, so the dot looks lit from that side.
                      c.circle(w / 2, h / 2, w / 2 - 5,
                               Paint::radial({w / 2.6F, h / 2.6F}, w / 2, hexColour(0xff6a55),
                                             hexColour(0xc81e1e)));
                  });
}

}  // namespace th
