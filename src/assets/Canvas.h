// The art's drawing surface: antialiased shapes, gradients, lettering and picture blits.
//
//   Picture card(200, 280, "card");
//   Canvas canvas(card);
//   canvas.roundedRect(0, 0, 200, 280, 14, hexColour(0xFFFFFF));
//   canvas.circle(100, 140, 30, Paint::radial({100, 140}, 30, red, darkRed));
//
// Shapes are given in the canvas's current transform (identity unless set), so a figure can be
// drawn once and repeated turned or mirrored.
#pragma once

#include <span>
#include <string_view>

#include "assets/Paint.h"
#include "assets/Path.h"
#include "assets/Rasterizer.h"
#include "platform/Picture.h"
#include "text/LabelStyle.h"

namespace th {

class Canvas {
  public:
    explicit Canvas(Picture& target) : target_(target) {}

    [[nodiscard]] Picture& picture() { return target_; }
    [[nodiscard]] int width() const { return target_.width; }
    [[nodiscard]] int height() const { return target_.height; }

    void setTransform(const Affine& transform) { transform_ = transform; }
    [[nodiscard]] const Affine& transform() const { return transform_; }
    // Limits drawing to a rectangle in picture pixels (not transformed); clearClip lifts it.
    void setClip(int x, int y, int w, int h) { clip_ = {x, y, x + w, y + h}; }
    void clearClip() { clip_ = {}; }

    // An empty path that draws in the current transform.
    [[nodiscard]] Path path() const { return Path(transform_); }

    void fill(const Path& path, const Paint& paint, float opacity = 1.0F);
    // Sets every pixel, transparency included, without blending.
    void clear(Colour colour);
    // Sets every pixel to shader(x, y), for textures worked out pixel by pixel.
    template <typename Shader>
    void shade(Shader&& shader) {
        for (int y = 0; y < target_.height; ++y) {
            for (int x = 0; x < target_.width; ++x) {
                const Colour colour = shader(x, y);
                std::uint8_t* px = target_.pixel(x, y);
                px[0] = colour.r;
                px[1] = colour.g;
                px[2] = colour.b;
                px[3] = colour.a;
            }
        }
    }

    void rect(float x, float y, float w, float h, const Paint& paint);
    void roundedRect(float x, float y, float w, float h, float radius, const Paint& paint);
    // An outline of `lineWidth` drawn inside the given rectangle.
    void roundedFrame(float x, float y, float w, float h, float radius, float lineWidth,
                      const Paint& paint);
    void circle(float cx, float cy, float r, const Paint& paint);
    void ellipse(float cx, float cy, float rx, float ry, const Paint& paint);
    void ring(float cx, float cy, float r, float lineWidth, const Paint& paint);
    void ellipseRing(float cx, float cy, float rx, float ry, float lineWidth, const Paint& paint);
    void polygon(std::span<const Vec2> points, const Paint& paint);
    void line(float x0, float y0, float x1, float y1, float lineWidth, const Paint& paint);
    void polyline(std::span<const Vec2> points, float lineWidth, const Paint& paint);
    // Traces every contour of an already built path (its points are in picture units).
    void stroke(const Path& outline, float lineWidth, const Paint& paint);

    // Draws `source` mapped by `placement` (source pixels to canvas units, then the canvas
    // transform), sampled smoothly; rotation and scaling are allowed.
    void blit(const Picture& source, const Affine& placement, float opacity = 1.0F);
    // Fits `source` into a box, shrinking with an area filter so thumbnails stay clean.
    void blitFitted(const Picture& source, float x, float y, float w, float h);
    // Lettering whose ink is centred on (cx, cy), turned by `radians` and narrowed to
    // `squeeze` of its width (a "10" has to fit where a "9" does).
    void text(std::string_view text, float cx, float cy, const LabelStyle& style,
              float radians = 0.0F, float squeeze = 1.0F);

  private:
    Picture& target_;
    Affine transform_;
    ClipRect clip_;
    Rasterizer rasterizer_;
};

}  // namespace th
