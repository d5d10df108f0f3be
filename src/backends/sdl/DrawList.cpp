// Frame comparison: which pixels two frames' quads can differ in.
#include "backends/sdl/DrawList.h"

#include <algorithm>

#include "backends/common/DrawGeometry.h"

namespace th {

bool operator==(const DrawItem& a, const DrawItem& b) {
    // Whether it is copied follows from the rest.
    if (a.source != b.source || a.sheared != b.sheared || a.tint != b.tint || a.clip != b.clip) {
        return false;
    }
    if (a.sheared) {
        for (std::size_t i = 0; i < a.corners.size(); ++i) {
            if (a.corners[i].x != b.corners[i].x || a.corners[i].y != b.corners[i].y) {
                return false;
            }
        }
        return true;
    }
    return a.box == b.box && a.angleDegrees == b.angleDegrees && a.flipVertical == b.flipVertical;
}

namespace DrawArea {

bool contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

std::size_t commonPrefix(const DrawList& a, const DrawList& b) {
    const std::size_t n = std::min(a.size(), b.size());
    std::size_t i = 0;
    while (i < n && a[i] == b[i]) {
        ++i;
    }
    return i;
}

PixelRect changed(const DrawList& before, const DrawList& now, std::size_t from) {
    // A pixel outside every changed item's bounds is covered by the same items in the same
    // order in both frames, so it keeps its colour.
    PixelRect area{};
    const std::size_t n = std::max(before.size(), now.size());
    for (std::size_t i = from; i < n; ++i) {
        const bool hadOne = i < before.size();
        const bool hasOne = i < now.size();
        if (hadOne && hasOne && before[i] == now[i]) {
            continue;
        }
        if (hadOne) {
            area = unite(area, before[i].bounds);
        }
        if (hasOne) {
            area = unite(area, now[i].bounds);
        }
    }
    return area;
}

PixelRect wholeItems(const DrawList& now, std::size_t from, PixelRect area) {
    bool grew = !empty(area);
    while (grew) {
        grew = false;
        for (std::size_t i = from; i < now.size(); ++i) {
            const PixelRect& b = now[i].bounds;
            if (!empty(intersect(area, b)) && !contains(area, b)) {
                area = unite(area, b);
                grew = true;
            }
        }
    }
    return area;
}

}  // namespace DrawArea

}  // namespace th
