// Coverage by accumulated signed area: each edge deposits the area it sweeps in every cell it
// crosses, and a running sum along a row gives each pixel's exact coverage.
#include "assets/Rasterizer.h"

#include <algorithm>
#include <cmath>

namespace th {

// Fills a path by limiting work to its bounding box, letting addLine record every edge in a grid
// of area changes, and having composite turn that grid into blended pixels. The three steps share
// the box and the per-row buffers, which fill sets up afresh before any edge is added. One object
// can therefore be reused for fill after fill, keeping its allocations, but must not run two fills
// at the same time.
void Rasterizer::fill(Picture& target, const Path& path, const Paint& paint, float opacity,
                      const ClipRect& clip) {
    float minX = 1e30F;
    float minY = 1e30F;
    float maxX = -1e30F;
    float maxY = -1e30F;
    for (const auto& contour : path.contours()) {
        for (const Vec2& p : contour) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    }
    left_ = std::max({0, clip.x0, static_cast<int>(std::floor(minX))});
    top_ = std::max({0, clip.y0, static_cast<int>(std::floor(minY))});
    // The right and bottom limits are exclusive, with one spare column and row: x from 2.3 to 5.5
    // gives left 2 and right 7, a box 5 wide.
    const int right = std::min({target.width, clip.x1, static_cast<int>(std::ceil(maxX)) + 1});
    const int bottom = std::min({target.height, clip.y1, static_cast<int>(std::ceil(maxY)) + 1});
    width_ = right - left_;
    height_ = bottom - top_;
    if (width_ <= 0 || height_ <= 0 || opacity <= 0.0F) {
        return;
    }
    // An edge clamped to the right border has x0i equal to width_ and writes that cell and the
    // next, hence two cells beyond the visible ones.
    cells_.assign(static_cast<std::size_t>((width_ + 2) * height_), 0.0F);
    // Starting past the end and at -1 lets the first edge set both limits through min and max; a
    // row no edge touches keeps them, and composite draws nothing there.
    firstCell_.assign(static_cast<std::size_t>(height_), width_ + 2);
    lastCell_.assign(static_cast<std::size_t>(height_), -1);
    for (const auto& contour : path.contours()) {
        for (std::size_t i = 0; i < contour.size(); ++i) {
            // The modulo joins the last point back to the first, so contours need not repeat their
            // starting point.
            addLine(contour[i], contour[(i + 1) % contour.size()]);
        }
    }
    composite(target, paint, opacity);
}

void Rasterizer::addLine(Vec2 p0, Vec2 p1) {
    p0 = {p0.x - static_cast<float>(left_), p0.y - static_cast<float>(top_)};
    p1 = {p1.x - static_cast<float>(left_), p1.y - static_cast<float>(top_)};
    // A level edge sweeps no height, so it adds no area; leaving here also keeps the slope below
    // from dividing by zero.
    if (std::fabs(p0.y - p1.y) < 1e-6F) {
        return;
    }
    float dir = 1.0F;
    // Edges are walked downwards, and dir remembers the original direction. Contours running
    // opposite ways thus cancel where they overlap, which is how holes appear.
    if (p0.y > p1.y) {
        std::swap(p0, p1);
        dir = -1.0F;
    }
    const float dxdy = (p1.x - p0.x) / (p1.y - p0.y);
    const auto w = static_cast<float>(width_);
    const int yStart = std::max(0, static_cast<int>(p0.y));
    const int yEnd = std::min(height_, static_cast<int>(std::ceil(p1.y)));
    for (int y = yStart; y < yEnd; ++y) {
        const float rowTop = std::max(static_cast<float>(y), p0.y);
        const float rowBottom = std::min(static_cast<float>(y + 1), p1.y);
        const float dy = rowBottom - rowTop;
        if (dy <= 0.0F) {
            continue;
        }
        // Clamping sideways keeps area left of the box in column 0 and right of it past the end.
        const float xa = std::clamp(p0.x + (rowTop - p0.y) * dxdy, 0.0F, w);
        const float xb = std::clamp(p0.x + (rowBottom - p0.y) * dxdy, 0.0F, w);
        const float d = dy * dir;
        float* row = &cells_[static_cast<std::size_t>(y * (width_ + 2))];
        const float x0 = std::min(xa, xb);
        const float x1 = std::max(xa, xb);
        const float x0floor = std::floor(x0);
        const int x0i = static_cast<int>(x0floor);
        const int x1i = static_cast<int>(std::ceil(x1));
        const auto rowIndex = static_cast<std::size_t>(y);
        firstCell_[rowIndex] = std::min(firstCell_[rowIndex], x0i);
        lastCell_[rowIndex] = std::max(lastCell_[rowIndex], std::max(x0i + 1, x1i));
        // The edge stays within one column, so its mean distance from the column's left side
        // splits the height. With d = 1 and x from 2.25 to 2.75, cells 2 and 3 each get 0.5: the
        // running sum is 0.5 at pixel 2 and 1 from pixel 3 on.
        if (x1i <= x0i + 1) {
            const float xmf = 0.5F * (xa + xb) - x0floor;
            row[x0i] += d - d * xmf;
            row[x0i + 1] += d * xmf;
            continue;
        }
        // The edge crosses several columns, s being the share of its height per unit of x. From x
        // = 0.5 to 2.5 with d = 1, s is 0.5 and the cells get 0.0625, 0.4375, 0.4375 and 0.0625,
        // which sum to coverages of 0.0625, 0.5, 0.9375 and 1.
        const float s = 1.0F / (x1 - x0);
        const float x0f = x0 - x0floor;
        const float a0 = 0.5F * s * (1.0F - x0f) * (1.0F - x0f);
        const float x1f = x1 - std::ceil(x1) + 1.0F;
        const float am = 0.5F * s * x1f * x1f;
        row[x0i] += d * a0;
        if (x1i == x0i + 2) {
            row[x0i + 1] += d * (1.0F - a0 - am);
        } else {
            const float a1 = s * (1.5F - x0f);
            row[x0i + 1] += d * (a1 - a0);
            for (int xi = x0i + 2; xi < x1i - 1; ++xi) {
                row[xi] += d * s;
            }
            // a2 is the share already deposited before this cell. Giving the last two cells the
            // remainder makes the row's deposits total d, so coverage beyond the edge comes out
            // whole.
            const float a2 = a1 + static_cast<float>(x1i - x0i - 3) * s;
            row[x1i - 1] += d * (1.0F - a2 - am);
        }
        row[x1i] += d * am;
    }
}

void Rasterizer::composite(Picture& target, const Paint& paint, float opacity) {
    const Colour flat = paint.colour();
    const bool solid = paint.solid();
    for (int y = 0; y < height_; ++y) {
        const float* row = &cells_[static_cast<std::size_t>(y * (width_ + 2))];
        std::uint8_t* pixel = target.pixel(left_, top_ + y);
        const auto py = static_cast<float>(top_ + y) + 0.5F;
        const int first = firstCell_[static_cast<std::size_t>(y)];
        const int last = lastCell_[static_cast<std::size_t>(y)];
        float sum = 0.0F;
        // An untouched row has first at width_ + 2, so the step is capped to keep the pointer from
        // moving past the box.
        pixel += 4 * std::min(first, width_);
        for (int x = first; x < width_; ++x, pixel += 4) {
            sum += row[x];
            // The sign only tells the winding direction, so it is dropped; the cap stops
            // overlapping contours of the same direction from counting more than once.
            const float coverage = std::min(1.0F, std::fabs(sum)) * opacity;
            if (x >= last && coverage < 1.0F / 512.0F) {
                break;  // past the last edge nothing more is added: the rest is as uncovered
            }
            // So little coverage would round to 0 of 255 anyway. The row goes on, because an edge
            // further right may still add to the sum.
            if (coverage < 1.0F / 512.0F) {
                continue;
            }
            const Colour colour = solid ? flat : paint.at(static_cast<float>(left_ + x) + 0.5F, py);
            blendOver(pixel, colour, static_cast<int>(coverage * 255.0F + 0.5F));
        }
    }
}

}  // namespace th
