// Frame-to-frame damage: boxes of the quads that differ, united.
#include "backends/common/FrameDamage.h"

#include <algorithm>
#include <cmath>

#include "backends/common/DrawGeometry.h"

namespace th {

PixelRect DrawnQuad::bounds() const {
    float left = vertices[0];
    float right = left;
    float top = vertices[1];
    float bottom = top;
    for (std::size_t i = 1; i < 4; ++i) {
        left = std::min(left, vertices[i * 4]);
        right = std::max(right, vertices[i * 4]);
        top = std::min(top, vertices[i * 4 + 1]);
        bottom = std::max(bottom, vertices[i * 4 + 1]);
    }
    // Linear filtering reaches a pixel past the edge.
    const int x = static_cast<int>(std::floor(left)) - 1;
    const int y = static_cast<int>(std::floor(top)) - 1;
    const PixelRect box{x, y, static_cast<int>(std::ceil(right)) + 1 - x,
                        static_cast<int>(std::ceil(bottom)) + 1 - y};
    return intersect(box, clip);
}

std::optional<PixelRect> FrameDamage::between(const std::vector<DrawnQuad>& before,
                                              const std::vector<DrawnQuad>& after) {
    PixelRect damage{};
    const std::size_t count = std::max(before.size(), after.size());
    for (std::size_t i = 0; i < count; ++i) {
        const DrawnQuad* was = i < before.size() ? &before[i] : nullptr;
        const DrawnQuad* is = i < after.size() ? &after[i] : nullptr;
        if (was != nullptr && is != nullptr && *was == *is) {
            continue;
        }
        if (was != nullptr) {
            damage = unite(damage, was->bounds());
        }
        if (is != nullptr) {
            damage = unite(damage, is->bounds());
        }
    }
    if (empty(damage)) {
        return std::nullopt;
    }
    return damage;
}

}  // namespace th
