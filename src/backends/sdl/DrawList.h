// One frame as the quads it draws, in order, so two frames can be compared for what changed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "backends/common/DrawGeometry.h"
#include "backends/sdl/PixelRect.h"
#include "platform/Picture.h"
#include "platform/Vec2.h"

struct SDL_Texture;

namespace th {

struct DrawItem {
    // A picture's texture is looked up when the quad is painted, so one held only in the kept
    // frame can be let go of; the renderer's own textures (labels) are held for the frame.
    std::weak_ptr<const Picture> picture;
    SDL_Texture* texture = nullptr;
    // What it shows: the picture's id, or the own texture's serial (with kOwnTexture set).
    std::uint64_t source = 0;
    static constexpr std::uint64_t kOwnTexture = std::uint64_t{1} << 63U;
    // Two textured triangles through the corners; otherwise a turned, maybe mirrored, box.
    bool sheared = false;
    // The upright box (x, y, width, height in target pixels) and its turn about its centre.
    std::array<float, 4> box{};
    double angleDegrees = 0.0;
    bool flipVertical = false;
    std::array<Vec2, 4> corners{};
    std::array<std::uint8_t, 4> tint{};
    // Copied over what lies below rather than blended: known here for the renderer's own
    // textures, and for a picture's when its texture is painted.
    bool copy = false;
    PixelRect clip{};
    // Every pixel the quad can touch, inside its clip; not part of the comparison.
    PixelRect bounds{};

    friend bool operator==(const DrawItem& a, const DrawItem& b);
};

using DrawList = std::vector<DrawItem>;

// Overlap, union and emptiness of rectangles are those of backends/common/DrawGeometry.h.
namespace DrawArea {

using ::th::empty;
using ::th::unite;
[[nodiscard]] bool contains(const PixelRect& outer, const PixelRect& inner);

// How many leading items two frames share.
[[nodiscard]] std::size_t commonPrefix(const DrawList& a, const DrawList& b);

// The area grown until every item from `from` on lies wholly inside it or wholly outside, so
// no quad drawn into it is cut by its edge (a cut scaled picture samples differently).
[[nodiscard]] PixelRect wholeItems(const DrawList& now, std::size_t from, PixelRect area);

// Where frames `before` and `now`, drawn over the same first `from` items, can differ, as a
// few rectangles (into `areas`) that overlap none of the others: the bounds, old and new, of
// every later item that is not the same at its place, leaving out the items both frames end
// with (a card put in does not repaint those above it); changes far apart stay apart. With
// `wholeItems`, each rectangle is grown as wholeItems grows one.
void changedAreas(const DrawList& before, const DrawList& now, std::size_t from, bool wholeItems,
                  std::vector<PixelRect>& areas);

}  // namespace DrawArea

}  // namespace th
