// Cropping a picture to its middle square and clearing it outside the inscribed circle.
#include "assets/RoundPortrait.h"

#include <algorithm>
#include <cmath>

namespace th {

// Copies the centred square of a picture, then scales only the alpha by how far each pixel lies
// inside the circle, leaving colours as they were. A 300 by 200 source gives a 200 square starting
// at x = 50. The source's pixels must be restored before any are read; failure gives an empty
// picture.
Picture RoundPortrait::of(const Picture& source) {
    if (source.empty() || !source.restorePixels()) {
        return Picture{};
    }
    const int side = std::min(source.width, source.height);
    const int left = (source.width - side) / 2;
    const int top = (source.height - side) / 2;
    Picture out(side, side, source.name);
    const float radius = static_cast<float>(side) / 2.0F;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const std::uint8_t* from = source.pixel(left + x, top + y);
            std::uint8_t* to = out.pixel(x, y);
            std::copy(from, from + 4, to);
            const float dx = static_cast<float>(x) + 0.5F - radius;
            const float dy = static_cast<float>(y) + 0.5F - radius;
            // Measured from the pixel's centre: with side 4, a corner pixel lies 2.12 from the
            // middle against a radius of 2, so it keeps 0.38 of its alpha, 255 becoming 97.
            const float inside =
                std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5F, 0.0F, 1.0F);
            to[3] = static_cast<std::uint8_t>(std::lround(static_cast<float>(to[3]) * inside));
        }
    }
    return out;
}

}  // namespace th
