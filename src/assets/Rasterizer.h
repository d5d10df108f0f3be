// Exact-area antialiased filling of flattened outlines into a picture.
#pragma once

#include <vector>

#include "assets/Paint.h"
#include "assets/Path.h"
#include "platform/Picture.h"

namespace th {

// Pixels outside [x0, x1) × [y0, y1) are left alone; the default is the whole picture.
struct ClipRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 1 << 30;
    int y1 = 1 << 30;
};

class Rasterizer {
  public:
    // Blends the path, filled with `paint` at `opacity` (0..1), over the picture.
    void fill(Picture& target, const Path& path, const Paint& paint, float opacity = 1.0F,
              const ClipRect& clip = {});

  private:
    void addLine(Vec2 p0, Vec2 p1);
    void composite(Picture& target, const Paint& paint, float opacity);

    // Signed area deltas, one row of (width + 2) cells per picture row of the bounding box.
    std::vector<float> cells_;
    // Per row, the first and last cell an edge touched: left of the first nothing is covered,
    // and right of the last the coverage stays as it was.
    std::vector<int> firstCell_;
    std::vector<int> lastCell_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace th
