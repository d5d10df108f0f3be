// Frame-to-frame damage: boxes of the quads that differ, united.
#include "backends/common/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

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

namespace {

// How far ahead a quad is looked for when the frames part: a few quads put in or taken out at
// one place (a card dealt, a label shown) are found again within this many.
constexpr std::size_t kLookAhead = 8;

// The first of `quads` from `from` on, within the look-ahead, equal to `quad`.
std::optional<std::size_t> findAhead(const std::vector<DrawnQuad>& quads, std::size_t from,
                                     const DrawnQuad& quad) {
    const std::size_t end = std::min(quads.size(), from + kLookAhead + 1);
    for (std::size_t k = from; k < end; ++k) {
        if (quads[k] == quad) {
            return k;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<PixelRect> FrameDamage::between(const std::vector<DrawnQuad>& before,
                                              const std::vector<DrawnQuad>& after) {
    // The frames are walked side by side; quads found in both, in the same order, draw the same
    // pixels, so only the others (changed, put in, taken out) are redrawn: a pixel none of
    // them touches is made of the same quads in the same order as before.
    PixelRect damage{};
    const auto lose = [&damage](const std::vector<DrawnQuad>& quads, std::size_t from,
                                std::size_t to) {
        for (std::size_t k = from; k < to; ++k) {
            damage = unite(damage, quads[k].bounds());
        }
    };
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < before.size() && j < after.size()) {
        if (before[i] == after[j]) {
            ++i;
            ++j;
            continue;
        }
        const std::optional<std::size_t> takenOut = findAhead(before, i + 1, after[j]);
        const std::optional<std::size_t> putIn = findAhead(after, j + 1, before[i]);
        if (putIn && (!takenOut || *putIn - j <= *takenOut - i)) {
            lose(after, j, *putIn);
            j = *putIn;
        } else if (takenOut) {
            lose(before, i, *takenOut);
            i = *takenOut;
        } else {
            lose(before, i, i + 1);
            lose(after, j, j + 1);
            ++i;
            ++j;
        }
    }
    lose(before, i, before.size());
    lose(after, j, after.size());
    if (empty(damage)) {
        return std::nullopt;
    }
    return damage;
}

}  // namespace th
