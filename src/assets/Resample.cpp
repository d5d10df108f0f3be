// Picture resizing.
#include "assets/Resample.h"

#include <algorithm>
#include <cmath>

namespace th {

namespace {

// Resizes pictures by gathering weighted source pixels into four float sums, with colour already
// multiplied by alpha, and dividing the alpha out again when a result is stored. This helper adds
// to its output, so callers must zero the sums first, and positions outside the picture contribute
// nothing. Shrinking averages the area under each new pixel, while enlarging blends the four
// nearest pixels.
void premultipliedAt(const Picture& p, int x, int y, float out[4], float weight) {
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) {
        return;
    }
    const std::uint8_t* px = p.pixel(x, y);
    const float alpha = static_cast<float>(px[3]) * weight;
    out[0] += static_cast<float>(px[0]) * alpha / 255.0F;
    out[1] += static_cast<float>(px[1]) * alpha / 255.0F;
    out[2] += static_cast<float>(px[2]) * alpha / 255.0F;
    out[3] += alpha;
}

// Below half a step of alpha the pixel becomes fully clear, which also avoids dividing by almost
// nothing. Otherwise colour is restored to full strength: a red sum of 128 with alpha 128 is
// stored as 255.
void store(std::uint8_t* px, const float sum[4]) {
    if (sum[3] < 0.5F) {
        px[0] = px[1] = px[2] = px[3] = 0;
        return;
    }
    for (int k = 0; k < 3; ++k) {
        px[k] = static_cast<std::uint8_t>(std::clamp(sum[k] * 255.0F / sum[3], 0.0F, 255.0F));
    }
    px[3] = static_cast<std::uint8_t>(std::clamp(sum[3], 0.0F, 255.0F));
}

// Average of the source area one destination pixel covers.
void areaPixel(const Picture& s, float x0, float y0, float x1, float y1, float out[4]) {
    float sum[4] = {0, 0, 0, 0};
    float total = 0.0F;
    for (int y = static_cast<int>(y0); static_cast<float>(y) < y1; ++y) {
        // Border pixels count only for the part covered: a span from 1.5 to 3 gives pixel 1 a
        // weight of 0.5 and pixel 2 a weight of 1.
        const float wy =
            std::min(y1, static_cast<float>(y + 1)) - std::max(y0, static_cast<float>(y));
        for (int x = static_cast<int>(x0); static_cast<float>(x) < x1; ++x) {
            const float wx =
                std::min(x1, static_cast<float>(x + 1)) - std::max(x0, static_cast<float>(x));
            premultipliedAt(s, x, y, sum, wx * wy);
            total += wx * wy;
        }
    }
    for (int k = 0; k < 4; ++k) {
        out[k] = total > 0.0F ? sum[k] / total : 0.0F;
    }
}

}  // namespace

void Resample::samplePremultiplied(const Picture& source, float x, float y, float out[4]) {
    out[0] = out[1] = out[2] = out[3] = 0.0F;
    // Moves pixel centres onto whole numbers: x = 1.0 becomes 0.5, an even mix of pixels 0 and 1.
    // Near the left edge fx is negative, and floor, unlike a plain cast, still gives the neighbour
    // at -1 and a weight between 0 and 1.
    const float fx = x - 0.5F;
    const float fy = y - 0.5F;
    const int ix = static_cast<int>(std::floor(fx));
    const int iy = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(ix);
    const float ty = fy - static_cast<float>(iy);
    premultipliedAt(source, ix, iy, out, (1 - tx) * (1 - ty));
    premultipliedAt(source, ix + 1, iy, out, tx * (1 - ty));
    premultipliedAt(source, ix, iy + 1, out, (1 - tx) * ty);
    premultipliedAt(source, ix + 1, iy + 1, out, tx * ty);
}

Picture Resample::scaled(const Picture& source, int width, int height) {
    // Sizes below 1 are raised to 1. If the source has no pixels to read, this picture is returned
    // with nothing drawn into it.
    Picture out(std::max(1, width), std::max(1, height), source.name);
    if (source.empty() || !source.restorePixels()) {
        return out;
    }
    const float sx = static_cast<float>(source.width) / static_cast<float>(out.width);
    const float sy = static_cast<float>(source.height) / static_cast<float>(out.height);
    float sum[4];
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            // One shrinking axis is enough to choose averaging for both, since blending four
            // neighbours would skip source pixels along it.
            if (sx > 1.0F || sy > 1.0F) {
                areaPixel(source, static_cast<float>(x) * sx, static_cast<float>(y) * sy,
                          static_cast<float>(x + 1) * sx, static_cast<float>(y + 1) * sy, sum);
            } else {
                samplePremultiplied(source, (static_cast<float>(x) + 0.5F) * sx,
                                    (static_cast<float>(y) + 0.5F) * sy, sum);
            }
            store(out.pixel(x, y), sum);
        }
    }
    return out;
}

}  // namespace th
