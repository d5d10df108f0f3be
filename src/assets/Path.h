// Outlines for the art: straight and curved segments flattened to polygons as they are added.
#pragma once

#include <span>
#include <vector>

#include "assets/Affine.h"

namespace th {

// Contours combine by winding: shapes traced the same way add up, a contour traced the other
// way cuts a hole. Every add* helper traces clockwise unless asked for a hole.
class Path {
  public:
    explicit Path(const Affine& transform = {}) : transform_(transform) {}

    void setTransform(const Affine& transform) { transform_ = transform; }
    [[nodiscard]] const Affine& transform() const { return transform_; }

    void moveTo(float x, float y);
    void lineTo(float x, float y);
    void quadTo(float cx, float cy, float x, float y);
    void cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y);
    void close();

    void addRect(float x, float y, float w, float h, bool hole = false);
    void addRoundedRect(float x, float y, float w, float h, float radius, bool hole = false);
    void addEllipse(float cx, float cy, float rx, float ry, bool hole = false);
    void addCircle(float cx, float cy, float r, bool hole = false) {
        addEllipse(cx, cy, r, r, hole);
    }
    void addPolygon(std::span<const Vec2> points, bool hole = false);
    // A thick line with round ends.
    void addCapsule(float x0, float y0, float x1, float y1, float width);
    // An arc band between radii r0 < r1, from angle a0 to a1 (radians, clockwise from +x).
    void addArcBand(float cx, float cy, float r0, float r1, float a0, float a1);

    // Flattened contours in picture coordinates.
    [[nodiscard]] const std::vector<std::vector<Vec2>>& contours() const { return contours_; }
    [[nodiscard]] bool empty() const { return contours_.empty(); }

  private:
    [[nodiscard]] int arcSegments(float radius) const;
    void reverseLast();

    Affine transform_;
    std::vector<std::vector<Vec2>> contours_;
    Vec2 current_;  // last point in the caller's coordinates
    Vec2 start_;
};

}  // namespace th
