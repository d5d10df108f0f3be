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

namespace {

// More rectangles than this cost more in draw calls than they save in pixels.
constexpr std::size_t kMostAreas = 8;
// A frame with more changes than this (a screen built anew) is painted in one rectangle
// rather than sorted out change by change.
constexpr std::size_t kMostChanges = 64;
// Two rectangles are painted as one when that adds no more than this many pixels.
constexpr long kMergeSlack = 64L * 64L;

long pixels(const PixelRect& r) {
    return empty(r) ? 0L : static_cast<long>(r.w) * static_cast<long>(r.h);
}

// What joining a and b paints beyond the two of them.
long joinCost(const PixelRect& a, const PixelRect& b) {
    return pixels(unite(a, b)) - pixels(a) - pixels(b) + pixels(intersect(a, b));
}

// Joins overlapping rectangles, and near ones while it costs little or there are too many.
void merge(std::vector<PixelRect>& areas) {
    for (bool joined = true; joined;) {
        joined = false;
        std::size_t bestA = 0;
        std::size_t bestB = 0;
        long best = -1;
        for (std::size_t a = 0; a < areas.size() && !joined; ++a) {
            for (std::size_t b = a + 1; b < areas.size(); ++b) {
                const long cost = joinCost(areas[a], areas[b]);
                if (!empty(intersect(areas[a], areas[b])) || cost <= kMergeSlack) {
                    areas[a] = unite(areas[a], areas[b]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(b));
                    joined = true;
                    break;
                }
                if (best < 0 || cost < best) {
                    best = cost;
                    bestA = a;
                    bestB = b;
                }
            }
        }
        if (!joined && areas.size() > kMostAreas) {
            areas[bestA] = unite(areas[bestA], areas[bestB]);
            areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestB));
            joined = true;
        }
    }
}

}  // namespace

void changedAreas(const DrawList& before, const DrawList& now, std::size_t from, bool wholeOnly,
                  std::vector<PixelRect>& areas) {
    // A pixel outside every changed item's bounds is covered by the same items in the same
    // order in both frames: those of the shared start, the same ones at the same places in
    // between, and those of the shared end.
    std::size_t sameEnd = 0;
    while (sameEnd < before.size() && sameEnd < now.size() && before.size() - sameEnd > from &&
           now.size() - sameEnd > from &&
           before[before.size() - 1 - sameEnd] == now[now.size() - 1 - sameEnd]) {
        ++sameEnd;
    }
    const std::size_t beforeEnd = before.size() - sameEnd;
    const std::size_t nowEnd = now.size() - sameEnd;
    areas.clear();
    const auto add = [&areas](const PixelRect& r) {
        if (!empty(r)) {
            areas.push_back(r);
        }
    };
    for (std::size_t i = from; i < std::max(beforeEnd, nowEnd); ++i) {
        const bool hadOne = i < beforeEnd;
        const bool hasOne = i < nowEnd;
        if (hadOne && hasOne && before[i] == now[i]) {
            continue;
        }
        if (hadOne) {
            add(before[i].bounds);
        }
        if (hasOne) {
            add(now[i].bounds);
        }
    }
    if (areas.size() > kMostChanges) {
        PixelRect all{};
        for (const PixelRect& r : areas) {
            all = unite(all, r);
        }
        areas.assign(1, all);
    }
    merge(areas);
    // Growing a rectangle round the items it cuts may make it meet another.
    for (bool grew = wholeOnly; grew;) {
        grew = false;
        for (PixelRect& area : areas) {
            const PixelRect whole = wholeItems(now, from, area);
            grew = grew || whole != area;
            area = whole;
        }
        if (grew) {
            merge(areas);
        }
    }
}

}  // namespace DrawArea

}  // namespace th
