// Draws the engine's scene with WebGL: pictures and labels as textured quads, clips as scissors.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "backends/common/FrameDamage.h"
#include "backends/sdl/Letterbox.h"
#include "backends/web/GlTexture.h"
#include "backends/web/LabelCache.h"
#include "backends/web/PictureCache.h"
#include "platform/Color.h"
#include "platform/Rect.h"

namespace th {

class GameObject;
class Scene;
struct DrawState;

class GlSceneRenderer {
  public:
    // Needs the page's WebGL context to be current.
    GlSceneRenderer();
    ~GlSceneRenderer();
    GlSceneRenderer(const GlSceneRenderer&) = delete;
    GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;

    // False when the shaders did not build (the page then says the browser cannot show it).
    [[nodiscard]] bool ready() const { return program_ != 0; }
    // Draws every active object, fitted by the box, into the kept drawing buffer: the whole of
    // it on the first frame or a new size, afterwards only where the picture changed. False
    // when nothing changed and nothing was drawn (the page then presents nothing).
    bool draw(const Scene& scene, const Letterbox& box);
    // The next draw draws the whole buffer (its size changed, or the page came back).
    void invalidate() { drawnOnce_ = false; }
    // The part of the buffer the last drawing frame drew again, for the page's measurements.
    [[nodiscard]] const PixelRect& damaged() const { return damaged_; }
    // Quads drawn by the last draw, for the page's measurements.
    [[nodiscard]] int lastQuads() const { return quads_; }
    [[nodiscard]] std::size_t textureBytes() const { return pictures_.bytes(); }

  private:
    bool drawObject(GameObject& object, const DrawState& state);
    void drawImage(const GameObject& object, const DrawState& state);
    void drawLabel(const GameObject& object, const DrawState& state);
    void drawQuad(const GlTexture& texture, const DrawState& state, const Rect& localRect,
                  Color tint);
    bool applyClip(const std::optional<Rect>& clip);
    void replay(const PixelRect& area);
    // Whether the rectangle, grown by `margin` of its size on each side, meets the clip.
    [[nodiscard]] bool showsWithin(const DrawState& state, const Rect& localRect,
                                   float margin) const;

    unsigned program_ = 0;
    unsigned buffer_ = 0;
    int sizeUniform_ = -1;
    int tintUniform_ = -1;
    PictureCache pictures_;
    LabelCache labels_;
    // A white pixel: an image without a picture is a plain tinted rectangle.
    GlTexture white_;
    Letterbox box_;
    PixelRect canvasArea_{};
    PixelRect currentClip_{-1, -1, -1, -1};
    int quads_ = 0;
    // This frame's quads as the walk met them, their textures' names, and the last frame's.
    std::vector<DrawnQuad> frame_;
    std::vector<unsigned> frameTextures_;
    std::vector<DrawnQuad> last_;
    bool drawnOnce_ = false;
    PixelRect damaged_{};
};

}  // namespace th
