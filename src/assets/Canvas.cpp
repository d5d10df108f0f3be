// Drawing operations of the art's canvas.
#include "assets/Canvas.h"

#include <algorithm>
#include <cmath>

#include "assets/Resample.h"
#include "text/TextRenderer.h"

namespace th {

// Everything drawn here takes one of two routes to the target picture. Shapes are gathered into a
// single path and filled once by the rasterizer, so overlapping pieces do not darken a translucent
// paint. Pictures and text go through blit, which walks the target's pixels and looks up the
// matching source point for each. Both routes obey the current transform and clip, while clear
// overwrites the pixels directly.
void Canvas::fill(const Path& path, const Paint& paint, float opacity) {
    rasterizer_.fill(target_, path, paint, opacity, clip_);
}

// Replaces the pixels, alpha included, instead of blending, and ignores the clip, so it affects
// the whole picture.
void Canvas::clear(Colour colour) {
    for (std::size_t i = 0; i + 3 < target_.rgba.size(); i += 4) {
        target_.rgba[i] = colour.r;
        target_.rgba[i + 1] = colour.g;
        target_.rgba[i + 2] = colour.b;
        target_.rgba[i + 3] = colour.a;
    }
}

void Canvas::rect(float x, float y, float w, float h, const Paint& paint) {
    Path p = path();
    p.addRect(x, y, w, h);
    fill(p, paint);
}

void Canvas::roundedRect(float x, float y, float w, float h, float radius, const Paint& paint) {
    Path p = path();
    p.addRoundedRect(x, y, w, h, radius);
    fill(p, paint);
}

// The second outline cuts the hole. Reducing its radius by the line width keeps the corners evenly
// thick: radius 12 with a line of 4 gives 8 inside, and a line thicker than the radius gives
// square inner corners.
void Canvas::roundedFrame(float x, float y, float w, float h, float radius, float lineWidth,
                          const Paint& paint) {
    Path p = path();
    p.addRoundedRect(x, y, w, h, radius);
    p.addRoundedRect(x + lineWidth, y + lineWidth, w - 2 * lineWidth, h - 2 * lineWidth,
                     std::max(0.0F, radius - lineWidth), true);
    fill(p, paint);
}

void Canvas::circle(float cx, float cy, float r, const Paint& paint) {
    ellipse(cx, cy, r, r, paint);
}

void Canvas::ellipse(float cx, float cy, float rx, float ry, const Paint& paint) {
    Path p = path();
    p.addEllipse(cx, cy, rx, ry);
    fill(p, paint);
}

// The line is centred on r, so r = 17 with a width of 3.4 covers 15.3 to 18.7. A line wider than
// the diameter leaves a full disc.
void Canvas::ring(float cx, float cy, float r, float lineWidth, const Paint& paint) {
    Path p = path();
    p.addCircle(cx, cy, r + lineWidth / 2);
    p.addCircle(cx, cy, std::max(0.0F, r - lineWidth / 2), true);
    fill(p, paint);
}

void Canvas::ellipseRing(float cx, float cy, float rx, float ry, float lineWidth,
                         const Paint& paint) {
    Path p = path();
    p.addEllipse(cx, cy, rx + lineWidth / 2, ry + lineWidth / 2);
    p.addEllipse(cx, cy, std::max(0.0F, rx - lineWidth / 2), std::max(0.0F, ry - lineWidth / 2),
                 true);
    fill(p, paint);
}

void Canvas::polygon(std::span<const Vec2> points, const Paint& paint) {
    Path p = path();
    p.addPolygon(points);
    fill(p, paint);
}

void Canvas::line(float x0, float y0, float x1, float y1, float lineWidth, const Paint& paint) {
    Path p = path();
    p.addCapsule(x0, y0, x1, y1, lineWidth);
    fill(p, paint);
}

void Canvas::polyline(std::span<const Vec2> points, float lineWidth, const Paint& paint) {
    // One path, so the joints overlap without doubling the opacity.
    Path p = path();
    // Starts at 1 to pair each point with the one before it, so fewer than two points add nothing
    // and the ends are not joined.
    for (std::size_t i = 1; i < points.size(); ++i) {
        p.addCapsule(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, lineWidth);
    }
    fill(p, paint);
}

// The outline's points already carry the transform, so a plain Path is used to avoid applying it
// twice, and only the width is scaled here. Each contour is closed: the modulo joins its last
// point to its first.
void Canvas::stroke(const Path& outline, float lineWidth, const Paint& paint) {
    Path p;
    const float scaled = lineWidth * transform_.meanScale();
    for (const auto& contour : outline.contours()) {
        for (std::size_t i = 0; i < contour.size(); ++i) {
            const Vec2 a = contour[i];
            const Vec2 b = contour[(i + 1) % contour.size()];
            p.addCapsule(a.x, a.y, b.x, b.y, scaled);
        }
    }
    fill(p, paint);
}

void Canvas::blit(const Picture& source, const Affine& placement, float opacity) {
    if (source.empty() || target_.empty() || !source.restorePixels()) {
        return;
    }
    const Affine toCanvas = transform_.after(placement);
    const Affine toSource = toCanvas.inverse();
    const auto w = static_cast<float>(source.width);
    const auto h = static_cast<float>(source.height);
    float minX = 1e30F;
    float minY = 1e30F;
    float maxX = -1e30F;
    float maxY = -1e30F;
    // All four corners are needed, because under a rotation any of them can be the outermost.
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{w, 0}, Vec2{0, h}, Vec2{w, h}}) {
        const Vec2 q = toCanvas.apply(corner);
        minX = std::min(minX, q.x);
        minY = std::min(minY, q.y);
        maxX = std::max(maxX, q.x);
        maxY = std::max(maxY, q.y);
    }
    // The box is widened by a pixel for soft edges, then cut to the clip and the target. The end
    // values are exclusive, and a picture wholly outside leaves the loops with nothing to do.
    const int x0 = std::max({0, clip_.x0, static_cast<int>(std::floor(minX)) - 1});
    const int y0 = std::max({0, clip_.y0, static_cast<int>(std::floor(minY)) - 1});
    const int x1 = std::min({target_.width, clip_.x1, static_cast<int>(std::ceil(maxX)) + 1});
    const int y1 = std::min({target_.height, clip_.y1, static_cast<int>(std::ceil(maxY)) + 1});
    float sample[4];
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Vec2 s =
                toSource.apply({static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F});
            if (s.x < -1.0F || s.y < -1.0F || s.x > w + 1.0F || s.y > h + 1.0F) {
                continue;
            }
            Resample::samplePremultiplied(source, s.x, s.y, sample);
            // Skipping almost clear samples also protects the division by alpha below. That
            // division undoes the premultiplying: a channel of 64 at alpha 128 becomes 127.
            if (sample[3] < 0.5F) {
                continue;
            }
            const auto channel = [&](int k) {
                return static_cast<std::uint8_t>(
                    std::clamp(sample[k] * 255.0F / sample[3], 0.0F, 255.0F));
            };
            blendOver(target_.pixel(x, y), Colour{channel(0), channel(1), channel(2), 255},
                      static_cast<int>(sample[3] * opacity + 0.5F));
        }
    }
}

