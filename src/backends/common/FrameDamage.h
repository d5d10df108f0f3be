// What changed on screen from one frame to the next: the quads of both frames compared in
// draw order, so that a back end redraws only that part of a kept buffer, or nothing at all.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "backends/sdl/PixelRect.h"

namespace th {

struct DrawnQuad {
    // The texture's upload (one picture's pixels), not its driver name.
    std::uint64_t texture = 0;
    // Target pixels and texture coordinates of the four corners (x, y, u, v each).
    std::array<float, 16> vertices{};
    std::array<float, 4> tint{};
    // The scissor it is drawn under.
    PixelRect clip{};

    friend bool operator==(const DrawnQuad&, const DrawnQuad&) = default;
    // The pixels it can touch: its corners' box, rounded out, within its clip.
    [[nodiscard]] PixelRect bounds() const;
};

class FrameDamage {
  public:
    // The box of every pixel a quad of either frame touches where the frames differ; nullopt
    // when they draw the same. A quad put in or taken out is a change at its own place only:
    // the quads after it are matched again as they were.
    [[nodiscard]] static std::optional<PixelRect> between(const std::vector<DrawnQuad>& before,
                                                          const std::vector<DrawnQuad>& after);
};

}  // namespace th