// Keeps the proportions and centres the result: a 200 by 100 source in a 100 by 100 box becomes
// 100 by 50, placed 25 down. The empty check must come first, since the size is divided by.
void Canvas::blitFitted(const Picture& source, float x, float y, float w, float h) {
    if (source.empty()) {
        return;
    }
    const float scale =
        std::min(w / static_cast<float>(source.width), h / static_cast<float>(source.height));
    const int tw =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(source.width) * scale)));
    const int th =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(source.height) * scale)));
    const float left = std::round(x + (w - static_cast<float>(tw)) / 2);
    const float top = std::round(y + (h - static_cast<float>(th)) / 2);
    // Shrinking is done by a separate resize, and blit then places the finished pixels; enlarging
    // leaves the scaling to blit.
    if (scale < 1.0F) {
        blit(Resample::scaled(source, tw, th), Affine::translate(left, top));
    } else {
        blit(source, Affine::translate(left, top).after(Affine::scale(scale, scale)));
    }
}

void Canvas::text(std::string_view text, float cx, float cy, const LabelStyle& style, float radians,
                  float squeeze) {
    const Picture label = TextRenderer::render(text, style);
    if (label.empty()) {
        return;
    }
    // Centre the ink, not the line box, so digits sit where the eye expects them.
    int top = label.height;
    // The limits start inside out, so a bottom still at -1 after the scan means no ink was found,
    // as with a text of spaces.
    int bottom = -1;
    int left = label.width;
    int right = -1;
    for (int y = 0; y < label.height; ++y) {
        for (int x = 0; x < label.width; ++x) {
            if (label.pixel(x, y)[3] > 24) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    if (bottom < 0) {
        return;
    }
    // Both limits are inclusive, hence the + 1: ink in columns 3 to 10 covers 3 to 11, with its
    // middle at 7.
    const Affine centre = Affine::translate(-static_cast<float>(left + right + 1) / 2,
                                            -static_cast<float>(top + bottom + 1) / 2);
    // Applied from the last step to the first: the ink moves to the origin, is squeezed along its
    // own baseline, turned, and only then moved to (cx, cy).
    blit(label, Affine::translate(cx, cy)
                    .after(Affine::rotate(radians))
                    .after(Affine::scale(squeeze, 1.0F))
                    .after(centre));
}

}  // namespace th
